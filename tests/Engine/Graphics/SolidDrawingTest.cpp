#include <gmock/gmock.h>

#include "Engine/Graphics/BatchPlan.h"
#include "Engine/Graphics/SolidCells.h"
#include "Engine/Graphics/Window.h"

namespace quintrel {
namespace {

/// A square picture that is opaque inside `solid` (texels) and half transparent around it.
Picture Framed(int side, Rect solid) {
    Picture picture{Vec2i{side}};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool inside = solid.Contains(Vec2(x, y) + 0.5f);
            picture.Pixels.insert(picture.Pixels.end(),
                                  {200, 40, 40, static_cast<std::uint8_t>(inside ? 255 : 128)});
        }
    }
    return picture;
}

TEST(SolidCellsTest, AnswersForWhatFilteringAtEachLevelReads) {
    const Picture picture = Framed(64, {{16, 16}, {48, 48}});
    const SolidCells cells = SolidCells::Of(picture, 0, picture.Size);
    const struct {
        Rect Texels;
        int Level;
        bool Solid;
    } cases[] = {
        {{{20, 20}, {44, 44}}, 0, true},
        // Bilinear filtering reads a texel beyond the edge.
        {{{17, 20}, {44, 44}}, 0, false},
        {{{20, 20}, {44, 44}}, 1, false},
        {{{26, 26}, {37, 37}}, 2, true},
        {{{26, 26}, {37, 37}}, 3, false},
        {{{10, 20}, {44, 44}}, 0, false},
    };
    for (const auto& [texels, level, solid] : cases)
        EXPECT_EQ(cells.Covers(texels, level), solid) << texels.Min.x << " at level " << level;

    EXPECT_FALSE(SolidCells{}.Covers({{20, 20}, {44, 44}}, 0));
    EXPECT_TRUE(SolidCells::Everywhere().Covers({{0, 0}, {64, 64}}, 3));
}

TEST(SolidCellsTest, ACoarserLevelStandsForTheSquaresOfTheFullPicture) {
    // Level 1 of the picture above: each texel is two by two of the full picture's.
    const Picture half = Framed(32, {{8, 8}, {24, 24}});
    const SolidCells cells = SolidCells::Of(half, 1, Vec2i{64});
    EXPECT_TRUE(cells.Covers({{22, 22}, {42, 42}}, 1));
    EXPECT_FALSE(cells.Covers({{17, 22}, {42, 42}}, 1));

    // An odd last column and row of the full picture have no texel of their own at level 1: the cells that
    // hold them are not known to be opaque, even in a picture that is opaque throughout.
    const Picture opaque = Framed(33, {{0, 0}, {33, 33}});
    const SolidCells odd = SolidCells::Of(opaque, 1, Vec2i{67});
    EXPECT_TRUE(odd.Covers({{2, 2}, {58, 58}}, 1));
    EXPECT_FALSE(odd.Covers({{2, 2}, {66, 66}}, 1));
}

/// What a plan of the frame makes of each batch: whether it blends, and how many quads it draws.
std::vector<std::pair<bool, int>> Planned(const DrawList& frame, const BatchPlan::SolidTest& isSolid) {
    BatchPlan plan;
    plan.Build(frame, isSolid);
    std::vector<std::pair<bool, int>> batches;
    for (const auto& batch : plan.Batches()) batches.emplace_back(batch.Blends, batch.QuadCount);
    return batches;
}

class SolidPlanTest : public testing::Test {
protected:
    static constexpr Rect kScreen{{0, 0}, {100, 200}};
    /// The page's texture coordinates that are solid.
    static constexpr Rect kSolidUv{{0.25f, 0.25f}, {0.75f, 0.75f}};

    SolidPlanTest() { mFrame.Reset(kScreen.Max); }

    /// A sliced panel: a rim of eight quads round a middle, which alone is drawn from the solid texels.
    void AddPanel(Rect area, DrawList::Brush brush = {.Clip = kScreen}) {
        std::vector<Quad> quads;
        const Vec2 inset{10};
        const std::array<float, 4> xs{area.Min.x, area.Min.x + inset.x, area.Max.x - inset.x, area.Max.x};
        const std::array<float, 4> ys{area.Min.y, area.Min.y + inset.y, area.Max.y - inset.y, area.Max.y};
        const std::array<float, 4> us{0, 0.25f, 0.75f, 1};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                quads.push_back(MakeQuad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                         {{us[column], us[row]}, {us[column + 1], us[row + 1]}}));
            }
        }
        mFrame.Add(mPage, quads, brush);
    }

    BatchPlan::SolidTest mSolid = [](const TextureRef&, const Rect& uv, int) {
        return kSolidUv.Contains(uv.Min) && kSolidUv.Contains(uv.Max);
    };
    TextureRef mPage =
        std::make_shared<Texture>(Texture{.Size = Vec2i{64}, .Load = [] { return Picture{}; }});
    DrawList mFrame;
};

TEST_F(SolidPlanTest, ALargeSolidMiddleIsDrawnWithoutBlendingAndWhatLiesOverItAfter) {
    AddPanel({{0, 0}, {100, 100}});
    AddPanel({{0, 100}, {100, 200}});
    const Quad label = MakeQuad({{40, 40}, {60, 60}}, {{0, 0}, {0.1f, 0.1f}});
    mFrame.Add(mPage, {&label, 1}, {.Clip = kScreen});
    // The rims of both panels, their middles together, and the label over the first.
    EXPECT_THAT(
        Planned(mFrame, mSolid),
        testing::ElementsAre(testing::Pair(true, 16), testing::Pair(false, 2), testing::Pair(true, 1)));
}

TEST_F(SolidPlanTest, WhatCannotBeDrawnWithoutBlendingStaysWithTheRest) {
    const struct {
        std::string_view Why;
        Rect Area;
        DrawList::Brush Brush;
    } cases[] = {
        {"too small for a draw call of its own", {{0, 0}, {30, 30}}, {.Clip = kScreen}},
        {"see-through", {{0, 0}, {100, 100}}, {.Tint = kWhite.WithAlpha(0.9f), .Clip = kScreen}},
        {"added light", {{0, 0}, {100, 100}}, {.Clip = kScreen, .Look = Material::Additive}},
    };
    for (const auto& [why, area, brush] : cases) {
        mFrame.Reset(kScreen.Max);
        AddPanel(area, brush);
        EXPECT_THAT(Planned(mFrame, mSolid), testing::ElementsAre(testing::Pair(true, 9))) << why;
    }
}

TEST_F(SolidPlanTest, ASolidQuadUnderAnotherOfItsItemKeepsItsPlaceBeneathIt) {
    const std::array quads{MakeQuad({{0, 0}, {100, 100}}, kSolidUv),
                           MakeQuad({{20, 20}, {80, 80}}, {{0, 0}, {0.1f, 0.1f}})};
    mFrame.Add(mPage, quads, {.Clip = kScreen});
    EXPECT_THAT(Planned(mFrame, mSolid), testing::ElementsAre(testing::Pair(true, 2)));
}

TEST(SolidWindowTest, AnOpaqueMiddleLooksAsItWouldBlended) {
    auto window = Window::Open({.Size = {64, 64}, .Hidden = true});
    ASSERT_TRUE(window) << window.Error();
    // Opaque beyond the middle quad by as much as filtering reads.
    const Picture picture = Framed(64, {{8, 8}, {56, 56}});
    const auto page = std::make_shared<Texture>(Texture{picture.Size, [picture] { return picture; }});
    const Rect screen{{0, 0}, {64, 64}};
    DrawList frame;
    frame.Reset(screen.Max);
    frame.Clear(Color::Hex(0x2040FF));
    // The middle third, big enough to be worth a draw call of its own, and the rest round it.
    std::vector<Quad> quads;
    const std::array<float, 4> cuts{0, 16, 48, 64};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{{cuts[column], cuts[row]}, {cuts[column + 1], cuts[row + 1]}};
            quads.push_back(MakeQuad(
                area, {{area.Min.x / 64, 1 - area.Min.y / 64}, {area.Max.x / 64, 1 - area.Max.y / 64}}));
        }
    }
    frame.Add(page, quads, {.Clip = screen});
    const Picture shot = (*window)->Capture(frame);
    EXPECT_EQ((*window)->DrawCalls(), 2);
    const auto at = [&](Vec2i point) {
        const auto* pixel = &shot.Pixels.at((point.y * shot.Size.x + point.x) * Picture::kChannels);
        return glm::ivec3{pixel[0], pixel[1], pixel[2]};
    };
    EXPECT_EQ(at({32, 32}), (glm::ivec3{200, 40, 40}));
    // Half of the picture's colour over the background's.
    EXPECT_THAT(at({4, 4}).r, testing::AllOf(testing::Ge(115), testing::Le(117)));
    EXPECT_THAT(at({4, 4}).b, testing::AllOf(testing::Ge(147), testing::Le(149)));
}

}  // namespace
}  // namespace quintrel
