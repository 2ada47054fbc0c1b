// Takes the raw mouse, touch and keyboard events and, once a frame, turns them into presses, clicks,
// drags and typing on whatever they hit.
#pragma once

#include <map>
#include <variant>

#include "Engine/Ui/Pointer.h"

namespace quintrel {

class Input {
public:
    /// The mouse is pointer 0; each finger has a number of its own.
    struct Press {
        Vec2 Position;
        int Pointer = 0;
    };
    struct Move {
        Vec2 Position;
        int Pointer = 0;
    };
    struct Release {
        Vec2 Position;
        int Pointer = 0;
    };
    struct Wheel {
        Vec2 Position;
        float Notches;
    };
    struct Text {
        std::string Typed;
    };
    struct Composition {
        std::string Unfinished;
    };
    using RawEvent = std::variant<Press, Move, Release, Wheel, Text, Composition, Key>;

    /// Off: while one pointer is down, others are ignored.
    bool MultiTouchEnabled = true;

    void Push(const RawEvent& event);
    /// Whether anything was pushed since the last dispatch.
    bool HasPending() const { return !mQueue.empty(); }
    /// Delivers what was pushed. New presses reach only what lies within `scope`.
    void Dispatch(const Node& scope);

    /// The topmost node that catches the pointer at a screen point.
    static Node* HitTest(Vec2 position);

    /// The component must be a KeyboardHandler; null takes the focus away. A press elsewhere does too.
    void SetKeyboardFocus(Component* handler);
    Component* KeyboardFocus() const;

private:
    struct Contact {
        PointerEvent Last;
        Weak<Component> Pressed;
        Weak<Component> Draggable;
        bool Dragging = false;
    };

    void Handle(const Press& press);
    void Handle(const Move& move);
    void Handle(const Release& release);
    void Handle(const Wheel& wheel);
    void Handle(const Text& text);
    void Handle(const Composition& composition);
    void Handle(Key key);
    static void BeginDrag(Contact& contact);
    Node* HitInScope(Vec2 position) const;

    std::vector<RawEvent> mQueue;
    std::map<int, Contact> mContacts;
    Weak<Component> mKeyboardFocus;
    const Node* mScope = nullptr;
};

}  // namespace quintrel
