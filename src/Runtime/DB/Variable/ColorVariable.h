#pragma once

#include "Engine/Core/Color.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// A colour, opaque white at first, written as "#RRGGBBAA". Its setter notifies the channels' subscribers and then its
/// own.
class ColorVariable final : public ITextValue, public Observable<ColorVariable> {
public:
    ColorVariable() : ColorVariable(Colors::WHITE) {}
    explicit ColorVariable(Color color) : r(color.r), g(color.g), b(color.b), a(color.a) {}

    float R() const { return r.AsFloat(); }
    float G() const { return g.AsFloat(); }
    float B() const { return b.AsFloat(); }
    float A() const { return a.AsFloat(); }
    Color AsColor() const { return {R(), G(), B(), A()}; }
    void SetAsColor(Color color);

    std::string AsString() const override;
    /// Also takes "#RRGGBB". A text that is no colour changes nothing.
    void SetAsString(std::string_view text) override;
    /// The channels as a JSON object.
    std::string ToString() const override;
    DataType Type() const override { return DataType::Dictionary; }
    /// Also reads that object, straight into the channels.
    void BuildVariable(IStringParser& parser) override;

    FloatVariable r;
    FloatVariable g;
    FloatVariable b;
    FloatVariable a;
};

using IColorVariableReadOnly = const ColorVariable;

} // namespace Kelmo
