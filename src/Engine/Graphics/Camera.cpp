/*
 * Keeps the enabled cameras in application state and turns a camera's subject into drawing. A
 * depth-first walk flattens the subtree into sights, each with the placement and influences
 * gathered on the way down. These are put in sorting order, and rendering lets each node's visuals
 * draw with them.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/Application.h"

namespace quintrel {
namespace {

struct ActiveCameras {
    std::vector<Camera*> List;
};

template <class Visit>
void ForEachVisual(const Node& node, Visit visit) {
    for (const auto& component : node.Components()) {
        Visual* visual = component->AsVisual();
        if (visual && visual->IsActiveAndEnabled()) visit(*visual);
    }
}

void Collect(Node& node, Surroundings around, std::vector<Camera::Sight>& sights) {
    if (!node.IsActiveInHierarchy()) return;
    around.ToScreen = around.ToScreen * node.ToParent();
    // Applied before the node is recorded, so influences act on the node itself as well as its
    // children; `around` is a copy, so siblings are untouched.
    ForEachVisual(node, [&around](const Visual& visual) { visual.Influence(around); });
    if (!node.Components().empty()) sights.push_back({&node, around});
    for (const auto& child : node.Children()) Collect(*child, around, sights);
}

}  // namespace

Camera* Camera::Main() {
    const auto& cameras = App().State<ActiveCameras>().List;
    const auto found = std::ranges::find(cameras, 0, &Camera::Depth);
    return found == cameras.end() ? nullptr : *found;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = App().State<ActiveCameras>().List;
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

void Camera::OnEnable() {
    App().State<ActiveCameras>().List.push_back(this);
}

void Camera::OnDisable() {
    std::erase(App().State<ActiveCameras>().List, this);
}

Affine Camera::View() const {
    const Vec2 halfScreen = Vec2(App().ScreenSize()) / 2.0f;
    const float pixelsPerUnit = halfScreen.y / OrthographicSize;
    // On an 800 by 600 screen with size 1, a unit is 300 pixels; a camera at (1, 0) gives the
    // offset (100, 300), which puts its own position at the centre, (400, 300).
    return Affine::Of(halfScreen - GetNode().WorldPosition() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

std::vector<Camera::Sight> Camera::See() const {
    std::vector<Sight> sights;
    if (!Subject) return sights;
    // The walk applies the subject's own placement, so it starts from the parent's; the subject
    // must have one.
    Collect(*Subject,
            {.ToScreen = View() * Subject->Parent()->ToWorld(), .Clip = {Vec2{0}, App().ScreenSize()}},
            sights);
    const auto order = [](const Sight& sight) { return sight.Around.SortingOrder; };
    if (!std::ranges::is_sorted(sights, {}, order)) std::ranges::stable_sort(sights, {}, order);
    return sights;
}

void Camera::Render(DrawList& list) const {
    if (Clear == ClearMode::SolidColor) list.Clear(Background);
    for (const Sight& sight : See()) {
        if (sight.Around.Tint.a <= 0) continue;
        ForEachVisual(*sight.Object, [&](Visual& visual) { visual.Draw(list, sight.Around); });
    }
}

}  // namespace quintrel
