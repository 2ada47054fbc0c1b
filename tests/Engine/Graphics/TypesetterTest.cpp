/*
 * Shapes sample texts at many line widths to check where their lines break, and then checks which
 * font faces the glyphs come from. The widths are taken from each text's own unwrapped length, and
 * the characters of a line are cut back out of the text by where the next line starts. Those
 * starts count code points, not UTF-8 bytes, so a text is decoded before it is indexed.
 */
#include <gmock/gmock.h>

#include <set>

#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Text/Typesetter.h"

namespace quintrel {
namespace {

/// Widths in ems from narrow to wide, so that every line break that a text can have is tried. The words
/// below are narrower than the narrowest.
constexpr float kWidestWord = 5;

// A text 5.6 ems wide is tried at 5, 5.25 and 5.5. One no wider than 5 yields no widths, so a new
// sample has to be wider to be checked at all.
std::vector<float> Widths(const std::string& text, const std::string& language) {
    const float whole = ShapeText(text, language, kNoWrap)->Width;
    std::vector<float> widths;
    for (float width = kWidestWord; width < whole; width += 0.25f) widths.push_back(width);
    return widths;
}

// A space or newline at a break belongs to the line before it, which the tests below rely on.
std::u32string LineText(const std::u32string& text, const ShapedText& shaped, int line) {
    const int first = shaped.Lines[line].FirstCharacter;
    const int end = line + 1 < Count(shaped.Lines) ? shaped.Lines[line + 1].FirstCharacter : Count(text);
    return text.substr(first, end - first);
}

TEST(TypesetterTest, KoreanBreaksOnlyBetweenWordsUnlessAWordIsWiderThanTheLine) {
    for (const std::string text :
         {"광고 덕분에 게임이 무료예요. 추적을 허용하면 더 알맞은 광고를 볼 수 있어요.",
          "방을 불러오는 중이에요.\n잠시만 기다려 주세요!", "꽃이 활짝 피었어요 (최고의 정원)"}) {
        const std::u32string codePoints = utf8::Decode(text);
        for (const float width : Widths(text, "ko")) {
            SCOPED_TRACE(testing::Message() << text << " at " << width);
            const auto shaped = ShapeText(text, "ko", width);
            EXPECT_FALSE(shaped->BreaksWord);
            // Starts at the second line, since nothing stands before the first.
            for (int line = 1; line < Count(shaped->Lines); ++line) {
                const char32_t before = codePoints[shaped->Lines[line].FirstCharacter - 1];
                EXPECT_TRUE(before == U' ' || before == U'\n')
                    << utf8::Encode(LineText(codePoints, *shaped, line));
            }
        }
    }
    // One word wider than the line still breaks, where it has to.
    const auto word = ShapeText("도와주셔서감사합니다", "ko", 3);
    EXPECT_GT(Count(word->Lines), 1);
    EXPECT_TRUE(word->BreaksWord);
    // The hundredth leaves room for rounding in the summed widths.
    EXPECT_LE(word->Width, 3.01f);
}

TEST(TypesetterTest, ChineseAndJapaneseNeverLeaveOneCharacterAloneOnAParagraphsLastLine) {
    const std::pair<std::string, std::string> texts[] = {
        {"有了广告，游戏才能免费。允许跟踪，即可看到更适合你的广告。", "zh-CN"},
        {"有了廣告，遊戲才能免費。允許追蹤，就能看到更適合你的廣告。", "zh-TW"},
        {"広告のおかげで無料で遊べます。\nトラッキングを許可すると\nあなたに合う広告が届きます。", "ja"},
        {"第38关「完成」！", "zh-CN"},
    };
    // Counts whatever is not a newline or one of these marks, so a last line of "告。" has one and
    // fails. A sample with other punctuation needs its marks added here.
    const auto isInk = [](char32_t c) {
        return std::u32string_view{U"\n，。！「」"}.find(c) == std::u32string_view::npos;
    };
    for (const auto& [text, language] : texts) {
        const std::u32string codePoints = utf8::Decode(text);
        for (const float width : Widths(text, language)) {
            SCOPED_TRACE(testing::Message() << text << " at " << width);
            const auto shaped = ShapeText(text, language, width);
            for (int line = 1; line < Count(shaped->Lines); ++line) {
                const std::u32string words = LineText(codePoints, *shaped, line);
                // A paragraph also ends at a newline within the text, which stays at the end of
                // its line.
                const bool endsParagraph = line + 1 == Count(shaped->Lines) || words.ends_with(U'\n');
                if (endsParagraph) {
                    EXPECT_GE(std::count_if(words.begin(), words.end(), isInk), 2) << utf8::Encode(words);
                }
            }
        }
    }
}

TEST(TypesetterTest, CyrillicIsSetInOneFaceDigitsIncludedAndLatinKeepsItsOwn) {
    const auto facesOf = [](const std::string& text) {
        std::set<Font*> faces;
        for (const auto& line : ShapeText(text, "ru", kNoWrap)->Lines) {
            for (const auto& glyph : line.Glyphs) faces.insert(glyph.Shape.Face);
        }
        return faces;
    };
    // Digits, punctuation and the Ukrainian letters must share the face of the rest, or the set
    // would hold two.
    const std::set<Font*> cyrillic = facesOf("Уровень 37: їжак, ґанок!");
    EXPECT_EQ(Count(cyrillic), 1);
    EXPECT_EQ(facesOf("Level 37"), facesOf("Niveau 12"));
    EXPECT_NE(facesOf("Level 37"), cyrillic);
    EXPECT_FALSE(ShapeText("Уровень 37: їжак, ґанок!", "uk", kNoWrap)->MissesGlyphs);
}

}  // namespace
}  // namespace quintrel
