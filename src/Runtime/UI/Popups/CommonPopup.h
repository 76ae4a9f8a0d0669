#pragma once

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"

namespace Kelmo {

/// One message popup for all purposes, outside the screen flow. Choose a mode, add to it, then `Open`.
class CommonPopup : public Component {
public:
    // The modes. Each first hides every part and forgets every callback.
    void Info(std::string_view text, Action<> onClose);
    void Confirm(std::string_view text, std::string_view buttonText, Action<> onButton);
    void Confirm(std::string_view text, SpritePtr buttonIcon, Action<> onButton);
    void NoButton(std::string_view text);
    void Dimmed(std::string_view text) { NoButton(text); }
    void Select(std::string_view text, std::string_view leftText, std::string_view rightText, Action<> onLeft,
                Action<> onRight);
    /// Has a close button only when `onClose` is given.
    void Input(std::string_view text, std::string_view buttonText, std::string_view inputText,
               std::string_view placeholder, Action<> onButton, Action<> onClose = {});
    void diableAllUI();

    // Additions to a mode.
    void SetTitle(std::string_view text) const;
    void SetSubMessage(std::string_view text) const;
    void SetBottomButton(std::string_view text, Action<> callback);
    void SetCloseButton(Action<> callback);
    void SetDimmed(Action<> callback) { handlers.onClickDimmed = std::move(callback); }

    void Open() const;
    /// Shows only the dimmed background, to block input.
    void BlockAndOpen();
    void Close();

    std::string InputText() const { return inputField->GetText(); }

    // The scene wires these. None closes the popup by itself.
    void OnClickDimmed() const { handlers.onClickDimmed(); }
    void OnClickClose() const { handlers.onClickClose(); }
    void OnClickLeftButton() const { handlers.onClickLeftButton(); }
    void OnClickRightButton() const { handlers.onClickRightButton(); }
    void OnClickBottomButton() const { handlers.onClickBottomButton(); }

    Ref<SceneObject> header;
    Ref<Text> titleText;
    Ref<Text> mainMessageText;
    Ref<Text> subMessageText;
    Ref<InputField> inputField;
    Ref<Text> placeholderText;
    Ref<Button> closeButton;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<Button> bottomButton;
    Ref<Text> leftButtonText;
    Ref<Text> rightButtonText;
    Ref<Text> bottomButtonText;
    Ref<Image> leftButtonIcon;
    Ref<Image> rightButtonIcon;
    /// Optional: the panel in front of the dimmed background.
    Ref<SceneObject> popup;
    /// What is laid out on `Open`; the header's parent when not set.
    Ref<SceneObject> backTrasform;

    /// A caller's tag for the current use; `Close` empties it.
    std::string Id;

private:
    struct Handlers {
        Action<> onClickDimmed;
        Action<> onClickClose;
        Action<> onClickLeftButton;
        Action<> onClickRightButton;
        Action<> onClickBottomButton;
    };

    void ShowPanel(bool isShown) const;

    Handlers handlers;
};

} // namespace Kelmo
