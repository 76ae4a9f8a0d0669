/*
 * Holds at most one playback, and keeps the script's pause apart from the application's, so that
 * the end of one does not lift the other.
 */
#include "Engine/Scene/AudioSource.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Host.h"
#include "Engine/Scene/Resources.h"

namespace Kelmo {

void AudioSource::Play() {
    const bool wasHeld = std::exchange(isHeld, false);
    // A held source whose playback was stopped has nothing to resume and starts over.
    if (!wasHeld || !playback) {
        RunLogged([this] { Restart(); });
    }
    // Also silences a sound that was started while the application is paused.
    ApplyPause();
}

void AudioSource::Pause() {
    isHeld = true;
    ApplyPause();
}

void AudioSource::Stop() {
    playback.reset();
}

void AudioSource::OnApplicationPause(bool isPaused) {
    isApplicationPaused = isPaused;
    ApplyPause();
}

void AudioSource::Restart() {
    Stop();
    const auto file = Resources::Find(clip);
    if (!file) {
        throw FileError(fmt::format("There is no sound '{}'", clip));
    }
    playback = Host::Current().audio->Play({*file, volume, loops, isMusic});
}

void AudioSource::ApplyPause() const {
    if (playback) {
        playback->SetPaused(isHeld || isApplicationPaused);
    }
}

} // namespace Kelmo
