#pragma once

#include "Engine/Host/IFont.h"

#include <array>
#include <memory>
#include <string>

namespace Kelmo {

/// A typeface that is installed on the system. Nothing is opened before its first use.
class SystemFont : public IFont {
public:
    /// The default covers Latin and Hangul.
    explicit SystemFont(std::string family = "NanumSquareRound");
    ~SystemFont() override;

    /// Opens both weights now. Throws, with a message for the player, when the typeface is not installed.
    void Open();

    GlyphMetrics Measure(char32_t character, FontWeight weight) override;
    Bitmap Rasterise(const GlyphRequest& request) override;

private:
    class Face;

    Face& FaceOf(FontWeight weight);

    std::string family;
    std::array<std::unique_ptr<Face>, 2> faces;
};

} // namespace Kelmo
