#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

#include <span>

namespace Kelmo {

enum class ImageType {
    /// Stretched over the rectangle; as a nine-slice when the sprite has borders.
    Simple,
    /// Repeated from the lower-left corner. It may be turned by right angles only.
    Tiled
};

enum class Material {
    None,
    Grey,
    /// A plain rectangle with a hole for every live `CutOut` image below the same parent. The holes take hits too.
    Dim,
    /// Not drawn itself: where it is opaque, a dim is clear.
    CutOut
};

/// A sprite in the UI, or a plain rectangle when it has none.
class Image : public Graphic {
public:
    /// The sprite's size times `spriteScale`; 0 without a sprite.
    Vec2 NativeSize() const { return sprite ? sprite->Size() * spriteScale.Get() : Vec2{}; }
    /// Gives the object that size, if there is a sprite.
    void SetNativeSize();

    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }
    void Draw(Painter& painter) const override;

    Shown<SpritePtr> sprite;
    Shown<ImageType> type = ImageType::Simple;
    Shown<Material> material = Material::None;
    /// Fits the sprite into the middle of the rectangle instead of stretching it.
    Shown<bool> preserveAspect = false;
    /// Enlarges the native size, the tiles and the borders of a nine-slice.
    Shown<float> spriteScale = 1;

private:
    Rect DrawnRect() const;
    /// Dims an area of the world but for the holes. All of the area is within the hole `enclosing`, if there is one.
    void DrawDim(Painter& painter, const Rect& area, std::span<const Image* const> holes, const Image* enclosing) const;
};

} // namespace Kelmo
