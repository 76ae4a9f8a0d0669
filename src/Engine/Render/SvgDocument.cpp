/*
 * Reads the size, borders and pivot of an SVG from its root tag alone, and leaves the drawing to
 * the host. The constructor also notes where that tag ends. `Rasterise` puts the wanted size in
 * there, in a copy of the text, so one document serves every size.
 */
#include "Engine/Render/SvgDocument.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/IImageCodec.h"
#include "Engine/Render/ContentId.h"

#include <fmt/format.h>

#include <charconv>

namespace Kelmo {
namespace {

/// The numbers that an attribute of a tag begins with; none when the tag lacks it.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    size_t start = tag.find(key);
    // A match counts only after a space or a control character, so `width` is not found inside
    // `stroke-width`.
    while (start != std::string_view::npos && tag[start - 1] > ' ') {
        start = tag.find(key, start + 1);
    }
    if (start == std::string_view::npos) {
        return {};
    }
    std::vector<float> numbers;
    const char* end = tag.data() + tag.size();
    // Each round steps over one character first: the opening quote, or a separator.
    for (const char* cursor = tag.data() + start + key.size(); cursor != end;) {
        cursor = std::find_if(cursor + 1, end, [](char next) { return next != ' '; });
        float number = 0;
        // Text after a number ends the list: `24px` gives 24, then stops at the `x`.
        const auto [rest, error] = std::from_chars(cursor, end, number);
        // `from_chars` also accepts `inf` and `nan`, which are no use as lengths.
        if (error != std::errc() || !std::isfinite(number)) {
            break;
        }
        numbers.push_back(number);
        cursor = rest;
    }
    return numbers;
}

Borders BordersOf(std::string_view tag, Vec2 size) {
    std::vector<float> margins = NumbersOf(tag, "data-border");
    // No margin means four zeros, and a single one goes for all four sides.
    if (margins.size() <= 1) {
        margins.resize(4, margins.empty() ? 0.0f : float{margins.front()});
    }
    // The first and third margins share the width, the second and fourth the height.
    if (margins.size() != 4 || std::ranges::min(margins) < 0 || margins[0] + margins[2] > size.x ||
        margins[1] + margins[3] > size.y) {
        throw ImageError("data-border must be one or four margins that fit the image");
    }
    return {margins[0], margins[1], margins[2], margins[3]};
}

} // namespace

SvgDocument::SvgDocument(std::string source) : contentId(NewContentId()), text(std::move(source)) {
    // Without a root tag this is `npos`, from where the next search finds nothing either, so the
    // check below covers both cases.
    const size_t rootStart = text.find("<svg");
    rootEnd = text.find('>', rootStart);
    if (rootEnd == std::string::npos) {
        throw ImageError("The SVG has no root element");
    }
    // In a root that closes itself, attributes have to go before the slash.
    rootEnd -= text[rootEnd - 1] == '/' ? 1 : 0;
    const std::string_view tag = std::string_view(text).substr(rootStart, rootEnd - rootStart);

    const auto viewBox = NumbersOf(tag, "viewBox");
    const auto width = NumbersOf(tag, "width");
    const auto height = NumbersOf(tag, "height");
    hasViewBox = viewBox.size() == 4;
    // Width and height count only together; with one of them missing, the view box gives the size.
    if (!width.empty() && !height.empty()) {
        size = {width.front(), height.front()};
    } else if (hasViewBox) {
        size = {viewBox[2], viewBox[3]};
    }
    RequireImageSize(size);

    borders = BordersOf(tag, size);
    if (const auto stated = NumbersOf(tag, "data-pivot"); stated.size() == 2) {
        pivot = {stated[0], stated[1]};
    }
}

Bitmap SvgDocument::Rasterise(Vec2Int pixelSize) const {
    // Of two attributes of one name, the rasteriser heeds the later.
    std::string sizing = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixelSize.x, pixelSize.y);
    // Without a view box, a new width and height would change the canvas but not scale the
    // picture. The document's own size as the view box makes it stretch to fill the bitmap.
    if (!hasViewBox) {
        sizing += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    }
    return Host::Current().images->RasteriseSvg(std::string(text).insert(rootEnd, sizing));
}

} // namespace Kelmo
