/*
 * Implements the engine's image codec on SDL_image; it holds no state, so each call stands by
 * itself.
 */
#pragma once

#include "Engine/Host/IImageCodec.h"

namespace Kelmo {

class SdlImageCodec : public IImageCodec {
public:
    Bitmap DecodePng(std::string_view bytes) const override;
    Bitmap DecodeXpm(std::string_view text) const override;
    Bitmap RasteriseSvg(std::string_view document) const override;
    std::string EncodePng(const Bitmap& bitmap) const override;
};

} // namespace Kelmo
