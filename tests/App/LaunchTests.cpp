/*
 * Checks how a launch settles its language, folders and identifier from options, environment and
 * settings file, and how it fails. Each test sets what it needs in a bare environment, parses
 * arguments and constructs a Launch from the result. A launch holds its data folder for as long as
 * it lives, so the scopes of the Launch objects matter here.
 */
#include "App/Launch/Launch.h"
#include "Desktop/PosixFileSystem.h"
#include "Engine/Core/Language.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Kelmo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Arguments = std::vector<const char*>;

/// A user with a home of their own and nothing else in the environment.
class LaunchTest : public testing::Test {
protected:
    LaunchTest() {
        setenv("HOME", home.c_str(), 1);
        // The environment belongs to the whole process, so values from the shell or from an
        // earlier test would otherwise leak into this one.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            unsetenv(variable);
        }
    }

    static Options Parse(Arguments arguments) {
        // The parser expects the program's name in front, as in argv, so the tests list just what
        // follows it.
        arguments.insert(arguments.begin(), "kelmo");
        return ParseOptions({"kelmo", "A game."}, arguments);
    }

    TemporaryFolder folder;
    // Declared after the folder because its initializer reads it.
    const Path home = folder.Get();
    PosixFileSystem files;
};

TEST_F(LaunchTest, TakesItsDefaultsFromTheEnvironment) {
    setenv("LANG", "de_DE.UTF-8", 1);
    // LC_MESSAGES ranks above LANG, so Korean has to win over German.
    setenv("LC_MESSAGES", "ko_KR.UTF-8", 1);
    files.Replace(home / ".config/kelmo/settings.toml", "app.identifier = 'mine'");
    const Launch launch(Parse({}));
    EXPECT_EQ(launch.info.language, "Korean");
    EXPECT_EQ(launch.info.identifier, "mine");
    EXPECT_EQ(launch.info.dataFolder, home / ".local/share/kelmo");

    // The first launch is still alive here. The second one succeeds beside it because its data
    // folder is a different one.
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    EXPECT_EQ(Launch(Parse({})).info.dataFolder, home / "data/kelmo");
}

TEST_F(LaunchTest, OptionsComeBeforeTheEnvironment) {
    // LC_ALL alone would give Korean, so the English below must come from the option.
    setenv("LC_ALL", "ko_KR", 1);
    const Path saves = home / "saves";
    const Path settings = home / "other.toml";
    files.Replace(settings, "app.identifier = 'other'");
    const Launch launch(Parse({"--data-dir", saves.c_str(), "--settings", settings.c_str(), "--language", "english",
                               "--screen", "1080x2400", "--seed", "7", "--editor"}));
    EXPECT_EQ(launch.info.dataFolder, saves);
    EXPECT_EQ(launch.info.identifier, "other");
    EXPECT_EQ(launch.info.language, "English");
    EXPECT_EQ(launch.info.screenSize, Vec2Int(1080, 2400));
    EXPECT_EQ(launch.info.seed, 7);
    EXPECT_TRUE(launch.options.opensEditor);
}

TEST_F(LaunchTest, AnswersHelpAndVersion) {
    EXPECT_THAT(Parse({"--help"}).answer, HasSubstr("--data-dir DIR"));
    EXPECT_THAT(Parse({"--version"}).answer, testing::MatchesRegex("kelmo [0-9.]+\n"));
}

TEST_F(LaunchTest, AFailureNamesItsCauseAndLeavesNothingOnDisk) {
    // Each row pairs arguments with a text that the error has to contain, so that the user can
    // tell which argument or path was at fault.
    for (const auto& [arguments, cause] : std::vector<std::pair<Arguments, const char*>>{
             {{"--colour"}, "--colour"},
             {{"--seed"}, "--seed"},
             {{"--seed", "-1"}, "--seed"},
             {{"--screen", "720"}, "--screen"},
             {{"--screen", "720x99999"}, "--screen"},
             {{"--data-dir", ""}, "--data-dir"},
             {{"--settings", "/nowhere.toml"}, "/nowhere.toml"},
             {{"--data-dir", "/dev/null/saves"}, "data folder /dev/null/saves"},
             {{"--data-dir", "/proc"}, "data folder /proc"},
         }) {
        // Parsing and launching both happen inside the lambda, so the exception may come from
        // either.
        EXPECT_THAT([&] { const Launch launch(Parse(arguments)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(cause)));
    }
    const Arguments none{"kelmo"};
    const auto findsNoDisplay = [](const Launch&) -> int { throw std::runtime_error("No display"); };
    EXPECT_EQ(RunProgram({"kelmo"}, 1, none.data(), findsNoDisplay), EXIT_FAILURE);
    // This covers the rows above as well: neither a refused launch nor the one that found no
    // display may leave even an empty folder behind.
    EXPECT_TRUE(is_empty(home));
}

TEST_F(LaunchTest, OneInstanceAtATimeHoldsTheDataFolder) {
    const auto launchAnother = [] { const Launch launch(Parse({})); };
    {
        // The end of this scope releases the data folder. The launch after it must then succeed
        // and leave the saved file as it was.
        const Launch first(Parse({}));
        EXPECT_THAT(launchAnother, ThrowsMessage<FileError>(HasSubstr("another instance")));
        files.Replace(first.info.dataFolder / "save", "kept");
    }
    EXPECT_NO_THROW(launchAnother());
    EXPECT_EQ(files.Read(home / ".local/share/kelmo/save"), "kept");
}

TEST(Language, IsNamedInEnglish) {
    // The language part is compared as a whole: "kok" begins with "ko" but is not Korean.
    for (const auto& [given, name] :
         {std::pair{"ko", "Korean"}, {"pt-BR", "Portuguese"}, {"C.UTF-8", "English"}, {"kok_IN", "Unknown"}}) {
        EXPECT_EQ(LanguageName(given), name);
    }
}

} // namespace
} // namespace Kelmo
