/*
 * Makes textures from a size, from PNG bytes or from a resource path, and reads and writes single
 * pixels with y counted upwards. Loaded textures stay in a global cache that shares ownership of
 * them, so a write through one holder shows for everyone who loaded the same path. Each new
 * texture and each write takes a fresh content id.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/IImageCodec.h"
#include "Engine/Render/ContentId.h"
#include "Engine/Scene/Redraw.h"
#include "Engine/Scene/Resources.h"

#include <fmt/format.h>

#include <map>

namespace Kelmo {
namespace {

struct TextureCache {
    std::map<std::string, TexturePtr, std::less<>> byPath;
};

Bitmap Decode(const Path& file) {
    const Host& host = Host::Current();
    const std::string bytes = host.files->Read(file);
    try {
        return file.extension() == ".xpm" ? host.images->DecodeXpm(bytes) : host.images->DecodePng(bytes);
    } catch (const ImageError& error) {
        // The codec is given only bytes, so the file name is added here.
        throw ImageError(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

TexturePtr Texture::Create(Vec2Int size) {
    RequireImageSize(size);
    return std::make_shared<Texture>(Bitmap(size));
}

TexturePtr Texture::FromPng(std::string_view bytes) {
    return std::make_shared<Texture>(Host::Current().images->DecodePng(bytes));
}

TexturePtr Texture::Load(std::string_view path) {
    auto& cache = Global<TextureCache>().byPath;
    if (const auto known = cache.find(path); known != cache.end()) {
        return known->second;
    }
    const auto file = Resources::Find(path);
    // A missing resource is not remembered, so the next load looks again. Decoding comes before
    // the insertion: when it throws, nothing is cached.
    return file ? cache.emplace(path, std::make_shared<Texture>(Decode(*file))).first->second : nullptr;
}

Texture::Texture(Bitmap bitmap) : bitmap(std::move(bitmap)), contentId(NewContentId()) {}

Color Texture::GetPixel(int x, int y) const {
    return bitmap.At(x, RowOf(x, y)).ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
    bitmap.At(x, RowOf(x, y)) = Color32::From(color);
    contentId = NewContentId();
    Redraw::Request();
}

std::string Texture::EncodePng() const {
    return Host::Current().images->EncodePng(bitmap);
}

int Texture::RowOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= bitmap.size.x || y >= bitmap.size.y) {
        throw std::out_of_range(
            fmt::format("({}, {}) is outside a texture of {} x {}", x, y, bitmap.size.x, bitmap.size.y));
    }
    // Rows are stored from the top: at a height of 4, y = 0 gives row 3 and y = 3 gives row 0.
    return bitmap.size.y - 1 - y;
}

} // namespace Kelmo
