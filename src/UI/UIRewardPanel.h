// The screen on which a full box opens. Whoever opens it has paid the reward already: this screen shows
// it, and pays only the bonus for a video.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CoinCounter.h"
#include "UI/Base/CustomText.h"
#include "UI/Base/RadioSlider.h"
#include "UI/BoxKind.h"

namespace quintrel {

class UIRewardPanel : public BaseView {
public:
    static constexpr float kMaskAlpha = 191.0f / 255;
    /// The room box shakes for this long before its lid opens.
    static constexpr float kRoomBoxOpenTime = 1.7167f;
    /// Where the two items of a pair stand.
    static constexpr std::array<Vec2, 2> kItemPlaces{{{-200, 0}, {260, 0}}};

    /// One thing in a box, with its amount.
    struct Item {
        Node* Tran = nullptr;
        Label* Amount = nullptr;
        ParticleSystem* Fx = nullptr;
        Node* Bg = nullptr;
    };

    /// What rises from a box.
    struct Contents {
        CanvasGroup* Group = nullptr;
        std::vector<Item> Items;
    };

    /// Coins; undo and extra-tube props; coins and extra-tube props.
    Contents CoinReward, PropReward, RoomReward;
    Vec2 RewardStart{0, 80}, RewardEnd{0, 460};
    float RewardMoveTime = 1, RewardDelayTime = 2.06f;
    Curve RewardMoveCurve;

    Tinted* MaskImg = nullptr;
    CustomText* TitleLabel = nullptr;
    CoinCounter* Coins = nullptr;
    Node* CoinStart = nullptr;
    Node* RoomCoinStart = nullptr;

    CanvasGroup* NormalBoxGroup = nullptr;
    Node* BoxTran = nullptr;
    CanvasGroup* BoxCloseGroup = nullptr;
    CanvasGroup* BoxOpenGroup = nullptr;
    ChangeImage* CloseBoxImg = nullptr;
    ChangeImage* OpenBoxImg = nullptr;
    /// Where the coin box lands, and where the others do.
    Vec2 EndPos{0, 138}, EndPos1{0, 90};
    float EndScale = 1, MoveTime = 1;
    Curve JumpXCurve, JumpYCurve, JumpMoveCurve;

    CanvasGroup* RoomBoxGroup = nullptr;
    Node* RoomBoxTran = nullptr;
    /// Its state "Move" opens the lid too.
    Animator* RoomBoxAnimator = nullptr;
    Curve RoomJumpXCurve, RoomJumpYCurve;

    // Each is optional.
    ParticleSystem* BoxFx = nullptr;
    ParticleSystem* BoxOpenFx = nullptr;
    ParticleSystem* BoxLoopFx = nullptr;
    ParticleSystem* RoomBoxOpenFx = nullptr;
    ParticleSystem* RoomBoxLoopFx = nullptr;

    CanvasGroup* SliderGroup = nullptr;
    quintrel::RadioSlider* RadioSlider = nullptr;
    Animator* SliderAnimator = nullptr;

    Node* ButtonTran = nullptr;
    Button* VideoBtn = nullptr;
    Label* VideoLabel = nullptr;
    /// The video button's pulse, "ButtonAnima".
    Animator* ButtonAnima = nullptr;
    float VideoBtnTime = 1, VideoBtnDelayTime = 1;
    Curve VideoBtnCurve;
    Button* ClaimBtn = nullptr;
    CanvasGroup* ClaimGroup = nullptr;
    float ClaimBtnFadeTime = 2.06f, ClaimBtnScaleDelayTime = 2.06f;

    /// Runs once, when the box has opened.
    Action OnOpen;
    /// The multiplier that the pointer last reported.
    int CurRadio = 0;
    /// The reward is being collected, or a video asked for: the buttons do nothing.
    bool HasOpen = false;
    /// The opener goes on by itself when this screen closes.
    bool NeedBack = false;

    using BaseView::ShowUI;
    /// The box jumps in from `startPos`, measured from the middle of the screen; `id` is the title's text.
    void ShowUI(Vec2 startPos, int id, BoxKind kind, bool isBack);
    /// The same from where the opener's own picture of the box is.
    void ShowUI(const Node& box, int id, BoxKind kind, bool isBack);
    void CloseUI() override;
    void SetOnOpenCallBack(Action callback) { OnOpen = std::move(callback); }

    /// The extra-tube props in the shown room's box.
    static int RoomBoxProps();

private:
    /// One opening of the screen. A video's answer may come when it is long over.
    struct Box {
        BoxKind Kind = BoxKind::Coin;
        int Coins = 0, BackProps = 0, AddProps = 0;
        DateTime Date;
        /// What a video multiplies the contents by, and the pointer's angle that chose it.
        int Multiplier = 2;
        float PointerAngle = 0;
        /// It was claimed, or its bonus paid: no video is asked for from then on.
        bool Collected = false;
    };

    void OnCreate() override;
    bool IsCoin() const { return mBox->Kind == BoxKind::Coin; }
    bool IsRoom() const { return mBox->Kind == BoxKind::Room; }
    const Contents& CurContents() const;
    static Box Fill(BoxKind kind);

    void InitUI();
    void StopBoxFx() const;
    void SetItemFx(bool on) const;
    void ShowAmounts(int multiplier) const;
    void OnSliserValueChange(int value);
    Routine JumpIn(Vec2 startPos);
    Routine JumpRoomBoxIn(Vec2 startPos);
    void OpenBox();
    void RaiseContents();
    void ShowButtons();

    void OnClickClaimBtn();
    void OnClickVideoBtn();
    Routine AskForVideo();
    void ReleaseButtons(bool pulse);
    void VideoFinish(Box& box, bool isFinish);
    Routine Collect(bool withBonus);
    void FlyProps() const;
    void PrepareData() const;

    std::shared_ptr<Box> mBox = std::make_shared<Box>();
    RoutineHandle mAsking;
};

}  // namespace quintrel
