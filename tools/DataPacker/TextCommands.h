// Merges text sources, `<language code>/<topic>.csv`, into a text table, and names their ids for the code.
// English files have the columns ID, Name and Text; the others have ID and Text.
#pragma once

#include "Packer/Command.h"

namespace quintrel {

/// The table in its stored form. Every language must have every text, with the same placeholders.
Result<std::string> StoreTexts(const std::vector<Path>& sources);

Status PackTexts(PackJob& job);
/// Writes Data/TextIds.h, but only when it changes: a reworded text recompiles nothing.
Status WriteTextIds(PackJob& job);

}  // namespace quintrel
