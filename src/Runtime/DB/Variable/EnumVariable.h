#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/NumberText.h"
#include "Runtime/DB/Json/IStringParser.h"
#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

/// A member of an enumeration with a name table, written as its name. It may hold a number that has no name.
/// It notifies its own, typed subscribers only: not those who subscribed to it as an `IVariable`.
template <class T>
class EnumVariable final : public VariableBase, public Observable<EnumVariable<T>> {
public:
    using typename Observable<EnumVariable>::Listener;
    using Observable<EnumVariable>::Subscribe;
    using Observable<EnumVariable>::Unsubscribe;
    using Observable<EnumVariable>::NotifyChanged;

    EnumVariable() = default;
    explicit EnumVariable(T member) : data(member) {}

    T AsEnum() const { return data; }
    void SetAsEnum(T member) {
        data = member;
        NotifyChanged();
    }

    int AsInt() const override { return static_cast<int>(data); }
    void SetAsInt(int value) override { SetAsEnum(static_cast<T>(value)); }
    std::string AsString() const override { return EnumToString(data); }

    /// Takes a name, a number, or names joined by commas, whose bits are combined.
    void SetAsString(std::string_view text) override {
        const std::optional<int> number = TryParseInt(text);
        SetAsInt(number ? *number : CombineNames(text));
    }

    DataType Type() const override { return DataType::Enum; }
    void BuildVariable(IStringParser& parser) override { parser.BuildStringVariable(*this); }

private:
    static int CombineNames(std::string_view text) {
        int bits = 0;
        for (const std::string_view name : Split(text, ',')) {
            const std::optional<T> member = EnumFromName<T>(Trim(name));
            if (!member) {
                throw FormatError("Not a member of the enumeration: " + std::string(name));
            }
            bits |= static_cast<int>(*member);
        }
        return bits;
    }

    T data{};
};

} // namespace Kelmo
