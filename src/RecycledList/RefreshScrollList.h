// A list on one page of a pager: it scrolls up and down itself, and hands sideways drags to the pager.
#pragma once

#include "RecycledList/RecycledScrollList.h"
#include "UI/Base/CustomEventHandler.h"

namespace quintrel {

class RefreshScrollList : public RecycledScrollList {
public:
    /// The drag relay of the pager's viewport.
    CustomEventHandler* eventHandler = nullptr;
    /// Whether the pager may swipe: false for as long as the list itself is dragged.
    Event<bool> OnSwipeEnable;

    /// The content rests where it starts.
    bool IsOnBottom() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void RouteToParent(bool route);

    bool mRouteToParent = true;
};

}  // namespace quintrel
