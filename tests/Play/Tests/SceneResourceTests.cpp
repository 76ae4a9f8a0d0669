#include "Engine/Scene/AudioSource.h"
#include "Engine/Scene/Resources.h"
#include "Play/Tests/PlayTest.h"

namespace Kelmo {
namespace {

using SceneResources = PlayTest;

// Building a scene throws for a sprite that it lacks, but a sound is not looked for until it is played.
TEST_F(SceneResources, TheAssetsHoldAllThatTheScenesName) {
    for (const FirstScreen first : {FirstScreen::Game, FirstScreen::MapEditor}) {
        Launch(first);
        const auto sources = Sight::Live<AudioSource>();
        EXPECT_FALSE(sources.empty());
        for (const AudioSource* source : sources) {
            EXPECT_TRUE(Resources::Find(source->clip)) << source->clip;
        }
    }
}

} // namespace
} // namespace Kelmo
