// The content server's version file.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Result.h"

namespace quintrel {

struct ContentVersion {
    /// Versions run from 1, since 0 stands for none, to the largest whole number that every JSON reader
    /// holds exactly. The packer makes them of 48 bits.
    static constexpr std::int64_t kMaxVersion = std::int64_t{1} << 53;
    /// Data folders run from 0; a new one is needed only when older apps cannot read the content. Ours is 1.
    static constexpr int kMaxDataFolder = 9999;

    /// Any change, up or down, means a new index.
    std::int64_t Version = 0;
    /// The number of the server's data folder.
    int DataVersion = 0;

    /// The data folder is the one listed for this version of the app, or else for "base". A version or a
    /// folder beyond its bound fails, as a file that does not read does.
    static Result<ContentVersion> Parse(std::string_view text, const std::string& appVersion);
};

}  // namespace quintrel
