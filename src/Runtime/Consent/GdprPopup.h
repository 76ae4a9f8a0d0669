#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/DB/Variable/EnumVariable.h"
#include "Runtime/TableView/TableView.h"
#include "Runtime/UI/Scripts/Single/CheckButton.h"
#include "Runtime/UIFlow/Screen.h"

namespace Kelmo::ZefUtil::Disabled {

/// Asks for consent to analytics and to personalised ads. The answers are app properties, and the two facades follow
/// them from set-up on; only a refusal counts as no. Closing hides the screen but leaves it on the flow's stack: what
/// comes next is up to a close observer.
class GdprPopup : public Screen {
public:
    enum class Mode { Start, How, Option, Warning };
    friend constexpr auto EnumNames(Mode) { return NameTable("Start", "How", "Option", "Warning"); }

    static constexpr int GDPR_STATE_NONE = 0;
    static constexpr int GDPR_STATE_YES = 1;
    static constexpr int GDPR_STATE_NO = 2;

    /// The cell event of the terms list.
    static constexpr const char* OPEN_TERMS = "OpenTerms";

    /// Whether the device is where consent is required; false until the server at "privacy.region_url" has said so.
    static bool IsGDPRArea();
    /// These two ask it, unless the player has answered already; only the first call of either counts. Without the
    /// table service both log an error, and then only the first one asks.
    static void LoadGdprArea();
    static void LoadGDPRArea();
    /// True unless the reply plainly says otherwise.
    static bool ParseIsGDPRArea(std::string_view response);

    void Initialize() override;
    void OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) override { Open(); }

    void Setup();
    /// An answer is missing, and the screen has not been opened in this run.
    bool ShouldOpen(bool shouldCheckCountry) const;
    void Open();
    void SubscribeOnClose(Action<> callback) { closeCallback.Add(std::move(callback)); }

    void AgreeAll();
    void ModeTo(Mode type) { mode.SetAsEnum(type); }
    void OpenHow() { ModeTo(Mode::How); }
    void OpenOption();
    void OpenWarning() { ModeTo(Mode::Warning); }
    /// Applies the toggles, unless one is off: then it warns first.
    void CheckSetting();
    void ApplySetting();

    Ref<SceneObject> startLayer;
    Ref<SceneObject> howLayer;
    Ref<SceneObject> optionLayer;
    Ref<SceneObject> warningLayer;
    /// The addresses of all privacy terms.
    Ref<TableView> tableView;
    Ref<CheckButtonWithChangeActive> analyticsSettingButton;
    Ref<CheckButtonWithChangeActive> adsSettingButton;

protected:
    void Awake() override;

private:
    std::shared_ptr<IVariable> BindAgreement(std::string_view property, ICheckButton& toggle, Action<bool> passOn);
    void ShowPage() const;
    void SaveAndClose();

    EnumVariable<Mode> mode;
    std::shared_ptr<IVariable> isAgreedAnaltics;
    std::shared_ptr<IVariable> isAgreedAds;
    bool isOpend = false;
    bool isSetup = false;
    Callbacks<> closeCallback;
};

/// A row of the terms list.
class GdprTermsListCell : public Component, public ITableCellWithBinder {
public:
    void Bind(const RecordPtr& data, std::string_view msg) override;
    void Unbind(const RecordPtr& /*data*/, std::string_view /*msg*/) override {}

    Ref<Text> text;
};

} // namespace Kelmo::ZefUtil::Disabled
