// The command line of a packer: PROGRAM COMMAND --output FILE [--depfile FILE] SOURCE...
#pragma once

#include <set>

#include "Packer/Files.h"

namespace quintrel {

struct PackJob {
    std::vector<Path> Sources;
    Path Output;
    /// Filled by the command with the other files that it read, so that the build knows when to repack.
    std::set<Path> AlsoRead;
};

struct Command {
    std::string Name;
    std::string Summary;
    std::function<Status(PackJob&)> Run;
};

/// Runs the command that the arguments name and answers the exit code; a failure goes to standard error.
int RunCommand(int argc, const char* const* argv, const std::vector<Command>& commands);

}  // namespace quintrel
