#pragma once

#include <string>
#include <string_view>

/// A small key-value store in the data folder. A key holds a text or an integer; read as the other kind, it gives the
/// fallback. A damaged file reads as empty.
namespace Kelmo::Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string key, std::string value);
void SetInt(std::string key, int value);

/// Writes the file if anything changed, as quitting does. A failure is logged, and the next call tries again.
void Save();

} // namespace Kelmo::Preferences
