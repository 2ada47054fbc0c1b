/*
 * Places a group's children in two steps: Arrange sizes them and answers rectangles with y running
 * down, and Rebuild turns those into positions in the node, where y runs up. Nested content is
 * measured first, since a parent's arrangement depends on its children's final sizes. Groups and
 * fitters run at layout, and a parent group may run them again while it measures.
 */
#include "Engine/Ui/Layout.h"

#include "Engine/Ui/Graphic.h"

namespace quintrel {
namespace {

std::vector<Node*> ManagedChildren(const Node& parent) {
    std::vector<Node*> children;
    for (const auto& child : parent.Children()) {
        const auto* element = child->Get<LayoutElement>();
        if (child->IsActiveSelf() && !(element && element->IgnoreLayout)) children.push_back(child.get());
    }
    return children;
}

/// Brings a child to the size it wants, which for a nested group or a fitted text depends on its content.
Vec2 Measure(Node& child) {
    // The order decides who wins: the group and the fitter set a size from the content, then a
    // LayoutElement overrides it on each axis where it is not negative.
    if (auto* group = child.Get<LayoutGroup>(); group && group->FitContent) group->Rebuild();
    if (auto* fitter = child.Get<ContentFitter>()) fitter->Fit();
    if (const auto* element = child.Get<LayoutElement>()) {
        if (element->Preferred.x >= 0) child.SetWidth(element->Preferred.x);
        if (element->Preferred.y >= 0) child.SetHeight(element->Preferred.y);
    }
    return child.Size();
}

}  // namespace

void LayoutGroup::Rebuild() {
    Node& node = GetNode();
    const std::vector<Node*> children = ManagedChildren(node);
    const std::vector<Rect> places = Arrange(children);
    // Starting from zero, a group without children takes up its padding alone.
    Vec2 used{0};
    for (const Rect& place : places) used = glm::max(used, place.Max);
    used += Vec2{Padding.Left + Padding.Right, Padding.Top + Padding.Bottom};
    // Must come before the spare room is worked out, which is then zero.
    if (FitContent) node.SetSize(used);

    const Vec2 spare = node.Size() - used;
    const Rect area = node.LocalRect();
    const Vec2 topLeft{area.Min.x + Padding.Left + spare.x * Alignment.x,
                       area.Max.y - Padding.Top - spare.y * (1 - Alignment.y)};
    for (int i = 0; i < Count(children); ++i) {
        // The bottom of a rectangle that runs down is its Max.y, so that is what becomes the lower
        // edge.
        const Vec2 lowerLeft = topLeft + Vec2{places[i].Min.x, -places[i].Max.y};
        children[i]->SetLocalPosition(lowerLeft + places[i].Size() * children[i]->Pivot());
    }
}

std::vector<Rect> LinearLayout::Arrange(const std::vector<Node*>& children) const {
    const int along = Axis == Direction::Row ? 0 : 1;
    const int across = 1 - along;
    float breadth = 0;
    // All children are measured before any is placed, because each is aligned within the broadest.
    for (Node* child : children) breadth = std::max(breadth, Measure(*child)[across]);

    // Alignment.y counts from the bottom but these rectangles run down, so 1, the top, becomes 0.
    const Vec2 alignment{Alignment.x, 1 - Alignment.y};
    std::vector<Rect> places;
    Vec2 corner{0};
    for (const Node* child : children) {
        corner[across] = (breadth - child->Size()[across]) * alignment[across];
        places.push_back({corner, corner + child->Size()});
        // Children 100 and 50 wide with a spacing of 10 start at 0 and 110. The spacing after the
        // last adds nothing to the group's size, which follows from the rectangles.
        corner[along] += child->Size()[along] + Spacing;
    }
    return places;
}

std::vector<Rect> GridLayout::Arrange(const std::vector<Node*>& children) const {
    std::vector<Rect> places;
    for (int i = 0; i < Count(children); ++i) {
        children[i]->SetSize(CellSize);
        // Whole-number division gives the row: with 3 columns, index 5 lands in column 2 of row 1.
        // Columns must be at least 1.
        const Vec2 corner = Vec2(i % Columns, i / Columns) * (CellSize + Spacing);
        places.push_back({corner, corner + CellSize});
    }
    return places;
}

void ContentFitter::Fit() {
    auto* graphic = GetNode().Get<Graphic>();
    if (!graphic) return;
    if (Width) GetNode().SetWidth(std::min(graphic->PreferredSize().x, MaxSize.x));
    // Asked again, because a text's height follows from its width.
    if (Height) GetNode().SetHeight(std::min(graphic->PreferredSize().y, MaxSize.y));
}

}  // namespace quintrel
