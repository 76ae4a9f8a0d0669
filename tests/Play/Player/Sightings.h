#pragma once

#include "Engine/Scene/Component.h"
#include "Play/Player/Census.h"

#include <set>

namespace Kelmo {

/// Counts the screens, scenes and analytics events that play comes across, to show how far random play reaches.
class Sightings : public Component {
public:
    /// Counts into `tally` until the running application ends. Every screen and scene is entered, even if with 0.
    static void Watch(Tally& tally);

protected:
    void Update() override;

private:
    void CountScreen();
    void CountScenes();

    Tally* tally = nullptr;
    std::string screen;
    std::set<std::string_view> scenesInSight;
};

} // namespace Kelmo
