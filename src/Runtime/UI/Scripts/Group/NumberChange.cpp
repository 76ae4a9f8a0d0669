/*
 * Keeps a text in line with a number and clamps the number's steps.
 */
#include "Runtime/UI/Scripts/Group/NumberChange.h"

#include "Runtime/Translate/Placeholders.h"

namespace Kelmo {

void NumberChange::Awake() {
    Value.Subscribe({this, [this] { valueText->SetText(FormatText(valueFormat, Value.AsInt())); }}, true);
}

void NumberChange::Step(int64_t amount) {
    // The 64-bit sum cannot overflow before it is clamped.
    const int64_t next = Value.AsInt() + amount;
    Value.SetAsInt(next < minValue ? minValue : static_cast<int>(std::min<int64_t>(next, maxValue)));
}

} // namespace Kelmo
