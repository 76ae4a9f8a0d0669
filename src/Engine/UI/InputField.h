#pragma once

#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"

namespace Kelmo {

/// One line of text that takes what is typed while the field is selected, which it is when shown or tapped.
class InputField : public Selectable {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    Ref<Text> textView;
    /// Shown while the field is empty. Optional.
    Ref<SceneObject> placeholder;
    /// A child of the text's object that blinks behind the last character. Optional.
    Ref<SceneObject> caret;
    /// Typing stops at so many characters.
    int characterLimit = 64;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Type(std::string_view typed);
    void ShowText();
    void ShowCaret(bool isEditing) const;

    std::string text;
    double blinkStart = 0;
};

} // namespace Kelmo
