#pragma once

#include "Play/Player/Solver.h"

#include <random>

namespace Kelmo {

/// Plays at random, and faster than the game animates, short of quitting it. It throws when the game gets stuck, logs
/// an error or is no longer sound.
class Monkey {
public:
    Monkey(Player& player, Driver& driver, uint64_t seed)
        : player(player), driver(driver), hands(player, driver), dice(seed) {}

    void Play(int actionCount);

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    const Habit& PickHabit();
    void Rest();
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
    int Below(int limit) { return static_cast<int>(dice() % static_cast<uint64_t>(limit)); }
    bool OneIn(int count) { return Below(count) == 0; }
    Vec2 AnyPoint();
    Vec2 AnyButton();

    Player& player;
    Driver& driver;
    Solver hands;
    std::mt19937_64 dice;
    /// How much of the driver's log has been checked.
    size_t checkedLines = driver.log.size();
};

} // namespace Kelmo
