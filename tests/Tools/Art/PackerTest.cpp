/*
 * Packs small SVG and sound sources written to a scratch folder and checks the sprites, atlas
 * pages and refusals that result. The fixture makes a new folder before a test and removes it
 * afterwards, so neither sources nor output carry over to the next one. Write stores a source and
 * returns its path, which goes straight to DrawSvgFiles or into a PackJob together with an output
 * stem.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Packer/ArtCommands.h"
#include "Packer/SoundCommand.h"
#include "Packer/SvgSprite.h"

namespace quintrel {
namespace {

using nlohmann::json;

std::string Svg(std::string_view attributes, std::string_view body = "") {
    return fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" {}>\n{}\n</svg>", attributes, body);
}

class Packer : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string and
        // Folder can be set only after the call.
        std::string pattern = testing::TempDir() + "packerXXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Folder); }

    Path Write(const std::string& name, const std::string& text) {
        EXPECT_TRUE(WritePacked(Folder / name, AsBytes(text)));
        return Folder / name;
    }

    Path Folder;
};

TEST_F(Packer, AFamilyFillsItsIncludesFromEachPaletteRow) {
    const Path palette = Write("colours.csv", "id,colour\nred,#f00\nblue,#00f\n");
    const Path part =
        Write("part.svg", R"(<rect width="4" height="4" fill="{{colour}}" opacity="{{alpha}}"/>)");
    const Path source = Write("a/dot.svg", Svg(R"(width="4" height="4" data-palette="colours.csv")",
                                               R"(<?include part.svg alpha="0.2"?>)"));
    std::set<Path> read;
    const auto sprites = DrawSvgFiles({source}, read);
    ASSERT_TRUE(sprites) << sprites.Error();
    // Blue is the second row of the palette but the first sprite, so sprites do not come in row
    // order.
    EXPECT_EQ(sprites->at(0).Name, "dot_blue");
    // The include passes alpha 0.2, which becomes 0.2 × 255 = 51 over the red row's #f00.
    EXPECT_EQ(sprites->at(1).Pixels.At({1, 1}), (Color32{255, 0, 0, 51}));
    // The set receives what the source pulled in, but not the source itself.
    EXPECT_THAT(read, testing::UnorderedElementsAre(palette, part));
}

TEST_F(Packer, AnAtlasSpillsOntoPagesAndDropsThoseItNoLongerNeeds) {
    // At a scale of 0.5 a side of 2200 takes 1100 pixels in "rect", while "size" keeps 2200.
    const std::string large = Svg(R"(width="2200" height="2200" data-scale="0.5" data-border="1 2 3 4")");
    const std::string drawn = Svg(R"(width="2200" height="2200" data-scale="0.5" data-drawn="1.5")");
    PackJob job{{Write("a.svg", large), Write("b.svg", drawn)}, Folder / "Out"};
    ASSERT_TRUE(PackAtlas(job));
    const json sprites = json::parse(*ReadSource(job.Output))["sprites"];
    EXPECT_EQ(sprites["a"],
              R"({"page":0,"rect":[8,8,1100,1100],"size":[2200,2200],"border":[1,2,3,4]})"_json);
    EXPECT_EQ(sprites["b"], R"({"page":1,"rect":[8,8,1100,1100],"size":[2200,2200],"drawn":1.5})"_json);
    // One page is enough without b.svg, so the second run must delete the Out.1.png that the first
    // one wrote.
    job.Sources.pop_back();
    ASSERT_TRUE(PackAtlas(job));
    EXPECT_TRUE(exists(Folder / "Out.0.png"));
    EXPECT_FALSE(exists(Folder / "Out.1.png"));
}

TEST_F(Packer, ABadSourceIsRefusedWithItsLine) {
    const std::string size = R"(width="4" height="4")";
    // PackAtlas and PackSound share one signature, so one table serves both. The loop stores its
    // source as "bad", hence "<?include bad?>" makes the file include itself.
    const std::tuple<decltype(&PackAtlas), std::string, std::string> cases[] = {
        {PackAtlas, Svg(size, "{{lost}}"), "bad:2: nothing gives"},
        {PackAtlas, Svg(size, "<?include lost.svg?>"), "bad:2: cannot find"},
        {PackAtlas, Svg(size, "<?include bad?>"), "bad:2: the includes go round"},
        {PackAtlas, Svg(size, "<text/>"), "bad:2: art holds no text"},
        {PackAtlas, Svg(size, "<g></a>"), "bad:2: "},
        {PackAtlas, Svg(size + R"( data-border="3 0 3 0")"), "bad:1: data-border"},
        {PackAtlas, Svg(size + R"( data-drawn="0.5")"), "bad:1: data-drawn must be from 1 to 4"},
        {PackAtlas, Svg(size + R"( data-drawn="5")"), "bad:1: data-drawn must be from 1 to 4"},
        {PackSound, "{\n,}", "bad:2: "},
        {PackSound, R"({"seconds":1,"peak":1})", "bad:1: the sound is silent"},
    };
    for (const auto& [pack, text, reason] : cases) {
        PackJob job{{Write("bad", text)}, Folder / "Out"};
        const Status status = pack(job);
        ASSERT_FALSE(status) << text;
        EXPECT_THAT(status.Error(), testing::HasSubstr(reason));
    }
}

}  // namespace
}  // namespace quintrel
