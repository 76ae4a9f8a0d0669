/*
 * Makes sprites from textures or SVG text, and keeps those loaded by path in a global map so that
 * later loads share one object. `SpriteAtlas` goes through the same map under its folder and name,
 * while sprites made in code stay out of it.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/IImageCodec.h"
#include "Engine/Scene/Resources.h"

#include <fmt/format.h>

#include <map>

namespace Kelmo {
namespace {

// `std::less<>` lets a string view be looked up without making a string.
struct SpriteCache {
    std::map<std::string, SpritePtr, std::less<>> byPath;
};

SvgDocument ReadSvg(const Path& file) {
    try {
        return SvgDocument(Host::Current().files->Read(file));
    } catch (const ImageError& error) {
        // Adds the file's path, which the parser does not know.
        throw ImageError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

SpritePtr Sprite::Load(std::string_view path) {
    auto& cache = Global<SpriteCache>().byPath;
    if (const auto known = cache.find(path); known != cache.end()) {
        return known->second;
    }
    const auto file = Resources::Find(path);
    if (!file) {
        // A miss is not stored, so the next call searches again.
        return nullptr;
    }
    const auto sprite = file->extension() == ".svg" ? std::make_shared<Sprite>(ReadSvg(*file))
                                                    : std::make_shared<Sprite>(Texture::Load(path), CENTER);
    sprite->name = file->stem().string();
    // Reached only when nothing threw, so a damaged file is read anew each time.
    cache.emplace(path, sprite);
    return sprite;
}

SpritePtr Sprite::Create(TexturePtr texture, Vec2 pivot) {
    if (!texture) {
        throw std::invalid_argument("A sprite needs a texture");
    }
    return std::make_shared<Sprite>(std::move(texture), pivot);
}

SpritePtr Sprite::FromSvg(std::string text) {
    return std::make_shared<Sprite>(SvgDocument(std::move(text)));
}

// `size` reads the member, since the argument has been moved from by then. This needs `texture` to
// be declared before `size`.
Sprite::Sprite(TexturePtr pixels, Vec2 pivot) : texture(std::move(pixels)), size(texture->Size()), pivot(pivot) {}

Sprite::Sprite(SvgDocument document)
    : shape(std::make_shared<SvgDocument>(std::move(document))), size(shape->size), pivot(shape->pivot) {}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    return Sprite::Load(fmt::format("{}/{}", folder, name));
}

} // namespace Kelmo
