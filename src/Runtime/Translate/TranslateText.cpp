/*
 * Both ways of setting a text end in Show, which finds the target on first use and raises the flag
 * that stops Awake from replacing that text.
 */
#include "Runtime/Translate/TranslateText.h"

namespace Kelmo {

void TranslateText::Awake() {
    if (!hasText) {
        SetTextByTranslateId(translateId);
    }
}

void TranslateText::SetTextByTranslateId(std::string_view id) {
    if (const std::string text = TranslateManager::GetText(id); !text.empty()) {
        Show(text);
    }
}

void TranslateText::Show(std::string_view text) {
    if (!target) {
        target = Object().RequireComponent<Text>();
    }
    target->SetText(text);
    hasText = true;
}

} // namespace Kelmo
