// Xlib ends the process on the spot for any error that the X server sends, unless a handler of the
// program's own takes it. A graphics driver that cannot load makes the server refuse the requests that
// would have made a GL context, so the window is made under a trap, and says what was refused.
#pragma once

#include <string>

struct SDL_Window;

namespace quintrel {

/// While it lives, X errors are kept instead of ending the process; the handler from before comes back
/// after. Where the video driver is not X11 it keeps nothing, and costs nothing.
class XErrorTrap {
public:
    XErrorTrap();
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    /// The first error, once the server has answered every request made so far for the window (which may
    /// be null); empty when nothing was refused.
    std::string Refusal(SDL_Window* window) const;

private:
    void* mEarlier;
};

}  // namespace quintrel
