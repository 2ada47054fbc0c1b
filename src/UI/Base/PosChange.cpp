/*
 * Moves or shrinks an element by the height of the screen's top inset, converted to interface
 * units.
 */
#include "UI/Base/PosChange.h"

#include "Engine/Ui/Canvas.h"
#include "Platform/Platform.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

void PosChange::OnCreate() {
    if (!Rect) Rect = &GetNode();
    // Taken before any move: ChangePosition measures from these values, so repeated calls do not
    // add up.
    mOriginTop = Rect->OffsetMax().y;
    mOriginBottom = Rect->OffsetMin().y;
    mOriginPosition = Rect->AnchoredPosition;
    UIManager::OnScreenSizeChange().Add(*this, [this] { ChangePosition(); });
}

void PosChange::ChangePosition() {
    const int inset = Platform::GetSafeHeight();
    if (inset <= 0) return;
    // An inset of 100 pixels on a 2000 pixel screen with a 1000 unit interface is 50 units; a
    // fixHeight of -60 would make it -10, which is held at 0.
    const float height = std::max(fixHeight + ToUnits(inset), 0.0f);
    if (Type == Kind::MoveDown) {
        Rect->At(mOriginPosition - Vec2{0, height});
    } else {
        const float bottom = Type == Kind::ShrinkBothEnds ? mOriginBottom + height : Rect->OffsetMin().y;
        Rect->SetOffsets({Rect->OffsetMin().x, bottom}, {Rect->OffsetMax().x, mOriginTop - height});
    }
    OnItemPosChange.Raise();
}

Vec2 PosChange::GetUIScreenSize() {
    return RootCanvas::SizeFor(App().ScreenSize());
}

float PosChange::ToUnits(int pixels) {
    return GetUIScreenSize().y * static_cast<float>(pixels) / static_cast<float>(App().ScreenSize().y);
}

}  // namespace quintrel
