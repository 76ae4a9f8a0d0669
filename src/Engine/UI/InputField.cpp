/*
 * Edits a UTF-8 string and keeps the text view, the placeholder and the caret in step with it.
 * `Update` hands typed text to `Type` while the field is selected and interactable. Typing,
 * `SetText` and enabling all end in `ShowText`, which also restarts the blink.
 */
#include "Engine/UI/InputField.h"

#include "Engine/Core/Unicode.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Time.h"

#include <cmath>

namespace Kelmo {
namespace {

constexpr double BLINK_PERIOD = 1.1;
constexpr char32_t DELETE_CHARACTER = 0x7F;

bool BeginsCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    // Searches backwards for the last leading byte and erases from there: "aé" is 61 C3 A9, so C3
    // A9 goes. An empty text stays empty.
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsCharacter);
    text.erase(last == text.rend() ? text.begin() : std::next(last).base(), text.end());
}

/// From the left edge of the text's box.
float EndOfLine(const Text& view) {
    const TextLayout& layout = view.Layout();
    if (!layout.Glyphs().empty()) {
        return layout.Glyphs().back().pen.x + layout.Glyphs().back().metrics.advance * layout.FontSize();
    }
    // Without glyphs the caret stands where the alignment puts an empty line: at 0, 100 or 200 in
    // a box 200 wide.
    const float width = view.Object().Size().x;
    return view.style->align == TextAlign::Left ? 0 : view.style->align == TextAlign::Center ? width / 2 : width;
}

} // namespace

// Takes the value whole; `characterLimit` holds back typing only.
void InputField::SetText(std::string_view value) {
    text = value;
    ShowText();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Select();
    ShowText();
}

void InputField::Update() {
    const bool isEditing = IsSelected() && IsInteractable();
    if (const std::string& typed = Input::Current().TypedText(); isEditing && !typed.empty()) {
        Type(typed);
    }
    if (caret) {
        ShowCaret(isEditing);
    }
}

void InputField::Type(std::string_view typed) {
    while (!typed.empty()) {
        const char32_t character = PopCodePoint(typed);
        const bool isPrintable = character >= U' ' && character != DELETE_CHARACTER;
        // Backspaces act in the order typed, so "ab" and a backspace leave "a". The limit counts
        // characters, not bytes.
        if (character == U'\b') {
            EraseLastCharacter(text);
        } else if (isPrintable && std::ranges::count_if(text, BeginsCharacter) < characterLimit) {
            AppendUtf8(text, character);
        }
    }
    ShowText();
}

void InputField::ShowText() {
    blinkStart = Time::Current().unscaledTime;
    textView->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty());
    }
}

void InputField::ShowCaret(bool isEditing) const {
    const double phase = std::fmod(Time::Current().unscaledTime - blinkStart, BLINK_PERIOD);
    // Lit for the first 0.55 of each 1.1, so the caret shows right after every change of the text.
    caret->SetActive(isEditing && phase < BLINK_PERIOD / 2);
    caret->SetLocalPosition({textView->Object().LocalRect().min.x + EndOfLine(*textView), caret->LocalPosition().y});
}

} // namespace Kelmo
