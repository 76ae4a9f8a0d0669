/*
 * Holds the concrete scalars: each class stores one value of its own kind and overrides the views
 * that the integer route of VariableBase would get wrong. Reads convert on the fly from that
 * single value, and setters of the other kinds convert and pass on to the native setter, which
 * stores and then notifies. Constructors store without notifying.
 */
#pragma once

#include "Runtime/DB/Variable/VariableBase.h"

namespace Kelmo {

class IntVariable : public VariableBase {
public:
    IntVariable() = default;
    explicit IntVariable(int value) : data(value) {}

    // Final, as is the setter, so a subclass such as ForeignIntVariable can add to the integer but
    // not change how it is held.
    int AsInt() const final { return data; }
    void SetAsInt(int value) final {
        data = value;
        NotifyChanged();
    }

private:
    int data = 0;
};

/// An integer that a memory scanner cannot find: it is held under a random mask. Its text is the plain value.
class EncryptedIntVariable final : public VariableBase {
public:
    EncryptedIntVariable() : EncryptedIntVariable(0) {}
    explicit EncryptedIntVariable(int value);

    int AsInt() const override { return data ^ seed; }
    void SetAsInt(int value) override;
    // Uses the same mask as SetAsInt, which calls this and then notifies.
    void SetAsIntWithoutNotify(int value) { data = value ^ seed; }

private:
    // Must stay declared before data: members are initialised in this order, and the constructor
    // masks the value with the seed.
    int seed;
    int data;
};

class FloatVariable final : public VariableBase {
public:
    FloatVariable() = default;
    explicit FloatVariable(float value) : data(value) {}

    float AsFloat() const override { return data; }
    void SetAsFloat(float value);

    int AsInt() const override;
    // A float holds every integer only up to 16777216, so 16777217 reads back as 16777216.
    void SetAsInt(int value) override { SetAsFloat(static_cast<float>(value)); }
    // The inherited view would ask the truncated integer and call 0.5 false.
    bool AsBool() const override { return data != 0; }
    std::string AsString() const override;
    void SetAsString(std::string_view text) override;
    DataType Type() const override { return DataType::Float; }

private:
    float data = 0;
};

/// Its number views throw `FormatError` when the text is no number.
class StringVariable final : public VariableBase {
public:
    StringVariable() = default;
    explicit StringVariable(std::string_view text) : stringData(text) {}

    std::string AsString() const override { return stringData; }
    void SetAsString(std::string_view text) override;

    int AsInt() const override;
    void SetAsInt(int value) override;
    float AsFloat() const override;
    void SetAsFloat(float value);
    bool AsBool() const override;
    void SetAsBool(bool value) override;
    DataType Type() const override { return DataType::String; }
    void BuildVariable(IStringParser& parser) override;

private:
    std::string stringData;
};

// AsBool and SetAsBool are the only access to the value that a subclass may replace. The other
// views are final and go through these two, so they follow along.
class BoolVariable : public VariableBase {
public:
    BoolVariable() = default;
    explicit BoolVariable(bool value) : data(value) {}

    bool AsBool() const override { return data; }
    void SetAsBool(bool value) override {
        data = value;
        NotifyChanged();
    }

    int AsInt() const final { return AsBool() ? 1 : 0; }
    // Only zero is false, so a 7 written here reads back as 1.
    void SetAsInt(int value) final { SetAsBool(value != 0); }
    std::string AsString() const final;
    /// Takes "true" or "false", in any letter case.
    void SetAsString(std::string_view text) final;
    DataType Type() const final { return DataType::Bool; }

private:
    // Stays false and unread in a VirtualBoolVariable, which overrides both methods that touch it.
    bool data = false;
};

/// A boolean that lives elsewhere. Without a setter, writing it throws.
class VirtualBoolVariable final : public BoolVariable {
public:
    explicit VirtualBoolVariable(std::function<bool()> getter, Action<bool> setter = {})
        : Getter(std::move(getter)), Setter(std::move(setter)) {}

    // Runs the getter on each read, so whatever it refers to must outlive this variable. A change
    // made at the source notifies nobody here.
    bool AsBool() const override { return Getter(); }
    void SetAsBool(bool value) override;

private:
    std::function<bool()> Getter;
    Action<bool> Setter;
};

} // namespace Kelmo
