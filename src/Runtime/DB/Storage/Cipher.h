#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// AES in CBC mode with PKCS#7 padding, and standard Base64 on one line.
namespace Kelmo::Cipher {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr size_t BLOCK_SIZE = 16;

std::string ToBase64(std::string_view bytes);
/// Ignores white space; anything else that is not Base64 throws.
std::string FromBase64(std::string_view text);

/// Gives Base64. The key has 16, 24 or 32 bytes, and the initialisation vector is one block.
std::string Encrypt(std::string_view bytes, std::string_view key, std::string_view iv);
/// A wrong key nearly always shows as bad padding, and throws.
std::string Decrypt(std::string_view base64, std::string_view key, std::string_view iv);

} // namespace Kelmo::Cipher
