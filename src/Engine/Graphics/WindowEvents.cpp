/*
 * Drains SDL's queue on each turn of the main loop and turns what it finds into Input entries,
 * focus changes, redraw requests or a quit. Pump first brings text input in line with the
 * component that has the keyboard, then hands the waiting events one by one to Handle, which
 * passes window, finger and key events on to helpers. SDL counts positions from the top left,
 * while Input gets window pixels counted from the bottom left, so every pointer position is
 * flipped on its way through. Mouse and fingers push the same kinds of entry, and fingers carry a
 * pointer number of their own.
 */
#include "Engine/Graphics/WindowEvents.h"

#include <SDL.h>

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Window.h"
#include "Engine/Ui/Input.h"

namespace quintrel {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
};

/// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
    // The returned string is copied before the owner frees the text. Null gives an empty string,
    // and nothing is freed.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

}  // namespace

void WindowEvents::Pump() {
    FollowKeyboardFocus();
    // Quitting is tested before each poll, so events queued behind a quit are left unread.
    for (SDL_Event event; !mApplication.IsQuitting() && SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    Input& input = mApplication.GetInput();
    switch (event.type) {
        case SDL_QUIT: return mApplication.Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Push(Input::Press{ToPixels(event.button.x, event.button.y)});
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Push(Input::Release{ToPixels(event.button.x, event.button.y)});
            return;
        case SDL_MOUSEMOTION: return input.Push(Input::Move{ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return input.Push(
                Input::Wheel{ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_KEYDOWN: return HandleKey(event.key.keysym);
        case SDL_TEXTINPUT: return input.Push(Input::Text{event.text.text});
        case SDL_TEXTEDITING: return input.Push(Input::Composition{event.edit.text});
        // Unlike the plain editing event, whose text lies inside the event, this one carries an
        // allocated text that the receiver must free.
        case SDL_TEXTEDITING_EXT: return input.Push(Input::Composition{Adopt(event.editExt.text)});
        default: return;
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Present skips a frame equal to the one on show, so without this an uncovered or resized
        // window could keep stale contents.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return mWindow.Invalidate();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return mApplication.SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return mApplication.SetFocus(false);
        case SDL_WINDOWEVENT_CLOSE: return mApplication.Quit();
        default: return;
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad has fingers too, but it speaks through the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // SDL gives fingers as fractions of the window: in one of 1000 by 2000 pixels, (0.5, 0.25)
    // becomes (500, 1500).
    const Vec2 position = Vec2{event.x, 1 - event.y} * Vec2(mWindow.PixelSize());
    // Keeping 24 bits of the wider id makes it fit an int, and adding 1 starts fingers at 1: id 0
    // becomes pointer 1.
    const int pointer = 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
    Input& input = mApplication.GetInput();
    switch (event.type) {
        case SDL_FINGERDOWN: return input.Push(Input::Press{position, pointer});
        case SDL_FINGERUP: return input.Push(Input::Release{position, pointer});
        default: return input.Push(Input::Move{position, pointer});
    }
}

void WindowEvents::HandleKey(const SDL_Keysym& key) {
    Input& input = mApplication.GetInput();
    // Pasting arrives as ordinary text, and only while a component has the keyboard.
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && mTypingInto)
        input.Push(Input::Text{Adopt(SDL_GetClipboardText())});
    // Keys outside the table push nothing. Repeats are not filtered out, so a held Backspace goes
    // on deleting.
    for (const auto& [code, meaning] : kKeys) {
        if (code == key.sym) input.Push(meaning);
    }
}

void WindowEvents::FollowKeyboardFocus() {
    const Component* focus = mApplication.GetInput().KeyboardFocus();
    // Only the address is remembered, for comparison. The input rectangle is therefore set when
    // focus changes, not when the focused field moves.
    if (std::exchange(mTypingInto, focus) == focus) return;
    SDL_StopTextInput();
    if (!focus) return;
    if (const Camera* camera = Camera::Main()) {
        const Rect field = focus->GetNode().ToWorld().Bounds(focus->GetNode().LocalRect());
        const Vec2 min = camera->WorldToScreen(field.Min), max = camera->WorldToScreen(field.Max);
        // The field's top edge becomes the rectangle's y, in points from the top: 1920 pixels of
        // height, a top edge at 600 and 2 pixels per point give (1920 - 600) / 2 = 660.
        const Vec2i corner = Vec2{min.x, Vec2(mWindow.PixelSize()).y - max.y} / PixelsPerPoint();
        const Vec2i size = (max - min) / PixelsPerPoint();
        const SDL_Rect area{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&area);
    }
    SDL_StartTextInput();
}

Vec2 WindowEvents::PixelsPerPoint() const {
    Vec2i points{1};
    SDL_GetWindowSize(&mHandle, &points.x, &points.y);
    return Vec2(mWindow.PixelSize()) / Vec2(points);
}

Vec2 WindowEvents::ToPixels(int x, int y) const {
    // The half aims at the middle of a point: at 2 pixels per point, x = 10 becomes 21, and y = 0
    // in a window 1920 pixels high becomes 1919.
    const Vec2 fromTop = (Vec2(x, y) + 0.5f) * PixelsPerPoint();
    return {fromTop.x, Vec2(mWindow.PixelSize()).y - fromTop.y};
}

}  // namespace quintrel
