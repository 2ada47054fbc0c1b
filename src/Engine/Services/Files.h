// Whole files in and out. Nothing here throws: a failure comes back with the path and the reason.
#pragma once

#include <filesystem>
#include <string>

#include "Engine/Core/Result.h"
#include "Engine/Core/Types.h"

namespace quintrel::Files {

inline constexpr std::size_t kDefaultReadLimit = std::size_t{64} << 20;

bool Exists(const std::filesystem::path& path);
Result<std::uintmax_t> Size(const std::filesystem::path& file);
/// With its parents; a folder that exists is fine.
Status CreateFolder(const std::filesystem::path& folder);
/// A file that does not exist is fine.
Status Delete(const std::filesystem::path& file);

/// A file longer than `limit` bytes is refused.
Result<Bytes> ReadBytes(const std::filesystem::path& file, std::size_t limit = kDefaultReadLimit);
/// Without its byte-order mark, if it has one.
Result<std::string> ReadText(const std::filesystem::path& file, std::size_t limit = kDefaultReadLimit);

std::string_view WithoutByteOrderMark(std::string_view text);

/// Fails when writing that many bytes to the file would leave less than `reserve` bytes free on its
/// disk. A file that it replaces is not counted, since the new one is written in full beside it first.
Status CheckRoom(const std::filesystem::path& file, std::uintmax_t bytes, std::uintmax_t reserve);

/// Creates the folder and replaces the file in one step: a reader sees the old bytes or the new.
Status Write(const std::filesystem::path& file, ByteView bytes);
Status Write(const std::filesystem::path& file, std::string_view text);

}  // namespace quintrel::Files
