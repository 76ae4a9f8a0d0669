// The part of GameManager that records a clear, pays for it, and leads on to the next screen.

#include "Engine/Core/Saturating.h"
#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Hud/UIManager.h"
#include "Scripts/Game/NextGame.h"
#include "Scripts/Game/PerfectQuest.h"
#include "Scripts/UI/Effects/DirectTransitionController.h"
#include "Scripts/UI/Effects/FrameEffectManager.h"
#include "Scripts/UI/Museum/StageController.h"
#include "Scripts/UI/Pictures/ClearPopup.h"
#include "Scripts/Util/SoundManager.h"

namespace Kelmo {
namespace {

/// The goods bar hears of it later: when the icons have flown to it, or at once where none fly.
void AddQuietly(EncryptedIntVariable& amount, int count) {
    // A sum beyond the range of int stops at the limit instead of wrapping round to a negative
    // amount.
    amount.SetAsIntWithoutNotify(SaturatingAdd(amount.AsInt(), count));
}

void GiveTickets(const FloorValue& floor) {
    const GoodsService& goods = GameService::Goods();
    const auto& ticket = floor.IsVIPGachaTicketReward() ? goods.VIPGachaTicket : goods.NormalGachaTicket;
    ticket->Amount.AddInt(GameService::Constant().GachaTicketCountOnCompleteFloor.AsInt());
}

} // namespace

// Reached through the board's `OnComplete`. The order matters: time and grade are settled first,
// then copied into `clear`, then the reward is paid, and only then is the playing stage dropped.
// The chosen `finish` runs from the artwork tween's callback and works from the copy.
void GameManager::clearPuzzle() {
    isCleared = true;
    UIFlow::Instance().SetBackKeyAction({});
    soundManager->HapticImpact();
    uiManager->EndGame();
    stage->PlayingStageEntity->UpdateTime();

    const auto floor = stage->MapValue->GetFloor();
    // Read before `UpdateClearGrade`, so that it tells how things stood before this clear.
    const bool isFirstClear = stage->MapValue->Entity().GradeClearList.AsInt() == 0;
    stage->UpdateClearGrade();
    // Both halves are needed: clearing a picture again on a floor that is already complete gives
    // false && true, so the floor's tickets are not paid a second time.
    floor->IsNeedCompleteAnimation = isFirstClear && floor->IsCompleted();

    uiManager->PlayHideUI().SubscribeComplete({soundManager, &SoundManager::PlayClearSound});
    UIManager::OpenDimmed(Colors::CLEAR);
    const Constant& tuning = GameService::Constant();
    // With a `DirectTransitionLevel` of 5, for example, counts 0 to 4 go on directly; from 5 on,
    // `IsLongTransition` picks between the ceremony and the banner.
    const bool isDirect = GameService::Instance().CleardLevelCount.AsInt() < tuning.DirectTransitionLevel.AsInt();
    const auto finish = isDirect                           ? &GameManager::FinishDirectly
                        : tuning.IsLongTransition.AsBool() ? &GameManager::FinishWithCeremony
                                                           : &GameManager::FinishWithBanner;
    const ClearParam clear = GetClearParam();
    board->PlayBackgroundToArtTween({this, [this, finish, clear] { (this->*finish)(clear); }});

    takeReward(*floor);
    if (isDirect) {
        // What the clear popup does on the other road.
        GameService::Goods().Dia->Amount.NotifyChanged();
        GameService::Goods().Gold->Amount.NotifyChanged();
        PerfectQuest::TryComplete(clear.isPerfect, clear.grade);
    }
    // Comes last because `GetClearParam` and `takeReward` both read the playing stage.
    StageModel::ClearPlayingStage();
}

// Reads grade, time and the perfect flag as they stand, so it must follow `UpdateTime` and
// `UpdateClearGrade`.
ClearParam GameManager::GetClearParam() const {
    const StageEntity& progress = stage->MapValue->Entity();
    return {.no = stage->MapNo().AsInt(),
            .mapOrder = stage->MapValue->Order.AsInt(),
            .isPerfect = progress.IsPerfectOnLastGame,
            .grade = stage->Grade().AsInt(),
            .time = stage->PlayingStageEntity->Time.AsInt(),
            .rewardGem = stage->PlayingStageEntity->EarnedGem.AsInt(),
            .sessionCount = TableService::SessionCount(),
            .completeCount = progress.CompleteCount()};
}

// Gems are paid at every clear, gold and one lot of tickets for a first completion, and another
// lot when the floor is completed too. With 2 tickets to a lot, a clear that meets both conditions
// gives 4, one that meets only the first gives 2, and one that meets neither gives none.
void GameManager::takeReward(FloorValue& floor) {
    GoodsService& goods = GameService::Goods();
    AddQuietly(goods.Dia->Amount, stage->PlayingStageEntity->EarnedGem.AsInt());
    if (stage->MapValue->Entity().IsFirstCompleteLevel) {
        AddQuietly(goods.Gold->Amount, stage->MapValue->CompleteRewardCount.AsInt());
        GiveTickets(floor);
    }
    if (floor.IsNeedCompleteAnimation) {
        GiveTickets(floor);
        floor.Entity().IsCompleted.SetAsBool(true);
        // The floor's own entity changes only in this branch, so it is saved only here; goods and
        // stages are saved after every clear.
        GameService::Instance().FloorEntity.Save();
    }
    goods.Save();
    GameService::Instance().StageTable.Save();
}

void GameManager::FrameArtwork(const ClearParam& clear, Action<> onClick) {
    FrameEffectManager& effects = FrameEffectManager::Instance();
    effects.PlayBoardToFrameTween(clear.grade);
    effects.SetArtWorkImage(*stage->MapValue, clear.grade);
    // The dimming that `clearPuzzle` opened stays until the clear UI has come in, and is closed by
    // that tween's completion.
    uiManager->PlayShowClearUI(std::move(onClick), clear.isPerfect).SubscribeComplete(UIManager::CloseDimmed);
}

void GameManager::FinishDirectly(const ClearParam& clear) {
    GameService::Instance().UpdateMarkCount();
    EventData data = clear.ToEventData();
    data.push_back({"ClearedLevelCount", GameService::Instance().CleardLevelCount.AsInt()});
    Analytics::Event("ClearStage", data);
    // `clear` is captured by value, since the click comes after this call has returned.
    FrameArtwork(clear, {this, [this, clear] { GoOnDirectly(clear); }});
}

void GameManager::GoOnDirectly(const ClearParam& clear) {
    // With a next picture the transition leads back to this same screen, which `OnClosedUI`
    // recognizes as its destination and so keeps the board up. A null result means there is none
    // to start, and the way leads to `StageController`.
    if (const StageModelPtr next = StartNextGame(clear)) {
        directTransition->Repleace(*this, next);
    } else {
        directTransition->Repleace(UIFlow::Instance().GetUI<StageController>(), {});
    }
}

void GameManager::FinishWithBanner(const ClearParam& clear) {
    // The click first dims the frame, and the popup is opened from that tween's callback.
    FrameArtwork(clear, [clear] {
        FrameEffectManager::Instance().PlayFrameDimmedTween(
            [clear] { UIFlow::Instance().Replace<ClearPopup>(OpenMode::Overlap, CloseMode::Disable, clear); });
    });
}

void GameManager::FinishWithCeremony(const ClearParam& clear) {
    // `FrameArtwork`, which closes the dimming on the other two roads, is not used here, so it is
    // closed by hand.
    UIManager::CloseDimmed();
    UIFlow::Instance().Replace<ClearPopup>(OpenMode::Overlap, CloseMode::None, clear);
}

} // namespace Kelmo
