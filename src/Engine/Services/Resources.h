// The built-in resources, by their path below the asset folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "Engine/Graphics/Atlas.h"

namespace quintrel {

class Resources {
public:
    explicit Resources(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    /// None when there is no such resource.
    std::optional<Bytes> LoadBytes(std::string_view path) const;
    std::optional<std::string> LoadText(std::string_view path) const;
    /// Read once and kept. A missing or damaged atlas is logged, and has no sprites.
    const Atlas& LoadAtlas(std::string_view path);
    /// A picture packed by itself, such as "bg/meadow"; null when there is none.
    Sprite LoadSprite(std::string_view path) { return LoadAtlas(path).First(); }

private:
    Result<Atlas> ReadAtlas(std::string_view path) const;

    std::filesystem::path mFolder;
    std::map<std::string, Atlas, std::less<>> mAtlases;
};

}  // namespace quintrel
