#include "Runtime/DB/Variable/ColorVariable.h"

#include "Runtime/DB/Container/DictionaryContainer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Kelmo {
namespace {

constexpr float FULL_BYTE = 255;
constexpr size_t OPAQUE_LENGTH = std::string_view("#RRGGBB").size();
constexpr size_t FULL_LENGTH = std::string_view("#RRGGBBAA").size();
constexpr int HEXADECIMAL = 16;

/// Halves go to the even neighbour.
int ToByte(float channel) {
    return channel > 0 ? static_cast<int>(std::nearbyint(std::min(channel, 1.0f) * FULL_BYTE)) : 0;
}

DictionaryContainer<FloatVariable> ChannelsOf(ColorVariable& color) {
    return DictionaryContainer<FloatVariable>({{"r", color.r}, {"g", color.g}, {"b", color.b}, {"a", color.a}});
}

} // namespace

void ColorVariable::SetAsColor(Color color) {
    r.SetAsFloat(color.r);
    g.SetAsFloat(color.g);
    b.SetAsFloat(color.b);
    a.SetAsFloat(color.a);
    NotifyChanged();
}

std::string ColorVariable::AsString() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(R()), ToByte(G()), ToByte(B()), ToByte(A()));
}

void ColorVariable::SetAsString(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != OPAQUE_LENGTH && text.size() != FULL_LENGTH)) {
        return;
    }
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, HEXADECIMAL).ptr == end) {
        const bool hasAlpha = text.size() == FULL_LENGTH;
        SetAsColor(hasAlpha ? Color::Hex(bits >> 8).WithAlpha(static_cast<uint8_t>(bits) / FULL_BYTE)
                            : Color::Hex(bits));
    }
}

std::string ColorVariable::ToString() const {
    ColorVariable copy(AsColor());
    return ChannelsOf(copy).ToString();
}

void ColorVariable::BuildVariable(IStringParser& parser) {
    if (parser.IsAtString()) {
        parser.BuildStringVariable(*this);
    } else {
        ChannelsOf(*this).BuildVariable(parser);
    }
}

} // namespace Kelmo
