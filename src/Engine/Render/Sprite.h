#pragma once

#include "Engine/Render/SvgDocument.h"
#include "Engine/Render/Texture.h"

namespace Kelmo {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// A picture that can be drawn: pixel art, one unit to the pixel, or a vector shape that is rasterised at whatever size
/// it is shown.
class Sprite {
public:
    static constexpr Vec2 CENTER{0.5f};

    /// The PNG, XPM or SVG resource, shared by all who load it; null when there is none. A damaged one throws.
    static SpritePtr Load(std::string_view path);
    /// Shows the whole texture, and follows its changes.
    static SpritePtr Create(TexturePtr texture, Vec2 pivot = CENTER);
    static SpritePtr FromSvg(std::string text);

    Sprite(TexturePtr pixels, Vec2 pivot);
    explicit Sprite(SvgDocument document);

    /// In units.
    Vec2 Size() const { return size; }
    /// The point that a sprite renderer puts on its object, as a fraction of the size from the lower left.
    Vec2 Pivot() const { return pivot; }
    /// All 0 unless the sprite is made to be nine-sliced.
    Borders GetBorders() const { return shape ? shape->borders : Borders{}; }

    /// A sprite has one of these two; the other is null.
    const TexturePtr& GetTexture() const { return texture; }
    const std::shared_ptr<const SvgDocument>& Shape() const { return shape; }

    /// The last part of the resource path; empty for a sprite made in code.
    std::string name;

private:
    TexturePtr texture;
    std::shared_ptr<const SvgDocument> shape;
    Vec2 size;
    Vec2 pivot;
};

/// The sprites of one resource folder, by name.
struct SpriteAtlas {
    /// Null when the folder has no such sprite.
    SpritePtr GetSprite(std::string_view name) const;

    std::string folder;
};

} // namespace Kelmo
