/*
 * Ties the switches and choices of the settings screen to the stored preferences, and opens the
 * popups and web pages reached from it. Start copies each preference into its control before
 * subscribing to it, so that filling in the controls is not taken for a change by the player.
 * After that, a change of a control goes straight to its preference.
 */
#include "Scripts/UI/Popups/SettingPopup.h"

#include "Engine/Core/Settings.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ISystem.h"
#include "Engine/Scene/AppInfo.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Publishing/PublishingUtil.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Pictures/GradeInfoPopup.h"
#include "Scripts/UI/Popups/ExitPopup.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The sound manager saves these.
void BindSwitch(ICheckButton& button, const Ref<IVariable>& isOff) {
    // The preference says "off" while the switch says "on", so the value is turned round in both
    // directions: IsBgmOff at false shows a selected switch, and clearing the switch stores true.
    button.IsSelect.SetAsBool(!isOff->AsBool());
    // The reference is captured by copy, because the callback outlives this call.
    button.IsSelect.Subscribe([isOff](IVariableReadOnly& isOn) { isOff->SetAsBool(!isOn.AsBool()); });
}

/// The first choice stands for true.
void BindChoice(RadioButtonGroup& group, const Ref<IVariable>& preference) {
    // True selects index 0 and false index 1; in return, picking index 1 stores false.
    group.SelectedButtonIndex.SetAsInt(preference->AsBool() ? 0 : 1);
    group.SelectedButtonIndex.Subscribe([preference](IVariableReadOnly& choice) {
        preference->SetAsBool(choice.AsInt() == 0);
        // Saved with each choice, so there is no separate step to confirm the settings.
        PrefsService::Instance().Save();
    });
}

} // namespace

void SettingPopup::Initialize() {
    Screen::Initialize();
    // The haptic switch is only hidden. Start still binds it, so the reference has to stay
    // assigned.
    hapticCheckButton->Object().SetActive(false);
}

void SettingPopup::Start() {
    BindSwitch(*hapticCheckButton, soundManager->IsHapticOff);
    BindSwitch(*bgmCheckButton, soundManager->IsBgmOff);
    BindSwitch(*soundCheckButton, soundManager->IsSoundOff);
    BindChoice(*visibleCharacterOnBackType, PrefsService::Instance().IsNumberTypeOnBack);
    BindChoice(*isVisibleCharacterOnBlock, PrefsService::Instance().IsVisibleCharacterOnBlock);
    versionText->SetText(fmt::format("v{} ({})", AppInfo::Current().version, TableService::UserId()));
}

void SettingPopup::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    GoodsDisplayManager::Instance().Disable();
    UIFlow::Instance().SetBackKeyAction({this, &SettingPopup::OnClickedCloseButton});
}

void SettingPopup::OnClickedCloseButton() {
    UIFlow::Instance().Back(CloseMode::Disable);
}

void SettingPopup::OnClickedExitGameButton() {
    // Laid over the settings, so that going back from the question returns here.
    UIFlow::Instance().Enter<ExitPopup>(OpenMode::Overlap);
}

void SettingPopup::OpenInfo() {
    UIFlow::Instance().Enter<GradeInfoPopup>(OpenMode::Overlap);
}

void SettingPopup::OpenTermOfUse() {
    const std::string& site = Settings::Current().String("store.site_url");
    // The slash is added only if the setting lacks one, so the address is well formed with either
    // spelling.
    Host::Current().system->OpenUrl(site + (site.ends_with('/') ? "" : "/") + "term_en.html");
}

void SettingPopup::OnClickedSorvid() {
    PublishingUtil::OpenFacebookPage();
}

void SettingPopup::EsterEgg() {
    PublishingUtil::OpenReview(AppInfo::Current().identifier, Settings::Current().String("store.second_store_id"));
}

void SettingPopup::OnClickedDataTransferButton() {
    // The id, key and address of the transfer service are read from the settings at each click, so
    // none of them is fixed in the code.
    const Settings& settings = Settings::Current();
    dataMigrator.Start(commonPopup, settings.String("transfer.app_id"), settings.String("transfer.key"),
                       settings.String("transfer.url"));
}

} // namespace Kelmo
