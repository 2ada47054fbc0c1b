/*
 * Builds a figure from nodes and plays one named animation on it, with room for one more in the
 * queue. Play points the playhead at a clip, OnAnimate advances it, and at its end the queued
 * animation starts before listeners are told. Bones and slots are kept as plain pointers, so their
 * nodes have to outlive their use here.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace quintrel {

Node& Skeleton::AddBone(std::string name, Vec2 position, Node* parent) {
    return *mBones.emplace_back(&(parent ? *parent : GetNode()).AddChild(std::move(name), position));
}

Image& Skeleton::AddSlot(std::string name, Node& bone, Sprite picture, Vec2 position) {
    auto& slot = bone.AddChild(std::move(name), position).Add<Image>(std::move(picture));
    slot.SetNativeSize();
    return *mSlots.emplace_back(&slot);
}

Node* Skeleton::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(mBones, name, &Node::Name);
    return found == mBones.end() ? nullptr : *found;
}

// A slot goes by the name of its node; of several with the same name the first added is found.
Image* Skeleton::FindSlot(std::string_view name) const {
    const auto found =
        std::ranges::find_if(mSlots, [name](Image* slot) { return slot->GetNode().Name == name; });
    return found == mSlots.end() ? nullptr : *found;
}

void Skeleton::SetSkin(std::string_view name) {
    const auto skin = mSkins.find(name);
    if (skin == mSkins.end()) {
        LogWarning("{} has no skin \"{}\"", GetNode().Path(), name);
        return;
    }
    // Slots that the skin does not mention keep their picture, and names that fit no slot are
    // passed over.
    for (const auto& [slotName, picture] : skin->second) {
        if (Image* slot = FindSlot(slotName)) {
            slot->Source = picture;
            slot->SetNativeSize();
        }
    }
}

void Skeleton::RememberSetupPose() {
    // Taken once, at the first Play, before a clip has moved anything. Bones and slots added later
    // are not part of it, and until then SetToSetupPose has nothing to restore.
    if (!mSetupPose.empty()) return;
    const auto remember = [this](Node& part, Color tint) {
        mSetupPose.push_back({&part, part.AnchoredPosition, part.Scale, part.Rotation, tint});
    };
    // A bone has no tint of its own to remember; white fills the field.
    for (Node* bone : mBones) remember(*bone, kWhite);
    for (Image* slot : mSlots) remember(slot->GetNode(), slot->Tint);
}

void Skeleton::SetToSetupPose() {
    for (const Pose& pose : mSetupPose) {
        pose.Part->AnchoredPosition = pose.Position;
        pose.Part->Scale = pose.Scale;
        pose.Part->Rotation = pose.Rotation;
        if (auto* slot = pose.Part->Get<Image>()) slot->Tint = pose.Tint;
    }
}

void Skeleton::Play(std::string_view name, bool loop) {
    const auto animation = mAnimations.find(name);
    if (animation == mAnimations.end()) {
        LogWarning("{} has no animation \"{}\"", GetNode().Path(), name);
        return;
    }
    RememberSetupPose();
    mCurrent = animation->first;
    // The playhead points into the map of animations, so the entry has to stay there while it
    // plays.
    mHead = {&animation->second, loop};
    // Playing directly also drops whatever was queued.
    mQueued.reset();
    animation->second.Sample(0);
}

void Skeleton::Queue(std::string_view name, bool loop) {
    if (mHead.Playing) {
        // A later call replaces the one waiting. Behind a loop it waits for the end of the present
        // round only.
        mQueued.emplace(name, loop);
    } else {
        Play(name, loop);
    }
}

void Skeleton::ClearTracks() {
    mHead = {};
    mQueued.reset();
}

void Skeleton::OnAnimate() {
    // A loop is ambient; an animation that plays once is something happening.
    if (mHead.Playing && !mHead.Loop) App().GetPace().Stir();
    if (!mHead.Advance(App().DeltaTime())) return;
    // Copied, because Play overwrites the current name before the event is raised.
    const std::string finished = mCurrent;
    // The queue is emptied into a local first: Play resets it, and would otherwise destroy the
    // name it is being given.
    if (const auto queued = std::exchange(mQueued, {})) Play(queued->first, queued->second);
    // Raised last, so that a listener that calls Play itself replaces the queued animation, not
    // the other way round.
    OnComplete.Raise(finished);
}

}  // namespace quintrel
