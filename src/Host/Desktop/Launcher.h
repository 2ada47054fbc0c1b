// The desktop program, from its command line to its exit code. A start that fails says why on stderr,
// for whoever started the game from a terminal, and in a message box, for whoever started it from a
// desktop menu and would otherwise see only a window that flashes.
#pragma once

#include <functional>
#include <string>

namespace quintrel {

/// Shows the player why the game could not start, and waits until it has been read.
using FailureBox = std::function<void(const std::string& reason)>;

/// A message box of the desktop's own; where there is no display, nothing.
void ShowFailureBox(const std::string& reason);

/// Plays until the player quits, and answers 0; a start that fails, an option among them, is shown in
/// the box and answers a code above 0. So does a quit that leaves changes unsaved, on stderr alone.
int RunDesktopGame(int argc, const char* const* argv, const FailureBox& showFailure = ShowFailureBox);

}  // namespace quintrel
