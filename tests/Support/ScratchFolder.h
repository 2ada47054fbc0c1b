// A folder of a test's own that goes away with it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Services/Files.h"

namespace quintrel {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "quintrel-XXXXXX";
        mPath = mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(mPath); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return mPath / name; }
    /// The same, for writing: this folder is the root of what is written into it.
    Files::Place Below(std::string_view name) const { return Files::Place(mPath, name); }

    /// Answers the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const {
        EXPECT_TRUE(Files::Write(Below(name), content));
        return mPath / name;
    }

private:
    std::filesystem::path mPath;
};

}  // namespace quintrel
