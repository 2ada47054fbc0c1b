/*
 * Builds the bundles and pictures of rooms from what RoomSource reads and the drawing functions
 * return. PackRoom and PackSharedRoomContent both go through WriteAtlasBundle, which empties a
 * bundle's folder, so whatever else belongs in that folder has to be written after it. Errors
 * travel as Status or Result: once a step has failed, the later ones are skipped and the first
 * error is returned. PreviewRoom reads a room the way PackRoom does, so it refuses the same plans.
 */
#include "DataPacker/RoomCommands.h"

#include <regex>

#include "DataPacker/CsvSource.h"
#include "DataPacker/RoomSource.h"
#include "DataPacker/TableCommand.h"
#include "Packer/Atlas.h"
#include "Tools/DataTool.h"

namespace quintrel {
namespace {

// Takes the Result of a drawing step as it is, so that callers need not check it first: a failed
// picture comes back as the Status.
Status WritePng(const Path& file, const Result<Bitmap>& picture) {
    const Result<Bytes> png = picture ? picture->ToPng() : Failure{picture.Error()};
    return png ? WritePacked(file, *png) : Failure{png.Error()};
}

/// Starts a bundle's folder afresh, with an atlas in it.
Status WriteAtlasBundle(const Path& folder, const std::string& atlas, const std::vector<SvgSprite>& sprites) {
    // The atlas is built before the old folder is removed, so sprites that cannot be packed leave
    // the last good bundle in place.
    const auto files = BuildAtlas(atlas, sprites);
    if (!files) return Failure{files.Error()};
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    for (const PackedFile& file : *files) {
        if (Status written = WritePacked(folder / file.Name, file.Content); !written) return written;
    }
    return kDone;
}

/// The game walks the rooms by number, and finds their bundles by lower-case names.
Status CheckRoomList(const Path& table) {
    const auto source = CsvSource::Read(table);
    if (!source) return Failure{source.Error()};
    if (source->Header.Values != Cells{"*", "ID", "ThemeResourceName"}) {
        return Refuse(table, source->Header.Number, "the header must be *,ID,ThemeResourceName");
    }
    std::set<std::string> names;
    for (const auto& [line, cells] : source->Rows) {
        const std::string& name = cells[2];
        if (!std::regex_match(name, std::regex("[a-z][a-z0-9_]*")) || !names.insert(name).second) {
            return Refuse(table, line, "a room needs a name of its own, like tea_house");
        }
        // The name is already in the set, so its size is the row's number: the third row must have
        // the ID 3. The comparison is of text, which refuses "03" as well.
        if (cells[1] != std::to_string(names.size()))
            return Refuse(table, line, "expected ID {}", names.size());
        if (!exists(table.parent_path() / name / "room.json"))
            return Refuse(table, line, "there is no {}/room.json", name);
    }
    return kDone;
}

Status WriteStandingPicture(const Path& source, const Path& folder, std::set<Path>& alsoRead) {
    // The job's sources do not name this picture, so it is reported as a file that was also read.
    alsoRead.insert(source);
    auto sprites = DrawSvgFiles({source}, alsoRead);
    if (!sprites) return Failure{sprites.Error()};
    return WritePng(folder / source.filename().replace_extension("png"), std::move(sprites->front().Pixels));
}

/// A ring for each button, and the edges of what every screen shows.
bool IsGuide(const RoomSource& room, Vec2 point) {
    constexpr float kLine = 3, kButtonRadius = 70;
    const Rect shown = Rect::Around(RoomSource::kSize / 2.0f, {1080, 1920});
    const auto onRing = [point](Vec2 button) {
        // With a radius of 70 and a line of 3, the ring covers distances between 67 and 73 from
        // the button's centre.
        return std::abs(glm::distance(button, point) - kButtonRadius) < kLine;
    };
    return (shown.Grown(Vec2{kLine}).Contains(point) && !shown.Contains(point)) ||
           std::ranges::any_of(room.Buttons, onRing);
}

}  // namespace

Status PackRoom(PackJob& job) {
    const auto room = RoomSource::Read(job.Sources.front(), job.AlsoRead);
    if (!room) return Failure{room.Error()};
    const Path folder = job.Output.parent_path();
    const Path scene = folder / (room->Name + ".prefab");
    // Must come before the two writes below: it clears the folder that they write into.
    Status written = WriteAtlasBundle(scene, room->AtlasName(), room->Sprites);
    if (written) written = WritePacked(scene / scene.filename(), AsBytes(room->Tree.dump()));
    if (written) written = WritePacked(scene / "_dependencies.txt", AsBytes(RoomSource::kEffectAtlas));
    if (!written) return written;
    written = WritePng(folder / (room->Name + ".png"),
                       Rasterise(room->Drawing, RoomSource::kSize, room->MapArea, kMapPictureSize));
    return written ? WritePacked(job.Output, AsBytes(DataTool::Encrypt(room->Locks.dump()))) : written;
}

Status PackSharedRoomContent(PackJob& job) {
    const Path& table = job.Sources.front();
    const auto sprites = DrawSvgFiles({job.Sources.begin() + 1, job.Sources.end()}, job.AlsoRead);
    if (!sprites) return Failure{sprites.Error()};
    const Path folder = job.Output.parent_path();
    const std::string atlas(RoomSource::kEffectAtlas);
    // The list is checked before anything is written, so a wrong row leaves the existing bundles
    // alone.
    Status done = CheckRoomList(table);
    if (done) done = WriteAtlasBundle(folder / atlas, atlas, *sprites);
    for (const char* picture : {"loading.svg", "coming_soon.svg"}) {
        if (done) done = WriteStandingPicture(table.parent_path() / picture, folder, job.AlsoRead);
    }
    // PackTable reads the first source again and ignores the sprites after it. It also checks what
    // CheckRoomList leaves out, such as the * that begins each row.
    return done ? PackTable(job) : done;
}

Status PreviewRoom(PackJob& job) {
    constexpr float kScale = 0.6f;
    constexpr Vec2i kHalf = RoomSource::kSize * kScale;
    const auto room = RoomSource::Read(job.Sources.front(), job.AlsoRead);
    if (!room) return Failure{room.Error()};
    const Rect whole{Vec2{0}, RoomSource::kSize};
    // Passing BareLayers limits the drawing to the layers that no item unlocks; the call below
    // leaves them out and draws the whole room.
    const auto bare = Rasterise(room->Drawing, RoomSource::kSize, whole, kHalf, room->BareLayers);
    const auto furnished = Rasterise(room->Drawing, RoomSource::kSize, whole, kHalf);
    if (!bare || !furnished) return Failure{bare ? furnished.Error() : bare.Error()};

    Bitmap sheet({2 * kHalf.x, kHalf.y});
    for (int y = 0; y < kHalf.y; ++y) {
        for (int x = 0; x < kHalf.x; ++x) {
            // Buttons and edges are in the drawing's units, so the pixel is scaled back first:
            // pixel 432 of the 864 in a half stands for x = 720, the middle of the room.
            sheet.At({x, y}) = IsGuide(*room, Vec2(x, y) / kScale) ? Color32{} : bare->At({x, y});
            sheet.At({kHalf.x + x, y}) = furnished->At({x, y});
        }
    }
    return WritePng(job.Output, std::move(sheet));
}

}  // namespace quintrel
