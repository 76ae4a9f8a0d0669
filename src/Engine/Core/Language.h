#pragma once

#include <string>
#include <string_view>

namespace Kelmo {

/// The English name of a language given by name, code or locale: "korean", "ko" and "ko_KR.UTF-8" are "Korean".
/// "C" and "POSIX" are "English"; what is not known is "Unknown", for which texts fall back to English.
std::string LanguageName(std::string_view language);

/// The two-letter code of a language with that English name; "en" for one that is not known.
std::string_view LanguageCode(std::string_view englishName);

} // namespace Kelmo
