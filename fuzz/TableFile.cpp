/*
 * Loads the input as a table's file, and checks that encrypting and then decrypting it changes
 * nothing.
 */
#include "Harness/Harness.h"
#include "Runtime/DB/Storage/FileStorageUtil.h"
#include "Support/SavedGame.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    using namespace FileStorageUtil;
    constexpr std::string_view KEY = "fuzz";

    TableContainer<Samples::SavedGame> table("fuzzed");
    WriteFile(input, GetTablePath(table.Name()));
    // Other failures are allowed, since arbitrary bytes need not make a table.
    Require(LoadByFile(table, KEY).Code != ResultCode::ErrorFile, "a file that can be read is no file error");
    Require(AESDecrypt256(AESEncrypt256(input, KEY), KEY) == input, "the cipher gives back what it was given");
}

} // namespace Kelmo
