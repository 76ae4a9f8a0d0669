#pragma once

#include "Support/Sandbox.h"

#include <string_view>

namespace Kelmo {

/// Each target defines this. The application is running, with its table service loaded, and is kept from one input to
/// the next. An exception that escapes is a finding.
void Fuzz(std::string_view input, Sandbox& sandbox);

/// Makes a broken promise a finding.
inline void Require(bool holds, const char* promise) {
    if (!holds) {
        throw std::logic_error(promise);
    }
}

} // namespace Kelmo
