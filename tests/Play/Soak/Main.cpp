// kelmo-soak: one long run of random play. tools/soak.py runs it for many seeds and adds up the answers.

#include "Desktop/DesktopSystem.h"
#include "Play/Player/RandomRun.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace Kelmo {
namespace {

/// The actions between two censuses; a launch lasts a whole number of them.
constexpr int STRETCH = 100;

// With an empty shotFile no picture is written. actionsPerLaunch is rounded down to whole
// stretches, with one stretch as the least.
struct Plan {
    uint64_t seed = 0;
    int actionCount = 5000;
    int actionsPerLaunch = 500;
    bool isLogging = false;
    Path shotFile;
};

void Print(const nlohmann::json& line) {
    // Text that is not valid UTF-8 is replaced, since dump would otherwise throw. The flush hands
    // over each line at once, so the lines before a crash still reach the reader.
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

/// The driver's own records would grow like a leak.
void ForgetRecords(Driver& driver) {
    driver.log.clear();
    driver.host.audio->played.clear();
    driver.host.system->openedUrls.clear();
}

void Follow(const Plan& plan, Playthrough& game, RandomRun& run) {
    // 500 actions make 5 stretches and 250 make 2. Anything below 100 makes 1, which also keeps
    // the remainder below from dividing by zero.
    const int stretchesPerLaunch = std::max(plan.actionsPerLaunch / STRETCH, 1);
    for (int stretch = 0; stretch * STRETCH < plan.actionCount; ++stretch) {
        // True for stretch 0 as well, so the first launch of the run happens here too.
        if (stretch % stretchesPerLaunch == 0) {
            run.Relaunch();
        }
        // The last stretch may be shorter: 250 actions are played as 100, 100 and 50.
        run.Play(std::min(STRETCH, plan.actionCount - stretch * STRETCH));
        ForgetRecords(game);
        Print({{"census", TakeCensus()}});
    }
    run.Finish();
}

int Soak(const Plan& plan) {
    Playthrough game;
    if (plan.isLogging) {
        game.host.system->onLog.Add(PrintLogEntry);
    }
    RandomRun run(game, plan.seed);
    int status = EXIT_SUCCESS;
    try {
        // An exception skips the remaining stretches and Finish, but the tally and the screenshot
        // are still written, and the exit status tells of the failure.
        Follow(plan, game, run);
    } catch (const std::exception& error) {
        Print({{"error", error.what()}});
        status = EXIT_FAILURE;
    }
    Print({{"tally", run.tally}});
    if (!plan.shotFile.empty()) {
        game.SaveScreenshot(std::filesystem::absolute(plan.shotFile));
    }
    return status;
}

} // namespace
} // namespace Kelmo

int main(int argc, char** argv) {
    Kelmo::Plan plan;
    CLI::App options("Play Kelmo at random. Prints lines of JSON: censuses, an error if any, and what was seen.");
    options.option_defaults()->always_capture_default();
    options.add_option("--seed", plan.seed, "Decides the saves, the remote switches and every action");
    options.add_option("--actions", plan.actionCount, "How many actions to play");
    options.add_option("--actions-per-launch", plan.actionsPerLaunch, "How many of them between two relaunches");
    options.add_flag("--log", plan.isLogging, "Write the game's log and the actions to standard error");
    options.add_option("--shot", plan.shotFile, "Write the last frame to this PNG file");
    CLI11_PARSE(options, argc, argv);
    return Kelmo::Soak(plan);
}
