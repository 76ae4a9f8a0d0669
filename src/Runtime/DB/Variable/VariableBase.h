#pragma once

#include "Runtime/DB/IDataBase.h"
#include "Runtime/DB/Variable/Observable.h"

namespace Kelmo {

/// An observable scalar that converts between its own kind and the four views. A setter that cannot convert throws
/// `FormatError`, keeps the value and notifies nobody. Unless overridden, the views go through the integer.
class VariableBase : public ITextValue, public Observable<VariableBase> {
public:
    virtual int AsInt() const = 0;
    virtual void SetAsInt(int value) = 0;
    /// Wraps around, since the value may have come from a file.
    void AddInt(int amount) { SetAsInt(static_cast<int>(int64_t{AsInt()} + amount)); }

    virtual float AsFloat() const { return static_cast<float>(AsInt()); }
    virtual bool AsBool() const { return AsInt() != 0; }
    virtual void SetAsBool(bool value) { SetAsInt(value ? 1 : 0); }

    std::string AsString() const override;
    /// Forgiving: of a text that is no integer, the digits, points and signs count, and the fraction is dropped.
    void SetAsString(std::string_view text) override;

    DataType Type() const override { return DataType::Int; }
    void BuildVariable(IStringParser& parser) override;

protected:
    /// Reads the digits, points and signs of a text as a number.
    static float SalvageNumber(std::string_view text);
};

using IVariable = VariableBase;
/// What a subscriber is handed: `void OnChanged(IVariableReadOnly& value)`.
using IVariableReadOnly = const VariableBase;

} // namespace Kelmo
