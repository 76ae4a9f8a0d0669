/*
 * Decodes PNG, XPM and SVG into bitmaps and encodes bitmaps as PNG, all in memory through SDL
 * streams. The PNG and XPM decoders first read the size from the header, then share Decode, which
 * runs the given SDL_image loader and converts its surface to the bitmap's format. Failures
 * surface as ImageError.
 */
#include "Desktop/Display/SdlImageCodec.h"

#include "Desktop/Display/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <sstream>

namespace Kelmo {
namespace {

constexpr size_t MAX_FILE_BYTES = size_t{1} << 27;
/// A PNG begins with these, and then its width and height.
constexpr std::string_view PNG_START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr size_t PNG_OVERHEAD_BYTES = 4096;
constexpr int MAX_XPM_COLORS = 1 << 16;
constexpr int MAX_XPM_KEY_LENGTH = 4;

[[noreturn]] void ThrowDamaged(std::string_view cause) {
    throw ImageError(fmt::format("The image is damaged: {}", cause));
}

// A null from one step passes through the next, so the single check below catches a failed stream,
// load or conversion.
Bitmap Decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    // The limit of 2^27 bytes also keeps the size within the int that SDL takes.
    if (bytes.size() > MAX_FILE_BYTES) {
        throw ImageError("The image file is too large");
    }
    const SdlPtr<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const SdlPtr<SDL_Surface> loaded(stream ? load(stream.get()) : nullptr);
    const SdlPtr<SDL_Surface> surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), BITMAP_FORMAT, 0) : nullptr);
    if (!surface) {
        ThrowDamaged(SDL_GetError());
    }
    // The decoded size counts too: for an SVG, this is the first check of it.
    RequireImageSize({surface->w, surface->h});
    Bitmap bitmap({surface->w, surface->h});
    // The surface's rows may be padded, while the bitmap's are tight, so each side is given its
    // own pitch.
    SDL_ConvertPixels(surface->w, surface->h, BITMAP_FORMAT, surface->pixels, surface->pitch, BITMAP_FORMAT,
                      bitmap.pixels.data(), PitchOf(bitmap));
    return bitmap;
}

} // namespace

// Both decoders check the stated size first, since the library would allocate it unasked.

Bitmap SdlImageCodec::DecodePng(std::string_view bytes) const {
    std::array<Uint32, 2> sides{};
    if (!bytes.starts_with(PNG_START) || bytes.size() < PNG_START.size() + sizeof(sides)) {
        ThrowDamaged("it is not a PNG");
    }
    // The sides need not be aligned in the buffer, so they are copied out. They are big-endian:
    // the bytes 0, 0, 1, 0 mean 256.
    std::memcpy(sides.data(), bytes.data() + PNG_START.size(), sizeof(sides));
    RequireImageSize({SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])});
    return Decode(bytes, IMG_LoadPNG_RW);
}

Bitmap SdlImageCodec::DecodeXpm(std::string_view text) const {
    // The first quoted string holds width, height, colours and key length, as in "16 16 4 1".
    // Without a quote, npos + 1 wraps to 0 and the text is read from its start.
    std::istringstream header{std::string(text.substr(text.find('"') + 1))};
    Vec2Int size{};
    int colors = 0;
    int keyLength = 0;
    if (!(header >> size.x >> size.y >> colors >> keyLength) || colors > MAX_XPM_COLORS ||
        keyLength > MAX_XPM_KEY_LENGTH) {
        ThrowDamaged("it has no sensible XPM header");
    }
    RequireImageSize(size);
    return Decode(text, IMG_LoadXPM_RW);
}

Bitmap SdlImageCodec::RasteriseSvg(std::string_view document) const {
    return Decode(document, IMG_LoadSVG_RW);
}

std::string SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    // Twice the pixels is more than the worst compression needs.
    std::string bytes(2 * bitmap.pixels.size() * sizeof(Color32) + PNG_OVERHEAD_BYTES, '\0');
    const SdlPtr<SDL_RWops> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    const auto surface = ViewOf(bitmap);
    // The 0 leaves the stream open, since its position is still needed below and SdlPtr closes it.
    if (!stream || !surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) {
        throw ImageError(fmt::format("Cannot encode a PNG: {}", SDL_GetError()));
    }
    // The position after writing is the length of the PNG; the rest of the buffer is unused.
    return bytes.substr(0, static_cast<size_t>(SDL_RWtell(stream.get())));
}

} // namespace Kelmo
