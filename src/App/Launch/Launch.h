#pragma once

#include "App/Launch/Options.h"
#include "Desktop/DataFolderLock.h"
#include "Engine/Core/Settings.h"

#include <functional>

namespace Kelmo {

/// All that a run takes from the command line, the environment and the settings, with its data folder locked.
class Launch {
public:
    /// Throws, naming the cause, and then has changed nothing on disk.
    explicit Launch(Options chosen);

    /// Loads the first scene into the running application.
    void StartGame() const;

    const Options options;
    const Settings settings;
    const AppInfo info;

private:
    DataFolderLock lock;
};

/// The whole of a program's `main`: answers --help and --version, or prepares a launch and hands it to `run`. Whatever
/// is thrown becomes one line on standard error. Gives the exit status.
int RunProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<int(const Launch&)>& run);

} // namespace Kelmo
