#pragma once

#include "Play/Player/Census.h"
#include "Play/Player/Monkey.h"
#include "Play/Player/Playthrough.h"

namespace Kelmo {

/// Random play in a world that one seed decides: the saves, the remote switches, the language and the screen.
/// It throws as the monkey does.
class RandomRun {
public:
    /// So many seeds in a row pair each kind of save (fresh, early, mid-game, finished) with the default switches, with
    /// every switch flipped, and with a mix.
    static constexpr int PAIRINGS = 12;

    RandomRun(Playthrough& game, uint64_t seed);
    /// Quits the game, which counts into the tally for as long as it runs.
    ~RandomRun() { game.Quit(); }

    /// Launches the game, after quitting it in the middle of whatever it was doing.
    void Relaunch();
    void Play(int actionCount);
    /// Lets the game come to rest, and checks it once more.
    void Finish() { monkey.Rest(); }

    /// What has been chosen, and what has been seen since.
    Tally tally;

private:
    void ChooseSaves(uint64_t kind);
    void ChoosePurse();
    void ChooseSwitches(uint64_t kind);
    void ChooseDevice();

    Playthrough& game;
    Dice dice;
    Monkey monkey;
};

} // namespace Kelmo
