#pragma once

#include "Runtime/Tween/TweenTracker.h"
#include "Runtime/UI/Scripts/Group/Developer/Developers.h"

namespace Kelmo::Sorvid::Developer {

/// Makes the two developers wave, sway and hop.
class DeveloperController : public Component {
public:
    /// Stop a running dance first: it would go on, out of the reach of `StopDance`.
    void PlayHadsUpDance();
    void StopDance();

    Ref<WenpakController> wenpak;
    Ref<MarletController> marlet;

private:
    TweenTracker _wenpakDance;
    TweenTracker _marletDance;
};

} // namespace Kelmo::Sorvid::Developer
