/*
 * Starts the game without a window, reads commands from standard input and answers each with one
 * line of JSON. The exit code is a success only if every command went well and the game logged no
 * error.
 */
#include "App/Launch/Launch.h"
#include "Desktop/DesktopSystem.h"
#include "Engine/Core/Strings.h"
#include "Play/Drive/Commands.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace Kelmo {
namespace {

/// Prints the answer to one line, and tells whether it went well.
bool Answer(Commands& commands, std::string_view line) {
    Commands::Answer answer{{"ok", true}};
    try {
        commands.Run(line, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so nothing that a failed command had already added remains.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Text that is not valid UTF-8 is replaced instead of throwing here, outside the try. The
    // flush lets a waiting program read each answer at once.
    std::cout << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    return answer["ok"];
}

int Drive(const Launch& launch) {
    Driver driver;
    // Connected before the launch, so that entries from the start are printed too.
    driver.host.system->onLog.Add(PrintLogEntry);
    driver.Launch(launch.info, launch.settings);
    launch.StartGame();

    // Takes the seed from AppInfo::Current() on construction, hence after the launch.
    Commands commands(driver);
    bool isAllWell = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (!Trim(line).empty()) {
            // The command stands first in the condition, so it runs even after an earlier failure.
            isAllWell = Answer(commands, Trim(line)) && isAllWell;
        }
    }
    // Quitting comes before the errors are taken, so those it causes count as well.
    driver.Quit();
    return isAllWell && driver.TakeErrors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace Kelmo

int main(int argc, char** argv) {
    return Kelmo::RunProgram({"kelmo-drive", "Play Kelmo without a window, by commands on standard input."}, argc, argv,
                             Kelmo::Drive);
}
