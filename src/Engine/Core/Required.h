#pragma once

#include "Engine/Core/Ref.h"

namespace Kelmo {

/// What a look-up has found and its table keeps alive. Throws when it has found nothing.
template <class T>
T& Required(const std::shared_ptr<T>& found) {
    if (!found) {
        throw MissingObject(typeid(T));
    }
    return *found;
}

} // namespace Kelmo
