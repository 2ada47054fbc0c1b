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
}

TEST(DamagedArt, ABadAtlasIndexIsAnError) {
    for (const char* index : {"", "[]", R"({"pages":[{"file":1,"size":[8,8]}],"sprites":{}})",
                              R"({"pages":[],"sprites":{"a":{"page":0,"rect":[0,0,1,1],"size":[1,1]}}})"}) {
        EXPECT_FALSE(Atlas::Parse(index, {})) << index;
    }
}

}  // namespace
}  // namespace quintrel
