/*
 * Reveals the pending skin and lets the player collect or skip it. ShowUI chooses between two
 * forms: a coin skin gets one that leads to the shop, and other skins get a card that turns over.
 * Both forms are put into their starting state before their animation plays, and the buttons come
 * to life late in it. The click handlers ask SkinManager for the pending skin again, so it has to
 * stay set while the panel is open.
 */
#include "UI/Shop/UINewSkinPanel.h"

#include "Analytics/FireBaseManager.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/SkinManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"
#include "UI/Fx/CustomFx.h"
#include "UI/Shop/SkinChoice.h"
#include "UI/Shop/UISkinPanel.h"

namespace quintrel {
namespace {

using GameTool::SetGroupState;

constexpr std::string_view kAppear = "Appear";
constexpr float kTubePreviewScale = 0.9f;
constexpr float kStagger = 1.0f / 15;
/// The collect button works this long after it has begun to appear, and the skip button follows as late
/// again.
constexpr float kButtonBeat = 0.5f;

}  // namespace

void UINewSkinPanel::OnStart() {
    CollectBtn->OnClick.Add(*this, [this] { OnClickCollectBtn(); });
    SkipBtn->OnClick.Add(*this, [this] { OnClickSkipBtn(); });
}

void UINewSkinPanel::ShowUI() {
    BaseView::ShowUI();
    const SkinData* skin = SkinManager::NewUnlockSkinData();
    if (!skin) return CloseUI();

    ShowForm(*skin);
    if (skin->LimitType() == SkinData::ByCoins) {
        InitCoinAnimaUI();
        StartRoutine(PlayCoinAnima());
    } else {
        ShowPicture(*skin);
        InitAnimaUI();
        PlayAnima();
    }
}

void UINewSkinPanel::CloseUI() {
    for (ParticleSystem* fx : {SkinFx, Skin1Fx, CaidaiLFx, CaidaiRFx}) StopAndHide(fx);
    BaseView::CloseUI();
}

void UINewSkinPanel::ShowForm(const SkinData& skin) const {
    const bool forCoins = skin.LimitType() == SkinData::ByCoins;
    const bool forVideo = skin.LimitType() == SkinData::ByVideo;
    SetGroupState(ADGroup, !forCoins);
    SetGroupState(CoinGroup, forCoins);
    // Coin and level skins share the free face of the button; they differ in its label and in what
    // a click does.
    SetGroupState(CollectGroup, !forVideo);
    SetGroupState(ADCollectGroup, forVideo);
    if (forVideo) FireBaseManager::LogVideoAppearEvent(SkinChoice::PlacementOf(skin));
    CollectBtnLabel->SetText(forCoins ? Text::CoinSkinCollect : Text::NewSkinCollect);
    ADCollectBtnLabel->SetText(Text::NewSkinCollect);
    SkipBtnLabel->SetText(forCoins ? Text::CoinSkinSkip : Text::NewSkinSkip);
}

void UINewSkinPanel::ShowPicture(const SkinData& skin) const {
    const bool balls = skin.SkinType() == SkinData::Ball;
    SetGroupState(BallImgGroup, balls);
    SetGroupState(SkinImgGroup, !balls);
    SetGroupState(BackgroudGroup, skin.SkinType() != SkinData::Theme);
    if (balls) return SkinChoice::ShowBalls(skin, BallImgList);
    SkinChoice::ShowPreview(skin, *SkinImg);
    // The scale is written for themes too, since the image may still have the 0.9 of a tube shown
    // earlier.
    SkinImg->GetNode().SetScale(skin.SkinType() == SkinData::Tube ? kTubePreviewScale : 1);
}

void UINewSkinPanel::HideButtons() const {
    // A fade left over from an earlier showing would otherwise bring the skip button back after it
    // is hidden.
    KillTweens(*SkipGroup);
    SetGroupState(SkipGroup, false);
    SetGroupState(CollectBtnGroup, false);
    CollectAnimator->Park(kAppear);
}

void UINewSkinPanel::InitAnimaUI() const {
    HideButtons();
    SetGroupState(ClaimGroup, true);
    SetGroupState(WenGroup, true);
    SkinTran->SetScale(0);
    TitleAnima->InitUI();
    // Both faces start with no width but full height, so the scale tweens in PlayAnima open them
    // sideways.
    RealTran->Scale = WenTran->Scale = {0, 1};
}

void UINewSkinPanel::PlayAnima() {
    ShowAndPlay(CaidaiLFx);
    ShowAndPlay(CaidaiRFx);
    TitleAnima->PlayAnima({});
    TweenScale(*SkinTran, 1, SkinZoomTime).Ease(SkinZoomCurve);
    TweenScale(*RealTran, 1, OverturnTime).Ease(RealOverturnCurve);
    TweenScale(*WenTran, 1, OverturnTime).Ease(WenOverturnCurve).OnComplete([this] {
        // The question mark goes, and the effects start, only when the turn is over.
        SetGroupState(WenGroup, false);
        ShowAndPlay(SkinFx);
        ShowAndPlay(Skin1Fx);
    });
    StartRoutine(ShowCollectButton(SkipDelayTime));
    // With the default times, collect starts to appear at 0 s and works at 0.5 s; skip starts to
    // fade in at 1 s and works at 1.5 s.
    FadeSkipIn(SkipDelayTime + 2 * kButtonBeat);
}

void UINewSkinPanel::InitCoinAnimaUI() const {
    ImageAnimator->Park(kAppear);
    TipLabelAnimator->Park(kAppear);
    HideButtons();
}

Routine UINewSkinPanel::PlayCoinAnima() {
    ImageAnimator->Restart(kAppear);
    co_await Seconds(kStagger);
    TipLabelAnimator->Restart(kAppear);
    co_await ShowCollectButton(kStagger);
    // Waiting for ShowCollectButton has already used up one beat, so a single one is added here,
    // where PlayAnima adds two to its delay.
    FadeSkipIn(kButtonBeat);
}

Routine UINewSkinPanel::ShowCollectButton(float delay) {
    co_await Seconds(delay);
    CollectAnimator->Restart(kAppear);
    co_await Seconds(kButtonBeat);
    // The button can be seen animating before this, but its group is switched on only now.
    SetGroupState(CollectBtnGroup, true);
}

void UINewSkinPanel::FadeSkipIn(float delay) const {
    // The fade alone does not enable the button; its group is switched on when the fade completes.
    TweenFade(*SkipGroup, 1, SkipFadeInTime).Delay(delay).OnComplete([this] {
        SetGroupState(SkipGroup, true);
    });
}

void UINewSkinPanel::OnClickCollectBtn() {
    const SkinData& skin = *SkinManager::NewUnlockSkinData();
    if (skin.LimitType() == SkinData::ByCoins) {
        GoToShop(skin);
    } else if (skin.LimitType() == SkinData::ByVideo) {
        // The answer is tied to the skin that was offered, even if another is pending by the time
        // it arrives.
        const auto finish = [this, &skin](bool watched) { VideoFinish(skin, watched); };
        RewardedVideo::Offer(*this, {"Skin", SkinChoice::PlacementOf(skin)}, finish,
                             RewardedVideo::LogRequest::No);
    } else {
        SkinChoice::Grant(skin);
        CloseUI();
    }
}

void UINewSkinPanel::VideoFinish(const SkinData& skin, bool IsFinish) {
    // An unfinished video leaves the panel open, so the player can try again or skip.
    if (!IsFinish) return;
    SkinChoice::Grant(skin);
    // After a late answer the player may have moved on, even to the next reveal.
    if (IsShown() && SkinManager::NewUnlockSkinData() == &skin) CloseUI();
}

void UINewSkinPanel::GoToShop(const SkinData& skin) {
    UserData::ShowCoinUnlock.Set(false);
    UISkinPanel& shop = *Screens().SkinPanel;
    // Types count from 0 and tabs from 1, so type 1 asks for -2, the themes tab. The minus sign
    // marks an opening by the player.
    shop.ShowUI(-(skin.SkinType() + 1));
    // The panel stays visible until the shop has slid over it, and closes itself when the shop's
    // close callback runs.
    shop.SetOpenCallBack([this] { SetGroupState(CurGroup, false); });
    shop.SetOnCloseCallBack([this] { CloseUI(); });
}

void UINewSkinPanel::OnClickSkipBtn() {
    const SkinData& skin = *SkinManager::NewUnlockSkinData();
    // Skipping a level skin still makes it the player's, without equipping it. Video and coin
    // skins stay locked.
    if (skin.LimitType() == SkinData::ByLevel) UserData::AddUnlockKey(skin.ID);
    CloseUI();
}

}  // namespace quintrel
