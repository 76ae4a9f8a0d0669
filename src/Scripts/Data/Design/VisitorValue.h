#pragma once

#include "Engine/Render/Sprite.h"
#include "Runtime/DB/Container/RecordContainer.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/DB/Variable/Scalars.h"
#include "Scripts/Data/Kinds.h"

namespace Kelmo {

class VisitorEntity;

/// The sprites of one figure, facing left.
struct VisitorResource {
    SpritePtr Stand;
    std::vector<SpritePtr> Walk;
};

/// One kind of visitor. They are numbered from 1, in the order of the scene's sprite sets.
class VisitorValue : public RecordContainer {
public:
    static constexpr std::string_view NO = "NO";

    VisitorValue() { AddManagedColumns({{NO, No}, {"WT", Weight}, {"GD", Grade}}); }

    /// A blank kind with the sprites of a random shadow figure.
    static std::shared_ptr<VisitorValue> GetShadowVisitorRnadom();

    /// Null until the visitor has been collected.
    std::shared_ptr<VisitorEntity> Entity() const;

    const VisitorResource& Resource() const;
    void SetResource(VisitorResource sprites) { resource = std::move(sprites); }

    IntVariable No;
    /// In the draw.
    IntVariable Weight;
    EnumVariable<VisitorGrade> Grade;

private:
    mutable std::optional<VisitorResource> resource;
};

} // namespace Kelmo
