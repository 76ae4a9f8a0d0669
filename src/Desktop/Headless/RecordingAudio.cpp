/*
 * Notes the name of each sound started and keeps a list of the live playbacks, from which it
 * answers what would be heard now. A playback enters the list when it is made and leaves it when
 * it is destroyed, so the output must outlive its playbacks.
 */
#include "Desktop/Headless/RecordingAudio.h"

#include <algorithm>

namespace Kelmo {

class RecordingAudio::Playback : public IPlayback {
public:
    Playback(RecordingAudio& output, std::string name, bool isMusic)
        : output(output), name(std::move(name)), isMusic(isMusic) {
        output.playbacks.push_back(this);
    }
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback() override { std::erase(output.playbacks, this); }

    void SetPaused(bool paused) override { isPaused = paused; }
    bool IsPlaying(std::string_view wanted) const { return !isPaused && !isReplaced && name == wanted; }
    // The mark is never taken back: replaced music stays silent even when it is resumed.
    void ReplaceMusic() { isReplaced = isReplaced || isMusic; }

private:
    RecordingAudio& output;
    std::string name;
    bool isMusic;
    bool isPaused = false;
    bool isReplaced = false;
};

std::unique_ptr<IPlayback> RecordingAudio::Play(const Sound& sound) {
    if (sound.isMusic) {
        // Must run before the new playback joins the list, or the new music would be marked as
        // replaced too.
        std::ranges::for_each(playbacks, &Playback::ReplaceMusic);
    }
    return std::make_unique<Playback>(*this, played.emplace_back(sound.file.stem().string()), sound.isMusic);
}

bool RecordingAudio::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(playbacks, [&](const Playback* playback) { return playback->IsPlaying(name); });
}

} // namespace Kelmo
