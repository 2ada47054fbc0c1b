// Packs a data table, after checking it against the row class that its file is named after.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

/// The table in its stored form.
Result<std::string> StoreTable(const Path& file);

Status PackTable(PackJob& job);

}  // namespace quintrel
