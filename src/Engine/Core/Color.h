#pragma once

#include <cstdint>

namespace Kelmo {

/// Straight-alpha colour with channels from 0 to 1; opaque white by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// An opaque colour from 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr float Luminance() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// A colour as images store it: one byte a channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Rounds to the nearest byte; a channel outside 0 to 1 saturates.
    static constexpr Color32 From(Color color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    constexpr Color ToColor() const { return {r / FULL, g / FULL, b / FULL, a / FULL}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr float FULL = 255;

    static constexpr uint8_t ToByte(float channel) {
        return channel > 0 ? static_cast<uint8_t>((channel < 1 ? channel : 1) * FULL + 0.5f) : 0;
    }
};

constexpr Color Color::Hex(uint32_t rgb) {
    return Color32{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb), 255}
        .ToColor();
}

namespace Colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
} // namespace Colors

} // namespace Kelmo
