/*
 * Offers the grades of one picture and leads into a new or a saved game. Opening shows the picture
 * and then picks an entrance by the screen it comes from; the back key is set once that entrance
 * is over. A choice passes through startGame or StartSaving to LeaveFor, which plays the frame
 * effect, hands the stage to startCallback and switches to the play screen. A set startCallback
 * marks a restart over a game in progress: it changes the goods bar, withholds the saved game and
 * makes Close return to play.
 */
#include "Scripts/UI/Pictures/GradePopup.h"

#include "Engine/Core/Required.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/UI/Goods/GoodsDisplayManager.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/ViewerPopup.h"
#include "Scripts/Util/DimmedManager.h"

namespace Kelmo {
namespace {

/// The close parameters toward the play screen: with a game, or back to the one in progress.
constexpr std::string_view START = "start";
constexpr std::string_view BACK = "back";

constexpr float DIM_OVER_PLAY = 0.7f;
/// The grade that the perfect quest opens.
constexpr int QUEST_GRADE = 3;

} // namespace

void GradePopup::OnOpenedUI(IUIFlowObject* fromUI, const std::any& parameter) {
    // A restart offers no way to the exchange, which would abandon the board beneath.
    if (startCallback || IsAnyOf<GameManager>(fromUI)) {
        GoodsDisplayManager::Instance().EnablePropertyOnly();
    } else {
        GoodsDisplayManager::Instance().Enable();
    }
    closeButton->SetActive(!TutorialView::IsHideButtons());
    // Coming back, as from the viewer, keeps the picture and only claims the back key again. The
    // parameter is not read then.
    if (UIFlow::Instance().IsReturning()) {
        setBackKey();
        return;
    }

    const int mapNo = std::any_cast<int>(parameter);
    ShowPicture(mapNo);
    if (IsAnyOf<GameManager>(fromUI)) {
        OpenOverPlay(mapNo);
    } else if (IsAnyOf<StageController>(fromUI)) {
        OpenOverMuseum(mapNo);
    } else if (IsAnyOf<StageViewController>(fromUI)) {
        OpenAfterPopup(mapNo);
    }
}

void GradePopup::ShowPicture(int mapNo) {
    mapValue = GameService::Instance().FindMap(mapNo);
    Analytics::Event("OpenGradePopup", {{"SelectMapNo", mapNo},
                                        {"SelectMapOrder", Required(mapValue).Order.AsInt()},
                                        {"IsSetup", TableService::IsSetup()}});
    zoomIcon->SetActive(mapValue->IsCleared());
    setEnabledSavingButton(!startCallback && mapValue->Entity().HasSavedFile());
    setEnabledLevels();
}

void GradePopup::setEnabledSavingButton(bool isOffered) const {
    for (const Ref<SceneObject>& part : {savingCaption, savingButton, newButton}) {
        part->SetActive(isOffered);
    }
    // The grades and the saving parts exclude each other: while a saved game is offered, no grade
    // can be picked.
    gradeButtonLayer->SetActive(!isOffered);
}

void GradePopup::setEnabledLevels() {
    // Hidden first, because Setup turns on just the buttons that are used, and an earlier picture
    // may have used more.
    for (const Ref<GradeButtonController>& button : gradeButtons) {
        button->Object().SetActive(false);
    }
    const auto offer = [this](int position, int gradeIndex, const Action<int>& refusal) {
        GradeButtonController& button = *gradeButtons.at(static_cast<size_t>(position));
        // A refusal takes the place of the start action, so a locked button still answers a click,
        // with the reason for its lock.
        button.Setup(*mapValue, gradeIndex, refusal ? refusal : Action<int>{this, &GradePopup::startGame});
        button.SetLocked(static_cast<bool>(refusal));
    };

    const int buttonCount = static_cast<int>(gradeButtons.size());
    if (mapValue->GradeList.Count() == 1) {
        const int grade = GradeAt(0);
        // A sole grade sits at the place of its own level, though its index is 0. With three
        // buttons, grade 2 takes position 1, while grade 3, a higher one or one below 1 takes
        // position 2.
        offer((grade >= 1 && grade < buttonCount ? grade : buttonCount) - 1, 0, {});
        return;
    }
    for (int index = 0; index < std::min(buttonCount, mapValue->GradeList.Count()); ++index) {
        offer(index, index, RefusalOf(index));
    }
}

// An empty result means the grade may be played. The tutorial's limit is asked first, so at index
// 2 it outranks the quest.
Action<int> GradePopup::RefusalOf(int gradeIndex) const {
    if (gradeIndex > 0 && TutorialView::IsOneLevelForTutorial(*mapValue)) {
        return [] { TutorialView::OpenJustOneLevelPopup(); };
    }
    if (gradeIndex == QUEST_GRADE - 1 && !TutorialView::IsPossibleOpenGrade3(QUEST_GRADE)) {
        return [] { TutorialView::OpenGrade3QuestPopup(QUEST_GRADE); };
    }
    return {};
}

int GradePopup::GradeAt(int gradeIndex) const {
    return mapValue->GradeList[gradeIndex]->AsInt();
}

void GradePopup::setBackKey() {
    // A slide may end after the popup has been left or covered.
    if (IsCurrent()) {
        UIFlow::Instance().SetBackKeyAction({this, &GradePopup::Close});
    }
}

void GradePopup::OpenOverPlay(int mapNo) {
    Museum().Object().SetActive(false);
    // Hidden as it is, the museum is still focused, without delay, because the popup takes its
    // size from it just below.
    Museum().PlayFocusStageTween(mapNo, 0);
    Museum().Object().SetLocalPosition({0, 0});
    setPopupSize(Museum());
    if (IsLongTransition()) {
        DimmedManager::Instance().Enable();
        playDimmedColorTween(TransitionTime(), DIM_OVER_PLAY)
            .SubscribeComplete({&DimmedManager::Instance(), &DimmedManager::Disable});
        playOpenUpTween().SubscribeComplete({this, &GradePopup::setBackKey});
    } else {
        playDimmedColorTween(0, DIM_OVER_PLAY);
        setBackKey();
    }
}

void GradePopup::OpenOverMuseum(int mapNo) {
    FocusMuseum(mapNo, IsLongTransition() ? SLIDE_TIME : 0);
    if (IsLongTransition()) {
        playOpenUpTween().SubscribeComplete({this, &GradePopup::setBackKey});
    } else {
        setBackKey();
    }
}

void GradePopup::OpenAfterPopup(int mapNo) {
    FocusMuseum(mapNo, TransitionTime());
    // The back key waits for the end of the slide, so Close cannot run in the middle of it.
    SwipeIn().SubscribeComplete({this, &GradePopup::setBackKey});
}

void GradePopup::FocusMuseum(int mapNo, float time) const {
    Museum().Object().SetActive(true);
    Museum().PlayFocusStageTween(mapNo, time);
    setPopupSize(Museum());
}

void GradePopup::OpenViewer() const {
    UIFlow::Instance().Enter<ViewerPopup>(OpenMode::Change, mapValue);
}

void GradePopup::Close() {
    // A restart has a board beneath to return to; otherwise the way back is the museum.
    if (startCallback) {
        UIFlow::Instance().Replace<GameManager>(OpenMode::Change, CloseMode::Disable, {}, std::string(BACK));
    } else {
        BackToStageList();
    }
}

OnCloseUIResult GradePopup::OnClosedUI(IUIFlowObject* next, Action<> finishCallback, const std::any& parameter) {
    // The viewer comes back to this popup, so startCallback and the museum are left untouched.
    if (!next || IsAnyOf<ViewerPopup>(next)) {
        return OnCloseUIResult::DoNotWait;
    }
    // Cleared on leaving, or the next opening would take itself for a restart.
    startCallback = {};
    if (IsAnyOf<StageController>(next)) {
        return CloseToMuseum(std::move(finishCallback));
    }
    if (IsAnyOf<GameManager>(next)) {
        return CloseToPlay(std::move(finishCallback), parameter);
    }
    LeaveMuseum();
    return OnCloseUIResult::DoNotWait;
}

OnCloseUIResult GradePopup::CloseToMuseum(Action<> finishCallback) {
    if (!IsLongTransition()) {
        Museum().PlayResetFocusTween(0);
        return OnCloseUIResult::DoNotWait;
    }
    Museum().PlayResetFocusTween(SLIDE_TIME);
    playCloseDownTween(SLIDE_TIME).SubscribeComplete(std::move(finishCallback));
    return OnCloseUIResult::WaitForFinishCallback;
}

OnCloseUIResult GradePopup::CloseToPlay(Action<> finishCallback, const std::any& parameter) {
    // The cast matches the exact type, so the sender has to pass a std::string. A string_view
    // would give null here and end in the exception.
    const auto* reason = std::any_cast<std::string>(&parameter);
    if (!reason || (*reason != START && *reason != BACK)) {
        throw std::invalid_argument("wrong something");
    }
    Museum().Object().SetActive(false);
    // Only a return to the game in progress slides down. A start has had its frame effect and
    // delay in LeaveFor, so the popup goes at once.
    if (*reason == BACK && IsLongTransition()) {
        playDimmedColorTween(TransitionTime(), 0);
        playCloseDownTween(TransitionTime()).SubscribeComplete(std::move(finishCallback));
        return OnCloseUIResult::WaitForFinishCallback;
    }
    playDimmedColorTween(0, 0);
    return OnCloseUIResult::DoNotWait;
}

void GradePopup::startGame(int gradeIndex) {
    if (UIFlow::Instance().IsMoving()) {
        return;
    }
    // The index is a place in the picture's list and the level is the grade found there: a sole
    // grade 3 has index 0 and level 3.
    const int level = GradeAt(gradeIndex);
    loggingStart(level);
    const int gradePieces = Required(mapValue->GetGradeValue(gradeIndex)).PieceCountOnBoard.AsInt();
    // With one difficulty the floor sets the number of pieces whatever the grade; otherwise the
    // grade's own number goes through the tutorial, which may replace it.
    const int pieces = GameService::Constant().IsOneDifficulty.AsBool()
                           ? mapValue->GetFloor()->PieceCountOnBoard.AsInt()
                           : TutorialView::GetPieceCountOnBoardForTutorial(gradePieces);
    LeaveFor(StageService::Create(mapValue->No.AsInt(), level, pieces));
}

void GradePopup::loggingStart(int level) const {
    const int order = mapValue->Order.AsInt();
    Log::Info("[Kelmo] Start Stage, MapOrder: {}/ grade : {}/ isFirstUser : {}", order, level,
              TableService::IsSetup() ? "True" : "False");
    Analytics::Event("StartGame", {{"SelectMapNo", mapValue->No.AsInt()},
                                   {"SelectMapOrder", order},
                                   {"Level", level},
                                   {"IsSetup", TableService::IsSetup()},
                                   {"CleardLevelCount", GameService::Instance().CleardLevelCount.AsInt()}});
}

void GradePopup::StartSaving() {
    const auto stage = std::make_shared<StageModel>();
    if (stage->LoadSave(mapValue->No.AsInt())) {
        StageService::SetCurrent(*stage);
        LeaveFor(stage);
    } else {
        // The paused game is gone, so nothing may go on showing it.
        Museum().FocusedCell->Reload();
        setEnabledLevels();
        StartNew();
    }
}

void GradePopup::LeaveFor(std::shared_ptr<StageModel> stage) {
    playFrameTween(stage->IsBigMap());
    // The back key is emptied for the length of the delay, so Close cannot run between the choice
    // and the start.
    UIFlow::Instance().SetBackKeyAction({});
    // The lambda shares ownership of the stage, which keeps it alive until the delay is over.
    const auto openPlay = [this, stage = std::move(stage)] {
        // Taken out before it is called, so it runs once and the popup no longer counts as a
        // restart when it closes. It gets the stage before the play screen opens.
        std::exchange(startCallback, {})(stage);
        UIFlow::Instance().Replace<GameManager>(OpenMode::Change, CloseMode::Disable, stage, std::string(START));
    };
    ZefTween::Delay(TransitionTimeFromStage).SubscribeComplete({this, openPlay});
}

void GradePopup::playFrameTween(bool isBigMap) {
    FrameEffectManager& effects = FrameEffectManager::Instance();
    // A big map or a short transition gets the dimming alone, without the artwork being taken off
    // its wall.
    if (isBigMap || !IsLongTransition()) {
        effects.PlayFrameDimmedTween({});
        return;
    }
    ArtworkController& artwork = Museum().FocusedCell->Artwork();
    // Hidden while the effect stands in for it, and shown again at the end, so the museum is not
    // left with a bare place. The callback is bound to the artwork and not to this popup, which
    // may be closed by then.
    artwork.SetActive(false);
    effects.TakeOff(artwork).SubscribeComplete({&artwork, [](ArtworkController& self) { self.SetActive(true); }});
}

} // namespace Kelmo
