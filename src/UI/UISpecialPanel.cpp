/*
 * Runs the offer in stages: the claim group fades in while the Play button grows from nothing, and
 * only when the button has finished growing does the skip group, after its own delay, begin to
 * appear. Both buttons end in CloseUI(), but only Play starts the special game and drops the close
 * callback.
 */
#include "UI/UISpecialPanel.h"

#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Game/TubeManager.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/GameManager.h"
#include "Tools/GameTool.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {

void UISpecialPanel::OnCreate() {
    BaseView::OnCreate();
    PlayBtn->OnClick.Add(*this, [this] { OnClickPlayBtn(); });
    SkipBtn->OnClick.Add(*this, [this] { OnClickSkipBtn(); });
}

void UISpecialPanel::ShowUI() {
    BaseView::ShowUI();
    for (ParticleSystem* fx : {IconFx, CaidaiLFx, CaidaiRFx}) {
        StopAndHide(fx);
        ShowAndPlay(fx);
    }
    for (CanvasGroup* group : {ClaimGroup, SkipGroup}) {
        // A tween left from an earlier showing could otherwise finish now and switch the group on
        // too early.
        KillTweens(*group);
        GameTool::SetGroupState(group, false);
    }
    ClaimGroup->Alpha = 0.4f;
    Node& play = PlayBtn->GetNode().SetScale(0);
    KillTweens(play);

    TweenFade(*ClaimGroup, 1, ClaimFadeInTime);
    TweenScale(play, 1, ClaimScaleTime).Ease(ClaimScaleCurve).OnComplete([this] {
        GameTool::SetGroupState(ClaimGroup, true);
        TweenFade(*SkipGroup, 1, SkipFadeInTime).Delay(SkipDelayTime).OnComplete([this] {
            GameTool::SetGroupState(SkipGroup, true);
        });
    });
}

void UISpecialPanel::OnClickPlayBtn() {
    AudioManager::PlayButtonSound();
    // Whole division: with five levels per special one, stage 10 opens special game 2.
    GameManager::Instance()->CreateSpecialGame(UserData::Stage() / GlobalData::LevelsPerSpecial);
    TubeManager::Instance()->PlayZoomInAnima();
    // Must come before CloseUI(), for playing is no skip.
    SetOnCloseCallBack({});
    CloseUI();
}

void UISpecialPanel::OnClickSkipBtn() {
    AudioManager::PlayButtonSound();
    CloseUI();
}

void UISpecialPanel::CloseUI() {
    BaseView::CloseUI();
    for (ParticleSystem* fx : {IconFx, CaidaiLFx, CaidaiRFx}) StopAndHide(fx);
}

}  // namespace quintrel
