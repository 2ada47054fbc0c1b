// What a folder holds, deep down, without following a link: for telling that nothing there changed.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Engine/Services/Files.h"

namespace quintrel {

/// Each entry by its path below the folder: its kind, and a file's size and digest or a link's target.
inline std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::string name = fs::relative(entry->path(), folder).string();
        const fs::file_status status = entry->symlink_status();
        if (fs::is_symlink(status)) {
            entries[name] = "link to " + fs::read_symlink(entry->path()).string();
        } else if (fs::is_regular_file(status)) {
            const Result<Bytes> bytes = Files::ReadBytes(entry->path());
            entries[name] = bytes ? fmt::format("file of {} bytes, {:x}", bytes->size(),
                                                std::hash<std::string_view>{}(AsText(*bytes)))
                                  : "unreadable file";
        } else {
            entries[name] = fs::is_directory(status) ? "folder" : "other";
        }
    }
    return entries;
}

}  // namespace quintrel
