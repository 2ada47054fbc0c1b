/*
 * Replays queued raw events in the order they came, and routes pointer events to handlers on or
 * above the node that was hit, text and keys to the component with the keyboard focus. A press
 * opens a contact under its pointer number and remembers the handlers it found; later moves and
 * the release go to those, whatever lies under the pointer by then. Handlers are held weakly,
 * because one may vanish between two events. Dispatch sets the scope that every hit in here is
 * checked against, so it has to come before any handling.
 */
#include "Engine/Ui/Input.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Ui/Graphic.h"

namespace quintrel {
namespace {

/// How far, in pixels, a press may wander before it is a drag.
constexpr float kDragThreshold = 10;

// The handler classes do not derive from Component, so this casts across to them. The answer is
// null when the component is gone or is no such handler.
template <class Handler>
Handler* As(const Weak<Component>& component) {
    return dynamic_cast<Handler*>(component.Get());
}

template <class Handler>
Component* HandlerOn(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            return component.get();
    }
    return nullptr;
}

// The search starts at the node itself. A disabled handler is passed over, so the event goes on to
// the next one up.
template <class Handler>
Component* HandlerAtOrAbove(const Node* node) {
    for (; node; node = node->Parent()) {
        if (Component* handler = HandlerOn<Handler>(*node)) return handler;
    }
    return nullptr;
}

// A wheel handler alone does not catch the pointer: its node needs a graphic that is a raycast
// target, or one of the other two handlers.
bool CatchesPointer(const Node& node) {
    const auto* graphic = node.Get<Graphic>();
    return (graphic && graphic->RaycastTarget && graphic->IsEnabled()) || HandlerOn<PointerHandler>(node) ||
           HandlerOn<DragHandler>(node);
}

bool Covers(const Camera::Sight& sight, Vec2 position) {
    if (!sight.Around.TakesPointer || !sight.Around.Clip.Contains(position)) return false;
    // A node scaled to nothing has no inverse to its transform, and so covers no point.
    const auto fromScreen = sight.Around.ToScreen.Inverse();
    const Rect area = sight.Object->LocalRect();
    return fromScreen && !area.Empty() && area.Contains(*fromScreen * position);
}

}  // namespace

std::optional<Vec2> PointerEvent::LocalTo(const Node& node) const {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToLocal(node, Position) : std::nullopt;
}

void Input::Push(const RawEvent& event) {
    mQueue.push_back(event);
}

void Input::Dispatch(const Node& scope) {
    mScope = &scope;
    if (mKeyboardFocus && !mKeyboardFocus->IsActiveAndEnabled()) SetKeyboardFocus(nullptr);
    // The queue is emptied before the first event is handled, so whatever a handler pushes
    // meanwhile waits for the next dispatch.
    for (const RawEvent& event : std::exchange(mQueue, {})) {
        std::visit([this](const auto& raw) { Handle(raw); }, event);
    }
}

// Cameras and what they see are both walked from last to first, and the first node that covers the
// point and catches the pointer ends the search.
Node* Input::HitTest(Vec2 position) {
    const std::vector<Camera*> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const std::vector<Camera::Sight> sights = (*camera)->See();
        const auto hit = std::find_if(sights.rbegin(), sights.rend(), [position](const Camera::Sight& sight) {
            return Covers(sight, position) && CatchesPointer(*sight.Object);
        });
        if (hit != sights.rend()) return hit->Object;
    }
    return nullptr;
}

// A node outside the scope still hides what lies beneath it: the answer is then null, not the next
// node down.
Node* Input::HitInScope(Vec2 position) const {
    Node* hit = HitTest(position);
    return hit && hit->IsWithin(*mScope) ? hit : nullptr;
}

void Input::Handle(const Press& press) {
    // A release can get lost, when another window takes the mouse.
    if (mContacts.contains(press.Pointer)) Handle(Release{Vec2{-1}, press.Pointer});
    // An ignored press leaves no contact, so its moves and its release are dropped as well.
    if (!MultiTouchEnabled && !mContacts.empty()) return;

    const Node* hit = HitInScope(press.Position);
    if (mKeyboardFocus && !(hit && hit->IsWithin(mKeyboardFocus->GetNode()))) SetKeyboardFocus(nullptr);
    // The two handlers are looked up separately, so a button inside a list yields the button as
    // pressed and the list as draggable.
    const Contact& contact = mContacts[press.Pointer] = {.Last = {press.Position, Vec2{0}, press.Position},
                                                         .Pressed = HandlerAtOrAbove<PointerHandler>(hit),
                                                         .Draggable = HandlerAtOrAbove<DragHandler>(hit)};
    if (auto* draggable = As<DragHandler>(contact.Draggable)) draggable->OnDragPossible(contact.Last);
    if (auto* pressed = As<PointerHandler>(contact.Pressed)) pressed->OnPointerDown(contact.Last);
}

void Input::Handle(const Move& move) {
    const auto found = mContacts.find(move.Pointer);
    if (found == mContacts.end()) return;
    Contact& contact = found->second;
    PointerEvent& event = contact.Last;
    // Until the drag begins, the movement is counted from the press, so that slow steps add up.
    // Pressed at x = 100 and moved to 104, 108 and 112, the deltas are 4, 8 and 12, and the third
    // starts the drag. A further move to 115 gives 3. This must precede the next line, which
    // overwrites the old position.
    event.Delta = move.Position - (contact.Dragging ? event.Position : event.PressPosition);
    event.Position = move.Position;

    if (!contact.Draggable || !contact.Draggable->IsActiveAndEnabled()) return;
    if (!contact.Dragging && glm::length(event.Delta) >= kDragThreshold) BeginDrag(contact);
    if (contact.Dragging) As<DragHandler>(contact.Draggable)->OnDrag(event);
}

void Input::BeginDrag(Contact& contact) {
    contact.Dragging = true;
    // Dragging a list lets go of the button in it that was pressed.
    if (contact.Pressed && contact.Pressed.Get() != contact.Draggable.Get()) {
        // Pressed is emptied before the call, so the release will send neither a second
        // OnPointerUp nor a click.
        As<PointerHandler>(std::exchange(contact.Pressed, {}))->OnPointerUp(contact.Last);
    }
    As<DragHandler>(contact.Draggable)->OnBeginDrag(contact.Last);
}

void Input::Handle(const Release& release) {
    // The contact leaves the map before any handler runs, so a second release of the same pointer
    // finds nothing.
    auto entry = mContacts.extract(release.Pointer);
    if (entry.empty()) return;
    Contact& contact = entry.mapped();
    contact.Last.Position = release.Position;

    if (auto* pressed = As<PointerHandler>(contact.Pressed)) {
        // Tested before OnPointerUp, whose handler may move or hide the very node that was hit.
        const bool stillOver =
            HandlerAtOrAbove<PointerHandler>(HitInScope(release.Position)) == contact.Pressed.Get();
        pressed->OnPointerUp(contact.Last);
        if (stillOver) pressed->OnPointerClick(contact.Last);
    }
    if (contact.Dragging && contact.Draggable) As<DragHandler>(contact.Draggable)->OnEndDrag(contact.Last);
}

void Input::Handle(const Wheel& wheel) {
    auto* handler = As<WheelHandler>(HandlerAtOrAbove<WheelHandler>(HitInScope(wheel.Position)));
    if (handler) handler->OnWheel(wheel.Notches);
}

void Input::Handle(const Text& text) {
    if (auto* handler = As<KeyboardHandler>(mKeyboardFocus)) handler->OnText(text.Typed);
}

void Input::Handle(const Composition& composition) {
    if (auto* handler = As<KeyboardHandler>(mKeyboardFocus)) handler->OnComposition(composition.Unfinished);
}

void Input::Handle(Key key) {
    if (auto* handler = As<KeyboardHandler>(mKeyboardFocus)) handler->OnKey(key);
}

void Input::SetKeyboardFocus(Component* handler) {
    if (handler == mKeyboardFocus.Get()) return;
    // The new focus is in place before the old handler hears of its loss, so KeyboardFocus()
    // already answers the new one there.
    if (auto* previous = As<KeyboardHandler>(std::exchange(mKeyboardFocus, handler)))
        previous->OnKeyboardFocusLost();
}

Component* Input::KeyboardFocus() const {
    return mKeyboardFocus.Get();
}

}  // namespace quintrel
