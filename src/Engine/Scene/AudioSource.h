#pragma once

#include "Engine/Host/IAudioOutput.h"
#include "Engine/Scene/Component.h"

namespace Kelmo {

/// Plays one sound. It is quiet while the application is paused, and stops when it is hidden.
class AudioSource : public Component {
public:
    /// Goes on after `Pause`; otherwise starts from the beginning. A missing or damaged sound is logged.
    void Play();
    void Pause();
    void Stop();

    /// A resource path: "Sounds/put_piece".
    std::string clip;
    float volume = 1;
    bool loops = false;
    /// See `Sound::isMusic`.
    bool isMusic = false;

protected:
    void OnDisable() override { Stop(); }
    void OnApplicationPause(bool isPaused) override;

private:
    void Restart();
    void ApplyPause() const;

    std::unique_ptr<IPlayback> playback;
    bool isHeld = false;
    bool isApplicationPaused = false;
};

} // namespace Kelmo
