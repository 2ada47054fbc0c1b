// Explains the league, step by step; a tap closes it once all the steps are there.
#pragma once

#include "Championship/LeagueView.h"
#include "Engine/Animation/Animator.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UIChampionshipHelpPanel : public LeagueView {
public:
    static constexpr float kLockTime = 2.5f;

    /// The whole screen.
    Button* GlobalBtn = nullptr;
    Button* ContinueBtn = nullptr;
    /// Plays "Appear".
    Animator* CurAnimator = nullptr;
    /// Its text takes the percentage of the places that win the better prizes.
    CustomText* TipLabel = nullptr;

    void ShowUI() override;

private:
    void OnStart() override;
};

}  // namespace quintrel
