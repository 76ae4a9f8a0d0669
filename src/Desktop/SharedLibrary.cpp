/*
 * Opens a library and looks up its functions by name, turning a failure of either into an
 * exception.
 */
#include "Desktop/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Kelmo {

// Opens `this->file`, since the parameter `file` has already been moved from.
SharedLibrary::SharedLibrary(std::string file) : file(std::move(file)), handle(dlopen(this->file.c_str(), RTLD_NOW)) {
    if (!handle) {
        throw std::runtime_error(fmt::format("Cannot load {}: {}", this->file, dlerror()));
    }
}

void* SharedLibrary::Find(const char* name) const {
    void* found = dlsym(handle, name);
    if (!found) {
        throw std::runtime_error(fmt::format("{} lacks {}", file, name));
    }
    return found;
}

} // namespace Kelmo
