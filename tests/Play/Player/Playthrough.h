#pragma once

#include "Play/Player/Player.h"
#include "Scenes/Scenes.h"
#include "Support/Sandbox.h"

namespace Kelmo {

/// The whole game in a sandbox, with its player.
class Playthrough : public Sandbox {
public:
    /// Launches the game, after quitting it if it runs, and idles on the screen that it opens with.
    void Launch(FirstScreen first = FirstScreen::Game);

    // These prepare the next launch.
    /// Quits the game, loads its tables and lets `edit` change and save them.
    void EditSaves(const std::function<void()>& edit);
    /// See `SaveProgress`. With 0 the game opens in the museum, with nothing cleared.
    void GiveProgress(int clearedCount, int grade = 1);
    /// Tuning values as a JSON object: R"({"direct_transition_level": 0})".
    void SetRemoteConfig(std::string_view json);
    /// Saves a new game as the current one, so that the game opens on it; 0 pieces deals them all.
    void GiveGame(int mapNo, int grade, int pieceCount);

    Player player{*this};
};

} // namespace Kelmo
