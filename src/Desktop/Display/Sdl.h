/*
 * Gives SDL's C objects C++ ownership and converts the engine's bitmaps and rectangles into the
 * forms SDL takes. SdlPtr picks the matching release call by the type it holds.
 */
#pragma once

#include "Engine/Core/Bitmap.h"
#include "Engine/Core/Geometry.h"

#include <SDL.h>

#include <memory>

namespace Kelmo {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// Names the order of bytes in memory, red first and alpha last, whatever the machine's endianness.
inline constexpr Uint32 BITMAP_FORMAT = SDL_PIXELFORMAT_RGBA32;

inline int PitchOf(const Bitmap& bitmap) {
    return bitmap.size.x * static_cast<int>(sizeof(Color32));
}

/// A rectangle of whole pixels, moved by `offset`.
inline SDL_Rect ToSdl(const Rect& rect, Vec2Int offset = {}) {
    // The corner and the size are converted separately and lose any fraction, so the rectangle
    // should already lie on whole pixels.
    const Vec2Int min = Vec2Int(rect.min) + offset;
    const Vec2Int size = rect.Size();
    return {min.x, min.y, size.x, size.y};
}

/// A surface over the bitmap's own memory, for SDL to read.
inline SdlPtr<SDL_Surface> ViewOf(const Bitmap& bitmap) {
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface and keep
    // its storage. The cast is needed only because SDL takes a mutable pointer.
    return SdlPtr<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(bitmap.pixels.data()), bitmap.size.x, bitmap.size.y,
                                           SDL_BITSPERPIXEL(BITMAP_FORMAT), PitchOf(bitmap), BITMAP_FORMAT));
}

} // namespace Kelmo
