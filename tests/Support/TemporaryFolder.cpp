/*
 * Has mkdtemp pick a unique name under the system's temporary path, and ignores errors on removal,
 * since a destructor must not throw.
 */
#include "Support/TemporaryFolder.h"

#include <cstdlib>

namespace Kelmo {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelmo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw FileError("Cannot make " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Kelmo
