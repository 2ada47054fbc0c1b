// A graphics driver that cannot be loaded, on a real X server: the game's own box says so, and the game
// exits above 0, where Xlib's default handler would have ended it with no word to the player.
#include <gmock/gmock.h>

#include "Engine/Graphics/Window.h"
#include "Host/Desktop/Launcher.h"
#include "Support/Process.h"

namespace quintrel {
namespace {

/// An X server of the test's own, on the first display number that is free.
class XServer {
public:
    XServer() : mServer("Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 3>display") {
        AwaitRealTime([this] { return mServer.Output("display").ends_with('\n'); }, "the X server");
    }
    /// Such as ":1".
    std::string Display() const {
        const std::string number = mServer.Output("display");
        return ":" + number.substr(0, number.size() - 1);
    }

private:
    Process mServer;
};

bool HasXvfb() {
    return std::system("command -v Xvfb >/dev/null") == 0;
}

/// In a process of its own, for the driver reads the environment as it loads.
[[noreturn]] void StartOn(const std::string& display, const std::string& data, const char* variable,
                          const char* value) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "none", 1);
    setenv(variable, value, 1);
    const std::array arguments{"quintrel", "--size", "90x160", "--data-dir", data.c_str()};
    std::string shown = "no box";
    const int exitCode = RunDesktopGame(static_cast<int>(arguments.size()), arguments.data(),
                                        [&](const std::string& reason) { shown = reason; });
    fmt::print(stderr, "\nbox: {}", shown);
    std::_Exit(exitCode);
}

[[noreturn]] void OpenAWindowOn(const std::string& display) {
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    const auto window = Window::Open({.Size = {90, 160}});
    fmt::print(stderr, "{}", window ? "opened" : window.Error());
    std::_Exit(window ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(GraphicsDriverDeathTest, ADriverThatCannotLoadIsNamedInTheBoxAndAWorkingOneOpens) {
    if (!HasXvfb()) GTEST_SKIP() << "Xvfb is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScratchFolder folder;
    const XServer server;
    const std::vector<std::pair<const char*, const char*>> cases{
        {"GALLIUM_DRIVER", "nothere"}, {"GALLIUM_DRIVER", "zink"}, {"LIBGL_DRIVERS_PATH", ""}};
    for (const auto& [variable, value] : cases) {
        SCOPED_TRACE(fmt::format("{}='{}'", variable, value));
        EXPECT_EXIT(
            StartOn(server.Display(), (folder / "data").string(), variable, value),
            testing::ExitedWithCode(EXIT_FAILURE),
            "quintrel: OpenGL ES 3 could not be started: [^\n]+\n\nbox: OpenGL ES 3 could not be started");
    }
    EXPECT_EXIT(OpenAWindowOn(server.Display()), testing::ExitedWithCode(EXIT_SUCCESS), "^opened$");
}

}  // namespace
}  // namespace quintrel
