/*
 * The receiver is chosen as a drag begins and stays the same to its end. RouteToParent keeps the
 * flag, the relay and the swipe event in step.
 */
#include "RecycledList/RefreshScrollList.h"

#include "RecycledList/NestedScrollRect.h"

namespace quintrel {

bool RefreshScrollList::IsOnBottom() const {
    constexpr float kTolerance = 20;
    return std::abs(Content->AnchoredPosition.y) < kTolerance;
}

void RefreshScrollList::RouteToParent(bool route) {
    mRouteToParent = route;
    eventHandler->SetEnabled(route);
    OnSwipeEnable.Raise(route);
}

void RefreshScrollList::OnBeginDrag(const PointerEvent& event) {
    RouteToParent(IsCrossDrag(*this, event));
    mRouteToParent ? eventHandler->OnBeginDrag(event) : ScrollView::OnBeginDrag(event);
}

void RefreshScrollList::OnDrag(const PointerEvent& event) {
    mRouteToParent ? eventHandler->OnDrag(event) : ScrollView::OnDrag(event);
}

void RefreshScrollList::OnEndDrag(const PointerEvent& event) {
    mRouteToParent ? eventHandler->OnEndDrag(event) : ScrollView::OnEndDrag(event);
    // Comes after the end has been delivered, since it changes the flag that picks the receiver.
    RouteToParent(true);
}

}  // namespace quintrel
