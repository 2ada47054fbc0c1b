/*
 * Lays out and draws one label and checks its quads: their number, order, place, colour and
 * texture scale. Glyphs reads the label's mesh in canvas units without running a frame, whereas
 * Drawn runs frames first and reads the app's draw list in window pixels. Most checks compare ink
 * bounds rather than exact glyph shapes. A test that changes the text, box or font size simply
 * asks again, since the label brings its mesh up to date by then.
 */
#include <gmock/gmock.h>

#include <set>

#include "Engine/Core/Utf8.h"
#include "Engine/Graphics/Text/GlyphAtlas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Shadow.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

// Needs at least one quad. It starts from a real corner, since a rectangle at zero would pull the
// origin into the bounds.
Rect BoundsOf(std::span<const Quad> quads) {
    Rect bounds{quads[0][0].Position, quads[0][0].Position};
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) bounds = bounds.Union({vertex.Position, vertex.Position});
    }
    return bounds;
}

struct RebuildCounter : MeshEffect {
    int Runs = 0;

    void ModifyMesh(Mesh& /*mesh*/) override { ++Runs; }
};

class LabelTest : public testing::Test, public Driver {
protected:
    const std::vector<Quad>& Glyphs() { return mLabel.GetMesh().Quads; }

    const std::vector<Quad>& Drawn() {
        Frames();
        return App().GetDrawList().Quads();
    }

    Node& mNode = Canvas().AddChild("Label", Vec2{0}, {900, 50});
    Label& mLabel = mNode.Add<Label>();
};

TEST_F(LabelTest, EveryScriptFitsOneCentredLineWithAQuadForEachCodePoint) {
    for (const char* text : {"Fine office 38", "Уровень їє", "رتّب الألوان لا", "ด่านที่ น้ำ", "第38关", "レベル",
                             "레벨", "Tie\u0302\u0301ng Việt", "<color=#FF0000>Tagged</color>"}) {
        SCOPED_TRACE(text);
        mLabel.Text = text;
        EXPECT_TRUE(mLabel.Fits());
        EXPECT_FALSE(mLabel.HasMissingGlyphs());
        // The characters of a colour tag count as well, so they too have quads in the mesh, though
        // Drawn leaves them out.
        EXPECT_GE(Count(Glyphs()), utf8::Length(text));
        EXPECT_LT(glm::length(BoundsOf(Glyphs()).Centre()), mLabel.FontSize / 5);
    }
    mLabel.Text = "\U0010FFFD";
    EXPECT_TRUE(mLabel.HasMissingGlyphs());
    // The length is passed because the text contains a zero byte. Four characters, the invalid
    // byte, the zero and six more make 12, so each bad byte still gets one quad.
    mLabel.Text = std::string("bad \xFF\0 bytes", 12);
    EXPECT_EQ(Count(Glyphs()), 12);
}

TEST_F(LabelTest, QuadsFollowTheLogicalOrder) {
    mNode.SetHeight(200);
    mLabel.Text = "a b\nc";
    // The space is quad 1 and the line break quad 3, which makes c quad 4.
    ASSERT_EQ(Count(Glyphs()), 5);
    EXPECT_TRUE(BoundsOf({&Glyphs()[1], 1}).Empty());
    EXPECT_LT(Glyphs()[0][0].Position.x, Glyphs()[2][0].Position.x);
    EXPECT_LT(Glyphs()[4][0].Position.y, Glyphs()[0][3].Position.y);

    mLabel.Text = "درس 12";
    // Letters 0 to 2 run from right to left, while the digits, quads 4 and 5, run from left to
    // right within the same line.
    EXPECT_GT(Glyphs()[0][0].Position.x, Glyphs()[2][0].Position.x);
    EXPECT_LT(Glyphs()[4][0].Position.x, Glyphs()[5][0].Position.x);
}

TEST_F(LabelTest, ALineLeftOutLeavesFewerQuadsThanLettersHoweverManySpacesAreShown) {
    mLabel.Text = "a b c d e f\ng";
    EXPECT_FALSE(mLabel.Fits());
    // The box has room for one line, so g is left out. With the five spaces counted there would be
    // 11 quads, more than the 7 letters, and the loss would not show in the number.
    EXPECT_EQ(Count(Glyphs()), 6);

    mNode.SetSize(mLabel.PreferredSize());
    EXPECT_TRUE(mLabel.Fits());
    // Seven letters, five spaces and the line break.
    EXPECT_EQ(Count(Glyphs()), 13);
}

TEST_F(LabelTest, BestFitShrinksRatherThanBreakAWordAndStopsAtItsLimit) {
    mLabel.Text = "Einstellungen";
    mLabel.FontSize = 80;
    mLabel.BestFit = true;
    // The height would allow a second line, but the single word must not be broken. 80 * 0.76 =
    // 60.8, which comes down to the whole size 60.
    mNode.SetSize({mLabel.PreferredSize().x * 0.76f, 400});
    EXPECT_EQ(mLabel.DrawnFontSize(), 60);
    EXPECT_TRUE(mLabel.Fits());

    mNode.SetSize({100, 40});
    EXPECT_EQ(mLabel.DrawnFontSize(), mLabel.MinFontSize);
    EXPECT_FALSE(mLabel.Fits());
}

TEST_F(LabelTest, ABoxForOneLineShrinksItsTextToThatLineBeforeItWraps) {
    // Ink taller than one and a half times the drawn size can only come from a second line.
    const auto lines = [&] { return BoundsOf(Glyphs()).Height() > 1.5f * mLabel.DrawnFontSize() ? 2 : 1; };
    mLabel.Text = "Jardim das Lanternas";
    mLabel.FontSize = 64;
    mLabel.BestFit = true;
    const float oneLine = mLabel.PreferredSize().x;
    // Two lines of 54 would fit this box, but one line of 51 is what a title wants.
    mNode.SetSize({oneLine * 0.8f, 120});
    // One line needs 64 * 0.8 = 51.2; the tolerance of 1 allows for whole sizes.
    EXPECT_NEAR(mLabel.DrawnFontSize(), 64 * 0.8f, 1);
    EXPECT_EQ(lines(), 1);
    EXPECT_TRUE(mLabel.Fits());

    // A box with room for two lines is a paragraph's, which wraps first.
    mNode.SetSize({oneLine * 0.8f, 300});
    EXPECT_EQ(mLabel.DrawnFontSize(), 64);
    EXPECT_EQ(lines(), 2);

    // Only what cannot fit one line at the least size wraps.
    mNode.SetSize({oneLine * 0.4f, 120});
    EXPECT_EQ(lines(), 2);
    EXPECT_TRUE(mLabel.Fits());
}

TEST_F(LabelTest, InkWithItsEdgeStaysInsideTheBoxAndOnlyWhatCannotStandsOutOfItAsFarOnEitherSide) {
    mLabel.OutlineWidth = 6;
    mLabel.OutlineDrop = 4;
    // Tails and dots below the line, marks above it.
    for (const char* text : {"الدوري الذهبي", "Tiếng Việt", "ด่านที่ 29", "Уровень 4", "Jumpy"}) {
        SCOPED_TRACE(text);
        mLabel.Text = text;
        mLabel.BestFit = true;
        mNode.SetSize({700, 96});
        const Rect ink = BoundsOf(Glyphs());
        // The outline adds 6 above the glyphs, and below them 6 plus the drop of 4, hence the 10
        // in the next check.
        EXPECT_LE(ink.Max.y + 6, mNode.LocalRect().Max.y + 0.5f);
        EXPECT_GE(ink.Min.y - 10, mNode.LocalRect().Min.y - 0.5f);

        mLabel.BestFit = false;
        mNode.SetSize({700, 60});
        const Rect over = BoundsOf(Glyphs());
        // Too tall for 60 units, the ink has to stand out, by the same amount above as below.
        EXPECT_NEAR(over.Max.y + 6 - mNode.LocalRect().Max.y, mNode.LocalRect().Min.y - (over.Min.y - 10),
                    0.5f);
    }
}

TEST_F(LabelTest, TagsColourTheirGlyphsAndAnythingElseIsShown) {
    mLabel.Tint = Color::Hex(0x0000FF, 0.4f);
    mLabel.Text = "é<color=#FF0000>b<color=#FFFFFF00>c</color>d</color>e";
    std::vector<Color32> tints;
    for (const Quad& quad : Drawn()) tints.push_back(quad[0].Tint);
    const Color32 blue{0, 0, 255, 102}, red{255, 0, 0, 102};
    // Five letters but four tints: c has a tag with zero alpha and is not drawn. The label's alpha
    // also applies inside tags, so red gets 0.4 * 255 = 102 as well.
    EXPECT_THAT(tints, testing::ElementsAre(blue, red, red, blue));

    mLabel.Text = "<color=#12>a</color><color=#";
    // Neither the tag with too few digits nor the one without an end is taken as a tag, so every
    // character is drawn. The text is ASCII, so bytes and characters agree.
    EXPECT_EQ(Drawn().size(), mLabel.Text.size());
    mLabel.RichText = false;
    mLabel.Text = "<color=#123456>";
    EXPECT_EQ(Drawn().size(), mLabel.Text.size());
}

TEST_F(LabelTest, EffectsRunOnlyOnARebuild) {
    auto& counter = mNode.Add<RebuildCounter>();
    // The order matters: the last change switches off the shadow that the one before it adds.
    const Action changes[] = {
        [&] { mLabel.Text = "New"; }, [&] { mLabel.Tint = kBlack; },
        [&] { mNode.SetWidth(500); }, [&] { mLabel.InvalidateMesh(); },
        [&] { mNode.Add<Shadow>(); }, [&] { mNode.Get<Shadow>()->SetEnabled(false); },
    };
    for (const Action& change : changes) {
        counter.Runs = 0;
        change();
        Frames(2);
        // Moving and scaling the node must not run the effects again, so the count stays at the
        // one run that the change caused.
        mNode.SetScale(mNode.Scale.x * 1.1f).AnchoredPosition.x += 3;
        Frames(5);
        EXPECT_EQ(counter.Runs, 1);
    }
}

TEST_F(LabelTest, OutlinesLieUnderAllFillsAndFollowEffects) {
    struct Lift : MeshEffect {
        void ModifyMesh(Mesh& mesh) override {
            std::vector<Vertex> stream = mesh.TriangleStream();
            // Six vertices are two triangles, the quad of the second H.
            for (Vertex& vertex : std::span(stream).last(6)) vertex.Position.y += 200;
            mesh.SetTriangleStream(stream);
        }
    };
    mNode.Add<Lift>();
    mLabel.Text = "HH";
    mLabel.OutlineWidth = 6;
    const auto& quads = Drawn();
    ASSERT_EQ(Count(quads), 4);
    // Quads 0 and 1 are the outlines, 2 and 3 the fills. Both letters are H, so they differ in
    // height by the lift alone: 200 units, or 100 pixels.
    EXPECT_EQ(quads[3][0].Position.y - quads[2][0].Position.y, 100);
    for (const int glyph : {0, 1}) {
        EXPECT_EQ(quads[glyph][0].Tint, Color32::From(kBlack));
        // 6 units of outline are 3 pixels. For the second letter this holds only if its outline
        // was lifted too.
        EXPECT_NEAR(BoundsOf({&quads[glyph], 1}).Max.y, BoundsOf({&quads[glyph + 2], 1}).Max.y + 3, 0.01);
    }
}

TEST_F(LabelTest, GlyphsArePaintedPixelForPixelAtRestAndLeftAloneWhileScaling) {
    // Pixels on the screen for each texel of the glyph's page, measured across its width: 1 means
    // painted at exactly the size shown.
    const auto stretch = [&] {
        const Quad glyph = Drawn()[0];
        const Vec2 texels = (glyph[2].Uv - glyph[0].Uv) * Vec2(App().GetDrawList().Items()[0].Page->Size);
        return (glyph[2].Position.x - glyph[0].Position.x) / texels.x;
    };
    mLabel.Text = "H";
    mNode.At({0.7f, 0.3f});
    Resize({777, 1400});
    EXPECT_NEAR(stretch(), 1, 1e-3);
    EXPECT_LT(glm::distance(Drawn()[0][0].Position, glm::round(Drawn()[0][0].Position)), 0.01);

    // The glyph painted at scale 1 is kept and stretched, so the ratio equals the scale. After a
    // few frames at rest it is painted anew and the ratio returns to 1.
    for (float scale = 1.1f; scale < 2; scale += 0.1f) {
        mNode.SetScale(scale);
        EXPECT_NEAR(stretch(), scale, 1e-3);
    }
    Frames(5);
    EXPECT_NEAR(stretch(), 1, 1e-3);
}

TEST_F(LabelTest, ResizingTheWindowDoesNotPileUpPages) {
    mLabel.Text = "Sphinx of black quartz";
    mLabel.Wrap = false;
    mLabel.FontSize = 200;
    mLabel.OutlineWidth = 10;
    // Weak pointers keep no page alive, and ordering by owner still tells pages apart once they
    // have expired.
    std::set<std::weak_ptr<const Texture>, std::owner_less<>> pages;
    for (int width = 600; width < 1200; width += 10) {
        Resize({width, 2 * width});
        ASSERT_FALSE(Drawn().empty());
        for (const auto& item : App().GetDrawList().Items()) pages.insert(item.Page);
    }
    // Shows that the run went well past the limit; otherwise the next check could pass without any
    // page being dropped.
    EXPECT_GT(Count(pages), 2 * GlyphAtlas::kMaxPages);
    EXPECT_LE(std::ranges::count_if(pages, [](const auto& page) { return !page.expired(); }),
              GlyphAtlas::kMaxPages);
}

TEST_F(LabelTest, EachRegionGetsItsOwnIdeographs) {
    mLabel.Text = "骨直";
    std::set<Bytes> looks;
    for (const char* language : {"zh-CN", "zh-TW", "ja"}) {
        Label::SetLanguage(language);
        // The text stays as it is, so the new language alone must change the picture.
        Frames();
        looks.insert(Screenshot().Pixels);
    }
    EXPECT_EQ(Count(looks), 3);
}

}  // namespace
}  // namespace quintrel
