/*
 * Turns build paths, environment variables and files on disk into seeds, and gives the targets
 * their checks, log capture and application. A target's Seeds() gathers bytes through the folder
 * and file helpers, where unreadable input shrinks the result instead of ending the run. Its entry
 * function then splits an input with Steer and reports a broken promise through Expect, which
 * aborts. The log capture and the application are function-local statics, built at first use and
 * shared by all later inputs of the process.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "Bundles/BundleNames.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"
#include "Fuzz/Fuzz.h"

namespace quintrel::fuzz {
namespace {

// A variable that is set but empty counts as unset, so the fallback is used.
std::filesystem::path FromEnvironment(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    return value && *value ? value : fallback;
}

/// A data folder that goes when the run ends normally; a crash leaves it for a look.
class ScratchData {
public:
    ScratchData() {
        // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a
        // mutable string.
        std::string pattern = std::filesystem::temp_directory_path() / "quintrel-fuzz-XXXXXX";
        mPath = mkdtemp(pattern.data());
    }
    ~ScratchData() {
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would remove the same folder a second time, and while the other still uses it.
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace

std::filesystem::path PackedAssets() {
    return FromEnvironment("QUINTREL_FUZZ_ASSETS", QUINTREL_PACKED_ASSETS);
}

std::filesystem::path ReleaseContent() {
    const std::string folder = fmt::format("{}_{}", BundleNames::kResourceRoot, BundleNames::kReleaseFolder);
    return FromEnvironment("QUINTREL_FUZZ_CONTENT", QUINTREL_CONTENT_TREE) / folder;
}

Bytes ReadSeed(const std::filesystem::path& file) {
    Result<Bytes> bytes = Files::ReadBytes(file);
    return bytes ? std::move(*bytes) : Bytes();
}

std::vector<std::filesystem::path> FilesEndingIn(const std::filesystem::path& folder,
                                                 std::string_view ending) {
    std::vector<std::filesystem::path> files;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        if (entry.is_regular_file() && entry.path().string().ends_with(ending)) files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting keeps the order of the seeds the same
    // between runs.
    std::ranges::sort(files);
    return files;
}

void Expect(bool condition, std::string_view promise) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %.*s\n", static_cast<int>(promise.size()), promise.data());
    // abort runs no static destructors, which is why the scratch folder survives a broken promise.
    std::abort();
}

void Quiet() {
    static LogCapture capture;
    capture.Clear();
}

Steered Steer(ByteView input) {
    if (input.empty()) return {};
    return {input.front(), input.subspan(1)};
}

Bytes Steering(std::uint8_t choice, ByteView rest) {
    // Fills one byte more than rest with choice, then overwrites all but the first: choice 4 with
    // rest {7, 9} gives {4, 7, 9}.
    Bytes input(rest.size() + 1, choice);
    std::ranges::copy(rest, input.begin() + 1);
    return input;
}

Application& HeadlessApp() {
    // Declared before the application so that it is destroyed after it; the folder must outlast
    // its user.
    static const ScratchData data;
    static const std::unique_ptr<Application> app = [] {
        auto created = Application::Create({.DataFolder = data.Path(),
                                            .AssetFolder = PackedAssets(),
                                            .Scenes = {{.Build = [](Node&) {}}},
                                            .WallClock = std::make_shared<ManualClock>(),
                                            .Seed = 1});
        Expect(static_cast<bool>(created), "an application starts on a fresh data folder");
        (*created)->LoadScene(0);
        return std::move(*created);
    }();
    return *app;
}

}  // namespace quintrel::fuzz

#ifdef QUINTREL_LIBFUZZER
/// Fills an empty corpus folder, the first argument that is no option, with the target's seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int index = 1; index < *argc; ++index) {
        const std::filesystem::path folder = (*argv)[index];
        if (folder.string().starts_with('-')) continue;
        // A folder that already holds files is left as it is, so an earlier corpus is not mixed
        // with seeds.
        if (!std::filesystem::is_directory(folder) || !std::filesystem::is_empty(folder)) break;
        int number = 0;
        for (const quintrel::Bytes& seed : quintrel::fuzz::Seeds()) {
            std::ofstream(folder / fmt::format("seed-{:03}", number++), std::ios::binary)
                .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
        }
        break;
    }
    return 0;
}
#endif
