/*
 * Packs a one-layer room from a JSON plan and an SVG drawing, and checks that flaws in either are
 * refused with the file and line at fault. A case supplies the plan's items and some extra
 * drawing, which the loop sets into fixed surroundings.
 */
#include <gmock/gmock.h>

#include "DataPacker/RoomCommands.h"
#include "Support/ScratchFolder.h"

namespace quintrel {
namespace {

TEST(RoomPacker, RefusesARoomThatCouldNotBeShownOrFinished) {
    // The closing brace is left off so that cases can append further keys before adding it.
    const std::string rug = R"({"layer":"rug","price":1,"button":[700,900])";
    std::string tooMany = rug + "}";
    // One item plus 32 more makes 33, just over the limit.
    for (int extra = 0; extra < 32; ++extra) tooMany += "," + rug + "}";
    struct Case {
        std::string Items, Drawing, Refusal;
    };
    const std::vector<Case> cases{
        {rug + "}", "", ""},
        {tooMany, "", "room.json:1: a room has from 1 to 32 lock items"},
        {R"({"layer":"sofa","price":1,"button":[700,900]})", "",
         "room.json:2: room.svg has no outermost layer 'sofa'"},
        {R"({"layer":"rug","price":1,"button":[100,900]})", "", "room.json:2: the button must lie"},
        {rug + R"(,"idle":{"seconds":1,"moves":{"tail":{"x":[0,1]}}}})", "", "'tail' is neither"},
        {rug + R"(,"effects":[{"preset":"smoke","at":[0,0]}]})", "", "no preset 'smoke'"},
        {rug + R"(,"prize":2})", "", "'prize' is none of"},
        {rug + "}", R"(<circle r="9"/>)", "room.svg:2: this circle belongs to no layer"},
        {rug + "}", R"(<g id="ghost"/>)", "room.svg:2: the layer 'ghost' draws nothing"},
    };
    for (const Case& room : cases) {
        const ScratchFolder folder;
        // With no presets defined, the name "smoke" cannot be found.
        folder.Write("_effects/presets.json", "{}");
        folder.Write("den/room.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1440" height="2400">)"
                                     R"(<g id="rug"><rect x="600" y="800" width="90" height="40"/></g>)"
                                     "\n" +
                                         room.Drawing + "</svg>");
        const std::string plan = R"({"map":{"centre":[720,1200],"width":800},"items":)"
                                 "\n[" +
                                 room.Items + "]}";
        PackJob job{{folder.Write("den/room.json", plan)}, folder / "out/den_lock.txt"};
        const Status packed = PackRoom(job);
        EXPECT_EQ(Files::Exists(job.Output), room.Refusal.empty()) << room.Refusal;
        // An empty refusal is a substring of any text, so for the valid room it is the check on
        // the output file that proves the packing worked.
        EXPECT_THAT(packed ? "" : packed.Error(), testing::HasSubstr(room.Refusal));
    }
}

}  // namespace
}  // namespace quintrel
