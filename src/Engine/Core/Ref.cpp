/*
 * Makes an object's anchor on the first request and keeps it, so that later handles share the same
 * one.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/TypeName.h"

namespace Kelmo {

MissingObject::MissingObject(const std::type_info& type)
    : std::logic_error("Used a missing or destroyed " + TypeName(type)) {}

const std::shared_ptr<Anchor>& Referable::GetAnchor() const {
    if (!anchor) {
        anchor = std::make_shared<Anchor>(Anchor{.target = const_cast<Referable*>(this)});
    }
    return anchor;
}

} // namespace Kelmo
