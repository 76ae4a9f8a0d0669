#pragma once

#include "Engine/Core/Geometry.h"
#include "Runtime/DB/Variable/Scalars.h"

namespace Kelmo {

/// A cell or a size, written as "x,y". Its setters notify the components' subscribers and then its own.
class VectorIntVariable final : public ITextValue, public Observable<VectorIntVariable> {
public:
    VectorIntVariable() = default;
    VectorIntVariable(int x, int y) : x(x), y(y) {}
    explicit VectorIntVariable(Vec2Int vector) : x(vector.x), y(vector.y) {}

    int X() const { return x.AsInt(); }
    int Y() const { return y.AsInt(); }
    Vec2Int AsVector() const { return {X(), Y()}; }

    void SetX(int value);
    void SetY(int value);
    void SetAsVector(Vec2Int vector);
    /// Only the components' subscribers hear of it.
    void SetAsVectorWithoutNotify(Vec2Int vector);

    std::string AsString() const override;
    /// A part that is no integer is skipped.
    void SetAsString(std::string_view text) override;
    std::string ToString() const override { return AsString(); }
    DataType Type() const override { return DataType::Dictionary; }
    /// Also reads {"x":1,"y":2}, straight into the components.
    void BuildVariable(IStringParser& parser) override;

    IntVariable x;
    IntVariable y;
};

} // namespace Kelmo
