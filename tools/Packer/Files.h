// Reading sources, writing packed files, and refusing a source in the one form that editors jump to.
#pragma once

#include <filesystem>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel {

using Path = std::filesystem::path;

/// "file:line: reason", with lines counted from 1.
template <class... Args>
Failure Refuse(const Path& file, int line, fmt::format_string<Args...> reason, Args&&... args) {
    return Fail("{}:{}: {}", file.string(), line, fmt::format(reason, std::forward<Args>(args)...));
}

/// The line that the character at `offset` stands on.
int LineAt(std::string_view text, std::size_t offset);

Result<std::string> ReadSource(const Path& file);

/// Makes the folder if need be; the file is replaced whole or not at all.
Status WritePacked(const Path& file, ByteView bytes);

}  // namespace quintrel
