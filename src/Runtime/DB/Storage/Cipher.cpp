/*
 * Turns bytes into Base64 ciphertext and back through OpenSSL. Encrypting runs `Transform` and
 * then `ToBase64`; decrypting undoes them in reverse, so bad Base64 is refused before the key is
 * looked at. Both directions share `Transform` and differ there only in the flag given to OpenSSL.
 * A refusal throws `Error` and gives no partial output, and no state is kept between calls.
 */
#include "Runtime/DB/Storage/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Kelmo::Cipher {
namespace {

// Base64 writes each group of three bytes as four digits.
constexpr size_t GROUP_BYTES = 3;
constexpr size_t GROUP_DIGITS = 4;

enum class Direction { Decrypt, Encrypt };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// OpenSSL counts lengths in `int`. Stopping at half its range leaves room for what the results
// add: a padding block in `Transform`, and four digits for three bytes in `ToBase64`.
int LengthOf(std::string_view text) {
    if (text.size() > std::numeric_limits<int>::max() / 2) {
        throw Error("The text is too long");
    }
    return static_cast<int>(text.size());
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

const EVP_CIPHER* VariantFor(std::string_view key) {
    switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw Error("The key must have 16, 24 or 32 bytes");
    }
}

std::string Transform(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    if (iv.size() != BLOCK_SIZE) {
        throw Error("The initialisation vector must have 16 bytes");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32. The resize at the end cuts off what was not used.
    std::string output(input.size() + BLOCK_SIZE, '\0');
    int body = 0;
    int tail = 0;
    // The first failure ends the chain. The last step writes behind the `body` bytes of the
    // update, and when decrypting it is also the step that checks the padding.
    if (!context ||
        !EVP_CipherInit_ex(context.get(), VariantFor(key), nullptr, BytesOf(key), BytesOf(iv),
                           direction == Direction::Encrypt) ||
        !EVP_CipherUpdate(context.get(), BufferOf(output), &body, BytesOf(input), LengthOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), BufferOf(output) + body, &tail)) {
        ERR_clear_error(); // The queue is shared with the HTTP client.
        throw Error("The text is damaged, or the key is wrong");
    }
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

} // namespace

// The size is rounded up to whole groups: 4 bytes make 2 groups, so 8 digits.
std::string ToBase64(std::string_view bytes) {
    // The encoder ends with a zero byte, for which every string has room.
    std::string text((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_DIGITS, '\0');
    EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), LengthOf(bytes));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const size_t fill = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;

    // The decoder counts each `=` as a zero byte, so the fill is cut off afterwards: `TQ==`
    // decodes to 3 bytes, of which 1 stays.
    std::string bytes(digits.size() / GROUP_DIGITS * GROUP_BYTES, '\0');
    // The length check has to come first: it ensures that the buffer holds all that the decoder
    // writes, and that `fill` cannot exceed the size. The digit check refuses `=` anywhere but at
    // the end.
    if (digits.size() % GROUP_DIGITS != 0 ||
        !std::ranges::all_of(std::string_view(digits).substr(0, digits.size() - fill), IsBase64Digit) ||
        EVP_DecodeBlock(BufferOf(bytes), BytesOf(digits), LengthOf(digits)) < 0) {
        throw Error("The text is not Base64");
    }
    bytes.resize(bytes.size() - fill);
    return bytes;
}

std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv) {
    return ToBase64(Transform(Direction::Encrypt, bytes, key, iv));
}

std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    return Transform(Direction::Decrypt, FromBase64(base64), key, iv);
}

} // namespace Kelmo::Cipher
