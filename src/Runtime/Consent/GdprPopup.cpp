/*
 * Finds out whether consent has to be asked for, and runs the screen that asks. A coroutine stores
 * the region reply in global state, which ShouldOpen reads together with the two stored answers.
 * Setup ties each answer to a toggle that writes it and to a consent setter that follows it, so
 * the buttons need only change answers. It has to run before ShouldOpen or any closing step,
 * because it creates the answers they read. AgreeAll and ApplySetting both end in SaveAndClose.
 */
#include "Runtime/Consent/GdprPopup.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Settings.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/ISystem.h"
#include "Engine/Scene/Http.h"
#include "Runtime/Ads/AdsManager.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"

namespace Kelmo::ZefUtil::Disabled {
namespace {

constexpr std::string_view ANALYTICS_AGREEMENT = "iaan";
constexpr std::string_view ADS_AGREEMENT = "iaad";
constexpr std::string_view URL = "url";

struct Region {
    bool isGDPRArea = false;
    bool isLoadGDPRArea = false;
};

Task<> QueryRegion(bool needsTableService) {
    // The flag is set before the request starts, so a call made while it is still running returns
    // here too, and a failed request is not repeated.
    if (std::exchange(Global<Region>().isLoadGDPRArea, true)) {
        co_return;
    }
    // This start value counts only without the table service: LoadGdprArea then asks and
    // LoadGDPRArea does not. Otherwise the stored answer decides, and a property that does not
    // exist yet counts as unanswered.
    bool shouldAsk = !needsTableService;
    if (TableService::IsLoaded()) {
        const auto agreement = TableService::GetProperty(ANALYTICS_AGREEMENT);
        shouldAsk = !agreement || agreement->AsInt() == GdprPopup::GDPR_STATE_NONE;
    } else {
        Log::Error("Not load tableservice");
    }
    if (const std::string& url = Settings::Current().String("privacy.region_url"); shouldAsk && !url.empty()) {
        if (const HttpResponse response = co_await Http::Get(url); response.IsSuccess()) {
            Global<Region>().isGDPRArea = GdprPopup::ParseIsGDPRArea(response.body);
        }
    }
}

/// The maker's, the analytics backends' and the ad sources', without those that are not configured.
std::shared_ptr<std::vector<RecordPtr>> ListTerms() {
    const std::vector<std::string> own{Settings::Current().String("house_ads.privacy_url")};
    auto rows = std::make_shared<std::vector<RecordPtr>>();
    for (const auto& addresses : {own, Analytics::Instance().GetTerms(), AdsManager::Instance().GetTerms()}) {
        for (const std::string& address : addresses) {
            if (!address.empty()) {
                rows->push_back(std::make_shared<RecordContainer>());
                rows->back()->AddManagedColumn(URL, std::make_shared<StringVariable>(address));
            }
        }
    }
    return rows;
}

} // namespace

bool GdprPopup::IsGDPRArea() {
    return Global<Region>().isGDPRArea;
}

void GdprPopup::LoadGdprArea() {
    QueryRegion(false);
}

void GdprPopup::LoadGDPRArea() {
    QueryRegion(true);
}

bool GdprPopup::ParseIsGDPRArea(std::string_view response) {
    // The closing quote and the colon belong to the key, so the value starts right behind it. A
    // rest of " false}" is trimmed and gives false; a value of true, an empty reply or one without
    // the key gives true.
    constexpr std::string_view KEY = "is_request_in_eea_or_unknown\":";
    const size_t position = response.find(KEY);
    return position == std::string_view::npos || !Trim(response.substr(position + KEY.size())).starts_with("false");
}

void GdprPopup::Awake() {
    mode.Subscribe({this, &GdprPopup::ShowPage}, true);
    tableView->AddClickCellEvent(OPEN_TERMS,
                                 [](const RecordPtr& row) { Host::Current().system->OpenUrl(row->TextOf(URL)); });
}

void GdprPopup::Initialize() {
    Screen::Initialize();
    Setup();
}

void GdprPopup::Setup() {
    // Setup is public and Initialize calls it as well; a second pass would subscribe the toggles
    // and consent setters again.
    if (std::exchange(isSetup, true)) {
        return;
    }
    isAgreedAds = BindAgreement(ADS_AGREEMENT, *adsSettingButton,
                                [](bool isAgreed) { AdsManager::Instance().SetUserConsent(isAgreed); });
    isAgreedAnaltics = BindAgreement(ANALYTICS_AGREEMENT, *analyticsSettingButton,
                                     [](bool isAgreed) { Analytics::Instance().SetUserConsent(isAgreed); });
    tableView->SetDBSource(ListTerms());
}

std::shared_ptr<IVariable> GdprPopup::BindAgreement(std::string_view property, ICheckButton& toggle,
                                                    Action<bool> passOn) {
    auto agreement = TableService::GetProperty(property, IntVariable(GDPR_STATE_NONE));
    // An unanswered state shows as on: 0 and 1 give on, 2 gives off. This is set before the toggle
    // is subscribed, since otherwise merely showing the default could record it as the player's
    // answer.
    toggle.IsSelect.SetAsBool(agreement->AsInt() != GDPR_STATE_NO);
    toggle.IsSelect.Subscribe(
        [agreement](IVariableReadOnly& isOn) { agreement->SetAsInt(isOn.AsBool() ? GDPR_STATE_YES : GDPR_STATE_NO); });
    agreement->Subscribe({this, [passOn](IVariableReadOnly& state) { passOn(state.AsInt() != GDPR_STATE_NO); }}, true);
    return agreement;
}

bool GdprPopup::ShouldOpen(bool shouldCheckCountry) const {
    // One missing answer is enough to open: 1 for analytics with 0 for ads opens, 1 with 2 does
    // not.
    if (isOpend || (isAgreedAnaltics->AsInt() != GDPR_STATE_NONE && isAgreedAds->AsInt() != GDPR_STATE_NONE)) {
        return false;
    }
    return !shouldCheckCountry || IsGDPRArea();
}

void GdprPopup::Open() {
    isOpend = true;
    Object().SetActive(true);
    ModeTo(Mode::Start);
    Analytics::Event("GdprPopupOpen", {{"sessionCount", TableService::SessionCount()}});
}

void GdprPopup::AgreeAll() {
    // Overwrites an earlier refusal too, unlike ApplySetting. The subscriptions made in
    // BindAgreement pass the answers on to analytics and ads.
    isAgreedAnaltics->SetAsInt(GDPR_STATE_YES);
    isAgreedAds->SetAsInt(GDPR_STATE_YES);
    SaveAndClose();
}

void GdprPopup::OpenOption() {
    ModeTo(Mode::Option);
    tableView->ReloadData();
}

void GdprPopup::CheckSetting() {
    // With a toggle off, only the page changes; saving and closing wait for ApplySetting.
    if (analyticsSettingButton->IsSelect.AsBool() && adsSettingButton->IsSelect.AsBool()) {
        ApplySetting();
    } else {
        OpenWarning();
    }
}

void GdprPopup::ApplySetting() {
    // A toggle that was never touched shows on while its answer is still 0, so the shown state is
    // recorded here. With analytics untouched and ads refused, 0 and 2 become 1 and 2. Without
    // this the screen would count as unanswered again in the next run.
    for (const auto& agreement : {isAgreedAnaltics, isAgreedAds}) {
        if (agreement->AsInt() == GDPR_STATE_NONE) {
            agreement->SetAsInt(GDPR_STATE_YES);
        }
    }
    SaveAndClose();
}

void GdprPopup::ShowPage() const {
    startLayer->SetActive(mode.AsEnum() == Mode::Start);
    howLayer->SetActive(mode.AsEnum() == Mode::How);
    optionLayer->SetActive(mode.AsEnum() == Mode::Option);
    warningLayer->SetActive(mode.AsEnum() == Mode::Warning);
}

void GdprPopup::SaveAndClose() {
    // The answers are saved before the observers run, so whatever they start finds them stored.
    // The opened flag stays set, which keeps ShouldOpen false for this object from now on.
    TableService::Save();
    Object().SetActive(false);
    Analytics::Event("GdprPopupClose", {{"analytics", isAgreedAnaltics->AsInt()},
                                        {"ads", isAgreedAds->AsInt()},
                                        {"session", TableService::SessionCount()}});
    closeCallback();
}

void GdprTermsListCell::Bind(const RecordPtr& data, std::string_view /*msg*/) {
    // Reads the one column that ListTerms puts into each row.
    text->SetText(data->TextOf(URL));
}

} // namespace Kelmo::ZefUtil::Disabled
