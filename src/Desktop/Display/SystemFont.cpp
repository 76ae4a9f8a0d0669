/*
 * Measures and draws the glyphs of an installed typeface with fontconfig and SDL_ttf. On first
 * use, or through Open, the files of both weights are found and each becomes a Face. A Face
 * measures once per character at a large size and scales the result, while it draws each glyph
 * several times too large and averages it down to the requested bitmap. Both operations change the
 * size of the same font handle, so each sets it before relying on it.
 */
#include "Desktop/Display/SystemFont.h"

#include "Desktop/Display/Sdl.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

namespace Kelmo {
namespace {

/// Large enough that rounding to whole pixels does not show in the metrics.
constexpr int MEASURING_SIZE = 1000;

template <class T>
using FcPtr = std::unique_ptr<T, void (*)(T*)>;

/// Lists instead of matching, since a match would quietly be some other typeface.
std::string FindFontFile(FcConfig* config, const std::string& family, std::string_view weight) {
    const std::string query = fmt::format("{}:weight={}", family, weight);
    const FcPtr<FcPattern> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str())), FcPatternDestroy);
    const FcPtr<FcObjectSet> fields(FcObjectSetBuild(FC_FILE, nullptr), FcObjectSetDestroy);
    const FcPtr<FcFontSet> fonts(FcFontList(config, pattern.get(), fields.get()), FcFontSetDestroy);
    FcChar8* file = nullptr;
    // If several files fit, the first one listed is taken.
    if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        throw std::runtime_error(
            fmt::format("The font {} is not installed; on Debian it is in the package fonts-nanum", family));
    }
    // The name belongs to the font set, so it is copied into the result before the set is
    // destroyed.
    return reinterpret_cast<const char*>(file);
}

/// Averages each square of subpixels of a coverage map, whose upper-left corner lies at `offset` subpixels.
Bitmap Reduce(const SDL_Surface& coverage, Vec2Int offset, Vec2Int size) {
    // Parts of a square beyond the coverage map count as empty, but the sum is still divided by
    // the full square. If SIDE were 4 and the offset 6, pixel 1 would start at 4 - 6 = -2 and only
    // columns 0 and 1 would add to it.
    constexpr int SIDE = IFont::SUBPIXELS;
    Bitmap bitmap(size, Color32::From(Colors::WHITE));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2Int corner = Vec2Int{x, y} * SIDE - offset;
            int sum = 0;
            for (int row = std::max(corner.y, 0); row < std::min(corner.y + SIDE, coverage.h); ++row) {
                const Uint8* line =
                    static_cast<const Uint8*>(coverage.pixels) + static_cast<ptrdiff_t>(row) * coverage.pitch;
                for (int column = std::max(corner.x, 0); column < std::min(corner.x + SIDE, coverage.w); ++column) {
                    // The map has one byte per subpixel, a palette index that equals the coverage.
                    sum += line[column];
                }
            }
            bitmap.At(x, y).a = static_cast<uint8_t>(sum / (SIDE * SIDE));
        }
    }
    return bitmap;
}

} // namespace

/// One weight. Glyphs are drawn unhinted and oversized, then reduced: that is how they get fractional sizes and places.
class SystemFont::Face {
public:
    explicit Face(const std::string& file) {
        // SDL_ttf counts these calls, so each Face pairs its own with one TTF_Quit. The destructor
        // does not run when the constructor throws, hence the separate call on failure.
        TTF_Init();
        font = TTF_OpenFont(file.c_str(), MEASURING_SIZE);
        if (!font) {
            // Taken before TTF_Quit and the throw, while the error still describes the failed
            // opening.
            const std::string message = fmt::format("Cannot open the font {}: {}", file, TTF_GetError());
            TTF_Quit();
            throw std::runtime_error(message);
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    // A copy would close the same font twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    // Returns metrics for a font size of 1, to be multiplied by the size wanted: an advance of 560
    // at the measuring size becomes 0.56. The outcome is kept, also for characters the font lacks.
    GlyphMetrics Measure(char32_t character) {
        const auto [entry, isNew] = measured.try_emplace(character);
        if (isNew) {
            const GlyphMetrics raw = MeasureAt(character, MEASURING_SIZE);
            constexpr float SCALE = 1.0f / MEASURING_SIZE;
            entry->second = {raw.advance * SCALE, {raw.ink.min * SCALE, raw.ink.max * SCALE}, raw.exists};
        }
        return entry->second;
    }

    Bitmap Rasterise(const GlyphRequest& request) {
        const auto oversized = [](float pixels) { return static_cast<int>(std::lround(pixels * SUBPIXELS)); };
        // Must come first: it also sets the oversized font size that the ascent and the rendering
        // below depend on.
        const Rect ink = MeasureAt(request.character, oversized(request.fontSize)).ink;
        const int outline = oversized(request.outline);
        // The library widens its line for a glyph that reaches beyond it, and for the outline.
        const Vec2Int pen = Vec2Int{std::max(-ink.min.x, 0.0f), std::max<float>(ink.max.y, TTF_FontAscent(font))};

        TTF_SetFontOutline(font, outline);
        // The colours do not matter, since only the coverage indices are read.
        const SdlPtr<SDL_Surface> coverage(TTF_RenderGlyph32_Shaded(font, request.character, {}, {}));
        // Reset before the check, so that a failure cannot leave the outline on for later glyphs.
        TTF_SetFontOutline(font, 0);
        if (!coverage) {
            throw std::runtime_error(fmt::format("Cannot draw a glyph: {}", TTF_GetError()));
        }
        const Vec2Int wantedPen{oversized(request.pen.x), oversized(request.pen.y)};
        // The map's corner goes where its own pen lands on the wanted one. With the pen wanted at
        // 40, at 3 within the glyph and an outline of 4, the map starts at 33.
        return Reduce(*coverage, wantedPen - pen - outline, request.bitmapSize);
    }

private:
    /// In pixels. The font is left at that size.
    GlyphMetrics MeasureAt(char32_t character, int size) {
        TTF_SetFontSize(font, size);
        Vec2Int min{};
        Vec2Int max{};
        int advance = 0;
        TTF_GlyphMetrics32(font, character, &min.x, &max.x, &min.y, &max.y, &advance);
        return {static_cast<float>(advance), {min, max}, TTF_GlyphIsProvided32(font, character) != 0};
    }

    TTF_Font* font;
    std::unordered_map<char32_t, GlyphMetrics> measured;
};

SystemFont::SystemFont(std::string family) : family(std::move(family)) {}

// Defined here, where Face is a complete type that unique_ptr can destroy.
SystemFont::~SystemFont() = default;

void SystemFont::Open() {
    const FcPtr<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    // The order must match the values of FontWeight, which FaceOf uses as the index. Both faces
    // are made before the assignment, so if either fails, `faces` stays as it was and a later use
    // can try again.
    faces = {std::make_unique<Face>(FindFontFile(config.get(), family, "regular")),
             std::make_unique<Face>(FindFontFile(config.get(), family, "bold"))};
}

GlyphMetrics SystemFont::Measure(char32_t character, FontWeight weight) {
    return FaceOf(weight).Measure(character);
}

Bitmap SystemFont::Rasterise(const GlyphRequest& request) {
    return FaceOf(request.weight).Rasterise(request);
}

SystemFont::Face& SystemFont::FaceOf(FontWeight weight) {
    // Open sets both faces together, so checking the first one is enough.
    if (!faces.front()) {
        Open();
    }
    return *faces.at(static_cast<size_t>(weight));
}

} // namespace Kelmo
