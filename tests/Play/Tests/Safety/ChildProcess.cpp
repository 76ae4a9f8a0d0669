/*
 * Forks a child that runs the given function and passes its lines to the parent through a pipe.
 * The constructor makes the pipe before it forks, so that both sides hold it. ReadLine takes lines
 * from the parent's end, and still works after Kill for what the child had sent by then.
 */
#include "Play/Tests/Safety/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <system_error>

namespace Kelmo {
namespace {

constexpr size_t READ_CHUNK = 4096;

int Checked(int result, const char* call) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), call);
    }
    return result;
}

/// An exception must not unwind into the child's copy of the parent's work.
[[noreturn]] void RunAsChild(const std::function<void(const ChildProcess::Send&)>& run, int output) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // dprintf writes straight to the descriptor, so a line that was sent does not wait in a buffer
    // that SIGKILL would discard.
    run([output](const std::string& line) { dprintf(output, "%s\n", line.c_str()); });
    _exit(EXIT_SUCCESS);
}

} // namespace

ChildProcess::ChildProcess(const std::function<void(const Send&)>& run) {
    std::array<int, 2> ends{};
    Checked(pipe(ends.data()), "pipe");
    lines = FileDescriptor(ends[0]);
    // The parent's copy goes with this constructor; while it stayed open, ReadLine would never
    // meet the end of the pipe.
    const FileDescriptor output(ends[1]);
    id = Checked(fork(), "fork");
    if (id == 0) {
        RunAsChild(run, output.Get());
    }
}

std::optional<std::string> ChildProcess::ReadLine() {
    size_t end = 0;
    while ((end = unread.find('\n')) == std::string::npos) {
        std::array<char, READ_CHUNK> chunk{};
        const ssize_t count = read(lines.Get(), chunk.data(), chunk.size());
        if (count <= 0) {
            return std::nullopt;
        }
        unread.append(chunk.data(), static_cast<size_t>(count));
    }
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

bool ChildProcess::Kill() {
    int status = 0;
    // A second call finds 0, signals nobody and returns false.
    if (const pid_t child = std::exchange(id, 0)) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace Kelmo
