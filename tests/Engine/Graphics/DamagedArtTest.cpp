#include <gtest/gtest.h>

#include "Engine/Graphics/Atlas.h"

namespace quintrel {
namespace {

TEST(DamagedArt, APictureComesBackWholeOrNotAtAll) {
    const Picture picture{{2, 1}, {1, 2, 3, 4, 5, 6, 7, 255}};
    const Bytes png = picture.EncodePng();
    EXPECT_EQ(Picture::DecodePng(png)->Pixels, picture.Pixels);
    for (const std::size_t kept : {std::size_t{0}, std::size_t{20}, png.size() - 20}) {
        EXPECT_FALSE(Picture::DecodePng(ByteView(png).first(kept))) << kept;
    }
    const Picture wide{{Picture::kMaxSide + 1, 1},
                       Bytes(std::size_t{Picture::kMaxSide + 1} * Picture::kChannels)};
    EXPECT_FALSE(Picture::DecodePng(wide.EncodePng()));
    EXPECT_FALSE(Picture::SizeOfPng(wide.EncodePng())) << "the header alone is held to the same sides";
}

TEST(DamagedArt, ABadAtlasIndexIsAnError) {
    for (const char* index : {"", "[]", R"({"pages":[{"file":1,"size":[8,8]}],"sprites":{}})",
                              R"({"pages":[],"sprites":{"a":{"page":0,"rect":[0,0,1,1],"size":[1,1]}}})"}) {
        EXPECT_FALSE(Atlas::Parse(index, {})) << index;
    }
    // A side is held to what a picture may have before anything is made of it: 2^32 + 8 would pass as 8.
    for (const char* size : {"[1073741824,1073741824]", "[4294967304,8]", "[4097,8]", "[0,8]", "[-8,8]",
                             "[8.5e9,8]", "[8]", "[8,8,8]", R"(["8",8])"}) {
        const std::string index =
            fmt::format(R"({{"pages":[{{"file":"p","size":{}}}],"sprites":{{}}}})", size);
        const Result<Atlas> atlas = Atlas::Parse(index, {});
        ASSERT_FALSE(atlas) << size;
        EXPECT_NE(atlas.Error().find("1 to 4096"), std::string::npos) << atlas.Error();
    }
    EXPECT_TRUE(Atlas::Parse(R"({"pages":[{"file":"p","size":[4096,1]}],"sprites":{}})", {}));
}

}  // namespace
}  // namespace quintrel
