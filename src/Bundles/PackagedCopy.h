// Brings a file that ships with the game into the cache.
#pragma once

#include <filesystem>

#include "Engine/Core/Routine.h"
#include "Engine/Core/Types.h"
#include "Engine/Services/Files.h"

namespace quintrel {

/// Sets `found` to whether there is a packaged copy. A cache that cannot be written is only logged: the
/// caller opens the packaged file itself this time.
Routine CopyFromPackage(std::filesystem::path packaged, Files::Place cached, bool& found);

}  // namespace quintrel
