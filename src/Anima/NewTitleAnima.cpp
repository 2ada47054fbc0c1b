/*
 * Plays the banner's skeleton and, late in each frame, copies the transform of one bone and the
 * alpha of one slot to the label, which has no animation of its own.
 */
#include "Anima/NewTitleAnima.h"

#include "Tools/GameTool.h"

namespace quintrel {

void NewTitleAnima::OnCreate() {
    mCurBone = TitleAnimaSkeleton->FindBone(kTextPart);
    mCurSlot = TitleAnimaSkeleton->FindSlot(kTextPart);
}

void NewTitleAnima::InitUI() const {
    TitleAnimaSkeleton->ClearTracks();
    TitleAnimaSkeleton->SetToSetupPose();
    TitleAnimaSkeleton->Tint = kClear;
}

void NewTitleAnima::PlayAnimator() {
    TitleAnimaSkeleton->ClearTracks();
    TitleAnimaSkeleton->SetToSetupPose();
    TitleAnimaSkeleton->Play(kShowAnimation, false);
    GameTool::StartDelayShow(*this, 1, [this] { TitleAnimaSkeleton->Tint = kWhite; });
}

void NewTitleAnima::OnLateUpdate() {
    Node& text = TitleText->GetNode();
    // A parent scaled to zero has no inverse; the label then keeps its last place.
    if (const auto fromWorld = text.Parent()->ToWorld().Inverse(); fromWorld && mCurBone) {
        const Affine bone = *fromWorld * mCurBone->ToWorld();
        text.SetLocalPosition(bone.Origin + Vec2{0, kTextAboveBone});
        text.Rotation = glm::degrees(std::atan2(bone.X.y, bone.X.x));
        // The lengths of the bone's axes are its scale, measured in the space of the label's
        // parent.
        text.Scale = {glm::length(bone.X), glm::length(bone.Y)};
    }
    if (mCurSlot) TitleText->Tint.a = mCurSlot->Tint.a;
}

}  // namespace quintrel
