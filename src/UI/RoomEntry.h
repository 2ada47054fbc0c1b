// The rooms button of the home and level-end screens: the shown room's progress, and a badge for the
// pieces that the player's fragments would pay for.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Slider.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class RoomEntry : public Component {
public:
    /// What the open look shows.
    struct Progress {
        int Opened = 0, Total = 1;
        int Affordable = 0;
    };

    Button* RoomBtn = nullptr;
    /// Picture 0 is the open look and picture 1 the locked one.
    ChangeImage* RoomBtnBg = nullptr;
    ChangeImage* RoomBoxImage = nullptr;
    /// The shine.
    Node* RoomSaoGuang = nullptr;
    CanvasGroup* RoomLockGroup = nullptr;
    CanvasGroup* RoomProgressGroup = nullptr;
    CanvasGroup* RoomTipGroup = nullptr;
    CustomText* RoomTitle = nullptr;
    Animator* RoomBtnAnimator = nullptr;
    Slider* RoomProgress = nullptr;
    Label* RoomProgressLabel = nullptr;
    Label* RoomTipLabel = nullptr;
    ParticleSystem* TipFx = nullptr;

    /// The open look with the shown room's progress, or the locked look.
    void Refresh(bool open) const;
    void Show(bool open, Progress progress) const;

    /// Whether the rooms' data has been built.
    static bool IsDataReady();
    /// Leaves for the rooms from `position`, as analytics names it. `openRoom` runs when the room has
    /// been built, and also, with a toast, when it could not be.
    static void Enter(std::string_view position, Action openRoom);
};

}  // namespace quintrel
