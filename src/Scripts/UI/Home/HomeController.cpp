/*
 * Starts the game and decides where the player goes first. `Initialize` sets up the data, the base
 * screen, the flow hooks and the ads; once the screen has opened, a short delay leads to `Route`,
 * which resumes a saved game, opens the museum or starts the first picture. Both ways into a game
 * store `autoStartMapNo` before they enter it, because closing this screen uses that number to
 * line up the museum out of sight.
 */
#include "Scripts/UI/Home/HomeController.h"

#include "Engine/Host/Host.h"
#include "Engine/Host/ISystem.h"
#include "Engine/Scene/Time.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/LocalAds/LocalAdsController.h"
#include "Runtime/Publishing/FirebaseUtil.h"
#include "Runtime/Tween/ZefTween.h"
#include "Runtime/UIFlow/UIFlowAnimations.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/UI/Home/AttendanceManager.h"
#include "Scripts/UI/Home/MenuBarController.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/Util/DimmedManager.h"

namespace Kelmo {
namespace {

constexpr int FRAME_RATE = 60;
constexpr int REPORTED_SESSION = 3;
constexpr float BACKGROUND_OVERSCAN = 1.5f;

// The seconds before a house ad may be closed.
constexpr int INTERSTITIAL_SECONDS = 5;
constexpr int REWARDED_SECONDS = 15;

constexpr int FIRST_MAP_NO = 1;
constexpr int FIRST_GRADE = 1;
constexpr int FIRST_PIECE_COUNT = 2;

constexpr float ROUTE_DELAY = 0.3f;
constexpr float FOCUS_DELAY = 0.1f;
constexpr float SLIDE_TIME = 0.5f;
constexpr float OFF_LEFT = -1000;
constexpr float OFF_TOP = 1400;
constexpr Vec2 OUT_OF_SIGHT{10000, 0};

int ClearedLevelCount() {
    return GameService::Instance().CleardLevelCount.AsInt();
}

// Runs after each finished screen change. Without a current screen, only the test event is sent.
void ReportScreenChange() {
    FirebaseUtil::SendABTestEvent();
    if (const IUIFlowObject* current = UIFlow::Instance().CurrentUI()) {
        const std::string& name = current->ScreenObject().name;
        Analytics::SetCustomData("CurrentUI", name);
        Analytics::SetCustomData("Frame", std::to_string(Time::Current().frameCount));
        Analytics::Event("UIFlow", {{"CurrentUI", name}, {"ClearedLevelCount", ClearedLevelCount()}});
    }
}

void GiveWelcomeReward() {
    const Constant& constant = GameService::Constant();
    FloorService::ReleaseVIPFloor(constant.FirstOpenVIPFloorCount.AsInt());
    GameService::Goods().AddHint(constant.DailyFreeHintCountForVIP.AsInt());
    AttendanceManager& attendance = AttendanceManager::Instance();
    // Writing back the same count keeps the streak but dates it today, so `Attendance` refuses for
    // the rest of the day. A new player stays at 0 today, and a check-in tomorrow makes it 1.
    attendance.Reset(attendance.Count());
}

} // namespace

void HomeController::Awake() {
    const int sessionCount = TableService::SessionCount();
    Analytics::Event("HomeController", {{"SessionCount", sessionCount}});
    if (sessionCount == REPORTED_SESSION) {
        Analytics::Event("Session3", {{"ClearedLevelCount", ClearedLevelCount()}});
    }
}

void HomeController::OnApplicationPause(bool isPaused) {
    Analytics::Event("OnApplicationPause", {{"IsSetup", TableService::IsSetup()}, {"Status", isPaused}});
    Log::Info("OnApplicationPause{}", isPaused ? "True" : "False");
}

void HomeController::OnApplicationQuit() {
    Analytics::Event("OnApplicationQuit", {{"IsSetup", TableService::IsSetup()}});
}

void HomeController::Initialize() {
    // Comes first, as the steps below read the game's data: `SetUpHouseAds` takes its rates from
    // the constants.
    GameService::Instance().Setup();
    Log::Info("Home Initialize");
    Host::Current().system->SetKeepAwake(true);
    Time::Current().targetFrameRate = FRAME_RATE;
    Screen::Initialize();
    UIFlow::Instance().SetBase(this, OpenMode::Change);
    // Added after the base is set, so the hooks hear only what the flow announces from here on.
    InstallFlowHooks();
    SetUpHouseAds();
}

void HomeController::InstallFlowHooks() {
    UIFlow& flow = UIFlow::Instance();
    const Ref<DimmedManager> blocker = DimmedManager::Instance();
    // Input is blocked from the start of a screen change to its end, so a tap cannot begin a
    // second change in between.
    flow.OnStartChangeUI.Add({blocker, [](DimmedManager& self) { self.Enable(); }});
    flow.OnFinishChangeUI.Add({blocker, &DimmedManager::Disable});
    flow.OnFinishChangeUI.Add({this, &ReportScreenChange});
    // The back key is off whenever the blocker is up, whoever raised it. The null test leaves the
    // key working if the blocker is gone.
    flow.IsEnableBackKeyFunc = [blocker] { return !blocker || !blocker->IsEnabled(); };
}

void HomeController::SetUpHouseAds() {
    const Constant& constant = GameService::Constant();
    localAds->Setup(constant.LocalAdsIntRate.AsFloat(), INTERSTITIAL_SECONDS, constant.LocalAdsRvRate.AsFloat(),
                    REWARDED_SECONDS);
    // The same platform is registered twice, at the front and as the last one.
    AdsManager::Instance().AddAdsPlatformFirst(localAds);
    AdsManager::Instance().SetLastAdsPlatform(localAds);
}

void HomeController::OnOpenedUI(IUIFlowObject* /*fromUI*/, const std::any& /*parameter*/) {
    Log::Info("HomeOnOpenedUI");
    // Closing slides this object off to the left or the top, so it has to be put back before it is
    // seen again.
    Object().SetLocalPosition({0, 0});
    background->SetLocalScale(canvas->Size() * BACKGROUND_OVERSCAN);
    // The bars may be up, and a tap on one would replace the base screen.
    DimmedManager::Instance().Enable();
    // `Route` takes the blocker down again; the two belong together, and input stays blocked for
    // `ROUTE_DELAY` seconds.
    ZefTween::Delay(ROUTE_DELAY).SubscribeComplete({this, &HomeController::Route});
}

void HomeController::OnClickedStartButton() {
    UIFlow::Instance().Enter<StageController>(OpenMode::Change);
}

void HomeController::Route() {
    DimmedManager::Instance().Disable();
    Log::Info("move to next page");
    const GameService& game = GameService::Instance();
    // The order of the tests matters: a saved game is resumed even when the museum has stages to
    // show. The first picture is for a player with neither.
    if (game.PlayingStage.Count() > 0) {
        ResumeSavedGame();
    } else if (game.StageTable.Count() > 0) {
        Log::Info("move to next StageController");
        OnClickedStartButton();
        menuBar->Show();
    } else {
        StartFirstPicture();
    }
}

void HomeController::ResumeSavedGame() {
    const auto stage = std::make_shared<StageModel>();
    stage->LoadMap(GameService::Instance().PlayingStage[0]);
    // Must be set before `Enter`, since closing this screen toward the game reads it in
    // `CloseTowardGame`.
    autoStartMapNo = stage->MapNo().AsInt();
    Log::Info("move to next page game");
    UIFlow::Instance().Enter<GameManager>(OpenMode::Change, stage);
}

void HomeController::StartFirstPicture() {
    GameService& game = GameService::Instance();
    const auto stage = std::make_shared<StageModel>();
    stage->LoadMap(FIRST_MAP_NO, FIRST_GRADE, FIRST_PIECE_COUNT);
    autoStartMapNo = stage->MapNo().AsInt();
    // The first picture and the first floor are marked as open by hand, and both tables are saved
    // further down.
    game.FindMap(autoStartMapNo)->Entity().IsOpend.SetAsBool(true);
    game.FloorTable[0]->Entity().IsOpend.SetAsBool(true);
    Log::Info("move to next GameManager");
    UIFlow::Instance().Enter<GameManager>(OpenMode::Change, stage);

    game.FloorEntity.Save();
    game.StageTable.Save();
    // The count is a plain 0 because `Route` comes here only when `StageTable` was empty.
    Analytics::Event("StageList", {{"StageCount", 0}, {"IsSetup", true}});
    GiveWelcomeReward();
}

OnCloseUIResult HomeController::OnClosedUI(IUIFlowObject* fromUI, Action<> finishCallback,
                                           const std::any& /*parameter*/) {
    // Toward a game this screen leaves to the left while the museum is prepared; toward any other
    // screen it leaves by the top, with nothing to prepare.
    if (IsAnyOf<GameManager>(fromUI)) {
        return CloseTowardGame(std::move(finishCallback));
    }
    return UIFlowAnimations::CloseSwipeVertical(Object(), std::move(finishCallback), OFF_TOP, SLIDE_TIME);
}

/// The popups that follow a game stand on the museum's focus, so that is made now, where nobody sees it.
OnCloseUIResult HomeController::CloseTowardGame(Action<> finishCallback) {
    auto& museum = UIFlow::Instance().GetUI<StageController>();
    // The museum is switched on and filled before it is scrolled, and stands far to the side so
    // that it does not show during the slide.
    museum.Object().SetActive(true);
    museum.ReloadTable();
    museum.Object().SetLocalPosition(OUT_OF_SIGHT);
    museum.SetScrollToMap(autoStartMapNo);
    // The number is copied into the closure, so a later change of the member does not affect the
    // focus. The delay of 0.1 seconds ends well within the slide of 0.5, after which the museum is
    // switched off.
    const auto focus = [mapNo = autoStartMapNo](StageController& self) { self.PlayFocusStageTween(mapNo, 0); };
    ZefTween::Delay(FOCUS_DELAY).SubscribeComplete({&museum, focus});

    const auto finish = [finishCallback](StageController& self) {
        // The museum is hidden before the flow is told that closing is done, so whatever follows
        // finds it inactive.
        self.Object().SetActive(false);
        finishCallback();
    };
    return UIFlowAnimations::CloseSwipeHorizontal(Object(), {&museum, finish}, OFF_LEFT, SLIDE_TIME);
}

} // namespace Kelmo
