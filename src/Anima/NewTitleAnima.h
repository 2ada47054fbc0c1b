// The level-end banner: a skeleton that unfurls, and a label that rides on one of its bones.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class NewTitleAnima : public Component {
public:
    /// The bone that carries the label, and the slot whose alpha it takes.
    static constexpr const char* kTextPart = "well down";
    static constexpr const char* kShowAnimation = "show";
    static constexpr float kTextAboveBone = 28;

    Skeleton* TitleAnimaSkeleton = nullptr;
    Label* TitleText = nullptr;

    void InitUI() const;
    void PlayAnimator();

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Node* mCurBone = nullptr;
    Image* mCurSlot = nullptr;
};

}  // namespace quintrel
