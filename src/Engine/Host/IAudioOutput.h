#pragma once

#include "Engine/Host/IFileSystem.h"

#include <memory>

namespace Kelmo {

struct Sound {
    Path file;
    /// From 0 to 1.
    float volume = 1;
    bool loops = false;
    /// The long sound beneath the others, read from its file as it plays rather than decoded whole. One music plays at
    /// a time: starting one stops the last.
    bool isMusic = false;
};

/// A sound that was started. Destroying it stops the sound; it must not outlive its output.
class IPlayback {
public:
    virtual ~IPlayback() = default;

    virtual void SetPaused(bool isPaused) = 0;
};

class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Null when there is nothing to play it on. A file that is not a sound throws `FileError`.
    virtual std::unique_ptr<IPlayback> Play(const Sound& sound) = 0;
};

} // namespace Kelmo
