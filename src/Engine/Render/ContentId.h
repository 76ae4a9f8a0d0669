#pragma once

#include "Engine/Core/Registry.h"

#include <cstdint>

namespace Kelmo {

/// A number that no other image of this run has. Unlike an address, it is not used again once its image is gone.
inline uint64_t NewContentId() {
    struct Counter {
        uint64_t last = 0;
    };
    return ++Global<Counter>().last;
}

} // namespace Kelmo
