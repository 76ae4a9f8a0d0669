/*
 * Starts the game: `main` leaves the command line to `RunProgram`, which calls `Play` with the
 * prepared launch.
 */
#include "App/Launch/Launch.h"
#include "Desktop/DesktopHost.h"
#include "Engine/Scene/Application.h"

#include <cstdlib>

namespace Kelmo {
namespace {

int Play(const Launch& launch) {
    Application application(OpenDesktopHost(launch.info), launch.info, launch.settings);
    // The first scene is loaded into the running application, so `application` has to exist by
    // now.
    launch.StartGame();
    while (application.IsRunning()) {
        application.RunFrame();
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Kelmo

int main(int argc, char** argv) {
    return Kelmo::RunProgram({"kelmo", "Rebuild pixel-art pictures from pieces and hang them in your museum."}, argc,
                             argv, Kelmo::Play);
}
