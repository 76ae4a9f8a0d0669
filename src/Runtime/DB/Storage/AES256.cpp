/*
 * Wraps `Cipher` for web traffic by filling in what callers leave out, namely the default key held
 * in the global registry and the vector from the settings, so a default key must be set before any
 * call that passes none.
 */
#include "Runtime/DB/Storage/AES256.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Settings.h"
#include "Engine/Core/Unicode.h"
#include "Runtime/DB/Storage/Cipher.h"

namespace Kelmo::AES256 {
namespace {

constexpr std::u16string_view WHITE_SPACE = u" \t\n\v\f\r\x85\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006"
                                            u"\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000";

struct DefaultKey {
    std::string text;
};

std::string_view ChooseKey(std::string_view key) {
    return key.empty() ? Global<DefaultKey>().text : key;
}

const std::string& InitialisationVector() {
    return Settings::Current().String("transfer.iv");
}

} // namespace

void SetKey(std::string key) {
    std::string& current = Global<DefaultKey>().text;
    if (!current.empty() && current != key) {
        Log::Error("ZefUtil.Crypto.AES256 Key error");
    }
    // The new key takes effect even after the error is logged; text encrypted under the old one
    // then needs that key passed in.
    current = std::move(key);
}

std::string Encrypt(std::string_view text, std::string_view key) {
    return Cipher::Encrypt(text, ChooseKey(key), InitialisationVector());
}

std::string Decrypt(std::string_view base64, std::string_view key) {
    std::u16string text = ToUtf16(Cipher::Decrypt(base64, ChooseKey(key), InitialisationVector()));
    // Trimming works on UTF-16 because many of these characters take several bytes in UTF-8. If
    // all is white space, this empties the text, and below `npos + 1` wraps to 0 and erases
    // nothing.
    text.erase(0, text.find_first_not_of(WHITE_SPACE));
    text.erase(text.find_last_not_of(WHITE_SPACE) + 1);
    return ToUtf8(text);
}

} // namespace Kelmo::AES256
