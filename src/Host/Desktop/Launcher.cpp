#include "Host/Desktop/Launcher.h"

#include <random>

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Window.h"
#include "Host/Desktop/DesktopActivity.h"
#include "Host/Desktop/Options.h"
#include "Host/Desktop/ProcessLimits.h"
#include "Scenes/GameScenes.h"

namespace quintrel {
namespace {

constexpr const char* kFailureTitle = "Quintrel could not start";

Result<std::filesystem::path> ProgramFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (!is_directory(folder / "assets", error))
        return Fail("The folder {}/assets is missing", folder.string());
    return folder;
}

Status Play(const Options& options) {
    const Result<std::filesystem::path> home = ProgramFolder();
    if (!home) return Failure{home.Error()};
    const auto opened = [&] {
        const CrashNamesLimit guard("Starting OpenGL ES 3");
        return Window::Open({.Title = "Quintrel", .Size = options.Size});
    }();
    if (!opened) return Failure{opened.Error()};
    Window& window = **opened;

    const auto activity = std::make_shared<DesktopActivity>(options.DebugState);
    const auto application = Application::Create({
        .DataFolder = options.DataFolder,
        .AssetFolder = *home / "assets",
        .PackagedFolder = *home / "packaged",
        .ContentFolder = *home / "content/Quintrel",
        .ContentServer = options.ContentUrl,
        .Scenes = GameScenes(),
        .WallClock = std::make_shared<SystemClock>(),
        .Seed = std::random_device()(),
        .Host = activity,
        .Screen = &window,
        .ScreenSize = window.PixelSize(),
        .Device = DetectDevice(),
        .Sound = true,
    });
    if (!application) return Failure{application.Error()};
    // Not before: a second copy must leave the first one's log alone.
    if (!options.HostLog.empty()) {
        if (Status logging = activity->LogTo(options.HostLog); !logging) return logging;
    }
    (*application)->LoadScene(0);
    window.Run(**application);
    return kDone;
}

/// Memory or a thread that the system refuses, where nothing in the game could wait for it, ends the game
/// with words that name the limits set, rather than by std::terminate.
Status PlayWithin(const Options& options) {
    if (Status room = CheckAddressSpace(); !room) return room;
    Status played = kDone;
    try {
        played = Play(options);
    } catch (const std::bad_alloc&) {
        played = Fail("The game ran out of memory");
    } catch (const std::system_error& refusal) {
        played = Fail("The system refused the game what it needs: {}", refusal.what());
    }
    if (played) return played;
    const std::string limits = LimitsInForce();
    if (limits.empty()) return played;
    return Fail("{}. {}", played.Error(), limits);
}

}  // namespace

void ShowFailureBox(const std::string& reason) {
    Window::ShowError(kFailureTitle, reason);
}

int RunDesktopGame(int argc, const char* const* argv, const FailureBox& showFailure) {
    MeetProcessLimits();
    Options options;
    if (const std::optional<int> exitCode = options.Parse(argc, argv)) {
        // The mistake and the usage are on stderr already.
        if (!options.Mistake.empty()) showFailure(options.Mistake);
        return *exitCode;
    }
    const Status played = PlayWithin(options);
    if (played) return EXIT_SUCCESS;
    fmt::print(stderr, "quintrel: {}\n", played.Error());
    showFailure(played.Error());
    return EXIT_FAILURE;
}

}  // namespace quintrel
