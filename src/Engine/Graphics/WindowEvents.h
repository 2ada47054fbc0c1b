// Hands what happens to a window on to the application: pointers, keys, typing, focus and closing.
#pragma once

#include "Engine/Core/Types.h"

struct SDL_Window;
struct SDL_WindowEvent;
struct SDL_Keysym;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace quintrel {

class Application;
class Window;

class WindowEvents {
public:
    WindowEvents(Window& window, SDL_Window& handle, Application& application)
        : mWindow(window), mHandle(handle), mApplication(application) {}

    /// Takes every event that is waiting.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_Keysym& key);
    /// The input method is on only while something has the keyboard, and opens beside that.
    void FollowKeyboardFocus();
    Vec2 PixelsPerPoint() const;
    Vec2 ToPixels(int x, int y) const;

    Window& mWindow;
    SDL_Window& mHandle;
    Application& mApplication;
    const void* mTypingInto = nullptr;
};

}  // namespace quintrel
