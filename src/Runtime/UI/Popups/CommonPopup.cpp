/*
 * Configures one shared popup by hiding everything and then showing the parts that a mode needs.
 * The modes are layered: `Select` and `Input` extend `Confirm`, which extends `NoButton`, which
 * calls `diableAllUI`. As each mode begins with that reset, titles, extra buttons and callbacks
 * must be added after it. The callbacks sit together in `handlers` and stay there after `Close`,
 * until the next reset.
 */
#include "Runtime/UI/Popups/CommonPopup.h"

#include "Engine/UI/Layout/Layout.h"

namespace Kelmo {
namespace {

void Show(const Ref<Component>& part) {
    part->Object().SetActive(true);
}

void Show(const Ref<Text>& label, std::string_view text) {
    label->SetText(text);
    Show(label);
}

} // namespace

void CommonPopup::Info(std::string_view text, Action<> onClose) {
    NoButton(text);
    // Comes after `NoButton`, whose reset would drop the callback and hide the button again.
    SetCloseButton(std::move(onClose));
}

void CommonPopup::Confirm(std::string_view text, std::string_view buttonText, Action<> onButton) {
    NoButton(text);
    Show(leftButton);
    Show(leftButtonText, buttonText);
    handlers.onClickLeftButton = std::move(onButton);
}

void CommonPopup::Confirm(std::string_view text, SpritePtr buttonIcon, Action<> onButton) {
    NoButton(text);
    Show(leftButton);
    // The label stays hidden from the reset, so the button shows the icon alone; the text overload
    // does the reverse.
    Show(leftButtonIcon);
    leftButtonIcon->sprite = std::move(buttonIcon);
    handlers.onClickLeftButton = std::move(onButton);
}

void CommonPopup::NoButton(std::string_view text) {
    diableAllUI();
    Show(mainMessageText, text);
}

void CommonPopup::Select(std::string_view text, std::string_view leftText, std::string_view rightText, Action<> onLeft,
                         Action<> onRight) {
    // Sets up the message and the left side. It must run first, since it clears the handlers and
    // hides the right button.
    Confirm(text, leftText, std::move(onLeft));
    Show(rightButton);
    Show(rightButtonText, rightText);
    handlers.onClickRightButton = std::move(onRight);
}

void CommonPopup::Input(std::string_view text, std::string_view buttonText, std::string_view inputText,
                        std::string_view placeholder, Action<> onButton, Action<> onClose) {
    Confirm(text, buttonText, std::move(onButton));
    // Needed here because only `SetCloseButton` would otherwise show the header, and it is skipped
    // without `onClose`.
    header->SetActive(true);
    inputField->SetText(inputText);
    placeholderText->SetText(placeholder);
    Show(inputField);
    if (onClose) {
        SetCloseButton(std::move(onClose));
    }
}

void CommonPopup::diableAllUI() {
    // Replacing the whole struct empties all five callbacks, so none from an earlier use can fire
    // in the new one.
    handlers = {};
    titleText->SetText("");
    header->SetActive(false);
    for (const auto& part : std::initializer_list<Ref<Component>>{
             titleText, mainMessageText, subMessageText, inputField, closeButton, leftButton, rightButton, bottomButton,
             rightButtonIcon, rightButtonText, leftButtonIcon, leftButtonText}) {
        part->Object().SetActive(false);
    }
    // Brings the panel back if `BlockAndOpen` had hidden it.
    ShowPanel(true);
}

void CommonPopup::SetTitle(std::string_view text) const {
    header->SetActive(true);
    Show(titleText, text);
}

void CommonPopup::SetSubMessage(std::string_view text) const {
    Show(subMessageText, text);
}

void CommonPopup::SetBottomButton(std::string_view text, Action<> callback) {
    Show(bottomButton);
    Show(bottomButtonText, text);
    handlers.onClickBottomButton = std::move(callback);
}

void CommonPopup::SetCloseButton(Action<> callback) {
    header->SetActive(true);
    Show(closeButton);
    handlers.onClickClose = std::move(callback);
}

void CommonPopup::Open() const {
    Object().SetActive(true);
    // The layout is forced once, on the parts as they are now, so the texts should be set before
    // `Open`. Without `backTrasform`, the header must have a parent.
    Layout::Force(*(backTrasform ? backTrasform : Ref<SceneObject>(header->Parent())));
}

void CommonPopup::BlockAndOpen() {
    // Must precede `ShowPanel(false)`, because the reset ends by showing the panel.
    diableAllUI();
    ShowPanel(false);
    Open();
}

void CommonPopup::Close() {
    // Hides the popup without calling `onClickClose`; that callback runs only from `OnClickClose`.
    Object().SetActive(false);
    ShowPanel(true);
    Id.clear();
}

void CommonPopup::ShowPanel(bool isShown) const {
    // Without a panel there is nothing to toggle, and `BlockAndOpen` relies on the reset alone to
    // hide the parts.
    if (popup) {
        popup->SetActive(isShown);
    }
}

} // namespace Kelmo
