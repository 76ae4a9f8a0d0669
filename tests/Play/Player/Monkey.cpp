/*
 * Plays the game at random and throws as soon as something is unsound or an error is logged. Each
 * action picks a habit by weight, carries it out, lets a few frames pass and checks the state; now
 * and then the game is brought to rest for the stricter checks. All choices come from the dice, so
 * a seed repeats them as long as the game answers alike. Touches are cancelled or left out where
 * they would press the button that quits.
 */
#include "Play/Player/Monkey.h"

#include "Engine/Scene/Time.h"
#include "Engine/UI/Pointer/PointerRouter.h"
#include "Play/Player/Soundness.h"
#include "Scripts/Data/Stage/StageModel.h"

#include <fmt/format.h>

#include <numeric>

namespace Kelmo {
namespace {

constexpr std::string_view QUIT_BUTTON = "OnClickedYes";
/// The frames between two actions: mostly too few for an animation to end.
constexpr std::array GAPS{0, 0, 1, 2, 5, 12, 20, 35};
constexpr int ACTIONS_PER_REST = 8;
constexpr int ACTIONS_PER_DRAWN_ONE = 10;
constexpr int LONGEST_DAWDLE_SECONDS = 40;

/// Drawing is most of a frame's cost, and no script depends on it.
class DrawingScope {
public:
    // The destructor switches drawing back on even when an action throws. It does not restore an
    // earlier state, so scopes must not be nested.
    DrawingScope(HeadlessDisplay& display, bool isDrawing) : display(display) { display.isMinimised = !isDrawing; }
    ~DrawingScope() { display.isMinimised = false; }

private:
    HeadlessDisplay& display;
};

bool WouldQuit(Vec2 position) {
    const SceneObject* target = PointerRouter::ClickTargetAt(position);
    return target && target->name == QUIT_BUTTON;
}

// Needs the game screen to be there, so CanPlay() has to be asked first.
StageModel& Stage() {
    return *UIFlow::Instance().GetUI<GameManager>().Stage();
}

} // namespace

void Monkey::Play(int actionCount) {
    player.Idle();
    Act(actionCount);
    Rest();
}

// The number runs on over several calls: after 30 actions, another 20 end at 50. It is raised
// before the action, so the error names the one that failed.
void Monkey::Act(int actionCount) {
    for (const int last = actionNumber + actionCount; actionNumber < last;) {
        ++actionNumber;
        try {
            ActOnce();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Action {}: {}", actionNumber, error.what()));
        }
    }
}

void Monkey::ActOnce() {
    const Habit& habit = PickHabit();
    Log::Info("[Monkey] {} in frame {}: {}", actionNumber, Time::Current().frameCount, habit.name);
    const DrawingScope drawing(*driver.host.display, dice.OneIn(ACTIONS_PER_DRAWN_ONE));
    (this->*habit.act)();
    // Several gaps are 0, so the next action can strike before the game has seen a single further
    // frame.
    driver.RunFrames(dice.AnyOf(GAPS));
    // These checks must hold even in mid-animation; those for a game at rest are left to Rest().
    Soundness::CheckAlways();
    if (dice.OneIn(ACTIONS_PER_REST)) {
        Rest();
    }
    CheckLog();
}

const Monkey::Habit& Monkey::PickHabit() {
    static constexpr std::array HABITS{Habit{"tap a button", 40, &Monkey::TapButton},
                                       Habit{"tap anywhere", 8, &Monkey::TapAnywhere},
                                       Habit{"drag anywhere", 12, &Monkey::DragAnywhere},
                                       Habit{"fumble", 12, &Monkey::Fumble},
                                       Habit{"tap with a second finger", 3, &Monkey::TapWithSecondFinger},
                                       Habit{"press back", 8, &Monkey::PressBack},
                                       Habit{"pause and resume", 3, &Monkey::PauseAndResume},
                                       Habit{"move the clock", 1, &Monkey::JumpClock},
                                       Habit{"dawdle", 1, &Monkey::Dawdle},
                                       Habit{"solve", 8, &Monkey::Solve},
                                       Habit{"misplace a piece", 4, &Monkey::Misplace}};
    const int total = std::transform_reduce(HABITS.begin(), HABITS.end(), 0, std::plus(), std::mem_fn(&Habit::weight));
    // The weights add up to 100. A roll of 45 less 40 for the first habit leaves 5, and less 8 for
    // the second falls below 0, so "tap anywhere" is chosen. The roll is below the total, so some
    // habit is always found.
    int roll = dice.Below(total);
    return *std::ranges::find_if(HABITS, [&](const Habit& habit) { return (roll -= habit.weight) < 0; });
}

void Monkey::Rest() {
    player.Idle();
    Soundness::CheckAtRest();
    // Some buttons appear only at the end of a demonstration or a ceremony.
    driver.RunUntil([] { return !Sight::Buttons().empty(); }, "a button to tap");
    CheckLog();
}

void Monkey::CheckLog() {
    // Only the first error goes into the message, as later ones often follow from it.
    if (const auto errors = driver.TakeErrors(); !errors.empty()) {
        throw std::runtime_error("The game logged: " + errors.front());
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2Int screen = AppInfo::Current().screenSize;
    return Vec2Int{dice.Below(screen.x), dice.Below(screen.y)};
}

Vec2 Monkey::AnyButton() {
    const auto buttons = Sight::Buttons();
    // An empty list must not reach the dice, which would divide by its size.
    return buttons.empty() ? AnyPoint() : dice.AnyOf(buttons).rect.Center();
}

void Monkey::Poke(Vec2 position, int finger) {
    const SceneObject* target = PointerRouter::ClickTargetAt(position);
    Log::Info("[Monkey] finger {} on {} ({}, {})", finger, target ? target->name : "nothing", position.x, position.y);
    driver.Finger(TouchPhase::Began, position, finger);
    // Asked again after the press, as the finger goes up. Cancelling ends the touch without a
    // click.
    driver.Finger(WouldQuit(position) ? TouchPhase::Canceled : TouchPhase::Ended, position, finger);
}

void Monkey::TapButton() {
    Poke(AnyButton());
}

void Monkey::TapAnywhere() {
    Poke(AnyPoint());
}

void Monkey::TapWithSecondFinger() {
    Poke(dice.OneIn(2) ? AnyButton() : AnyPoint(), 1);
}

void Monkey::DragAnywhere() {
    // Only the start is checked, since a click needs its press on the button too.
    if (const Vec2 from = AnyPoint(), to = AnyPoint(); !WouldQuit(from)) {
        driver.Drag(from, to, 1 + dice.Below(6));
    }
}

void Monkey::Fumble() {
    // Listing the second finger twice gives it half of the interruptions.
    constexpr std::array INTERRUPTIONS{&Monkey::TapWithSecondFinger, &Monkey::TapWithSecondFinger, &Monkey::PressBack,
                                       &Monkey::PauseAndResume};
    // The fallback button is drawn even when there is a grip to take, so the dice are rolled in
    // either case.
    const Vec2 from = dice.OneIn(2) ? Solver::AnyGrip(dice.Roll()).value_or(AnyButton()) : AnyPoint();
    // One time in four the finger stays where it is, which makes a long press instead of a drag.
    const Vec2 to = dice.OneIn(4) ? from : AnyPoint();
    driver.Finger(TouchPhase::Began, from);
    for (const Vec2 position : {glm::mix(from, to, 0.5f), to}) {
        if (dice.OneIn(2)) {
            (this->*dice.AnyOf(INTERRUPTIONS))();
        }
        driver.Finger(TouchPhase::Moved, position);
    }
    // The dice come first in the condition, so they are rolled whether or not the finger is over
    // the quit button.
    driver.Finger(dice.OneIn(3) || WouldQuit(to) ? TouchPhase::Canceled : TouchPhase::Ended, to);
}

void Monkey::PauseAndResume() {
    player.SetPaused(true);
    driver.RunFrames(dice.Below(10));
    player.SetPaused(false);
}

void Monkey::JumpClock() {
    // From 12 hours back to 47 hours ahead, so the clock also runs backwards.
    player.MoveClock(std::chrono::hours(dice.Below(60) - 12));
}

void Monkey::Dawdle() {
    driver.RunSeconds(dice.Below(LONGEST_DAWDLE_SECONDS));
}

// The screen is checked twice because coming to rest lets the game go on, and it may have left the
// stage by then. On other screens the action ends without a rest.
bool Monkey::CanPlay() {
    if (Sight::ScreenName() != "GameManager") {
        return false;
    }
    Rest();
    return Sight::ScreenName() == "GameManager" && hands.GetReady();
}

void Monkey::Solve() {
    if (CanPlay()) {
        // All pieces one time in four, otherwise 1 to 6.
        player.Solve(dice.OneIn(4) ? Player::ALL_PIECES : 1 + dice.Below(6));
    }
}

void Monkey::Misplace() {
    // The order matters: the stage may be touched only after CanPlay(), and a piece can be taken
    // only if the picker holds one.
    if (CanPlay() && Stage().PieceListInPicker().Count() > 0) {
        const PieceModelPtr piece = hands.ReachablePiece();
        // Each part is from 0 to one less than the view's size, which keeps the cell inside the
        // visible part.
        const Vec2Int offset{dice.Below(Stage().ViewSize()), dice.Below(Stage().ViewSize())};
        hands.DragToCell(*piece, Stage().ViewCoordinate().AsVector() + offset);
    }
}

} // namespace Kelmo
