#pragma once

#include <string>
#include <string_view>

namespace Kelmo {

/// Takes the first character off a non-empty UTF-8 text. A malformed sequence reads as U+FFFD.
char32_t PopCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

std::u16string ToUtf16(std::string_view text);

/// An unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view text);

} // namespace Kelmo
