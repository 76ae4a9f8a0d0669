#pragma once

#include "Play/Player/Dice.h"
#include "Play/Player/Solver.h"

namespace Kelmo {

/// Plays at random, and faster than the game animates, short of quitting it. It throws when the game gets stuck, logs
/// an error or is no longer sound.
class Monkey {
public:
    Monkey(Player& player, Driver& driver, uint64_t seed)
        : player(player), driver(driver), hands(player, driver), dice(seed) {}

    /// Acts, between two rests.
    void Play(int actionCount);
    /// Stops in the middle of whatever the last action set off, with no finger down.
    void Act(int actionCount);
    /// Waits until the game takes input again, and checks it.
    void Rest();

private:
    struct Habit {
        std::string_view name;
        int weight;
        void (Monkey::*act)();
    };

    void ActOnce();
    const Habit& PickHabit();
    void CheckLog();

    void TapButton();
    void TapAnywhere();
    void DragAnywhere();
    /// A drag during which something else happens, and which may be cancelled.
    void Fumble();
    void TapWithSecondFinger();
    void PressBack() { player.Back(); }
    void PauseAndResume();
    void JumpClock();
    void Dawdle();
    void Solve();
    void Misplace();

    /// Rests, and tells whether a picture is then being played.
    bool CanPlay();
    void Poke(Vec2 position, int finger = 0);
    Vec2 AnyPoint();
    Vec2 AnyButton();

    Player& player;
    Driver& driver;
    Solver hands;
    Dice dice;
    int actionNumber = 0;
};

} // namespace Kelmo
