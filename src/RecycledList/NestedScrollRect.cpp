/*
 * Settles at the start of a drag whether this view or the layer above gets it, and keeps to that
 * until the next one begins.
 */
#include "RecycledList/NestedScrollRect.h"

namespace quintrel {

bool IsCrossDrag(const ScrollView& view, const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.Delta);
    // A move of (8, 3) crosses a view that only scrolls vertically; an exact diagonal never counts
    // as crossing.
    return (moved.x > moved.y && !view.Horizontal) || (moved.y > moved.x && !view.Vertical);
}

void NestedScrollRect::OnStart() {
    mNextLayer = GetNode().Parent()->GetInParents<DragHandler>();
}

void NestedScrollRect::OnBeginDrag(const PointerEvent& event) {
    mRouteToParent = mNextLayer && IsCrossDrag(*this, event);
    mRouteToParent ? mNextLayer->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void NestedScrollRect::OnDrag(const PointerEvent& event) {
    mRouteToParent ? mNextLayer->OnDrag(event) : ScrollView::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(const PointerEvent& event) {
    mRouteToParent ? mNextLayer->OnEndDrag(event) : ScrollView::OnEndDrag(event);
}

}  // namespace quintrel
