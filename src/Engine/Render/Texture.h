#pragma once

#include "Engine/Core/Bitmap.h"
#include "Engine/Core/Counted.h"

#include <memory>
#include <string>

namespace Kelmo {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels that scripts read and write; (0, 0) is the lower-left one. It is always drawn unfiltered, and a change shows
/// in the next frame. An image that is damaged, empty or absurdly large throws `ImageError`.
class Texture {
public:
    /// Transparent all over.
    static TexturePtr Create(Vec2Int size);
    static TexturePtr FromPng(std::string_view bytes);
    /// The PNG or XPM resource, shared by all who load it; null when there is none.
    static TexturePtr Load(std::string_view path);

    explicit Texture(Bitmap bitmap);

    Vec2Int Size() const { return bitmap.size; }
    /// A place outside the texture throws.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    std::string EncodePng() const;

    const Bitmap& Pixels() const { return bitmap; }
    /// Names the present content: it changes with every write, and no other image has it.
    uint64_t ContentId() const { return contentId; }

private:
    int RowOf(int x, int y) const;

    Bitmap bitmap;
    uint64_t contentId;
    [[no_unique_address]] Counted<Texture> counted;
};

} // namespace Kelmo
