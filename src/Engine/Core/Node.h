// A scene object: a named, anchored rectangle in the scene tree that carries components.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Affine.h"
#include "Engine/Core/Component.h"

namespace quintrel {

/// Points of a rectangle, as fractions of its size: for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// How to make an object: its name, and a function that furnishes the empty node.
struct Template {
    std::string Name;
    std::function<void(Node&)> Build;

    explicit operator bool() const { return static_cast<bool>(Build); }
};

/// What stays the same when an object changes parent.
enum class Keep { Local, World };

/// A node's own space has its origin at its pivot, and y points up. A new node is active, has no
/// size, and is anchored and pivoted at the centre.
class Node final : public Entity {
public:
    explicit Node(std::string name) : Name(std::move(name)) {}

    std::string Name;
    /// Of the pivot, from the anchor.
    Vec2 AnchoredPosition{0};
    Vec2 Scale{1};
    /// Degrees, anticlockwise.
    float Rotation = 0;

    // The tree. Later siblings are drawn over earlier ones.

    Node& AddChild(std::string name, Vec2 position = Vec2{0}, Vec2 size = Vec2{0});
    Node* Parent() const { return mParent; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
    void SetParent(Node& parent, Keep keep = Keep::Local);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(Count(mParent->mChildren) - 1); }
    /// The first node of that name anywhere below this one, active or not.
    Node* Find(std::string_view name) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;
    /// "Canvas/Settings/Close", for messages.
    std::string Path() const;

    // Life cycle

    Node& SetActive(bool active);
    bool IsActiveSelf() const { return mActiveSelf; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    /// Removes the object and all below it at the end of the frame.
    void Destroy();
    /// Takes the object out of its scene, so that it outlives it.
    void KeepAcrossScenes();

    // Components

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    T* Get() const {
        for (const auto& component : mComponents) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or the nearest one above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !mParent ? found : mParent->GetInParents<T>();
    }

    /// On this node and all below it, active or not, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> found;
        ForEachComponent([&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return mComponents; }

    // The rectangle. Its size is that of the area between its anchors plus its size delta.

    Node& At(Vec2 anchoredPosition);
    Node& SetScale(float scale);
    Node& SetAnchors(Vec2 min, Vec2 max);
    Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
    Node& SetPivot(Vec2 pivot);
    Node& SetSizeDelta(Vec2 sizeDelta);
    /// Sets whatever size delta gives this size under the present anchors.
    Node& SetSize(Vec2 size) { return SetSizeDelta(size - AnchorSpan()); }
    Node& SetWidth(float width) { return SetSizeDelta({width - AnchorSpan().x, mSizeDelta.y}); }
    Node& SetHeight(float height) { return SetSizeDelta({mSizeDelta.x, height - AnchorSpan().y}); }
    /// Places the lower left and the upper right corner, each from its own anchor.
    Node& SetOffsets(Vec2 min, Vec2 max);
    /// Fills the parent, less the margins.
    Node& Stretch(Insets margins = {});

    Vec2 AnchorMin() const { return mAnchorMin; }
    Vec2 AnchorMax() const { return mAnchorMax; }
    Vec2 Pivot() const { return mPivot; }
    Vec2 SizeDelta() const { return mSizeDelta; }
    Vec2 Size() const { return mSize; }
    Vec2 OffsetMin() const { return AnchoredPosition - mSizeDelta * mPivot; }
    Vec2 OffsetMax() const { return OffsetMin() + mSizeDelta; }
    Rect LocalRect() const { return {-mPivot * mSize, (1.0f - mPivot) * mSize}; }

    // Spaces

    /// Of the pivot, in the parent's space.
    Vec2 LocalPosition() const { return AnchorPoint() + AnchoredPosition; }
    void SetLocalPosition(Vec2 position) { AnchoredPosition = position - AnchorPoint(); }
    Vec2 WorldPosition() const { return ToWorld().Origin; }
    void SetWorldPosition(Vec2 position);
    Affine ToParent() const { return Affine::Of(LocalPosition(), Rotation, Scale); }
    Affine ToWorld() const { return mParent ? mParent->ToWorld() * ToParent() : ToParent(); }
    /// None while this node or one above it is scaled to nothing.
    std::optional<Vec2> WorldToLocal(Vec2 point) const;

private:
    friend class World;
    friend Node& Instantiate(const Template&, Node&);
    friend Node& Clone(const Node&, Node&);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RefreshSize();
    Vec2 AnchorSpan() const;
    Vec2 AnchorPoint() const;

    Node* mParent = nullptr;
    std::vector<std::unique_ptr<Node>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const Template> mOrigin;
    Vec2 mAnchorMin = Anchor::Centre, mAnchorMax = Anchor::Centre, mPivot = Anchor::Centre;
    Vec2 mSizeDelta{0}, mSize{0};
    bool mActiveSelf = true;
    bool mActiveInHierarchy = true;
};

/// Builds an object under `parent`. No creation step runs until the whole of it is built.
Node& Instantiate(const Template& recipe, Node& parent);

/// Runs the template that made `original` again: the copy is as new, whatever became of the original.
Node& Clone(const Node& original, Node& parent);

template <class T>
T& Instantiate(const Template& recipe, Node& parent) {
    return *Instantiate(recipe, parent).Get<T>();
}

template <std::derived_from<Component> T>
T& Clone(const T& original, Node& parent) {
    return *Clone(original.GetNode(), parent).template Get<T>();
}

}  // namespace quintrel
