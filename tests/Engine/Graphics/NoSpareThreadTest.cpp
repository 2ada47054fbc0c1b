// Pictures when no thread can be made: another program of the player's may have taken the last ones.
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <thread>

#include "Engine/Graphics/Window.h"

namespace quintrel {
namespace {

constexpr Color32 kRed{255, 0, 0};

/// As a user who may start no thread at all, which binds no one but a user other than root.
bool TakeEveryThread() {
    const passwd* nobody = getpwnam("nobody");
    const rlimit none{0, 0};
    return nobody && setrlimit(RLIMIT_NPROC, &none) == 0 && setgroups(0, nullptr) == 0 &&
           setgid(nobody->pw_gid) == 0 && setuid(nobody->pw_uid) == 0;
}

bool CanStartAThread() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

/// In a process of its own: a page asked for ahead waits for a thread, and the frame that draws it decodes
/// it.
[[noreturn]] void DrawWithNoThreadToSpare() {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software GL driver draws on the calling thread when it is given none.
    setenv("LP_NUM_THREADS", "0", 1);
    if (!TakeEveryThread() || CanStartAThread()) {
        fmt::print(stderr, "a thread could still be made");
        std::_Exit(EXIT_FAILURE);
    }
    auto window = Window::Open({.Size = {64, 64}, .Hidden = true});
    if (!window) {
        fmt::print(stderr, "{}", window.Error());
        std::_Exit(EXIT_FAILURE);
    }
    Picture red{Vec2i{4}};
    for (int i = 0; i < 16; ++i) red.Pixels.insert(red.Pixels.end(), {kRed.r, kRed.g, kRed.b, kRed.a});
    const auto page = std::make_shared<Texture>(Texture{red.Size, [red] { return red; }});
    (*window)->Prepare(page);
    DrawList frame;
    frame.Reset({64, 64});
    for (int tries = 0; tries < 3; ++tries) (*window)->Present(frame);
    const bool waited = !(*window)->IsPrepared(page);
    const Quad quad = MakeQuad({{0, 0}, {64, 64}}, {{0, 1}, {1, 0}});
    frame.Add(page, {&quad, 1}, {.Clip = {{0, 0}, {64, 64}}});
    const Picture shot = (*window)->Capture(frame);
    fmt::print(stderr, "waited {}, drew {} {} {}", waited, shot.Pixels[0], shot.Pixels[1], shot.Pixels[2]);
    std::_Exit(EXIT_SUCCESS);
}

TEST(NoSpareThreadDeathTest, APageAskedForAheadIsDecodedAsItIsDrawn) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a limit on threads binds only a user other than root, which takes root";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(DrawWithNoThreadToSpare(), testing::ExitedWithCode(EXIT_SUCCESS),
                "waited true, drew 255 0 0$");
}

}  // namespace
}  // namespace quintrel
