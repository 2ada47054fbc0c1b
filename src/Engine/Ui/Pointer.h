// What a component derives from, besides Component, to hear the pointer or the keyboard.
//
// A handler catches the pointer over its node's whole rectangle. An event that hits a node without
// a handler of its kind goes to the nearest one above it.
#pragma once

#include <optional>

#include "Engine/Core/Node.h"

namespace quintrel {

/// Points are window pixels from the lower left.
struct PointerEvent {
    Vec2 Position{0};
    /// The movement since the last event; at the start of a drag, since the press.
    Vec2 Delta{0};
    Vec2 PressPosition{0};

    /// The pointer in a node's own space, through the main camera.
    std::optional<Vec2> LocalTo(const Node& node) const;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The press is over: released anywhere, or taken over by a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// Released over the handler that was pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Pressed; a drag may follow.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;

    /// Positive notches roll away from the user.
    virtual void OnWheel(float notches) = 0;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Hears the keyboard while it has the focus (Input::SetKeyboardFocus).
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;

    virtual void OnText(std::string_view text) = 0;
    /// The input method's unfinished text; empty when it is done.
    virtual void OnComposition(std::string_view /*text*/) {}
    virtual void OnKey(Key key) = 0;
    virtual void OnKeyboardFocusLost() {}
};

}  // namespace quintrel
