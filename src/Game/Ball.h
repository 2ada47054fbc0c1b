// The view of one ball: its face, and the cover, key, lock or gold over it. It starts as its record
// says, and then keeps its own overlay code and gold state, which change as the animations play.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tween.h"
#include "Game/BallData.h"
#include "Game/Overlay.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {

class Ball : public Component {
public:
    /// Seconds from one shine to the next.
    static constexpr float kShinePeriod = 9;

    Image* CurImage = nullptr;
    /// The cover of a hidden ball.
    Image* MaskImage = nullptr;
    /// Holds the key and the lock. It is what flies.
    Node* KeyLockTran = nullptr;
    Image* KeyImage = nullptr;
    /// A skin for each pair, named by its number, and the animations "Idle", "Jump" and "Open".
    Skeleton* LockSkeleton = nullptr;
    /// The key's shine and its trail, and the burst of an opening lock.
    ParticleSystem* KeyFx = nullptr;
    ParticleSystem* KeyTuoweiFx = nullptr;
    ParticleSystem* LockFx = nullptr;
    /// The puff of a landing.
    CustomFx* LuoxiaFx = nullptr;

    /// What lies over a gold face once it has cracked, split and broken.
    ChangeImage* GoldBallItem1Img = nullptr;
    ChangeImage* GoldBallItem2Img = nullptr;
    Image* GoldSpentImg = nullptr;
    /// The effects of those three steps, and the shine until the last.
    ParticleSystem* GoldLiekaiFx = nullptr;
    ParticleSystem* GoldBrokenFx = nullptr;
    ParticleSystem* GoldBrokenFx1 = nullptr;
    ParticleSystem* GoldShowFx = nullptr;

    int BallID = 0;
    /// 1 to 14.
    int Color = 0;
    bool HasGold = false;
    int GoldState = kGoldBroken;

    /// An intact gold ball draws its crack variant, and writes it into the record.
    void SetData(BallData& ballData, float positionY);
    /// Ends everything that plays, for the pool.
    void StopAnima();

    int ShowMask() const { return mShowMask; }
    void SetShowMask(int code);
    bool Mask() const { return Overlay::IsHidden(mShowMask); }
    bool Key() const { return Overlay::IsKey(mShowMask); }
    bool Lock() const { return Overlay::IsLock(mShowMask); }

    // Moving. Each first completes the move before it.

    /// Through the board's moving layer to a height over a tube's foot, and then under that tube.
    void PlayMoveAnima(Node& parent, float positionY, float time, const Curve& curve, Action callback = {},
                       float delayTime = 0);
    /// In place, towards a height.
    void PlayMoveYAnima(float positionY, float time, const Curve& curve, Action callback = {});
    /// Drops the move under way where it is.
    void KillMove() const { mMove.Kill(); }

    // The cover

    /// Fades the cover out. Without a cover nothing happens, and the callback does not run.
    void PlayHideMaskAnima(float time, const Curve& curve, Action callback = {});
    void PlayShowMaskAnima(float time);
    /// Changes the code only: the cover fades by itself.
    void MarkRevealed();
    /// No shine while its tube fades in.
    void StartFadeAnima();
    void EndFadeAnima();
    /// Its glint, or its lock's swing, once more. The board has all balls do this together, so that it
    /// stands still, and need not be drawn, in between.
    void RepeatShine() const;
    void BackHome() const { StopAndHide(KeyFx); }

    // Keys and locks

    /// The lock refuses a tap.
    void PlayLockAnima() const;
    /// The key swells, flies to the lock's ball, and is gone.
    void PlayMoveKeyAnima(float time, const Node& lock, Action callback);
    /// The key is gone at once.
    void PlayClearKeyAnima(const Action& callback);
    /// The lock opens, and is gone.
    void PlayClearLockAnima(Action callback);

    // Gold

    /// Wears a gold ball by one move. A crack is shown only when `update` is set; a break always is.
    void MoveGoldBall(bool update);
    /// Sends what is left of the gold from that world position to the counter.
    void FinishGoldBall(int delayIndex, Vec2 position);

    /// Moving, or with a cover that is fading.
    bool IsAnimating() const { return mMove.IsActive() || IsTweening(*MaskImage); }

private:
    void OnCreate() override;
    void TakeSprites();
    void CompleteMove() const;
    void UpdateShine();
    void ReturnKeyHolder() const;
    void SetCrackVariant(BallData& ballData) const;
    void UpdateGoldState(bool playFx);

    int mShowMask = Overlay::kPlain;
    bool mShowFade = false;
    Tween mMove;
    Node* mKeyLockHome = nullptr;
};

}  // namespace quintrel
