/*
 * Restores the input as a backup, once as it is and once in Base64, and checks that a failure adds
 * no file and that a success adds only table files.
 */
#include "Harness/Harness.h"
#include "Runtime/DB/Core/TableService.h"
#include "Runtime/DB/Storage/Cipher.h"

#include <set>

namespace Kelmo {
namespace {

std::set<Path> EverythingIn(const Path& folder) {
    return {std::filesystem::recursive_directory_iterator(folder), {}};
}

} // namespace

void Fuzz(std::string_view input, Sandbox& sandbox) {
    const Path& folder = sandbox.info.dataFolder;
    const std::set<Path> before = EverythingIn(folder);

    for (const std::string& backup : {std::string(input), Cipher::ToBase64(input)}) {
        const Result result = TableService::Restore(backup);
        Require(result.Code != ResultCode::ErrorFile, "a backup that passes the check can be written");
        // The set is complete before the loop begins, so removing files does not disturb it. The
        // removal brings the folder's list back to before for the second backup.
        for (const Path& path : EverythingIn(folder)) {
            if (!before.contains(path)) {
                Require(result.IsSuccess(), "a failure leaves nothing behind");
                Require(path.lexically_relative(folder).string().starts_with("zdb_"), "only table files are made");
                sandbox.files->Remove(path);
            }
        }
    }
}

} // namespace Kelmo
