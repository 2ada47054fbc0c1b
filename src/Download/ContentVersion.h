// The content server's version file.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Result.h"

namespace quintrel {

struct ContentVersion {
    /// Any change, up or down, means a new index.
    std::int64_t Version = 0;
    /// The number of the server's data folder.
    int DataVersion = 0;

    /// The data folder is the one listed for this version of the app, or else for "base".
    static Result<ContentVersion> Parse(std::string_view text, const std::string& appVersion);
};

}  // namespace quintrel
