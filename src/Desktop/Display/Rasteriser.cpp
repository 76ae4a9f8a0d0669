/*
 * Composites a draw list of textured quads into a bitmap on the CPU. A whole draw clears the frame
 * and goes through the quads in list order; a partial one refills each damaged rectangle with the
 * background and draws the quads again inside it, relying on the pixels that the previous call
 * left elsewhere. For each quad, DrawQuad inverts its placement, RowSampler uses that inverse to
 * fetch one row of image colours at a time, and BlendRow lays the row over the frame with the
 * quad's tint.
 */
#include "Desktop/Display/Rasteriser.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <utility>

namespace Kelmo {
namespace {

/// The weights of filtering are whole numbers that add up to this.
constexpr uint32_t FULL_WEIGHT = 256;

/// Two neighbouring pixels along one axis of an image, and the share of the second.
struct Tap {
    int first;
    int second;
    uint32_t weight;

    bool operator==(const Tap&) const = default;
};

// Smooth filtering measures from pixel centres, hence the half: position 5.75 becomes 5.25, or
// 1344 in 256ths, which is pixel 5 with a weight of 64 for pixel 6. Otherwise the position is
// floored and the weight is 0. Clamping repeats the edge pixels beyond the image, and `second`
// never passes the last one.
Tap TapAt(float position, int length, Filter filter) {
    const auto last = static_cast<float>(length - 1);
    const float clamped = std::clamp(filter == Filter::Smooth ? position - 0.5f : std::floor(position), 0.0f, last);
    const auto fixed = static_cast<uint32_t>(std::lround(clamped * FULL_WEIGHT));
    const auto first = static_cast<int>(fixed / FULL_WEIGHT);
    return {first, std::min(first + 1, length - 1), fixed % FULL_WEIGHT};
}

/// Works on two channels at a time.
Color32 Mix(Color32 from, Color32 to, uint32_t weight) {
    // Each channel gets a lane of 16 bits. As the two weights add up to 256, a lane holds at most
    // 255 * 256 = 65280 and never carries into its neighbour.
    constexpr uint32_t EVEN = 0x00ff00ff;
    const auto a = std::bit_cast<uint32_t>(from);
    const auto b = std::bit_cast<uint32_t>(to);
    const uint32_t even = (a & EVEN) * (FULL_WEIGHT - weight) + (b & EVEN) * weight;
    const uint32_t odd = (a >> 8 & EVEN) * (FULL_WEIGHT - weight) + (b >> 8 & EVEN) * weight;
    // The results sit in the high byte of each lane. The odd channels were shifted down before the
    // multiplication, so theirs are already in place.
    return std::bit_cast<Color32>((even >> 8 & EVEN) | (odd & ~EVEN));
}

// Mixes along x in one or two rows, then along y. A weight of 0 returns the first colour exactly,
// so skipping the second row changes nothing.
Color32 Sample(const Bitmap& image, Tap x, Tap y) {
    const Color32 upper = Mix(image.At(x.first, y.first), image.At(x.second, y.first), x.weight);
    return y.weight == 0
               ? upper
               : Mix(upper, Mix(image.At(x.first, y.second), image.At(x.second, y.second), x.weight), y.weight);
}

/// a * b / 255, rounded, in a form that the compiler can vectorise.
uint16_t Times(uint16_t a, uint16_t b) {
    // The largest case, 255 * 255 + 128 = 65153, still fits into 16 bits. For 200 * 128 the sum is
    // 25728, adding its high byte 100 gives 25828, and the high byte of that is the result, 100.
    const auto product = static_cast<uint16_t>(a * b + 128);
    return static_cast<uint16_t>(product + (product >> 8)) >> 8;
}

/// Pixels are moved as whole words, which the compiler vectorises far better than single bytes.
void BlendRow(Color32* __restrict target, const Color32* __restrict source, size_t count, Color32 tint) {
    // The shifts below expect red in the lowest byte and alpha in the highest, which matches the
    // order in memory only on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    for (size_t i = 0; i < count; ++i) {
        const auto over = std::bit_cast<uint32_t>(source[i]);
        const auto under = std::bit_cast<uint32_t>(target[i]);
        // The share of the old colour that still shows. The colours are premultiplied: as long as
        // no channel exceeds its alpha, in image and tint alike, each sum below fits into a byte
        // and cannot spill into the next channel.
        const uint16_t kept = UINT8_MAX - Times(over >> 24, tint.a);
        const auto blend = [&](int shift, uint8_t factor) {
            const uint32_t sum = Times(over >> shift & UINT8_MAX, factor) + Times(under >> shift & UINT8_MAX, kept);
            return sum << shift;
        };
        const uint32_t blended = blend(0, tint.r) | blend(8, tint.g) | blend(16, tint.b) | uint32_t{UINT8_MAX} << 24;
        std::memcpy(static_cast<void*>(target + i), &blended, sizeof(blended));
    }
}

/// Reads one quad's image along the rows of the frame.
class RowSampler {
public:
    RowSampler(const Quad& quad, const Affine& toUnit, std::span<Color32> samples)
        : image(quad.image->painted),
          filter(quad.image->page->filter),
          toUnit(toUnit),
          toImage(Affine::From(quad.source.min, 0, quad.source.Size()) * toUnit),
          samples(samples) {}

    /// The colours under the row that begins with the pixel whose centre is `start`.
    const Color32* Read(Vec2 start) {
        // Without rotation or skew, a whole row shares one y in the image and x advances by a
        // constant step.
        return toUnit.xAxis.y == 0 && toUnit.yAxis.x == 0 ? ReadUpright(toImage.MapPoint(start)) : ReadTurned(start);
    }

private:
    const Color32* ReadUpright(Vec2 start) {
        Tap row = TapAt(start.y, image.size.y, filter);
        // Mixing two equal rows yields the same row, so the weight can go, which also opens the
        // way to the shortcut below.
        if (row.weight != 0 && AreRowsEqual(row.first, row.second)) {
            row.weight = 0;
        }
        const float step = toImage.xAxis.x;
        const Tap column = TapAt(start.x, image.size.x, filter);
        // The drift over the whole row must stay below the filter's finest step. For 512 pixels,
        // the step may differ from 1 by less than 1/131072.
        const bool isOneToOne = std::abs(step - 1) * static_cast<float>(samples.size()) < 1.0f / FULL_WEIGHT;
        if (isOneToOne && row.weight == 0 && column.weight == 0 && column.first + std::ssize(samples) <= image.size.x) {
            // Points straight into the image, without a copy; the check of the width keeps the row
            // from running past its end.
            return &image.At(column.first, row.first);
        }
        // A stretched image gives the same row many times over.
        if (std::exchange(sampledRow, row) != row) {
            for (size_t i = 0; i < samples.size(); ++i) {
                samples[i] = Sample(image, TapAt(start.x + step * static_cast<float>(i), image.size.x, filter), row);
            }
        }
        return samples.data();
    }

    // Both image coordinates change along the row, so each pixel is mapped by itself. The row can
    // be wider than the turned quad, and centres outside it get the default colour.
    const Color32* ReadTurned(Vec2 start) {
        constexpr Rect UNIT_SQUARE{{0, 0}, {1, 1}};
        for (size_t i = 0; i < samples.size(); ++i) {
            const Vec2 center = start + Vec2(i, 0);
            const Vec2 at = toImage.MapPoint(center);
            samples[i] = UNIT_SQUARE.Contains(toUnit.MapPoint(center))
                             ? Sample(image, TapAt(at.x, image.size.x, filter), TapAt(at.y, image.size.y, filter))
                             : Color32{};
        }
        return samples.data();
    }

    bool AreRowsEqual(int a, int b) const {
        return std::memcmp(&image.At(0, a), &image.At(0, b), static_cast<size_t>(image.size.x) * sizeof(Color32)) == 0;
    }

    // Refers to the image's cached pixels, which must be painted before the sampler is made.
    const Bitmap& image;
    Filter filter;
    Affine toUnit;
    Affine toImage;
    std::span<Color32> samples;
    std::optional<Tap> sampledRow;
};

} // namespace

const Bitmap& Rasteriser::Draw(const DrawList& list, const Damage& damage) {
    if (damage.isWhole || frame.size != list.size) {
        frame.size = list.size;
        frame.pixels.assign(static_cast<size_t>(list.size.x) * static_cast<size_t>(list.size.y), list.background);
        for (const Quad& quad : list.quads) {
            DrawQuad(quad, quad.clip);
        }
        return frame;
    }
    // The fill must come first, or translucent quads would blend over their own earlier result.
    // Where rectangles overlap, the shared part is just built again.
    for (const Rect& rect : damage.rects) {
        Fill(rect, list.background);
        for (const Quad& quad : list.quads) {
            DrawQuad(quad, rect);
        }
    }
    return frame;
}

// Does no clipping: the rectangle must lie inside the frame.
void Rasteriser::Fill(const Rect& rect, Color32 color) {
    const Vec2Int first = rect.min;
    const Vec2Int end = rect.max;
    for (int y = first.y; y < end.y; ++y) {
        std::fill_n(&frame.At(first.x, y), end.x - first.x, color);
    }
}

void Rasteriser::DrawQuad(const Quad& quad, const Rect& area) {
    const Rect covered = quad.CoveredPixels();
    const Rect drawn = covered.Intersection(area);
    const auto toUnit = quad.place.Inverse();
    // A placement without an inverse, such as one scaled to nothing, has no area to draw.
    if (drawn.IsEmpty() || !toUnit) {
        return;
    }
    // Painted on first use and kept with the image for later quads and frames.
    if (quad.image->painted.pixels.empty()) {
        quad.image->painted = quad.image->Paint();
    }
    // Rows are read whole, so that a pixel comes out the same however much of its quad is drawn.
    const int first = static_cast<int>(covered.min.x);
    samples.resize(static_cast<size_t>(covered.max.x) - static_cast<size_t>(first));
    RowSampler sampler(quad, *toUnit, samples);
    const Vec2Int start = drawn.min;
    const auto count = static_cast<size_t>(drawn.max.x - drawn.min.x);
    for (int y = start.y; y < static_cast<int>(drawn.max.y); ++y) {
        // Sampling happens at pixel centres from the quad's left edge. If the quad starts at 10
        // and drawing at 14, the row is read from 10.5 and blended from its fifth entry.
        const Color32* row = sampler.Read(Vec2(first, y) + 0.5f) + (start.x - first);
        BlendRow(&frame.At(start.x, y), row, count, quad.tint);
    }
}

} // namespace Kelmo
