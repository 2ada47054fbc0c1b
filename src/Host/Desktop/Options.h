// The command line of the desktop game.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Types.h"

namespace quintrel {

struct Options {
    std::filesystem::path DataFolder;
    Vec2i Size{540, 960};
    std::string ContentUrl;
    std::filesystem::path HostLog;
    int DebugState = 0;

    /// Why the command line was refused; empty while it was not.
    std::string Mistake;

    /// Answers an exit code when the program should end here: the help or the mistake has been printed.
    std::optional<int> Parse(int argc, const char* const* argv);
};

}  // namespace quintrel
