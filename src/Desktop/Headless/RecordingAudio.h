#pragma once

#include "Engine/Host/IAudioOutput.h"

namespace Kelmo {

/// Notes what would be heard. Sounds go by the name of their file, without extension: "put_piece".
class RecordingAudio : public IAudioOutput {
public:
    std::unique_ptr<IPlayback> Play(const Sound& sound) override;

    /// Started, and neither paused nor stopped since, nor, for music, followed by other music. No sound ends by itself.
    bool IsPlaying(std::string_view name) const;

    /// Every start, in order.
    std::vector<std::string> played;

private:
    class Playback;

    std::vector<Playback*> playbacks;
};

} // namespace Kelmo
