/*
 * Looks languages up in one table of codes and English names, in both directions. Names are
 * compared with case ignored when a language is identified, but exactly when its code is wanted.
 */
#include "Engine/Core/Language.h"

#include "Engine/Core/Strings.h"

#include <array>

namespace Kelmo {
namespace {

constexpr auto NAMES_BY_CODE = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"c", "English"},  {"posix", "English"}, {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},  {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

} // namespace

std::string LanguageName(std::string_view language) {
    // Cuts a locale at its first separator: "ko_KR.UTF-8" leaves "ko". Without a separator `npos`
    // keeps the whole text.
    const std::string wanted = ToLower(language.substr(0, language.find_first_of("_-.@:")));
    for (const auto& [code, name] : NAMES_BY_CODE) {
        if (wanted == code || wanted == ToLower(name)) {
            return std::string(name);
        }
    }
    return "Unknown";
}

std::string_view LanguageCode(std::string_view englishName) {
    for (const auto& [code, name] : NAMES_BY_CODE) {
        // The length test passes over "c" and "posix", which stand before "en" under the same
        // name.
        if (name == englishName && code.size() == 2) {
            return code;
        }
    }
    return "en";
}

} // namespace Kelmo
