/*
 * Draws a job's SVG sources, lays them out in memory as a description and its pages, and writes
 * those beside the output path. A failure to draw or build is returned before any file is touched.
 */
#include "Packer/ArtCommands.h"

#include "Packer/Atlas.h"

namespace quintrel {
namespace {

Status WriteAtlas(const Path& output, const Result<std::vector<PackedFile>>& files) {
    if (!files) return Failure{files.Error()};
    // The description goes last: the build takes it as the sign that the pages are there.
    for (auto file = files->rbegin(); file != files->rend(); ++file) {
        if (Status written = WritePacked(output.parent_path() / file->Name, file->Content); !written)
            return written;
    }
    std::error_code error;
    // The description is one of the files, so with two pages the list holds three and pages 0 and
    // 1 are current. Removal starts at page 2 and stops at the first number that has no file.
    int stalePage = Count(*files) - 1;
    while (std::filesystem::remove(fmt::format("{}.{}.png", output.string(), stalePage), error)) ++stalePage;
    return kDone;
}

}  // namespace

Status PackAtlas(PackJob& job) {
    const auto sprites = DrawSvgFiles(job.Sources, job.AlsoRead);
    if (!sprites) return Failure{sprites.Error()};
    return WriteAtlas(job.Output, BuildAtlas(job.Output.filename().string(), *sprites));
}

Status PackPicture(PackJob& job) {
    const auto sprites = DrawSvgFiles(job.Sources, job.AlsoRead);
    if (!sprites) return Failure{sprites.Error()};
    if (sprites->size() != 1) return Refuse(job.Sources.front(), 1, "a family belongs in an atlas");
    return WriteAtlas(job.Output, BuildPicture(job.Output.filename().string(), sprites->front()));
}

}  // namespace quintrel
