/*
 * Checks conversion between UTF-8 and UTF-16.
 */
#include "Engine/Core/Unicode.h"

#include <gmock/gmock.h>

namespace Kelmo {
namespace {

TEST(Unicode, ConvertsBothWaysAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé한\U0001F600"), u"aé한\U0001F600");
    EXPECT_EQ(ToUtf8(u"aé한\U0001F600"), "aé한\U0001F600");

    // One replacement each for a stray byte, an overlong form, an encoded surrogate and a cut-off
    // sequence.
    EXPECT_EQ(ToUtf16("\x80z\xC0\xAFz\xED\xA0\x80z\xE2\x82"), u"\uFFFDz\uFFFDz\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D}), "a\uFFFD");
}

} // namespace
} // namespace Kelmo
