#pragma once

#include "Engine/Scene/AppInfo.h"

#include <optional>
#include <span>

namespace Kelmo {

/// What the command line asks for. Whatever is empty was not given.
struct Options {
    Path dataFolder;
    Path settingsFile;
    std::string language;
    std::optional<Vec2Int> screenSize;
    std::optional<uint64_t> seed;
    bool opensEditor = false;

    /// The answer to --help or --version: the program prints it and does nothing else.
    std::string answer;
};

struct ProgramInfo {
    std::string name;
    std::string description;
};

/// `arguments` begins with the program's path. A bad option throws, naming it.
Options ParseOptions(const ProgramInfo& program, std::span<const char* const> arguments);

} // namespace Kelmo
