/*
 * Shows one lock item's price and keeps in step with the save and the fragment balance. InitUI
 * ties the button to an index, and the other methods work on that index until the next call.
 * ShowPrice sets the picture that IsInviting later reads, so that answer is as fresh as the last
 * InitUI or UpdateUI.
 */
#include "Rooms/LockButton.h"

#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"

namespace quintrel {
namespace {

constexpr std::string_view kShine = "show";
constexpr float kShineTime = 2.5f;
constexpr Color kTooDear = Color::Hex(0xD1D1D1);
/// Quick to go, as the camera leaves at once; slower to come back, when the room is still.
constexpr float kAsideTime = 0.15f, kReturnTime = 0.3f;

}  // namespace

void LockButton::OnStart() {
    // A copy is called, since the tap may take the callback away.
    CurButton->OnClick.Add(*this, [this] { Call(std::function(OnClickCallback), mIndex); });
}

void LockButton::InitUI(int index) {
    mIndex = index;
    ZoomSceneManager& room = *ZoomSceneManager::Instance();
    const bool open = IsLockOpen(index);
    open ? room.UnlockFragment(index, false) : room.LockFragment(index);
    GameTool::SetGroupState(CurGroup, !open);
    if (const LockItem* item = room.GetLockItem(index)) GetNode().At(item->LockPosition);
    const bool affordable = !open && ShowPrice();
    // A shine in progress survives a new InitUI only if the price can be paid.
    if (!affordable || !mPlayFx) StopAnimaFx();
}

void LockButton::UpdateUI() const {
    GameTool::SetGroupState(CurGroup, !IsLockOpen(mIndex));
    if (!IsLockOpen(mIndex)) CurButton->Interactable = ShowPrice();
}

bool LockButton::ShowPrice() const {
    const LockItem* item = ZoomSceneManager::Instance()->GetLockItem(mIndex);
    if (!item) return false;
    // A balance equal to the price is enough: 30 fragments pay for 30.
    const bool affordable = UserData::RoomFragment() >= item->LockValue;
    CurLabel->Text = std::to_string(item->LockValue);
    CurLabel->Tint = affordable ? kWhite : kTooDear;
    ButtonImage->SetImage(affordable ? 0 : 1);
    return affordable;
}

void LockButton::Retire() {
    GetNode().SetActive(false);
    OnClickCallback = {};
}

bool LockButton::IsInviting() const {
    return GetNode().IsActiveSelf() && ButtonImage->Index() == 0 && CurGroup->Alpha > 0;
}

void LockButton::StepAside(bool aside) const {
    const bool shown = !aside && !IsLockOpen(mIndex);
    // A return soon after leaving would otherwise have two fades pulling at the same group.
    KillTweens(*CurGroup);
    // Taps stop or resume at once, while the picture takes its time to fade.
    CurGroup->Interactable = CurGroup->BlocksRaycasts = shown;
    TweenFade(*CurGroup, shown ? 1 : 0, aside ? kAsideTime : kReturnTime);
}

void LockButton::ShowAnimaFx() {
    if (!GetNode().IsActiveInHierarchy()) return;
    mPlayFx = true;
    CurAnimator->Restart(kShine);
    // The flag covers the length of the shine, during which InitUI may let it play on.
    GameTool::StartDelayShow(*this, kShineTime, [this] { mPlayFx = false; });
}

void LockButton::StopAnimaFx() {
    mPlayFx = false;
    // The flag is cleared even on an inactive object; only the animator is left alone there.
    if (GetNode().IsActiveInHierarchy()) CurAnimator->Park(kShine);
}

}  // namespace quintrel
