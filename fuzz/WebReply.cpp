/*
 * Feeds the input to the readers of web replies. The table reader gets it twice: as it came, where
 * decryption may fail, and encrypted with the right key, where it must not.
 */
#include "Runtime/DB/Storage/Web/WebReply.h"

#include "Harness/Harness.h"
#include "Runtime/DB/Storage/AES256.h"
#include "Support/SavedGame.h"

namespace Kelmo {

void Fuzz(std::string_view input, Sandbox&) {
    const WebStorageParameter param{.ShouldEncrypt = true, .EncryptKey = "0123456789abcdef0123456789abcdef"};
    TableContainer<Samples::SavedGame> table("fuzzed");
    WebReply::BuildTable(std::string(input), table, param);
    const Result result = WebReply::BuildTable(AES256::Encrypt(input, param.EncryptKey), table, param);
    Require(result.Code != ResultCode::Crypto, "what was encrypted decrypts");

    RecordContainer record;
    // The results are not looked at: these two calls just have to return without an exception.
    WebReply::ReadRecord(input, record);
    ListContainer<StringVariable> keys;
    WebReply::ReadKeys(input, "id", keys);
}

} // namespace Kelmo
