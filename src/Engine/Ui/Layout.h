// Automatic layout. Groups place their active children afresh before every frame is drawn.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

/// Tells a layout group what size to give this node.
class LayoutElement : public Component {
public:
    static constexpr float kUnset = -1;

    Vec2 Preferred{kUnset};
    /// The group leaves this node where it is.
    bool IgnoreLayout = false;
};

class LayoutGroup : public Component {
public:
    Insets Padding;
    /// Where the children gather when there is room to spare.
    Vec2 Alignment = Anchor::Centre;
    /// The node takes the size of its content.
    bool FitContent = false;

    /// Lays the children out now, without waiting for the end of the frame.
    void Rebuild();

protected:
    /// Sizes the children and answers their rectangles, x to the right and y down from (0, 0).
    virtual std::vector<Rect> Arrange(const std::vector<Node*>& children) const = 0;

private:
    void OnLayout() override { Rebuild(); }
};

/// A row or a column. Children keep their size, unless a LayoutElement gives them another.
class LinearLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };

    explicit LinearLayout(Direction direction, float spacing = 0) : Axis(direction), Spacing(spacing) {}

    Direction Axis;
    float Spacing;

private:
    std::vector<Rect> Arrange(const std::vector<Node*>& children) const override;
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
public:
    Vec2 CellSize{100};
    Vec2 Spacing{0};
    int Columns = 1;

private:
    std::vector<Rect> Arrange(const std::vector<Node*>& children) const override;
};

/// Keeps its node as wide, or as high, as its image or text would like to be.
class ContentFitter : public Component {
public:
    bool Width = true;
    bool Height = false;
    /// A text that would like more is left to shrink or wrap.
    Vec2 MaxSize{std::numeric_limits<float>::max()};

    void Fit();

private:
    void OnLayout() override { Fit(); }
};

}  // namespace quintrel
