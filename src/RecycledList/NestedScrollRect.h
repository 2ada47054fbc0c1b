// A scroll view inside another scrolling layer, to which it hands the drags that go across it.
#pragma once

#include "Engine/Ui/ScrollView.h"

namespace quintrel {

/// Whether a drag that has just begun runs along an axis on which the view does not scroll.
bool IsCrossDrag(const ScrollView& view, const PointerEvent& event);

class NestedScrollRect : public ScrollView {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnStart() override;

    /// The nearest drag handler above this view.
    DragHandler* mNextLayer = nullptr;
    bool mRouteToParent = false;
};

}  // namespace quintrel
