// What the fuzz targets share. Each target is one reader of outside bytes: a file `NameFuzz.cpp` that
// defines the entry that libFuzzer calls and the inputs that a run starts from.
//
// With clang, a target links against libFuzzer and runs for as long as it is asked to. With any other
// build it is a plain program (Replay.cpp) that replays its seeds and a fixed run of mutations of them,
// which is what the test suite runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Types.h"

namespace quintrel {
class Application;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quintrel::fuzz {

/// The inputs that a run starts from: files of the build, and small ones written here. Defined by each
/// target.
std::vector<Bytes> Seeds();

// Where the seeds come from

/// The packed resources, and the release content of the content server's tree. QUINTREL_FUZZ_ASSETS and
/// QUINTREL_FUZZ_CONTENT point elsewhere, for a build that packs none of its own.
std::filesystem::path PackedAssets();
std::filesystem::path ReleaseContent();
/// Empty when the file cannot be read, so that a missing seed only makes a run start from less.
Bytes ReadSeed(const std::filesystem::path& file);
/// Every file below the folder whose name ends so, in name order.
std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& folder,
                                                 std::string_view ending);

// Checks

/// Stops the run on a broken promise of a reader, so that libFuzzer keeps the input and a replay fails.
void Expect(bool condition, std::string_view promise);

/// Says nothing of the readers' own complaints about bad input; they are expected by the thousand.
void Quiet();

/// An application with no window and one empty scene, on a data folder of its own, for the readers that
/// need the store or the scene. It lives until the run ends.
Application& HeadlessApp();

// Shaping an input

/// The first byte steers a target that reads in more than one way; nothing is left of an empty input.
struct Steered {
    std::uint8_t Choice = 0;
    ByteView Rest;
};
Steered Steer(ByteView input);
/// The input that Steer takes apart so.
Bytes Steering(std::uint8_t choice, ByteView rest);

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace quintrel::fuzz
