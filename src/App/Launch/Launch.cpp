/*
 * Turns the command line, the settings files and the environment into a running game. RunProgram
 * parses the options and either prints an answer or builds a Launch, which loads the settings,
 * describes the run, locks the data folder and goes to the caller's function. A std::exception on
 * the way ends as a message on stderr and a failure code.
 */
#include "App/Launch/Launch.h"

#include "Desktop/AssetFolder.h"
#include "Desktop/SettingsFile.h"
#include "Engine/Core/Language.h"
#include "Scenes/Scenes.h"

#include <fmt/format.h>

#include <cstdlib>
#include <random>

namespace Kelmo {
namespace {

constexpr const char* FOLDER_NAME = "kelmo";
constexpr const char* SETTINGS_FILE = "settings.toml";

std::string Environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

/// The game's folder below one of the user's base folders; empty when the environment names none.
Path UserFolder(const char* variable, const char* belowHome) {
    // A relative path counts as unset. With HOME=/home/me and no XDG_DATA_HOME, the saves go to
    // /home/me/.local/share/kelmo.
    if (const Path base = Environment(variable); base.is_absolute()) {
        return base / FOLDER_NAME;
    }
    const Path home = Environment("HOME");
    return home.empty() ? Path() : home / belowHome / FOLDER_NAME;
}

Path ChooseDataFolder(const Options& options) {
    const Path folder = options.dataFolder.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : options.dataFolder;
    if (folder.empty()) {
        throw std::runtime_error("There is no place for saves: set HOME, or give --data-dir");
    }
    // Made absolute, so that a later change of the working directory cannot move the saves.
    return absolute(folder);
}

std::string ChooseLanguage(const Options& options) {
    // The first choice that is not empty wins: LANG=de_DE.UTF-8 counts only if the option and both
    // LC variables are empty or unset.
    for (const std::string& choice :
         {options.language, Environment("LC_ALL"), Environment("LC_MESSAGES"), Environment("LANG")}) {
        if (!choice.empty()) {
            return LanguageName(choice);
        }
    }
    return LanguageName("C");
}

Path CheckedAssetFolder() {
    Path folder = FindAssetFolder();
    for (const char* kind : {"Data", "MapImages", "Sounds", "Sprites"}) {
        if (!is_directory(folder / kind)) {
            throw FileError("The game's assets are missing: " + (folder / kind).string());
        }
    }
    return folder;
}

Settings LoadSettings(const Options& options) {
    Settings settings = ReadSettings(FindAssetFolder() / SETTINGS_FILE);
    const Path userFolder = UserFolder("XDG_CONFIG_HOME", ".config");
    // A file named in the options replaces the user's own, and the two are never combined. The
    // user's file is looked up with an error code, so a failed lookup counts as no file and does
    // not throw.
    if (!options.settingsFile.empty()) {
        OverrideSettings(settings, options.settingsFile);
    } else if (std::error_code ignored; !userFolder.empty() && exists(userFolder / SETTINGS_FILE, ignored)) {
        OverrideSettings(settings, userFolder / SETTINGS_FILE);
    }
    return settings;
}

AppInfo DescribeRun(const Options& options, const Settings& settings) {
    AppInfo info{
        .version = KELMO_VERSION,
        .identifier = settings.String("app.identifier"),
        .language = ChooseLanguage(options),
        .dataFolder = ChooseDataFolder(options),
        .assetFolder = CheckedAssetFolder(),
        .seed = options.seed.value_or(std::random_device()()),
    };
    info.screenSize = options.screenSize.value_or(info.screenSize);
    return info;
}

} // namespace

// The settings need the options, and info needs both. The lock needs info's data folder, so a
// launch that fails before it has locked nothing.
Launch::Launch(Options chosen)
    : options(std::move(chosen)),
      settings(LoadSettings(options)),
      info(DescribeRun(options, settings)),
      lock(info.dataFolder) {}

void Launch::StartGame() const {
    // Without the qualifier, the name would find this member function.
    Kelmo::StartGame(options.opensEditor ? FirstScreen::MapEditor : FirstScreen::Game);
}

int RunProgram(const ProgramInfo& program, int argc, const char* const* argv,
               const std::function<int(const Launch&)>& run) {
    try {
        Options options = ParseOptions(program, {argv, static_cast<size_t>(argc)});
        // Comes before Launch is built, so an answer needs neither settings nor assets nor the
        // lock.
        if (!options.answer.empty()) {
            fmt::print("{}", options.answer);
            return EXIT_SUCCESS;
        }
        // The temporary Launch lives until run has returned, and its lock with it.
        return run(Launch(std::move(options)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program.name, error.what());
        return EXIT_FAILURE;
    }
}

} // namespace Kelmo
