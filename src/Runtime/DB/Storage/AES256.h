#pragma once

#include <string>
#include <string_view>

/// The cipher of web requests and replies: text to Base64 and back, with the initialisation vector of the settings.
/// An empty key stands for the default key. Failures throw `Cipher::Error`.
namespace Kelmo::AES256 {

/// Sets the default key. Replacing it by another is logged as an error.
void SetKey(std::string key);

std::string Encrypt(std::string_view text, std::string_view key = {});
/// Gives valid UTF-8, without the white space at its ends.
std::string Decrypt(std::string_view base64, std::string_view key = {});

} // namespace Kelmo::AES256
