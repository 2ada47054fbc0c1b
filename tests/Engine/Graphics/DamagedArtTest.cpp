/*
 * Feeds the PNG and atlas readers cut, oversized and out-of-range input and expects an error from
 * them, beside sound input that must pass. The picture tests encode a PNG, cut it short or give it
 * too long a side, and decode it both whole and by rows, so that both ways are held to the same
 * answers. The atlas tests splice one JSON fragment at a time into an index that is otherwise
 * valid. Several of them also look for words of the error text, so rewording an error in the
 * parser means changing them too.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/Atlas.h"

namespace quintrel {
namespace {

TEST(DamagedArt, APictureComesBackWholeOrNotAtAll) {
    // The first pixel is almost clear, with an alpha of 4, so its colours 1, 2, 3 would not
    // survive being multiplied by alpha and back on the way.
    const Picture picture{{2, 1}, {1, 2, 3, 4, 5, 6, 7, 255}};
    const Bytes png = picture.EncodePng();
    EXPECT_EQ(Picture::DecodePng(png)->Pixels, picture.Pixels);
    // Nothing at all, a cut inside the header chunk just after the width (8 + 4 + 4 + 4 bytes),
    // and a loss of the 12-byte end chunk with 8 bytes of what stands before it.
    for (const std::size_t kept : {std::size_t{0}, std::size_t{20}, png.size() - 20}) {
        EXPECT_FALSE(Picture::DecodePng(ByteView(png).first(kept))) << kept;
    }
    // A single row keeps the buffer small, and its length agrees with the sides, so the long side
    // is the one thing wrong with the picture.
    const Picture wide{{Picture::kMaxSide + 1, 1},
                       Bytes(std::size_t{Picture::kMaxSide + 1} * Picture::kChannels)};
    EXPECT_FALSE(Picture::DecodePng(wide.EncodePng()));
    EXPECT_FALSE(Picture::SizeOfPng(wide.EncodePng())) << "the header alone is held to the same sides";
}

/// Every row that the reader hands on, one after another, or nothing when it fails.
std::optional<Picture> ReadByRows(ByteView png) {
    Picture picture;
    const Status read = Picture::ReadPngRows(
        png, [&](Vec2i size) { picture.Size = size; },
        [&](std::span<const std::uint8_t> row) {
            picture.Pixels.insert(picture.Pixels.end(), row.begin(), row.end());
        });
    // Rows may have been added before the reader fails, so the status decides and a picture filled
    // in part is dropped.
    if (!read) return std::nullopt;
    return picture;
}

TEST(DamagedArt, APictureReadRowByRowIsTheWholeDecodingOrAnError) {
    Picture odd{{3, 5}};
    // Red runs from 0 to 224 and alpha from 255 down to 241, so no two pixels are alike, and the
    // unequal sides would show up a swapped width and height.
    for (int i = 0; i < 3 * 5; ++i)
        odd.Pixels.insert(odd.Pixels.end(), {std::uint8_t(i * 16), 7, 99, std::uint8_t(255 - i)});
    // Two grey pixels, a format that is decoded whole before its rows are handed on.
    const Bytes grey{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                     0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
                     0x00, 0xd1, 0x49, 0x20, 0x56, 0x00, 0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78,
                     0x9c, 0x63, 0x70, 0x38, 0x00, 0x00, 0x01, 0x43, 0x01, 0x01, 0x05, 0x11, 0x77, 0x7c,
                     0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    for (const Bytes& png : {odd.EncodePng(), odd.EncodeOpaquePng(), grey}) {
        const auto whole = Picture::DecodePng(png);
        ASSERT_TRUE(whole) << whole.Error();
        const auto rows = ReadByRows(png);
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->Size, whole->Size);
        EXPECT_EQ(rows->Pixels, whole->Pixels);
        for (const std::size_t kept : {std::size_t{0}, std::size_t{20}, png.size() - 20})
            EXPECT_FALSE(ReadByRows(ByteView(png).first(kept))) << kept;
    }
    const Picture wide{{Picture::kMaxSide + 1, 1},
                       Bytes(std::size_t{Picture::kMaxSide + 1} * Picture::kChannels)};
    EXPECT_FALSE(ReadByRows(wide.EncodePng()));
}

TEST(DamagedArt, ABadAtlasIndexIsAnError) {
    // Among these are a list in place of an object, a number in place of a file name, and a sprite
    // on page 0 of an empty list of pages.
    for (const char* index : {"", "[]", R"({"pages":[{"file":1,"size":[8,8]}],"sprites":{}})",
                              R"({"pages":[],"sprites":{"a":{"page":0,"rect":[0,0,1,1],"size":[1,1]}}})"}) {
        EXPECT_FALSE(Atlas::Parse(index, {})) << index;
    }
    // A side is held to what a picture may have before anything is made of it: 2^32 + 8 would pass as 8.
    for (const char* size : {"[1073741824,1073741824]", "[4294967304,8]", "[4097,8]", "[0,8]", "[-8,8]",
                             "[8.5e9,8]", "[8]", "[8,8,8]", R"(["8",8])"}) {
        // Doubled braces come out as single ones, and the lone pair takes the size as raw JSON, so
        // "[8]" arrives as a list of one number, not as a string.
        const std::string index =
            fmt::format(R"({{"pages":[{{"file":"p","size":{}}}],"sprites":{{}}}})", size);
        const Result<Atlas> atlas = Atlas::Parse(index, {});
        ASSERT_FALSE(atlas) << size;
        // The range is named whatever is wrong, even for a list of the wrong length. Each side has
        // to be checked by itself: 2^30 by 2^30 is 2^60 pixels, which is 0 in 32 bits.
        EXPECT_NE(atlas.Error().find("1 to 4096"), std::string::npos) << atlas.Error();
    }
    // Both ends of the range are allowed, and a page without sprites is too.
    EXPECT_TRUE(Atlas::Parse(R"({"pages":[{"file":"p","size":[4096,1]}],"sprites":{}})", {}));
}

TEST(DamagedArt, ASpriteDrawnLargerHoldsItsPageFinerWithinItsBound) {
    // The text lands straight after the size of a, so it has to bring its own leading comma.
    const auto atlas = [](std::string_view drawn) {
        return Atlas::Parse(fmt::format(R"({{"pages":[{{"file":"p","size":[64,32]}}],"sprites":{{)"
                                        R"("a":{{"page":0,"rect":[0,0,32,32],"size":[32,32]{}}},)"
                                        R"("b":{{"page":0,"rect":[32,0,32,32],"size":[64,64]}}}}}})",
                                        drawn),
                            {});
    };
    // For a, 32 texels over 32 units times a scale of 1, 2 or 4 make 1, 0.5 or 0.25 texels to a
    // unit. Only at 4 does b, with 32 texels over 64 units, decide alone.
    const struct {
        const char* Drawn;
        float TexelsPerUnit;
    } held[] = {{"", 1}, {R"(,"drawn":1)", 1}, {R"(,"drawn":2)", 0.5f}, {R"(,"drawn":4)", 0.5f}};
    for (const auto& [drawn, texelsPerUnit] : held) {
        const Result<Atlas> read = atlas(drawn);
        ASSERT_TRUE(read) << read.Error();
        // The finest of its sprites says: b is half a texel to a unit however large a is drawn.
        EXPECT_FLOAT_EQ(read->Pages().front()->TexelsPerUnit, texelsPerUnit) << drawn;
    }
    // Scales of 1 and 4 pass above, so 0.5 and 4.5 fall just outside; "2" is refused for being a
    // string.
    for (const char* drawn : {R"(,"drawn":0.5)", R"(,"drawn":0)", R"(,"drawn":4.5)", R"(,"drawn":"2")"}) {
        const Result<Atlas> read = atlas(drawn);
        ASSERT_FALSE(read) << drawn;
        EXPECT_NE(read.Error().find("drawn scale of the sprite a"), std::string::npos) << read.Error();
    }
}

TEST(DamagedArt, EveryNumberOfASpriteIsHeldToItsPageAndItsBound) {
    // A page of 64 x 32, and a sprite of it that is sliced.
    const auto atlas = [](std::string_view sprite) {
        return Atlas::Parse(
            fmt::format(R"({{"pages":[{{"file":"p","size":[64,32]}}],"sprites":{{"cat":{}}}}})", sprite), {});
    };
    // The borders fill the size exactly, 100 + 220 = 320 across and 80 + 80 = 160 up, which is
    // still allowed. They are measured against the size, not against the 32 x 16 texels of the
    // rect.
    const Result<Atlas> sound =
        atlas(R"({"page":0,"rect":[32,16,32,16],"size":[320,160],"border":[100,80,220,80]})");
    ASSERT_TRUE(sound) << sound.Error();
    // The edge at y + height comes first: (16 + 16) / 32 = 1, then 16 / 32 = 0.5.
    EXPECT_EQ(sound->Find("cat")->Uv, (Rect{{0.5f, 1}, {1, 0.5f}}));
    // A rect may touch the edges of its page, and 65536 is the largest size, as 65537 is refused
    // below.
    EXPECT_TRUE(atlas(R"({"page":0,"rect":[0,0,64,32],"size":[65536,65536]})"));

    // A number such as 1e300 fits a double but neither an int nor a float, so it has to be
    // compared before it is narrowed. Past the edge means 60 + 8 > 64 or 30 + 8 > 32.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"page":1,"rect":[0,0,8,8],"size":[8,8]})", "on no page"},
        {R"({"page":-1,"rect":[0,0,8,8],"size":[8,8]})", "on no page"},
        {R"({"page":1e300,"rect":[0,0,8,8],"size":[8,8]})", "on no page"},
        {R"({"page":0,"rect":[-8,0,8,8],"size":[8,8]})", "rect"},
        {R"({"page":0,"rect":[0,0,-8,8],"size":[8,8]})", "rect"},
        {R"({"page":0,"rect":[0,0,8,1e300],"size":[8,8]})", "rect"},
        {R"({"page":0,"rect":[0,0,8],"size":[8,8]})", "rect"},
        {R"({"page":0,"rect":[0,0,"8",8],"size":[8,8]})", "rect"},
        {R"({"page":0,"rect":[60,0,8,8],"size":[8,8]})", "past the edge"},
        {R"({"page":0,"rect":[0,30,8,8],"size":[8,8]})", "past the edge"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[1e300,8]})", "size"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[8,-1]})", "size"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[65537,8]})", "size"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[8,8],"border":[1e300,0,0,0]})", "border"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[8,8],"border":[0,-1,0,0]})", "border"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[8,8],"border":[5,0,5,0]})", "wider than it"},
        {R"({"page":0,"rect":[0,0,8,8],"size":[8,8],"border":[0,8,0,1]})", "wider than it"},
    };
    for (const auto& [sprite, reason] : cases) {
        const Result<Atlas> refused = atlas(sprite);
        ASSERT_FALSE(refused) << sprite;
        // Without the reason, a sprite refused by some other check would pass unnoticed.
        EXPECT_NE(refused.Error().find(reason), std::string::npos) << refused.Error();
        EXPECT_NE(refused.Error().find("cat"), std::string::npos) << refused.Error();
    }
}

}  // namespace
}  // namespace quintrel
