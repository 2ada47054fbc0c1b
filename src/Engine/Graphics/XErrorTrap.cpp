/*
 * Puts a handler in Xlib's process-wide slot that words the first error as a sentence in a static
 * string, and gives the slot back on destruction. Refusal waits for the server where it can, then
 * reads that string.
 */
#include "Engine/Graphics/XErrorTrap.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

#include <array>

namespace quintrel {
namespace {

constexpr int kErrorTextLength = 160;

/// Xlib calls the handler with no pointer of ours, so what it keeps is the process's.
std::string& FirstError() {
    static std::string first;
    return first;
}

/// The name of the extension that a request belongs to, such as GLX; empty for the core protocol's.
std::string ExtensionOf(Display* display, int request) {
    int count = 0;
    char** names = XListExtensions(display, &count);
    std::string found;
    for (int i = 0; i < count && found.empty(); ++i) {
        int major = 0, event = 0, error = 0;
        // Extensions get their major codes from the server at run time, so the name has to be
        // found by comparing codes.
        if (XQueryExtension(display, names[i], &major, &event, &error) && major == request) found = names[i];
    }
    if (names) XFreeExtensionList(names);
    return found;
}

int Keep(Display* display, XErrorEvent* error) {
    if (!FirstError().empty()) return 0;
    std::array<char, kErrorTextLength> text{};
    XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
    const std::string extension = ExtensionOf(display, error->request_code);
    // An extension's requests share one major code, so the minor code tells them apart.
    const std::string request = extension.empty()
                                    ? fmt::format("request {}", error->request_code)
                                    : fmt::format("{} request {}", extension, error->minor_code);
    FirstError() = fmt::format("the X server refused its {}: {}", request, text.data());
    return 0;
}

}  // namespace

XErrorTrap::XErrorTrap() : mEarlier(reinterpret_cast<void*>(XSetErrorHandler(Keep))) {
    // The string outlives each trap. Left filled, it would report an old error and make Keep
    // ignore new ones.
    FirstError().clear();
}

XErrorTrap::~XErrorTrap() {
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(mEarlier));
}

std::string XErrorTrap::Refusal(SDL_Window* window) const {
    SDL_SysWMinfo system;
    // SDL fills the structure in only if the caller has set its version.
    SDL_VERSION(&system.version);
    if (window && SDL_GetWindowWMInfo(window, &system) == SDL_TRUE && system.subsystem == SDL_SYSWM_X11)
        XSync(system.info.x11.display, False);
    return FirstError();
}

}  // namespace quintrel
