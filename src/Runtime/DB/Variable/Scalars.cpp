/*
 * Converts the scalar variables to and from text, numbers and booleans. Each setter ends by
 * telling the subscribers, either itself or through the setter it hands the converted value to. A
 * conversion that may fail runs before anything is stored, so a FormatError leaves the old value
 * in place.
 */
#include "Runtime/DB/Variable/Scalars.h"

#include "Engine/Core/NumberText.h"
#include "Engine/Core/Random.h"
#include "Runtime/DB/Json/IStringParser.h"

#include <fmt/format.h>

#include <limits>

namespace Kelmo {
namespace {

constexpr std::string_view TRUE_TEXT = "true";
constexpr std::string_view FALSE_TEXT = "false";

template <class Number>
Number Require(std::optional<Number> number, std::string_view text) {
    if (!number) {
        throw FormatError(fmt::format("Not a number: {}", text));
    }
    return *number;
}

} // namespace

// No setter draws a new mask. With a seed of 3 the value 5 is held as 6, and 6 ^ 3 gives 5 again.
EncryptedIntVariable::EncryptedIntVariable(int value)
    : seed(Random::Range(0, std::numeric_limits<int>::max())), data(value ^ seed) {}

void EncryptedIntVariable::SetAsInt(int value) {
    SetAsIntWithoutNotify(value);
    NotifyChanged();
}

void FloatVariable::SetAsFloat(float value) {
    data = value;
    NotifyChanged();
}

int FloatVariable::AsInt() const {
    return TruncateToInt(data);
}

std::string FloatVariable::AsString() const {
    return FormatFloat(data);
}

void FloatVariable::SetAsString(std::string_view text) {
    // The salvage drops foreign characters, so it is only the fallback for a text that does not
    // parse as it stands.
    const std::optional<float> exact = TryParseFloat(text);
    SetAsFloat(exact ? *exact : SalvageNumber(text));
}

void StringVariable::SetAsString(std::string_view text) {
    stringData = text;
    NotifyChanged();
}

int StringVariable::AsInt() const {
    return Require(TryParseInt(stringData), stringData);
}

void StringVariable::SetAsInt(int value) {
    SetAsString(std::to_string(value));
}

float StringVariable::AsFloat() const {
    return Require(TryParseFloat(stringData), stringData);
}

void StringVariable::SetAsFloat(float value) {
    SetAsString(FormatFloat(value));
}

// Any text but "true", in whatever letter case, reads as false; nothing is trimmed and nothing
// throws.
bool StringVariable::AsBool() const {
    return ToLower(stringData) == TRUE_TEXT;
}

void StringVariable::SetAsBool(bool value) {
    SetAsString(value ? TRUE_TEXT : FALSE_TEXT);
}

void StringVariable::BuildVariable(IStringParser& parser) {
    parser.BuildStringVariable(*this);
}

// Asks AsBool() and not the field, so that a VirtualBoolVariable writes what its getter returns.
std::string BoolVariable::AsString() const {
    return std::string(AsBool() ? TRUE_TEXT : FALSE_TEXT);
}

void BoolVariable::SetAsString(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != TRUE_TEXT && word != FALSE_TEXT) {
        throw FormatError(fmt::format("Neither true nor false: {}", text));
    }
    SetAsBool(word == TRUE_TEXT);
}

void VirtualBoolVariable::SetAsBool(bool value) {
    if (!Setter) {
        throw std::logic_error("The variable has no setter");
    }
    Setter(value);
    // Comes after the setter, so a subscriber that reads the variable gets the getter's answer to
    // the new state.
    NotifyChanged();
}

} // namespace Kelmo
