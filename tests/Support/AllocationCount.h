#pragma once

#include <cstddef>

namespace Kelmo {

/// How often this thread has called `operator new`. It stays 0 under the sanitizers, which need their own operators.
size_t AllocationCount();

} // namespace Kelmo
