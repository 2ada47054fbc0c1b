/*
 * Checks that text is measured, cut, reversed and wrapped by whole characters instead of bytes,
 * and that malformed input decodes to replacement characters without harming what follows.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

TEST(Utf8, CountsCutsAndReversesWholeCharacters) {
    // The four characters take 1, 2, 3 and 4 bytes, so a count or cut by bytes shows up at once.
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

TEST(Utf8, WrapsLongLinesBetweenWordsAndFolders) {
    struct Case {
        const char* text;
        int width;
        const char* wrapped;
    };
    // A space at a break is dropped, a slash stays at the end of its line: "/home/ann/" fills the
    // width of 10 exactly. A word longer than the width is cut, and line breaks already in the
    // text remain.
    for (const auto& [text, width, wrapped] : {
             Case{"short", 10, "short"},
             Case{"one two three", 8, "one two\nthree"},
             Case{"/home/ann/games/data", 10, "/home/ann/\ngames/data"},
             Case{"abcdefghij", 4, "abcd\nefgh\nij"},
             Case{"aé中😀aé中😀", 4, "aé中😀\naé中😀"},
             Case{"first line\nsecond", 6, "first\nline\nsecond"},
         }) {
        EXPECT_EQ(utf8::Wrap(text, width), wrapped) << text;
    }
}

}  // namespace
}  // namespace quintrel
