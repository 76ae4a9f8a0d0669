/*
 * Checks through a fake audio device what is heard as a source and the whole app are paused and
 * resumed.
 */
#include "Engine/Scene/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using AudioSourceTest = AppTest;

TEST_F(AudioSourceTest, PausesResumesAndRestarts) {
    info.assetFolder = dataFolder.Get();
    files->Replace(info.assetFolder / "Sounds/tune.wav", "");
    Relaunch();
    auto& source = SceneObject::Create("Music").AddComponent<AudioSource>();
    source.clip = "Sounds/tune";
    // Sends the app-wide pause event, which is separate from the source's own Pause(), and runs a
    // frame so that it takes effect.
    const auto isHeardAfterPause = [&](bool isPaused) {
        host.input->Push(PauseEvent{isPaused});
        RunFrames();
        return host.audio->IsPlaying("tune");
    };

    source.Play();
    EXPECT_FALSE(isHeardAfterPause(true));
    EXPECT_TRUE(isHeardAfterPause(false));

    source.Pause();
    EXPECT_FALSE(isHeardAfterPause(true));
    // Resuming the app must not wake a source that was paused by itself.
    EXPECT_FALSE(isHeardAfterPause(false));
    source.Play();
    EXPECT_TRUE(host.audio->IsPlaying("tune"));
    // Play() after Pause() goes on with the same sound; during playback it starts a second one.
    EXPECT_EQ(host.audio->played.size(), 1);

    source.Play();
    EXPECT_EQ(host.audio->played.size(), 2);
    source.Object().SetActive(false);
    EXPECT_FALSE(host.audio->IsPlaying("tune"));
}

} // namespace
} // namespace Kelmo
