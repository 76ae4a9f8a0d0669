#include "Desktop/Headless/RecordingAudio.h"

#include <algorithm>

namespace Kelmo {

class RecordingAudio::Playback : public IPlayback {
public:
    Playback(RecordingAudio& output, std::string name) : output(output), name(std::move(name)) {
        output.playbacks.push_back(this);
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() override { std::erase(output.playbacks, this); }

    void SetPaused(bool paused) override { isPaused = paused; }
    bool IsPlaying(std::string_view wanted) const { return !isPaused && name == wanted; }

private:
    RecordingAudio& output;
    std::string name;
    bool isPaused = false;
};

std::unique_ptr<IPlayback> RecordingAudio::Play(const Sound& sound) {
    return std::make_unique<Playback>(*this, played.emplace_back(sound.file.stem().string()));
}

bool RecordingAudio::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(playbacks, [&](const Playback* playback) { return playback->IsPlaying(name); });
}

} // namespace Kelmo
