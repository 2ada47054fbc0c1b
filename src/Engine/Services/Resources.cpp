/*
 * Turns paths below the asset folder into bytes, text or parsed atlases, and keeps only the
 * atlases between calls.
 */
#include "Engine/Services/Resources.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace quintrel {

std::optional<Bytes> Resources::LoadBytes(std::string_view path) const {
    // Whatever the reason a read failed, the caller sees only none.
    auto bytes = Files::ReadBytes(mFolder / path);
    return bytes ? std::optional(std::move(*bytes)) : std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto bytes = LoadBytes(path);
    return bytes ? std::optional(std::string(AsText(*bytes))) : std::nullopt;
}

const Atlas& Resources::LoadAtlas(std::string_view path) {
    if (const auto kept = mAtlases.find(path); kept != mAtlases.end()) return kept->second;
    auto atlas = ReadAtlas(path);
    if (!atlas) LogWarning("Cannot load the pictures {}: {}", path, atlas.Error());
    // A failure is kept too, as an empty atlas, so it is not tried or logged again. Map nodes
    // never move, so references returned earlier survive later loads.
    return mAtlases.emplace(path, atlas ? std::move(*atlas) : Atlas{}).first->second;
}

Result<Atlas> Resources::ReadAtlas(std::string_view path) const {
    const std::filesystem::path indexFile = mFolder / path;
    const auto index = Files::ReadBytes(indexFile);
    if (!index) return Failure{index.Error()};
    // File names count from the index's own folder: for "bg/meadow", "a.png" is read from
    // "bg/a.png" below mFolder.
    return Atlas::Parse(AsText(*index), [folder = indexFile.parent_path()](const std::string& file) {
        return Files::ReadBytes(folder / file);
    });
}

}  // namespace quintrel
