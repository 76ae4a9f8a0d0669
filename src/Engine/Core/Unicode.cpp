/*
 * Converts between UTF-8 and UTF-16 one code point at a time. Both directions pass through
 * `char32_t`: one pops code points off UTF-8 and splits the large ones into surrogate pairs, the
 * other joins pairs and appends UTF-8. Whatever is not a valid character comes out as the
 * replacement character, so bad input does not stop a conversion.
 */
#include "Engine/Core/Unicode.h"

#include <array>
#include <bit>

namespace Kelmo {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t FIRST_PAIRED = 0x10000;
constexpr int SURROGATE_BITS = 10;
constexpr int TRAIL_BITS = 6;
constexpr char32_t TRAIL_MASK = 0x3F;
/// The first code point that needs 1, 2 and 3 trail bytes.
constexpr std::array<char32_t, 3> FIRST_WITH_TRAILS{0x80, 0x800, 0x10000};

// Each surrogate range spans 1024 values, so dropping the low ten bits tells whether a unit is in
// it: 0xD83D and 0xD800 both give 0x36.
bool IsSurrogate(char32_t unit, char32_t first) {
    return unit >> SURROGATE_BITS == first >> SURROGATE_BITS;
}

bool IsCharacter(char32_t codePoint) {
    return codePoint <= LAST_CODE_POINT && !IsSurrogate(codePoint, FIRST_HIGH_SURROGATE) &&
           !IsSurrogate(codePoint, FIRST_LOW_SURROGATE);
}

int TrailCount(char32_t codePoint) {
    int count = 0;
    for (const char32_t first : FIRST_WITH_TRAILS) {
        count += codePoint >= first ? 1 : 0;
    }
    return count;
}

} // namespace

char32_t PopCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence length: none for ASCII, two to four for a lead byte.
    // A single one marks a trail byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return REPLACEMENT;
    }
    char32_t codePoint = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so the next call reads it as a possible start.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return REPLACEMENT;
        }
        codePoint = codePoint << TRAIL_BITS | (static_cast<unsigned char>(text.front()) & TRAIL_MASK);
        text.remove_prefix(1);
    }
    // The length must be the shortest possible: C0 80 decodes to 0, which needs no trail byte, and
    // is refused.
    return IsCharacter(codePoint) && TrailCount(codePoint) == length - 1 ? codePoint : REPLACEMENT;
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    const char32_t character = IsCharacter(codePoint) ? codePoint : REPLACEMENT;
    int trails = TrailCount(character);
    // The low byte of the shifted mark is the lead prefix: 0xC0, 0xE0 or 0xF0 for one, two or
    // three trails. U+20AC becomes E2 82 AC.
    const char32_t leadMark = trails == 0 ? 0 : 0xFF80U >> trails;
    text += static_cast<char>(leadMark | character >> (TRAIL_BITS * trails));
    while (trails-- > 0) {
        text += static_cast<char>(0x80U | (character >> (TRAIL_BITS * trails) & TRAIL_MASK));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const char32_t codePoint = PopCodePoint(text);
        if (codePoint < FIRST_PAIRED) {
            units += static_cast<char16_t>(codePoint);
        } else {
            units += static_cast<char16_t>(FIRST_HIGH_SURROGATE + ((codePoint - FIRST_PAIRED) >> SURROGATE_BITS));
            // 0x10000 is a multiple of 1024, so the remainder needs no subtraction: U+1F600
            // becomes D83D DE00.
            units += static_cast<char16_t>(FIRST_LOW_SURROGATE + codePoint % (1U << SURROGATE_BITS));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t codePoint = text[i];
        if (IsSurrogate(codePoint, FIRST_HIGH_SURROGATE) && i + 1 < text.size() &&
            IsSurrogate(text[i + 1], FIRST_LOW_SURROGATE)) {
            // Advancing `i` here consumes the low half. A surrogate without its partner goes on
            // unchanged, and `AppendUtf8` replaces it.
            const char32_t low = text[++i] - FIRST_LOW_SURROGATE;
            codePoint = FIRST_PAIRED + ((codePoint - FIRST_HIGH_SURROGATE) << SURROGATE_BITS) + low;
        }
        AppendUtf8(bytes, codePoint);
    }
    return bytes;
}

} // namespace Kelmo
