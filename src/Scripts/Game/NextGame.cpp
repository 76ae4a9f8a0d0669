/*
 * Decides whether a clear runs straight on into another game, and creates that game if so. The
 * clear passes through a chain of refusals, each returning null, before the next picture, its
 * grade and its piece count are settled. The start is reported to analytics once the game exists.
 */
#include "Scripts/Game/NextGame.h"

#include "Runtime/Analytics/Analytics.h"
#include "Runtime/DB/Core/TableService.h"
#include "Scripts/Data/GameService.h"
#include "Scripts/Data/Services/FloorService.h"
#include "Scripts/Game/Tutorial/TutorialView.h"

namespace Kelmo {
namespace {

/// A perfect clear leads a grade up, as far as this one.
constexpr int TOP_STAR_GRADE = 3;
constexpr int MOST_PIECES_AT_FIRST_GRADE = 10;

/// Not over a paused game, which a new one would destroy, and only at one of several grades that it offers.
bool MayStartUnasked(const MapValue& map, int grade) {
    const StageEntity& progress = map.Entity();
    return map.GradeList.Count() >= 2 && progress.getGradeIndex(grade) >= 0 && MapValue::GetGradeValueByGrade(grade) &&
           !progress.HasSavedFile();
}

// Below grade 2 the count grows by two with each cleared picture: 2 with none cleared, 8 with
// three, and 10 from the fourth on.
int PieceCountFor(int grade, int clearedCount) {
    if (grade < 2) {
        return std::min(2 * clearedCount + 2, MOST_PIECES_AT_FIRST_GRADE);
    }
    // Used without a null check, because MayStartUnasked has already found a value for this grade.
    const int usual = MapValue::GetGradeValueByGrade(grade)->PieceCountOnBoard.AsInt();
    return TutorialView::GetPieceCountOnBoardForTutorial(usual);
}

} // namespace

StageModelPtr StartNextGame(const ClearParam& clear) {
    const int clearedCount = GameService::Instance().CleardLevelCount.AsInt();
    // An equality, not a threshold: only this exact count stops the chain, and later clears go on
    // directly again.
    if (clearedCount == GameService::Constant().DirectTransitionLevel.AsInt() ||
        FloorService::GetFloorIncludeMap(clear.no)->IsCompleted()) {
        return nullptr;
    }
    FloorService::ClearAllEvent();
    const auto next = FloorService::GetNextMapValue(clear.no);
    // A perfect clear of grade 2 asks for grade 3, while an imperfect one stays at 2.
    const int grade = clear.isPerfect ? std::min(clear.grade + 1, TOP_STAR_GRADE) : clear.grade;
    if (!next || !MayStartUnasked(*next, grade)) {
        return nullptr;
    }
    StageModelPtr game = StageService::Create(next->No.AsInt(), grade, PieceCountFor(grade, clearedCount));
    Analytics::Event("StartGame", {{"SelectMapNo", next->No.AsInt()},
                                   {"SelectMapOrder", next->Order.AsInt()},
                                   {"Level", grade},
                                   {"IsSetup", TableService::IsSetup()},
                                   {"CleardLevelCount", clearedCount}});
    return game;
}

} // namespace Kelmo
