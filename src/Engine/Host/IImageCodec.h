#pragma once

#include "Engine/Core/Bitmap.h"

#include <stdexcept>
#include <string>

namespace Kelmo {

/// An image is damaged, of an unknown kind or absurdly large.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws unless an image may have that size.
inline void RequireImageSize(Vec2 size) {
    if (!(size.x > 0 && size.y > 0 && size.x <= Bitmap::MAX_SIDE && size.y <= Bitmap::MAX_SIDE)) {
        throw ImageError("The image is empty or absurdly large");
    }
}

/// Image files in and out. Colours have straight alpha. Every operation that fails throws `ImageError`.
class IImageCodec {
public:
    virtual ~IImageCodec() = default;

    virtual Bitmap DecodePng(std::string_view bytes) const = 0;
    virtual Bitmap DecodeXpm(std::string_view text) const = 0;
    /// At the size that the document states.
    virtual Bitmap RasteriseSvg(std::string_view document) const = 0;
    virtual std::string EncodePng(const Bitmap& bitmap) const = 0;
};

} // namespace Kelmo
