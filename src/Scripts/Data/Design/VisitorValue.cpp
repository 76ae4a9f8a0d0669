/*
 * Gives a visitor kind its sprites, looked up by number when first asked for and then kept; a
 * shadow gets its sprites at once, so its number is not used for them.
 */
#include "Scripts/Data/Design/VisitorValue.h"

#include "Scripts/Data/GameService.h"
#include "Scripts/Util/ResourceManager.h"

namespace Kelmo {

std::shared_ptr<VisitorValue> VisitorValue::GetShadowVisitorRnadom() {
    const auto shadow = std::make_shared<VisitorValue>();
    shadow->SetResource(ResourceManager::Instance().GetVisitorShadowRandom());
    return shadow;
}

std::shared_ptr<VisitorEntity> VisitorValue::Entity() const {
    return GameService::Instance().FindCollectedVisitor(No.AsInt());
}

const VisitorResource& VisitorValue::Resource() const {
    if (!resource) {
        // Numbers start at 1, so visitor 3 takes index 2.
        resource = ResourceManager::Instance().Visitors.at(static_cast<size_t>(No.AsInt()) - 1);
    }
    return *resource;
}

} // namespace Kelmo
