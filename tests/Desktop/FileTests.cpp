/*
 * Checks that replacing a file is all or nothing, and that overriding settings is strict about
 * keys and kinds. Both tests use real files in a temporary folder.
 */
#include "Desktop/PosixFileSystem.h"
#include "Desktop/SettingsFile.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PosixFileSystem, AWriteThatFailsHalfwayLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "saves" / "game";
    PosixFileSystem files;
    files.Replace(file, "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Eight bytes hold "old" but not the 25 bytes written below. The hard limit stays as it was,
    // so the soft one can be raised again.
    const rlimit tiny{8, before.rlim_max};
    // Passing the limit raises SIGXFSZ, which would end the process; once ignored, the write
    // reports an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // The limit applies to the whole process, so the message is kept and judged after the limit is
    // back. An empty string means that nothing was thrown.
    const auto failure = [&] {
        try {
            files.Replace(file, "far more than eight bytes");
        } catch (const FileError& error) {
            return std::string(error.what());
        }
        return std::string();
    }();
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_THAT(failure, HasSubstr(file.string()));
    EXPECT_EQ(files.Read(file), "old");
    EXPECT_THAT(files.List(file.parent_path()), ElementsAre(file));
}

TEST(SettingsFile, OverridesKnownKeysAndNamesWhatIsWrong) {
    const TemporaryFolder folder;
    const Path file = folder.Get() / "settings.toml";
    PosixFileSystem files;
    files.Replace(file, "[net]\nurl = 'a'\nservers = []\nport = 1");
    Settings settings = ReadSettings(file);

    files.Replace(file, "net.servers = ['x', 'y']");
    OverrideSettings(settings, file);
    EXPECT_EQ(settings.String("net.url"), "a");
    EXPECT_THAT(settings.List("net.servers"), ElementsAre("x", "y"));

    for (const auto& [text, complaint] : {std::pair{"net.uri = 'b'", "'net.uri' is unknown"},
                                          {"net.port = 'b'", "'net.port' has the wrong kind"},
                                          {"\n[net", "settings.toml:2"}}) {
        files.Replace(file, text);
        EXPECT_THAT([&] { OverrideSettings(settings, file); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace Kelmo
