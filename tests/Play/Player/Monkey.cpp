#include "Play/Player/Monkey.h"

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
constexpr int LONGEST_DAWDLE_SECONDS = 40;

bool WouldQuit(Vec2 position) {
    const SceneObject* target = PointerRouter::ClickTargetAt(position);
    return target && target->name == QUIT_BUTTON;
}

StageModel& Stage() {
    return *UIFlow::Instance().GetUI<GameManager>().Stage();
}

} // namespace

void Monkey::Play(int actionCount) {
    player.Idle();
    for (int action = 1; action <= actionCount; ++action) {
        try {
            (this->*PickHabit().act)();
            driver.RunFrames(GAPS.at(static_cast<size_t>(Below(GAPS.size()))));
            Soundness::CheckAlways();
            if (OneIn(ACTIONS_PER_REST) || action == actionCount) {
                Rest();
            }
            CheckLog();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("Action {}: {}", action, error.what()));
        }
    }
}

const Monkey::Habit& Monkey::PickHabit() {
    static constexpr std::array<Habit, 11> HABITS{{{40, &Monkey::TapButton},
                                                   {8, &Monkey::TapAnywhere},
                                                   {12, &Monkey::DragAnywhere},
                                                   {12, &Monkey::Fumble},
                                                   {3, &Monkey::TapWithSecondFinger},
                                                   {8, &Monkey::PressBack},
                                                   {3, &Monkey::PauseAndResume},
                                                   {1, &Monkey::JumpClock},
                                                   {1, &Monkey::Dawdle},
                                                   {8, &Monkey::Solve},
                                                   {4, &Monkey::Misplace}}};
    int roll = Below(std::transform_reduce(HABITS.begin(), HABITS.end(), 0, std::plus(), std::mem_fn(&Habit::weight)));
    return *std::ranges::find_if(HABITS, [&](const Habit& habit) { return (roll -= habit.weight) < 0; });
}

void Monkey::Rest() {
    player.Idle();
    Soundness::CheckAtRest();
    // Some buttons appear only at the end of a demonstration or a ceremony.
    driver.RunUntil([] { return !Sight::Buttons().empty(); }, "a button to tap");
}

void Monkey::CheckLog() {
    for (; checkedLines < driver.log.size(); ++checkedLines) {
        if (const LogEntry& entry = driver.log[checkedLines]; entry.level >= LogLevel::Error) {
            throw std::runtime_error("The game logged: " + entry.message);
        }
    }
}

Vec2 Monkey::AnyPoint() {
    const Vec2Int screen = AppInfo::Current().screenSize;
    return Vec2Int{Below(screen.x), Below(screen.y)};
}

Vec2 Monkey::AnyButton() {
    const auto buttons = Sight::Buttons();
    return buttons.empty() ? AnyPoint()
                           : buttons[static_cast<size_t>(Below(static_cast<int>(buttons.size())))].rect.Center();
}

void Monkey::Poke(Vec2 position, int finger) {
    driver.Finger(TouchPhase::Began, position, finger);
    driver.Finger(WouldQuit(position) ? TouchPhase::Canceled : TouchPhase::Ended, position, finger);
}

void Monkey::TapButton() {
    Poke(AnyButton());
}

void Monkey::TapAnywhere() {
    Poke(AnyPoint());
}

void Monkey::TapWithSecondFinger() {
    Poke(OneIn(2) ? AnyButton() : AnyPoint(), 1);
}

void Monkey::DragAnywhere() {
    if (const Vec2 from = AnyPoint(), to = AnyPoint(); !WouldQuit(from)) {
        driver.Drag(from, to, 1 + Below(6));
    }
}

void Monkey::Fumble() {
    constexpr std::array INTERRUPTIONS{&Monkey::TapWithSecondFinger, &Monkey::TapWithSecondFinger, &Monkey::PressBack,
                                       &Monkey::PauseAndResume};
    const Vec2 from = OneIn(2) ? Solver::AnyGrip(static_cast<size_t>(dice())).value_or(AnyButton()) : AnyPoint();
    const Vec2 to = OneIn(4) ? from : AnyPoint();
    driver.Finger(TouchPhase::Began, from);
    for (const Vec2 position : {glm::mix(from, to, 0.5f), to}) {
        if (OneIn(2)) {
            (this->*INTERRUPTIONS.at(static_cast<size_t>(Below(INTERRUPTIONS.size()))))();
        }
        driver.Finger(TouchPhase::Moved, position);
    }
    driver.Finger(OneIn(3) || WouldQuit(to) ? TouchPhase::Canceled : TouchPhase::Ended, to);
}

void Monkey::PauseAndResume() {
    player.SetPaused(true);
    driver.RunFrames(Below(10));
    player.SetPaused(false);
}

void Monkey::JumpClock() {
    player.MoveClock(std::chrono::hours(Below(60) - 12));
}

void Monkey::Dawdle() {
    driver.RunSeconds(Below(LONGEST_DAWDLE_SECONDS));
}

bool Monkey::CanPlay() {
    if (Sight::ScreenName() != "GameManager") {
        return false;
    }
    Rest();
    return Sight::ScreenName() == "GameManager" && hands.GetReady();
}

void Monkey::Solve() {
    if (CanPlay()) {
        player.Solve(OneIn(4) ? Player::ALL_PIECES : 1 + Below(6));
    }
}

void Monkey::Misplace() {
    if (CanPlay() && Stage().PieceListInPicker().Count() > 0) {
        const PieceModelPtr piece = hands.ReachablePiece();
        const Vec2Int offset{Below(Stage().ViewSize()), Below(Stage().ViewSize())};
        hands.DragToCell(*piece, Stage().ViewCoordinate().AsVector() + offset);
    }
}

} // namespace Kelmo
