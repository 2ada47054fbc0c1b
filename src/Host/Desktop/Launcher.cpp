#include "Host/Desktop/Launcher.h"

#include <random>

#include "Engine/Core/Clock.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Services/Store.h"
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

/// A game that could not start fails; one that started answers why its last changes could not be saved,
/// or nothing when everything is saved.
Result<std::optional<std::string>> Play(const Options& options) {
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
        if (Status logging = activity->LogTo(options.HostLog); !logging) return Failure{logging.Error()};
    }
    (*application)->LoadScene(0);
    window.Run(**application);
    // The quit has made its last write, and waited for another program that held the save.
    return (*application)->GetStore().Unsaved();
}

/// Memory or a thread that the system refuses, where nothing in the game could wait for it, ends the game
/// with words that name the limits set, rather than by std::terminate.
Result<std::optional<std::string>> PlayWithin(const Options& options) {
    if (Status room = CheckAddressSpace(); !room) return Failure{room.Error()};
    Result<std::optional<std::string>> played = std::optional<std::string>();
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
    const Result<std::optional<std::string>> played = PlayWithin(options);
    if (!played) {
        fmt::print(stderr, "quintrel: {}\n", played.Error());
        showFailure(played.Error());
        return EXIT_FAILURE;
    }
    if (const std::optional<std::string>& unsaved = *played) {
        // The player was told on screen as it happened; whoever started the game learns it here.
        fmt::print(stderr, "quintrel: the game ended with changes that could not be saved: {}\n", *unsaved);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace quintrel
