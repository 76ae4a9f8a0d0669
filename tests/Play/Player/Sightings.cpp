/*
 * Counts what random play comes across, by two routes into one tally. Analytics events are counted
 * by a wrapper around the cloud service, as they are sent. Screens and scenes are polled by a
 * component that lives in the scene: the screen on each update, the scenes at a slower pace. The
 * tally is held by reference and by pointer, so it must outlive the application that is watched.
 */
#include "Play/Player/Sightings.h"

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Time.h"
#include "Engine/Services/Services.h"
#include "Play/Player/Sight.h"
#include "Runtime/Ads/AdsManager.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Tutorial/TutorialView.h"
#include "Scripts/UI/Museum/CuratorController.h"
#include "Scripts/UI/Museum/EventBanner.h"

namespace Kelmo {
namespace {

/// No scene is over sooner.
constexpr int FRAMES_PER_LOOK = 45;

/// Passes everything on, counting the events.
class CountingCloud : public IEngineCloud {
public:
    CountingCloud(std::shared_ptr<IEngineCloud> cloud, Tally& tally) : cloud(std::move(cloud)), tally(tally) {}

    Task<> Start(std::string environment) override { return cloud->Start(std::move(environment)); }
    void CustomEvent(const std::string& name, const EventData& data) override {
        ++tally["event " + name];
        cloud->CustomEvent(name, data);
    }
    void SetCrashLogBufferSize(size_t lineCount) override { cloud->SetCrashLogBufferSize(lineCount); }
    void SetCrashMetadata(const std::string& key, const std::string& value) override {
        cloud->SetCrashMetadata(key, value);
    }

private:
    std::shared_ptr<IEngineCloud> cloud;
    Tally& tally;
};

// Names each scene whether it is in sight or not, so that the caller can enter the absent ones
// with 0.
std::map<std::string_view, bool> LookForScenes() {
    const auto& game = UIFlow::Instance().GetUI<GameManager>();
    // The stage is tested before it is used, as there may be none.
    const bool isBigPicture = game.IsLive() && game.Stage() && game.Stage()->IsBigMap();
    const bool isFloorCeremony = !Sight::Live<EventBanner>().empty();
    return {
        {"scene ad", AdsManager::Instance().IsShowingAds()},
        {"scene tutorial step", game.tutorialView->Object().IsActiveInHierarchy()},
        {"scene big picture", isBigPicture},
        {"scene big picture cleared", isBigPicture && game.IsCleared()},
        {"scene floor ceremony", isFloorCeremony},
        {"scene artwork ceremony", Sight::ScreenName() == "ClearPopup" && !Sight::Live<CuratorController>().empty()}};
}

} // namespace

void Sightings::Watch(Tally& tally) {
    for (const auto& root : Global<World>().Roots()) {
        for (const Screen* screen : root->GetComponentsInChildren<Screen>()) {
            // Leaves a count that is already there alone, so a relaunch with the same tally does
            // not lose it.
            tally.try_emplace("screen " + TypeName(typeid(*screen)));
        }
    }
    auto& cloud = Services::Current().cloud;
    // The wrapper keeps the service whose place it takes. A second call in the same application
    // would wrap the wrapper and count each event twice.
    cloud = std::make_shared<CountingCloud>(cloud, tally);
    SceneObject::Create("Sightings").AddComponent<Sightings>().tally = &tally;
}

void Sightings::Update() {
    CountScreen();
    if (Time::Current().frameCount % FRAMES_PER_LOOK == 0) {
        CountScenes();
    }
}

void Sightings::CountScreen() {
    // The old name comes back from the exchange and is compared with the one just stored, so only
    // a change of screen counts, not each frame on it.
    if (std::exchange(screen, Sight::ScreenName()) != screen) {
        ++(*tally)["screen " + screen];
    }
}

void Sightings::CountScenes() {
    for (const auto& [scene, isInSight] : LookForScenes()) {
        // The insertion succeeds only at the first look that finds the scene: an ad that is seen
        // at three looks in a row counts once.
        const bool hasBegun = isInSight && scenesInSight.insert(scene).second;
        (*tally)[std::string(scene)] += hasBegun ? 1 : 0;
        // Forgetting the scene lets its next appearance count again.
        if (!isInSight) {
            scenesInSight.erase(scene);
        }
    }
}

} // namespace Kelmo
