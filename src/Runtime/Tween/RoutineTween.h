#pragma once

#include "Runtime/Singleton/ComponentHardBase.h"

namespace Kelmo {

class Graphic;

/// Fades outside the pools, on unscaled time, whatever is hidden meanwhile. A fade cannot be stopped.
class RoutineTween : public ComponentHardBase<RoutineTween> {
public:
    /// The alpha moves by 1 in `time` seconds, so half the way takes half as long. The fade ends with its image.
    static void Alpha(Ref<Graphic> image, float startAlpha, float endAlpha, float time, Action<> callback = {});
};

} // namespace Kelmo
