#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "Engine/Graphics/PageLifts.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Support/Driver.h"

namespace quintrel {
namespace {

constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
constexpr Rect kWholePage{{0, 1}, {1, 0}};

TextureRef Page(Vec2i size, const std::function<Color32(Vec2i)>& paint) {
    Picture picture{size};
    for (int i = 0; i < size.x * size.y; ++i) {
        const Color32 color = paint({i % size.x, i / size.x});
        picture.Pixels.insert(picture.Pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return std::make_shared<Texture>(Texture{size, [picture] { return picture; }});
}

TextureRef Plain(Color32 color) {
    return Page(Vec2i{4}, [color](Vec2i) { return color; });
}

/// From the lower left.
glm::ivec4 PixelAt(const Picture& picture, Vec2i at) {
    const auto* pixel =
        &picture.Pixels.at(((picture.Size.y - 1 - at.y) * picture.Size.x + at.x) * Picture::kChannels);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

MATCHER_P(Shows, color, "") {
    *result_listener << fmt::format("which is {} {} {} {}", arg.r, arg.g, arg.b, arg.a);
    return glm::length(glm::vec4(arg - glm::ivec4{color.r, color.g, color.b, 255})) < 3;
}

class WindowTest : public testing::Test {
protected:
    static constexpr Rect kScreen{{0, 0}, {100, 200}};

    void SetUp() override {
        auto window = Window::Open({.Size = {64, 64}, .Hidden = true});
        ASSERT_TRUE(window) << window.Error();
        mWindow = std::move(*window);
        mFrame.Reset(kScreen.Max);
    }

    void Add(const TextureRef& page, Rect area, DrawList::Brush brush = {.Clip = kScreen}) {
        const Quad quad = MakeQuad(area, kWholePage);
        mFrame.Add(page, {&quad, 1}, brush);
    }

    glm::ivec4 At(Vec2i point) { return PixelAt(mWindow->Capture(mFrame), point); }

    /// Red and blue stripes of 64 x 64, which decode while `decodes` says so.
    static TextureRef Stripes(const std::function<bool()>& decodes) {
        const TextureRef pixels = Page(Vec2i{64}, [](Vec2i at) { return at.x % 4 ? kBlue : kRed; });
        return std::make_shared<Texture>(Texture{pixels->Size, [pixels, decodes]() -> Result<Picture> {
                                                     if (!decodes()) return Failure{"gone"};
                                                     return pixels->Load();
                                                 }});
    }

    /// Draws the page at full size, and answers what shows at a red stripe.
    glm::ivec4 FullSize(const TextureRef& page) {
        mFrame.Clear(kBlack);
        Add(page, {{0, 0}, Vec2(page->Size)});
        return At({8, 8});
    }

    /// Lets the pages go idle, then draws a new one that takes the textures past their budget.
    void DrawANewPageAfterAWhile() {
        // Less than any page, so that a new one always wants room.
        App().State<RenderSettings>().TextureBudgetBytes = 1;
        for (int frame = 0; frame < TextureCache::kIdleFrames; ++frame) {
            mFrame.Clear(kBlack);
            mWindow->Present(mFrame);
            mWindow->Invalidate();
        }
        // In a frame that reads back what it drew.
        mFrame.Clear(kBlack);
        Add(Plain(kGreen), {{70, 0}, {100, 30}});
        EXPECT_THAT(At({80, 10}), Shows(kGreen));
    }

    /// For the background to decode in.
    static constexpr auto kPause = std::chrono::milliseconds(5);

    std::unique_ptr<Window> mWindow;
    DrawList mFrame;
};

TEST_F(WindowTest, BlendsEachMaterial) {
    const struct {
        TextureRef Source;
        Color Tint;
        Material Look;
        Color32 Expected;
    } cases[] = {
        {Plain({255, 0, 0, 128}), kWhite, Material::Normal, {128, 0, 127}},
        {Plain(kRed), kWhite.WithAlpha(0.5f), Material::Additive, {128, 0, 255}},
        {Plain(kGreen), kWhite, Material::Grey, {150, 150, 150}},
        {nullptr, Color::Hex(0x00FF00, 0.5f), Material::Normal, {0, 128, 127}},
    };
    for (const auto& [source, tint, look, expected] : cases) {
        mFrame.Clear(kBlue.ToColor());
        Add(source, kScreen, {.Tint = tint, .Clip = kScreen, .Look = look});
        EXPECT_THAT(At({50, 50}), Shows(expected));
    }
}

TEST_F(WindowTest, PicturesStandUprightAndAreCutToTheirClip) {
    const TextureRef page = Page(Vec2i{8}, [](Vec2i at) { return at.y < 4 ? kRed : kGreen; });
    mFrame.Clear(kBlue.ToColor());
    Add(page, kScreen, {.Clip = {{0, 20}, {50, 200}}});
    Add(page, {{80, 0}, {100, 20}});
    EXPECT_THAT(At({49, 199}), Shows(kRed));
    EXPECT_THAT(At({49, 20}), Shows(kGreen));
    EXPECT_THAT(At({49, 19}), Shows(kBlue));
    EXPECT_THAT(At({50, 20}), Shows(kBlue));
    EXPECT_THAT(At({90, 1}), Shows(kGreen));
}

TEST_F(WindowTest, MergesWhatDoesNotOverlapAndKeepsTheOrderOfWhatDoes) {
    const TextureRef glass = Plain(kRed), ball = Plain(kGreen);
    for (int tube = 0; tube < 16; ++tube) {
        const Vec2 centre(tube % 4 * 25 + 10, tube / 4 * 50 + 10);
        Add(glass, Rect::Around(centre, Vec2{20}));
        Add(ball, Rect::Around(centre, Vec2{12}));
        Add(glass, Rect::Around(centre, Vec2{4}));
    }
    EXPECT_THAT(At({85, 160}), Shows(kRed));
    EXPECT_THAT(At({85, 164}), Shows(kGreen));
    EXPECT_EQ(mWindow->DrawCalls(), 3);
}

TEST_F(WindowTest, DrawsNothingBeneathAnOpaqueBackdrop) {
    Add(Plain(kRed), {{10, 10}, {20, 20}});
    Add(Plain(kGreen), kScreen.Grown(Vec2{5}));
    EXPECT_THAT(At({15, 15}), Shows(kGreen));
    EXPECT_EQ(mWindow->DrawCalls(), 1);

    // Two strips that reach every edge do not cover the middle.
    const Quad strips[] = {MakeQuad({{0, 0}, {100, 50}}, kWholePage),
                           MakeQuad({{0, 150}, {100, 200}}, kWholePage)};
    mFrame.Add(Plain(kBlue), strips, {.Clip = kScreen});
    EXPECT_THAT(At({50, 100}), Shows(kGreen));
}

TEST_F(WindowTest, APictureOneStepShortOfOpaqueIsBlendedOverWhatLiesBeneath) {
    Add(Plain(kRed), {{10, 10}, {20, 20}});
    // Large enough to hold whole cells of the page, which are no more opaque than the page is.
    Add(Page(Vec2i{16}, [](Vec2i) { return Color32{0, 255, 0, 254}; }), kScreen.Grown(Vec2{5}));
    const glm::ivec4 shown = At({15, 15});
    // A 255th of the red beneath shows through: it was drawn, and the picture blended over it.
    EXPECT_EQ(shown.r, 1);
    EXPECT_EQ(shown.g, 254);
    EXPECT_EQ(mWindow->DrawCalls(), 2);
}

TEST_F(WindowTest, SkipsAFrameThatIsAlreadyOnShow) {
    mWindow->Present(mFrame);
    mWindow->Present(mFrame);
    EXPECT_EQ(mWindow->FramesDrawn(), 1);
    mWindow->Invalidate();
    mWindow->Present(mFrame);
    Add(nullptr, {{0, 0}, {1, 1}});
    mWindow->Present(mFrame);
    EXPECT_EQ(mWindow->FramesDrawn(), 3);
}

TEST_F(WindowTest, ATextureIsLoadedOnceAndFreedWhenItDiesEvenIfItIsDamaged) {
    const LogCapture log;
    Add(std::make_shared<Texture>(Texture{Vec2i{4}, [] { return Result<Picture>(Failure{"torn"}); }}),
        kScreen);
    mWindow->Present(mFrame);
    EXPECT_THAT(At({50, 50}), Shows(Color32::From(kBlack)));
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("torn")));
    EXPECT_EQ(mWindow->LoadedTextures(), 1);

    mFrame.Clear(kBlack);
    mWindow->Present(mFrame);
    EXPECT_EQ(mWindow->LoadedTextures(), 0);
}

TEST_F(WindowTest, OnePageIsDrawnSharpAtFullSizeAndSmoothWhenSmall) {
    const TextureRef stripes = Page(Vec2i{64}, [](Vec2i at) { return at.x % 4 ? kBlue : kRed; });
    Add(stripes, {{0, 100}, {16, 116}});
    Add(stripes, {{0, 0}, {64, 64}});
    EXPECT_THAT(At({8, 108}), Shows(Color32{64, 0, 191}));
    EXPECT_THAT(At({8, 8}), Shows(kRed));
}

TEST_F(WindowTest, TheMipLimitDropsDetail) {
    const Driver driver;
    App().State<RenderSettings>().TextureMipLimit = 1;
    Add(Page(Vec2i{16}, [](Vec2i at) { return at.x % 2 ? kRed : kBlue; }), {{0, 0}, {16, 16}});
    EXPECT_THAT(At({8, 8}), Shows(Color32{128, 0, 128}));
}

TEST_F(WindowTest, AnIdlePageMakesRoomForANewOneAndIsSharpAgainOnceDrawnSharp) {
    const Driver driver;
    const TextureRef stripes = Stripes([] { return true; });
    ASSERT_THAT(FullSize(stripes), Shows(kRed));
    DrawANewPageAfterAWhile();
    EXPECT_THAT(FullSize(stripes), testing::Not(Shows(kRed)));
    for (int frame = 0; frame < 100 && !testing::Value(FullSize(stripes), Shows(kRed)); ++frame)
        std::this_thread::sleep_for(kPause);
    EXPECT_THAT(FullSize(stripes), Shows(kRed));
}

TEST_F(WindowTest, APageThatCannotBeDecodedAgainKeepsWhatItHolds) {
    const Driver driver;
    const LogCapture log;
    bool first = true;
    const TextureRef stripes = Stripes([&first] { return std::exchange(first, false); });
    FullSize(stripes);
    DrawANewPageAfterAWhile();
    const glm::ivec4 coarser = FullSize(stripes);
    for (int frame = 0; frame < 20; ++frame) {
        std::this_thread::sleep_for(kPause);
        FullSize(stripes);
    }
    EXPECT_EQ(FullSize(stripes), coarser);
    EXPECT_THAT(log.Problems(), testing::ElementsAre(testing::HasSubstr("cannot be loaded again")));
}

/// A page drawn for a texel to an interface unit, as an atlas declares them, which count how
/// often it is read whole and row by row.
struct ScaledStripes {
    int Whole = 0, ByRows = 0;
    TextureRef Page;

    explicit ScaledStripes(const TextureRef& source) {
        const Bytes png = source->Load()->EncodePng();
        Page = std::make_shared<Texture>(
            Texture{.Size = source->Size,
                    .Load = [this, png] { return ++Whole, Picture::DecodePng(png); },
                    .ReadPng = [this, png]() -> Result<Bytes> { return ++ByRows, png; },
                    .TexelsPerUnit = 1});
    }
};

TEST_F(WindowTest, APageHoldsNoLevelFinerThanTheWindowShowsUntilTheWindowGrows) {
    const Driver driver;
    ScaledStripes scaled(Stripes([] { return true; }));
    const auto drawnWhole = [&](Vec2i window) {
        mFrame.Reset(window);
        return FullSize(scaled.Page);
    };
    // Half the interface's pixels: the page is read straight to its second level, as halving it would.
    EXPECT_THAT(drawnWhole({540, 960}), testing::Not(Shows(kRed)));
    EXPECT_EQ(scaled.Whole, 0);
    EXPECT_EQ(scaled.ByRows, 1);
    const auto halfSize = [&](const TextureRef& page) {
        mFrame.Clear(kBlack);
        Add(page, {{0, 0}, Vec2(page->Size) / 2.0f});
        return mWindow->Capture(mFrame).Pixels;
    };
    EXPECT_EQ(halfSize(scaled.Page), halfSize(Stripes([] { return true; })));

    for (int frame = 0; frame < 100 && !testing::Value(drawnWhole({1080, 1920}), Shows(kRed)); ++frame)
        std::this_thread::sleep_for(kPause);
    EXPECT_THAT(drawnWhole({1080, 1920}), Shows(kRed)) << "a larger window has the finest level loaded again";
    EXPECT_THAT(drawnWhole({540, 960}), testing::Not(Shows(kRed))) << "and a smaller one lets it go at once";
}

// Red stripes one texel wide on a page of 256 x 256 held for a texel to a unit, whose pictures of 16 x 16
// are drawn four times as large on a window of 540 x 960, which holds the page at half its size.
TEST_F(WindowTest, APictureDrawnMuchLargerThanItsPageIsHeldIsCutFromTheFullPictureUnlessManyAre) {
    const Driver driver;
    ScaledStripes scaled(Page(Vec2i{256}, [](Vec2i at) { return at.x % 4 ? kBlue : kRed; }));
    const auto drawn = [&](Vec2i window, int pictures) {
        mFrame.Reset(window);
        mFrame.Clear(kBlack);
        constexpr float kSide = 16, kPage = 256, kDrawn = 64;
        for (int picture = 0; picture < pictures; ++picture) {
            const float left = static_cast<float>(picture) * 2 * kSide;
            const Quad quad = MakeQuad({{left * 4, 0}, {left * 4 + kDrawn, kDrawn}},
                                       {{left / kPage, kSide / kPage}, {(left + kSide) / kPage, 0}});
            mFrame.Add(scaled.Page, {&quad, 1}, {.Clip = {Vec2{0}, Vec2(window)}});
        }
        // Within a texel's width of the first red stripe's middle.
        return PixelAt(mWindow->Capture(mFrame), {1, 0}).r;
    };
    constexpr int kSharp = 200;
    const auto sharpensWithin = [&](Vec2i window, int pictures, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            if (drawn(window, pictures) >= kSharp) return true;
            std::this_thread::sleep_for(kPause);
        }
        return false;
    };
    EXPECT_LT(drawn({540, 960}, 1), kSharp) << "drawn from the level held at first";
    EXPECT_TRUE(sharpensWithin({540, 960}, 1, 100));
    EXPECT_EQ(mWindow->LiftedPieces(), 1);
    EXPECT_EQ(scaled.Whole, 0) << "the piece is read from the picture a row at a time";

    // Drawn in more places than a few at once, the page is a list of its pictures, and is left as it is held.
    for (int frame = 0; frame < 3 * PageLifts::kSteadyFrames; ++frame) {
        drawn({540, 960}, PageLifts::kMostPiecesOfAPage + 1);
        std::this_thread::sleep_for(kPause);
    }
    EXPECT_LT(drawn({540, 960}, PageLifts::kMostPiecesOfAPage + 1), kSharp);
    EXPECT_EQ(mWindow->LiftedPieces(), 0) << "and its pieces are let go";
    // A window that holds the page whole draws it from that.
    EXPECT_TRUE(sharpensWithin({1080, 1920}, 1, 100));
    EXPECT_EQ(mWindow->LiftedPieces(), 0);
}

TEST_F(WindowTest, APictureWhosePieceCannotBeCutIsDrawnFromItsPage) {
    const Driver driver;
    const LogCapture log;
    const Bytes png = Page(Vec2i{256}, [](Vec2i at) { return at.x % 4 ? kBlue : kRed; })->Load()->EncodePng();
    int reads = 0;
    // Read once for the page itself, and never again.
    const auto page = std::make_shared<Texture>(Texture{.Size = Vec2i{256},
                                                        .Load = [png] { return Picture::DecodePng(png); },
                                                        .ReadPng = [&reads, png]() -> Result<Bytes> {
                                                            if (reads++ > 0) return Failure{"gone"};
                                                            return png;
                                                        },
                                                        .TexelsPerUnit = 1});
    mFrame.Reset({540, 960});
    const Quad quad = MakeQuad({{0, 0}, {64, 64}}, {{0, 16.0f / 256}, {16.0f / 256, 0}});
    mFrame.Clear(kBlack);
    mFrame.Add(page, {&quad, 1}, {.Clip = {Vec2{0}, Vec2{540, 960}}});
    const glm::ivec4 held = PixelAt(mWindow->Capture(mFrame), {1, 0});
    for (int frame = 0; frame < 3 * PageLifts::kSteadyFrames; ++frame) {
        mWindow->Capture(mFrame);
        std::this_thread::sleep_for(kPause);
    }
    EXPECT_GT(reads, 1) << "a piece was asked for";
    EXPECT_EQ(PixelAt(mWindow->Capture(mFrame), {1, 0}), held) << "as the level held shows it";
    EXPECT_GT(held.b, 0);
    EXPECT_THAT(log.Problems(), testing::Contains(testing::HasSubstr("gone")));
}

TEST_F(WindowTest, APageLongUndrawnIsLetGoAndLoadedAgainWhenItIsDrawn) {
    const Driver driver;
    ScaledStripes scaled(Stripes([] { return true; }));
    mFrame.Reset({1080, 1920});
    ASSERT_THAT(FullSize(scaled.Page), Shows(kRed));
    const auto glyphs = std::make_shared<Texture>(
        Texture{.Size = Vec2i{4},
                .LoadPatch =
                    [](int) {
                        return Texture::Patch{Vec2i{0}, Picture{Vec2i{1}, Bytes(4, 255)}};
                    },
                .PatchCount = 1});
    Add(glyphs, {{0, 0}, {1, 1}});
    mWindow->Present(mFrame);
    for (int frame = 0; frame <= TextureCache::kForgetFrames; ++frame) {
        mFrame.Clear(kBlack);
        mWindow->Present(mFrame);
        mWindow->Invalidate();
        if (frame == TextureCache::kForgetFrames / 2) {
            EXPECT_EQ(mWindow->LoadedTextures(), 2);
        }
    }
    // A page that is filled over time cannot be loaded again, and is kept while it lives.
    EXPECT_EQ(mWindow->LoadedTextures(), 1);
    EXPECT_THAT(FullSize(scaled.Page), Shows(kRed));
    EXPECT_EQ(scaled.ByRows, 2);
}

TEST_F(WindowTest, ASoftPageIsHeldAsFinelyAsTheWindowShowsItAndReadFromItsFileOnASmallerWindow) {
    const Driver driver;
    const struct {
        Vec2i Window;
        float TexelsPerUnit;
        /// At the first stripe of red, one texel wide: a level of half the size would show it half blue.
        int LeastRed;
    } cases[] = {
        // Magnified twice over on the window that its art is drawn for, which holds it whole.
        {{1080, 1920}, 0.5f, 250},
        // With half the pixels, that is a texel to a pixel: the full picture.
        {{540, 960}, 0.5f, 250},
        // Between its full size and its second level, where it is shrunk a row at a time to 52 texels, 1.3 to
        // a pixel, the first of which covers the red one and a quarter of the blue beside it.
        {{540, 960}, 0.8f, 180},
    };
    for (const auto& [window, texelsPerUnit, leastRed] : cases) {
        SCOPED_TRACE(fmt::format("{} x {} at {}", window.x, window.y, texelsPerUnit));
        ScaledStripes scaled(Stripes([] { return true; }));
        std::const_pointer_cast<Texture>(scaled.Page)->TexelsPerUnit = texelsPerUnit;
        mFrame.Reset(window);
        const float pixelsPerUnit = static_cast<float>(window.x) / RootCanvas::kReferenceSize.x;
        const float pixelsPerTexel = pixelsPerUnit / texelsPerUnit;
        const auto drawn = [&](const TextureRef& page) {
            mFrame.Clear(kBlack);
            Add(page, {{0, 0}, Vec2(page->Size) * pixelsPerTexel});
            return mWindow->Capture(mFrame);
        };
        const Picture shot = drawn(scaled.Page);
        EXPECT_GE(PixelAt(shot, {0, 10}).r, leastRed) << "as sharp as the window shows it";
        // Whatever level it is held at, it is read from its file a row at a time, never whole.
        EXPECT_EQ(scaled.Whole, 0);
        EXPECT_EQ(scaled.ByRows, 1);
        // A page that can only be loaded whole is shrunk the same way.
        const TextureRef whole = std::make_shared<Texture>(
            Texture{.Size = scaled.Page->Size, .Load = scaled.Page->Load, .TexelsPerUnit = texelsPerUnit});
        EXPECT_EQ(drawn(whole).Pixels, shot.Pixels);
    }
}

/// A page of 64 x 64 that lets nothing through but a half-clear square from (32, 32) to (40, 40), drawn for
/// 0.8 texels to a unit: a window of 540 x 960 holds it shrunk to 52 x 52, 1.3 texels to a pixel.
TextureRef SoftPageWithAHole() {
    Picture picture{Vec2i{64}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool hole = x >= 32 && x < 40 && y >= 32 && y < 40;
            picture.Pixels.insert(picture.Pixels.end(),
                                  {200, 40, 40, static_cast<std::uint8_t>(hole ? 128 : 255)});
        }
    }
    const Bytes png = picture.EncodePng();
    return std::make_shared<Texture>(Texture{.Size = picture.Size,
                                             .Load = [png] { return Picture::DecodePng(png); },
                                             .ReadPng = [png]() -> Result<Bytes> { return png; },
                                             .TexelsPerUnit = 0.8f});
}

TEST_F(WindowTest, AShrunkPageIsOpaqueOnlyWhereWhatTheFilterReadsIs) {
    const RenderSettings settings;
    TextureCache cache;
    cache.SetTarget({540, 960}, settings);
    const TextureRef page = SoftPageWithAHole();
    const TextureCache::Entry& entry = cache.Upload(page, settings);
    ASSERT_EQ(entry.Base, Vec2i{52});
    const auto solid = [&](Vec2 from, Vec2 to) {
        return TextureCache::IsSolid(entry, {from / 64.0f, to / 64.0f}, entry.FinestMip);
    };
    EXPECT_TRUE(solid({0, 0}, {8, 8}));
    EXPECT_TRUE(solid({56, 56}, {64, 64}));
    // Filtering at its second level reads four texels past a rectangle; the filter that shrank it, further.
    EXPECT_FALSE(solid({16, 16}, {24, 24}));
    EXPECT_FALSE(solid({48, 32}, {56, 40}));
}

TEST_F(WindowTest, ThePagesKeepTheirLevelsInOrderAsTheWindowChangesAndRoomIsMade) {
    RenderSettings settings;
    TextureCache cache;
    cache.SetTarget({540, 960}, settings);
    const TextureRef page = SoftPageWithAHole();
    const TextureCache::Entry& entry = cache.Upload(page, settings);
    const auto decodeAll = [&] {
        for (int frame = 0; frame < 200 && entry.Restoring; ++frame) {
            std::this_thread::sleep_for(kPause);
            cache.UploadOnePrefetched(settings);
        }
    };
    EXPECT_TRUE(cache.IsConsistent());
    EXPECT_EQ(std::tuple(entry.FinestMip, entry.Base, entry.IsBlurred()), std::tuple(1, Vec2i{52}, false));

    // A larger window wants the full picture, which is decoded once it is drawn so.
    cache.SetTarget({1080, 1920}, settings);
    EXPECT_TRUE(cache.IsConsistent());
    EXPECT_TRUE(entry.IsBlurredAt(0));
    cache.Bind(*page, 0);
    EXPECT_TRUE(entry.Restoring);
    decodeAll();
    EXPECT_EQ(std::tuple(entry.FinestMip, entry.Base, entry.Restoring), std::tuple(0, Vec2i{64}, false));
    EXPECT_TRUE(cache.IsConsistent());

    // A smaller one gives up the full size at once, and has the size between the levels decoded again.
    cache.SetTarget({540, 960}, settings);
    EXPECT_EQ(std::tuple(entry.FinestMip, entry.Base), std::tuple(1, Vec2i{32}));
    EXPECT_TRUE(cache.IsConsistent());
    cache.Bind(*page, 1);
    decodeAll();
    EXPECT_EQ(std::tuple(entry.Base, entry.IsBlurred()), std::tuple(Vec2i{52}, false));

    // An idle page gives up its finest level for a new one, and is blurred until it is drawn again.
    settings.TextureBudgetBytes = 1;
    for (int frame = 0; frame < TextureCache::kIdleFrames; ++frame) cache.NextFrame();
    cache.Upload(Plain(kGreen), settings);
    EXPECT_EQ(std::tuple(entry.FinestMip, entry.Base, entry.IsBlurred()), std::tuple(2, Vec2i{26}, true));
    EXPECT_FALSE(entry.IsBlurredAt(2)) << "what is drawn from its own level is as sharp as it is wanted";
    EXPECT_TRUE(cache.IsConsistent());
}

TEST_F(WindowTest, TheBudgetIsInProportionToTheWindowsPixels) {
    const Driver driver;
    // A whole page of stripes with its coarser levels, twice over, and a little more.
    constexpr std::size_t kStripesBytes = (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8) * Picture::kChannels;
    App().State<RenderSettings>().TextureBudgetBytes = 2 * kStripesBytes + 1000;
    for (const auto& [window, idleLetsGo] : {std::pair{Vec2i{1080, 1920}, false}, {Vec2i{540, 960}, true}}) {
        SCOPED_TRACE(fmt::format("{} x {}", window.x, window.y));
        mFrame.Reset(window);
        const TextureRef stripes = Stripes([] { return true; });
        ASSERT_THAT(FullSize(stripes), Shows(kRed));
        // Each frame is drawn at the size of the frame, not of the test's small window.
        for (int frame = 0; frame < TextureCache::kIdleFrames; ++frame) {
            mFrame.Clear(kBlack);
            mWindow->Capture(mFrame);
        }
        mFrame.Clear(kBlack);
        Add(Plain(kGreen), {{70, 0}, {100, 30}});
        mWindow->Capture(mFrame);
        // A quarter of the budget has no room for both, and the idle page gives up its finest level.
        EXPECT_EQ(!testing::Value(FullSize(stripes), Shows(kRed)), idleLetsGo);
    }
}

TEST_F(WindowTest, PagesAskedForAtOnceMakeRoomForEachOther) {
    const Driver driver;
    constexpr std::size_t kStripesBytes = (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8) * Picture::kChannels;
    // Room for two pages of stripes, not three.
    App().State<RenderSettings>().TextureBudgetBytes = 2 * kStripesBytes + 1000;
    mFrame.Reset({1080, 1920});
    const TextureRef idle = Stripes([] { return true; });
    ASSERT_THAT(FullSize(idle), Shows(kRed));
    for (int frame = 0; frame < TextureCache::kIdleFrames; ++frame) {
        mFrame.Clear(kBlack);
        mWindow->Capture(mFrame);
    }
    // As a screen that opens asks for its pages: each fits beside the idle one, but not both.
    const TextureRef first = Stripes([] { return true; }), second = Stripes([] { return true; });
    mWindow->Prepare(first);
    mWindow->Prepare(second);
    EXPECT_THAT(FullSize(idle), testing::Not(Shows(kRed)));
}

TEST_F(WindowTest, ACoveragePageDrawsAsItsWhitePixelsWould) {
    // Three pixels a row, which GL would pad to four for pixels of one byte.
    Picture white{{3, 2}};
    for (const std::uint8_t alpha : {0, 128, 255, 64, 192, 32})
        white.Pixels.insert(white.Pixels.end(), {255, 255, 255, alpha});
    const auto draw = [&](bool coverageOnly) {
        mFrame.Clear(kBlue.ToColor());
        const auto patch = [white](int /*index*/) { return Texture::Patch{Vec2i{0}, white}; };
        Add(std::make_shared<Texture>(Texture{
                .Size = white.Size, .LoadPatch = patch, .PatchCount = 1, .CoverageOnly = coverageOnly}),
            kScreen);
        return mWindow->Capture(mFrame);
    };
    const Picture coverage = draw(true);
    EXPECT_THAT(PixelAt(coverage, {83, 150}), Shows(Color32{255, 255, 255}));
    EXPECT_EQ(coverage.Pixels, draw(false).Pixels);
}

TEST_F(WindowTest, ASqueezedSliceShowsNoSeam) {
    Driver driver;
    const TextureRef page = Page(Vec2i{128}, [](Vec2i at) { return at.y % 8 < 4 ? kRed : kBlue; });
    const SpriteFrame bar{.Page = page, .Uv = kWholePage, .Size = Vec2{128}, .Border = {32, 0, 32, 0}};
    Driver::Canvas().AddChild("Bar", Vec2{0}, {70, 128}).Add<Image>(std::make_shared<SpriteFrame>(bar));
    driver.Frames();
    const Picture shot = mWindow->Capture(App().GetDrawList());
    for (int x = -15; x < 15; ++x) EXPECT_THAT(PixelAt(shot, shot.Size / 2 + Vec2i{x, 0}), Shows(kBlue)) << x;
}

TEST_F(WindowTest, APictureWithLightDrawsInOnePassAsItWouldWithALightCopyOverIt) {
    Driver driver;
    const TextureRef page = Page(Vec2i{8}, [](Vec2i at) {
        return Color32{230, 140, 60, static_cast<std::uint8_t>(at.x * 32 + 31)};
    });
    const Sprite sprite =
        std::make_shared<SpriteFrame>(SpriteFrame{.Page = page, .Uv = kWholePage, .Size = Vec2{8}});
    constexpr Color kGrey{0.57f, 0.57f, 0.57f, 1}, kLight{0.33f, 0.33f, 0.38f, 1};
    Driver::Canvas().Add<ColorFill>(Color::Hex(0x3050A0));
    const auto picture = [&](std::string name, float x) -> Image& {
        auto& image = Driver::Canvas().AddChild(std::move(name), {x, 0}, Vec2{400}).Add<Image>(sprite);
        image.Tint = kGrey;
        return image;
    };
    Image& copy = picture("Copy", -250).GetNode().AddChild("Light").Stretch().Add<Image>(sprite);
    copy.Tint = kLight;
    copy.Look = Material::Additive;
    picture("Lit", 250).Light = kLight.WithAlpha(0);
    driver.Frames();

    EXPECT_EQ(App().GetDrawList().Items().size(), 4);
    const Picture shot = mWindow->Capture(App().GetDrawList());
    const Vec2i centre = shot.Size / 2, apart{Vec2(App().ScreenSize()).x * 250 / 1080, 0};
    for (int x = -40; x <= 40; x += 10) {
        const glm::ivec4 twice = PixelAt(shot, centre - apart + Vec2i{x, 0});
        EXPECT_LE(glm::length(glm::vec4(PixelAt(shot, centre + apart + Vec2i{x, 0}) - twice)), 1.5f) << x;
    }
}

TEST_F(WindowTest, AFrameThatLeavesOutItsClearMiddleLooksTheSame) {
    Driver driver;
    const TextureRef ring = Page(Vec2i{32}, [](Vec2i at) {
        return glm::any(glm::lessThan(glm::min(at, 31 - at), Vec2i{6})) ? kRed : Color32{0, 0, 0, 0};
    });
    const SpriteFrame rim{.Page = ring, .Uv = kWholePage, .Size = Vec2{32}, .Border = {8, 8, 8, 8}};
    Driver::Canvas().Add<ColorFill>(Color::Hex(0x3050A0));
    auto& frame =
        Driver::Canvas().AddChild("Rim", Vec2{0}, {640, 960}).Add<Image>(std::make_shared<SpriteFrame>(rim));
    const auto draw = [&](bool centre) {
        frame.FillCentre = centre;
        driver.Frames();
        return mWindow->Capture(App().GetDrawList()).Pixels;
    };
    const Bytes whole = draw(true);
    EXPECT_EQ(App().GetDrawList().Quads().size(), 10);
    EXPECT_EQ(draw(false), whole);
    EXPECT_EQ(App().GetDrawList().Quads().size(), 9);
}

TEST_F(WindowTest, TheScreenBeneathAStillShadeIsDrawnOnceAndLooksAsItDidLive) {
    const TextureRef halves = Page(Vec2i{8}, [](Vec2i at) { return at.y < 4 ? kRed : kGreen; });
    const TextureRef stripes = Page(Vec2i{8}, [](Vec2i at) {
        return at.x % 2 ? kBlue : Color32{255, 255, 255, 128};
    });
    const TextureRef glass = Plain({0, 0, 255, 128});
    const Rect box{{10, 10}, {60, 60}}, dialog{{20, 80}, {80, 180}};
    const Rect movedBox{{30, 20}, {80, 70}}, movedDialog{{10, 60}, {70, 160}};
    const auto draw = [&](const Rect& beneath, const Rect& over, bool shade) {
        mFrame.Clear(kBlack);
        Add(halves, {{0, 0}, {100, 120}});
        Add(glass, beneath);
        Add(nullptr, kScreen, {.Tint = Color::Hex(0x07051A, 0.8f), .Clip = kScreen, .Shade = shade});
        Add(stripes, over);
        return mWindow->Capture(mFrame).Pixels;
    };
    const Bytes live = draw(box, dialog, false), liveMoved = draw(box, movedDialog, false),
                liveBothMoved = draw(movedBox, movedDialog, false);

    // The first frame is drawn whole, the second keeps what lies beneath the shade, and the rest copy it.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(draw(box, dialog, true), live) << frame;
    EXPECT_EQ(mWindow->StillScreensKept(), 1);
    EXPECT_EQ(mWindow->DrawCalls(), 2);
    EXPECT_EQ(draw(box, movedDialog, true), liveMoved);
    EXPECT_EQ(mWindow->StillScreensKept(), 1);

    // What moves beneath is drawn again, and kept once it stands still.
    EXPECT_EQ(draw(movedBox, movedDialog, true), liveBothMoved);
    EXPECT_GT(mWindow->DrawCalls(), 2);
    EXPECT_EQ(draw(movedBox, movedDialog, true), liveBothMoved);
    EXPECT_EQ(mWindow->StillScreensKept(), 2);
    EXPECT_EQ(draw(movedBox, movedDialog, true), liveBothMoved);
    EXPECT_EQ(mWindow->StillScreensKept(), 2);
}

// The window shows the frame at 64 x 64 pixels, and a capture draws it at its own 100 x 200: the same frame
// in units, at another size in pixels, as a window that the player resizes.
TEST_F(WindowTest, AStillScreenIsDrawnAgainAtANewSizeAndLetGoWithItsShade) {
    const TextureRef halves = Page(Vec2i{8}, [](Vec2i at) { return at.y < 4 ? kRed : kGreen; });
    const TextureRef dialog = Plain(kBlue);
    const auto draw = [&](bool shade) {
        mFrame.Clear(kBlack);
        Add(halves, {{0, 0}, {100, 200}});
        Add(nullptr, kScreen, {.Tint = kBlack.WithAlpha(0.5f), .Clip = kScreen, .Shade = shade});
        Add(dialog, {{20, 80}, {80, 120}});
    };
    draw(false);
    const Bytes live = mWindow->Capture(mFrame).Pixels;
    draw(true);
    for (int frame = 0; frame < 3; ++frame) {
        mWindow->Invalidate();
        mWindow->Present(mFrame);
    }
    ASSERT_EQ(mWindow->StillScreensKept(), 1);
    EXPECT_TRUE(mWindow->HoldsStillScreen());

    // Kept at the window's size, it would be stretched over the larger frame.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(mWindow->Capture(mFrame).Pixels, live) << frame;
    EXPECT_EQ(mWindow->StillScreensKept(), 2);

    draw(false);
    mWindow->Capture(mFrame);
    EXPECT_FALSE(mWindow->HoldsStillScreen());
}

TEST_F(WindowTest, AStillScreenIsNotKeptWhileAPageBeneathIsBlurredForAWhile) {
    const Driver driver;
    // Decoded again more slowly than frames are drawn.
    bool first = true;
    const TextureRef stripes = Stripes([&first] {
        if (!std::exchange(first, false)) std::this_thread::sleep_for(10 * kPause);
        return true;
    });
    const TextureRef dialog = Plain(kGreen);
    ASSERT_THAT(FullSize(stripes), Shows(kRed));
    DrawANewPageAfterAWhile();
    const auto draw = [&] {
        mFrame.Clear(kBlack);
        Add(stripes, {{0, 0}, Vec2(stripes->Size)});
        Add(nullptr, {{0, 150}, {100, 200}},
            {.Tint = kBlack.WithAlpha(0.5f), .Clip = kScreen, .Shade = true});
        Add(dialog, {{70, 170}, {90, 190}});
        return At({8, 8});
    };
    for (int frame = 0; frame < 100 && !testing::Value(draw(), Shows(kRed)); ++frame)
        std::this_thread::sleep_for(kPause);
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(draw(), Shows(kRed)) << frame;
    EXPECT_EQ(mWindow->StillScreensKept(), 1);
}

/// Opens a visible window on a machine with no display, and runs it until the signal has ended it.
[[noreturn]] void RunUntilSignal(const char* videoDriver, int signal) {
    struct Signaller : Component {
        int Signal = 0;

        void OnStart() override { std::raise(Signal); }
        void OnApplicationFocus(bool hasFocus) override { fmt::print(stderr, "focus {}, ", hasFocus); }
        void OnApplicationQuit() override { fmt::print(stderr, "quit"); }
    };
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    const auto window = Window::Open({});
    if (window) {
        const Driver driver;
        Driver::Canvas().Add<Signaller>().Signal = signal;
        (*window)->Run(App());
    } else {
        fmt::print(stderr, "{}", window.Error());
    }
    std::_Exit(window ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(WindowDeathTest, SaysWhatIsMissingOrRunsUntilItIsToldToQuit) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    using testing::ExitedWithCode;
    EXPECT_EXIT(RunUntilSignal("", SIGTERM), ExitedWithCode(EXIT_FAILURE), "^No display: [^\n]+$");
    EXPECT_EXIT(RunUntilSignal("dummy", SIGTERM), ExitedWithCode(EXIT_FAILURE),
                "^OpenGL ES 3 could not be started: [^\n]+$");
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        EXPECT_EXIT(RunUntilSignal("offscreen", signal), ExitedWithCode(EXIT_SUCCESS), "focus false, quit$");
    }
}

}  // namespace
}  // namespace quintrel
