// Lays sprites out on pages, and turns the result into the files that the engine loads.
#pragma once

#include "Packer/SvgSprite.h"

namespace quintrel {

struct PackedFile {
    std::string Name;
    Bytes Content;
};

/// The JSON description called `name`, then its pages "name.0.png", "name.1.png" and so on.
Result<std::vector<PackedFile>> BuildAtlas(const std::string& name, const std::vector<SvgSprite>& sprites);

/// The same two kinds of file for a page that is exactly one sprite, which is then called `name`.
Result<std::vector<PackedFile>> BuildPicture(const std::string& name, const SvgSprite& sprite);

}  // namespace quintrel
