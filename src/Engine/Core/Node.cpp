/*
 * Keeps the scene tree consistent as nodes are added, moved, resized and switched on or off. Each
 * node caches its size and its effective active state, and changes to either are pushed down the
 * subtree by RefreshSize and RefreshActive. Positions are not cached but worked out through the
 * parents on request. The World is told which components to notify and when a node leaves its
 * place among its siblings.
 */
#include "Engine/Core/Node.h"

#include <cassert>

#include "Engine/Core/Application.h"
#include "Engine/Core/World.h"

namespace quintrel {

Node& Node::AddChild(std::string name, Vec2 position, Vec2 size) {
    Node& child = *mChildren.emplace_back(std::make_unique<Node>(std::move(name)));
    child.mParent = this;
    child.mActiveInHierarchy = mActiveInHierarchy;
    return child.At(position).SetSizeDelta(size);
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == mParent) return;
    assert(!parent.IsWithin(*this));
    // Taken before the move, while the old parents still define it.
    const Affine world = ToWorld();
    parent.mChildren.push_back(Detach());
    mParent = &parent;

    // A parent scaled to nothing has no inverse; the local values then stay as they are, even for
    // Keep::World.
    if (const auto fromWorld = parent.ToWorld().Inverse(); fromWorld && keep == Keep::World) {
        const Affine local = *fromWorld * world;
        SetLocalPosition(local.Origin);
        Rotation = local.Degrees();
        Scale = local.Scale();
    }
    RefreshSize();
    RefreshActive();
}

// Needs a parent, and leaves mParent set because SetSiblingIndex puts the node back under the same
// one. The result owns the node, so dropping it destroys the whole subtree.
std::unique_ptr<Node> Node::Detach() {
    const auto place = mParent->mChildren.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    mParent->mChildren.erase(place);
    App().GetWorld().OrderChanged();
    return self;
}

int Node::SiblingIndex() const {
    const auto& siblings = mParent->mChildren;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = mParent->mChildren;
    // The index counts places after the removal: moving B to 2 in A, B, C, D gives A, C, B, D.
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), std::move(self));
}

Node* Node::Find(std::string_view name) const {
    for (const auto& child : mChildren) {
        if (child->Name == name) return child.get();
        if (Node* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (mParent && mParent->IsWithin(ancestor));
}

std::string Node::Path() const {
    const bool topLevel = !mParent || mParent->Name.empty();
    return topLevel ? Name : mParent->Path() + "/" + Name;
}

Node& Node::SetActive(bool active) {
    mActiveSelf = active;
    RefreshActive();
    return *this;
}

// The whole subtree changes state before any component hears of it, so that a creation step finds
// its neighbours active too.
void Node::RefreshActive() {
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) App().GetWorld().Notify(*component);
}

void Node::SpreadActive(std::vector<Component*>& affected) {
    const bool active = mActiveSelf && (!mParent || mParent->mActiveInHierarchy);
    // An unchanged node ends the walk, since its descendants take nothing else from above.
    if (active == mActiveInHierarchy) return;
    mActiveInHierarchy = active;
    for (const auto& component : mComponents) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : mChildren) child->SpreadActive(affected);
}

void Node::Destroy() {
    App().GetWorld().DestroyLater(*this);
}

void Node::KeepAcrossScenes() {
    SetParent(App().GetWorld().PersistentRoot(), Keep::World);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *mComponents.emplace_back(std::move(component));
    attached.mNode = this;
    App().GetWorld().Notify(attached);
    return attached;
}

void Node::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : mComponents) visit(*component);
    for (const auto& child : mChildren) child->ForEachComponent(visit);
}

Node& Node::At(Vec2 anchoredPosition) {
    AnchoredPosition = anchoredPosition;
    return *this;
}

Node& Node::SetScale(float scale) {
    Scale = Vec2{scale};
    return *this;
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    RefreshSize();
    return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    return *this;
}

Node& Node::SetSizeDelta(Vec2 sizeDelta) {
    mSizeDelta = sizeDelta;
    RefreshSize();
    return *this;
}

Node& Node::SetOffsets(Vec2 min, Vec2 max) {
    return At(min + (max - min) * mPivot).SetSizeDelta(max - min);
}

Node& Node::Stretch(Insets margins) {
    // Set directly, since SetAnchors would refresh at once with the old size delta and report a
    // passing size to components. With a left margin of 10 and a right one of 30 in a parent 200
    // wide, the delta is -40 and the width 160.
    mAnchorMin = Anchor::BottomLeft;
    mAnchorMax = Anchor::TopRight;
    return SetOffsets({margins.Left, margins.Bottom}, {-margins.Right, -margins.Top});
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + mSizeDelta;
    // A child whose two anchors coincide has no span, so its parent's resize goes no further than
    // this.
    if (size == mSize) return;
    // Stored before the children refresh, because they read it through AnchorSpan.
    mSize = size;
    // By index, because a handler may add children or components.
    for (int i = 0; i < Count(mChildren); ++i) mChildren[i]->RefreshSize();
    for (int i = 0; i < Count(mComponents); ++i) {
        if (mComponents[i]->mLive) mComponents[i]->OnRectSizeChanged();
    }
}

Vec2 Node::AnchorSpan() const {
    return mParent ? mParent->mSize * (mAnchorMax - mAnchorMin) : Vec2{0};
}

Vec2 Node::AnchorPoint() const {
    if (!mParent) return Vec2{0};
    // Measured from the parent's pivot, the origin of its space: in a parent of 200 by 100 pivoted
    // at its centre, an anchor at the top right gives (100, 50).
    return mParent->mSize * (glm::mix(mAnchorMin, mAnchorMax, mPivot) - mParent->mPivot);
}

void Node::SetWorldPosition(Vec2 position) {
    if (const auto local = mParent ? mParent->WorldToLocal(position) : position) SetLocalPosition(*local);
}

std::optional<Vec2> Node::WorldToLocal(Vec2 point) const {
    const auto fromWorld = ToWorld().Inverse();
    return fromWorld ? std::optional(*fromWorld * point) : std::nullopt;
}

Node& Instantiate(const Template& recipe, Node& parent) {
    Node& node = parent.AddChild(recipe.Name);
    // The node holds its own copy of the recipe, so Clone still works after the caller's has gone.
    node.mOrigin = std::make_shared<const Template>(recipe);
    App().GetWorld().Build([&] { recipe.Build(node); });
    return node;
}

Node& Clone(const Node& original, Node& parent) {
    assert(original.mOrigin && "only an object made by Instantiate can be cloned");
    return Instantiate(*original.mOrigin, parent);
}

}  // namespace quintrel
