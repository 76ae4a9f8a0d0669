/*
 * Holds the lessons and the cues that start them. A cue checks the preferences and hands its
 * script to BeginStep, which runs it once the screen has dimmed; the script lights spots,
 * explains, waits and shows a confirm button, whose action leads to EndStep. The drag, scroll and
 * hint lessons are remembered as they begin, the others only on confirmation, so those can come
 * again if they are cut short.
 */
#include "Runtime/Tween/ZefTween.h"
#include "Scripts/Data/Services/PrefsService.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/Game/Controllers/PieceController.h"
#include "Scripts/Game/Controllers/PiecePickerController.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tutorial/TutorialView.h"

namespace Kelmo {
namespace {

// The values of "QuestionTutorial".
constexpr int NOTHING_SEEN = 0;
constexpr int QUESTION_SEEN = 1;
constexpr int DRAG_BACK_SEEN = 2;

// How much larger a spot is than what it lights.
constexpr float SNUG = 10;
constexpr float ROOMY = 50;

// The back step draws a piece aside, within a spot that takes in both of its places.
constexpr Vec2 ASIDE{80, 80};
constexpr float ASIDE_TIME = 0.3f;
constexpr Vec2 ASIDE_SPOT_SHIFT{20, 20};
constexpr float ASIDE_SPOT_GROWTH = 110;

constexpr float SCROLL_TIME = 1;

// The growth is shared between opposite edges: 50 moves each edge out by 25. The shift moves the
// rect without resizing it.
Rect Grown(const Rect& rect, float growth, Vec2 shift = {}) {
    return {rect.min + shift - growth / 2, rect.max + shift + growth / 2};
}

/// Where the object is at full scale: the buttons may still be popping in when a step begins.
Rect RestingRect(const SceneObject& object) {
    const Rect local = object.LocalRect();
    return {object.WorldPosition() + local.min, object.WorldPosition() + local.max};
}

Rect ViewRect(const PieceModel& piece) {
    return RestingRect(piece.Controller->Object());
}

PrefsService& Prefs() {
    return PrefsService::Instance();
}

// Saves at once, so that a lesson already seen does not depend on a later save.
void Remember(IVariable& preference, int value = 1) {
    preference.SetAsInt(value);
    Prefs().Save();
}

/// Whether this is the first time; it is then remembered as seen.
bool TakeFirstTime(IVariable& preference) {
    if (preference.AsInt() != 0) {
        return false;
    }
    Remember(preference);
    return true;
}

} // namespace

void TutorialView::Initialize() {
    Object().SetActive(false);
    const int seen = Prefs().QuestionTutorial->AsInt();
    if (seen <= NOTHING_SEEN) {
        board->OnWrongPiece.Add({this, &TutorialView::CueQuestion});
    }
    // Both cues may be registered together, yet one wrong piece starts only one lesson: the
    // preference stays at NOTHING_SEEN until the question lesson is confirmed, so CueDragBack
    // ignores that piece.
    if (seen <= QUESTION_SEEN) {
        board->OnWrongPiece.Add({this, &TutorialView::CueDragBack});
    }
}

void TutorialView::SettingTutorial() {
    // Ordered by picture: order 1 takes the first entry, and order 5 has none. The constant sets
    // the array's length, so raising it without adding a step would leave a null entry to be
    // called.
    static constexpr std::array<void (TutorialView::*)(), directOpenTutorialMapOrder> STEPS{
        &TutorialView::CueDrag, &TutorialView::CueBack, &TutorialView::CueScroll, &TutorialView::CueHint};

    const int order = gameManager->Stage()->MapValue->Order.AsInt();
    if (order >= 1 && order <= directOpenTutorialMapOrder) {
        gameManager->OnFinishedLoadTween.Add({this, STEPS[static_cast<size_t>(order - 1)]});
    }
}

void TutorialView::CueDrag() {
    // The piece is checked first; the other way round, an empty cell would use up the lesson
    // without showing it.
    if (FirstPiece() && TakeFirstTime(*Prefs().DragTutorial)) {
        BeginStep(TeachDrag());
    }
}

void TutorialView::CueBack() {
    // Only looks at the preference. TeachBack sets it once the player has confirmed.
    if (FirstPiece() && Prefs().BackTutorial->AsInt() == 0) {
        BeginStep(TeachBack());
    }
}

void TutorialView::CueScroll() {
    if (TakeFirstTime(*Prefs().ScrollTutorial)) {
        BeginStep(TeachScroll());
    }
}

void TutorialView::CueHint() {
    if (TakeFirstTime(*Prefs().HintTutorial)) {
        BeginStep(TeachHint());
    }
}

// The board also reports the wrong pieces of a resumed game, as the intro puts them back. Those are no cue.
void TutorialView::CueQuestion(const PieceModelPtr& wrongPiece) {
    if (gameManager->IsLoaded() && Prefs().QuestionTutorial->AsInt() == NOTHING_SEEN) {
        // Removed before the lesson begins, because the preference changes only at its end;
        // another wrong piece in between would otherwise start the lesson again.
        board->OnWrongPiece.Remove({this, &TutorialView::CueQuestion});
        BeginStep(TeachQuestion(wrongPiece));
    }
}

void TutorialView::CueDragBack(const PieceModelPtr& wrongPiece) {
    if (gameManager->IsLoaded() && Prefs().QuestionTutorial->AsInt() == QUESTION_SEEN) {
        board->OnWrongPiece.Remove({this, &TutorialView::CueDragBack});
        BeginStep(TeachDragBack(wrongPiece));
    }
}

Routine TutorialView::TeachDrag() {
    // The button is pressed after the script has run out and its locals are gone, so the action
    // captures nothing of them by reference.
    const auto finish = [this] {
        gameManager->SetMaskEnableInBoardObject();
        EndStep("finishTutorialDrag");
    };
    const PieceModel& piece = *FirstPiece();
    // Has to be matched by the enabling in finish, which runs when the player confirms.
    gameManager->SetMaskDisableInBoardObject();
    ShowSpots({Grown(ViewRect(piece), ROOMY), Grown(AnswerRect(piece), ROOMY)});
    Explain("tutorial_drag");
    co_yield Wait::Seconds(0.5);
    ShowConfirm({this, finish});
}

Routine TutorialView::TeachBack() {
    // The index of the answer's rect in the list given to ShowSpots below; the two must change
    // together.
    constexpr int ANSWER_SPOT = 1;
    const PieceModel& piece = *FirstPiece();
    const Ref<SceneObject> view = piece.Controller->Object();
    // Noted before the piece is drawn aside, so that putBack can return it to exactly this place.
    const Vec2 home = view->LocalPosition();
    const auto finish = [this] {
        gameManager->SetMaskEnableInBoardObject();
        Remember(*Prefs().BackTutorial);
        EndStep("finishTutorialBack");
    };
    // Holds copies of the view, the place and finish, since it outlives the script. The step ends
    // only when the piece is back, not at the press of the button.
    const auto putBack = [this, view, home, finish] {
        ZefTween::MoveLocal(view, home, ASIDE_TIME).SubscribeComplete({this, finish});
    };

    gameManager->SetMaskDisableInBoardObject();
    ShowSpots({Grown(ViewRect(piece), ASIDE_SPOT_GROWTH, ASIDE_SPOT_SHIFT), Grown(AnswerRect(piece), SNUG)});
    // The answer stays dark while the piece is drawn aside, and is lit one second after the text
    // appears.
    spotlight->SetEnableMask(ANSWER_SPOT, false);
    co_yield Wait::Seconds(1);
    ZefTween::MoveLocal(view, home + ASIDE, ASIDE_TIME);
    // The wait covers the move of 0.3 seconds and a pause of 0.5. With the other waits, the button
    // comes 3.8 seconds into the script.
    co_yield Wait::Seconds(ASIDE_TIME + 0.5);
    Explain("tutorial_back");
    co_yield Wait::Seconds(1);
    spotlight->SetEnableMask(ANSWER_SPOT, true);
    co_yield Wait::Seconds(1);
    ShowConfirm({this, putBack});
}

Routine TutorialView::TeachScroll() {
    ShowSpots({piecePicker->Object().WorldRect()});
    Explain("tutorial_scroll");
    co_yield Wait::Seconds(0.5);
    piecePicker->PlayScrollTween(0, piecePicker->ScrollableDistance(), SCROLL_TIME);
    // Lets the scroll run to its end and rest for half a second before the spots go.
    co_yield Wait::Seconds(SCROLL_TIME + 0.5);
    HideSpotsAndConfirm({this, [this] { EndStep("finishTutorialScroll"); }});
}

Routine TutorialView::TeachHint() {
    ShowSpots({Grown(RestingRect(*hintButton), SNUG)});
    // The grade decides how many pieces a hint puts, so the lesson says it.
    Explain("tutorial_hint", gameManager->Stage()->CountOfHintPiece());
    co_yield Wait::Seconds(1);
    ShowConfirm({this, [this] { EndStep("finishTutorialHint"); }});
}

// Takes the pointer by value: the script outlasts the board's event, and a reference parameter
// could refer to something gone by the time the dimming ends.
Routine TutorialView::TeachQuestion(PieceModelPtr wrongPiece) {
    const auto finish = [this] {
        gameManager->SetMaskEnableInBoardObject();
        Remember(*Prefs().QuestionTutorial, QUESTION_SEEN);
        EndStep("finishTutorialQuestion");
    };
    gameManager->SetMaskDisableInBoardObject();
    ShowSpots({Grown(ViewRect(*wrongPiece), SNUG)});
    Explain("tutorial_question");
    co_yield Wait::Seconds(1);
    ShowConfirm({this, finish});
}

Routine TutorialView::TeachDragBack(PieceModelPtr wrongPiece) {
    const auto finish = [this] {
        // Moves the preference past both lessons, so a later Initialize registers neither cue.
        Remember(*Prefs().QuestionTutorial, DRAG_BACK_SEEN);
        EndStep("finishTutorialDragBack");
    };
    ShowSpots({piecePicker->Object().WorldRect(), Grown(ViewRect(*wrongPiece), SNUG)});
    Explain("tutorial_dragback");
    co_yield Wait::Seconds(3);
    HideSpotsAndConfirm({this, finish});
}

const PieceModel* TutorialView::FirstPiece() const {
    const IPickerCell* cell = piecePicker->GetCell(0);
    return cell ? cell->Piece.get() : nullptr;
}

Rect TutorialView::AnswerRect(const PieceModel& piece) const {
    // The answer's cell as an offset from the board's position. It is the lower corner of the
    // rect, and the piece's own size gives the upper one.
    const Vec2 corner =
        board->Object().WorldPosition() + BoardController::GetPositionAt(piece.AnswerCoordinate().AsVector());
    return {corner, corner + piece.Controller->Size()};
}

} // namespace Kelmo
