// A cut-out figure: bones that move, slots on them that show pictures, skins that choose the
// pictures, and named animations. Bones and slots are ordinary nodes below the skeleton's own.
#pragma once

#include <map>

#include "Engine/Animation/Playhead.h"
#include "Engine/Core/Event.h"
#include "Engine/Ui/Image.h"

namespace quintrel {

/// Its tint colours the whole figure.
class Skeleton : public Tinted {
public:
    /// Slot name to picture.
    using Skin = std::map<std::string, Sprite>;

    /// An animation reached its end, by name; a looping one does so every round.
    Event<const std::string&> OnComplete;

    // Building. The pose in which the builder leaves the figure is its setup pose.

    Node& AddBone(std::string name, Vec2 position = Vec2{0}, Node* parent = nullptr);
    /// A slot at its picture's native size; with no picture it waits for a skin's.
    Image& AddSlot(std::string name, Node& bone, Sprite picture = {}, Vec2 position = Vec2{0});
    void AddSkin(std::string name, Skin skin) { mSkins[std::move(name)] = std::move(skin); }
    void AddAnimation(std::string name, Clip clip) { mAnimations[std::move(name)] = std::move(clip); }

    // Playing

    Node* FindBone(std::string_view name) const;
    Image* FindSlot(std::string_view name) const;
    void SetSkin(std::string_view name);
    void SetToSetupPose();
    /// Replaces what is playing, and poses the first frame at once.
    void Play(std::string_view name, bool loop);
    /// Plays when the present animation ends, or now when there is none.
    void Queue(std::string_view name, bool loop);
    /// Stops where it is.
    void ClearTracks();
    /// Empty when nothing plays.
    std::string_view CurrentAnimation() const { return mHead.Playing ? mCurrent : std::string_view{}; }

    void Influence(Surroundings& surroundings) const override {
        surroundings.Tint = surroundings.Tint * Tint;
    }

private:
    struct Pose {
        Node* Part;
        Vec2 Position, Scale;
        float Rotation;
        Color Tint;
    };

    void OnAnimate() override;
    void RememberSetupPose();

    std::vector<Node*> mBones;
    std::vector<Image*> mSlots;
    std::map<std::string, Skin, std::less<>> mSkins;
    std::map<std::string, Clip, std::less<>> mAnimations;
    std::vector<Pose> mSetupPose;
    Playhead mHead;
    std::string mCurrent;
    std::optional<std::pair<std::string, bool>> mQueued;
};

}  // namespace quintrel
