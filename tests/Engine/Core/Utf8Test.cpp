#include <gtest/gtest.h>

#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

TEST(Utf8, CountsCutsAndReversesWholeCharacters) {
    const std::string text = "aé中😀";
    EXPECT_EQ(utf8::Length(text), 4);
    EXPECT_EQ(utf8::Prefix(text, 3), "aé中");
    EXPECT_EQ(utf8::After(text, 3), "😀");
    EXPECT_EQ(utf8::Reverse(text), "😀中éa");
    EXPECT_EQ(utf8::Trim("\u3000 a b\t"), "a b");
}

TEST(Utf8, BrokenSequencesReadAsReplacementCharacters) {
    // Cut short, a stray continuation, too long a form, a surrogate, beyond Unicode.
    for (const char* broken : {"\xE4\xB8", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
        const std::u32string points = utf8::Decode(std::string(broken) + "x");
        EXPECT_EQ(points, std::u32string(points.size() - 1, U'\uFFFD') + U"x");
    }
}

}  // namespace
}  // namespace quintrel
