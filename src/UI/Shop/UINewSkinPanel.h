// Presents the skin that a level has just unlocked: free, for a video, or as a pointer to the shop.
#pragma once

#include "Anima/TitleAnima.h"
#include "Data/SkinData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UINewSkinPanel : public BaseView {
public:
    /// The reveal of a level or video skin, and the form that advertises the shop.
    CanvasGroup* ADGroup = nullptr;
    CanvasGroup* CoinGroup = nullptr;

    // The card, which turns from a question mark to the skin.
    Node* SkinTran = nullptr;
    Node* WenTran = nullptr;
    CanvasGroup* WenGroup = nullptr;
    Node* RealTran = nullptr;
    CanvasGroup* BackgroudGroup = nullptr;
    CanvasGroup* SkinImgGroup = nullptr;
    Image* SkinImg = nullptr;
    CanvasGroup* BallImgGroup = nullptr;
    std::vector<Image*> BallImgList;
    quintrel::TitleAnima* TitleAnima = nullptr;
    /// Two once the card has turned, and two ribbons at the start.
    ParticleSystem *SkinFx = nullptr, *Skin1Fx = nullptr, *CaidaiLFx = nullptr, *CaidaiRFx = nullptr;

    // The collect button has a free face and a video face.
    CanvasGroup* ClaimGroup = nullptr;
    CanvasGroup* CollectBtnGroup = nullptr;
    Button* CollectBtn = nullptr;
    CanvasGroup *CollectGroup = nullptr, *ADCollectGroup = nullptr;
    CustomText *CollectBtnLabel = nullptr, *ADCollectBtnLabel = nullptr;
    CanvasGroup* SkipGroup = nullptr;
    Button* SkipBtn = nullptr;
    CustomText* SkipBtnLabel = nullptr;

    /// Each has the state "Appear".
    Animator *CollectAnimator = nullptr, *ImageAnimator = nullptr, *TipLabelAnimator = nullptr;
    float SkinZoomTime = 0.5f, OverturnTime = 0.5f;
    Curve SkinZoomCurve, RealOverturnCurve, WenOverturnCurve;
    float SkipDelayTime = 0, SkipFadeInTime = 0.5f;

    /// Shows SkinManager's pending skin; with none it closes at once.
    void ShowUI() override;
    void CloseUI() override;

private:
    void OnStart() override;
    void ShowForm(const SkinData& skin) const;
    void ShowPicture(const SkinData& skin) const;
    void HideButtons() const;
    void InitAnimaUI() const;
    void PlayAnima();
    void InitCoinAnimaUI() const;
    Routine PlayCoinAnima();
    Routine ShowCollectButton(float delay);
    void FadeSkipIn(float delay) const;
    void OnClickCollectBtn();
    void OnClickSkipBtn();
    void VideoFinish(const SkinData& skin, bool IsFinish);
    void GoToShop(const SkinData& skin);
};

}  // namespace quintrel
