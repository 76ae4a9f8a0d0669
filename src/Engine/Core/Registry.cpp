#include "Engine/Core/Registry.h"

#include <stdexcept>

namespace Kelmo {
namespace {

Registry* current = nullptr;

} // namespace

Registry::Registry() {
    if (current) {
        throw std::logic_error("An application is already running");
    }
    current = this;
}

Registry::~Registry() {
    // A destructor may use, and so make, other values: go on until none is left.
    while (!entries.empty()) {
        const Entry last = std::move(entries.back());
        entries.pop_back();
        *last.slot = nullptr;
    }
    current = nullptr;
}

Registry& Registry::Current() {
    if (!current) {
        throw std::logic_error("No application is running");
    }
    return *current;
}

} // namespace Kelmo
