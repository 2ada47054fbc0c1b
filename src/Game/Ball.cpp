/*
 * Shows one ball with its mask, key or lock and gold cracks, and plays their animations. SetData
 * sets it all up from a BallData, and StopAnima stops what is running and brings the key holder
 * home. A ball moving to another parent travels under a shared root and joins that parent on
 * arrival; a released key travels in the same way, but its holder comes back to the ball.
 * UpdateShine decides from the current state whether the key and gold effects run, so it follows
 * each change to that state.
 */
#include "Game/Ball.h"

#include "Data/GlobalData.h"
#include "Engine/Core/Random.h"
#include "Game/TubeManager.h"
#include "GameFlow/SkinManager.h"
#include "GameFlow/UIGamePanel.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {

namespace {

// By crack variant: the turn of the crack, and where the two halves break off.
constexpr std::array<float, 3> GoldLiekaiEurArray{19, -60, -90};
constexpr std::array<Vec2, 6> GoldBrokenPosArray{
    {{0, -26.8f}, {25.3f, 17.5f}, {23, 0}, {0, 26.8f}, {-25.3f, -17.5f}, {-23, 0}}};

// A released key waits, swells, and shrinks again on its way.
constexpr float kKeyWait = 0.5f;
constexpr float kKeySwellTime = 0.3f;
constexpr float kKeySwellScale = 1.6f;
constexpr float kKeyArrivalScale = 0.8f;
constexpr float kLockOpenTime = 0.3f;

void SetPicture(Image& image, Sprite picture) {
    image.Source = std::move(picture);
    image.SetNativeSize();
}

// An effect that is already showing is left alone, so repeated updates do not restart it.
void SetRunning(ParticleSystem* effect, bool on) {
    if (!on) {
        StopAndHide(effect);
    } else if (!effect->GetNode().IsActiveSelf()) {
        ShowAndPlay(effect);
    }
}

/// Like a tween of the position, but to a point of another node, which may move or be scaled meanwhile.
Tween TweenTowards(Node& node, const Node& target, Vec2 point, float seconds) {
    // The start is taken now, in the space of the present parent, so the node must be reparented
    // before this call. The target is held by reference and must outlive the tween; its place is
    // worked out anew at each step.
    return TweenValue(node, 0, 1, seconds, [&node, &target, point, from = node.LocalPosition()](float share) {
        if (const auto to = node.Parent()->WorldToLocal(target.ToWorld() * point))
            node.SetLocalPosition(Lerp(from, *to, share));
    });
}

}  // namespace

void Ball::OnCreate() {
    mKeyLockHome = KeyLockTran->Parent();
    SkinManager::OnBallSkinChange().Add(*this, [this] { TakeSprites(); });
}

void Ball::SetData(BallData& ballData, float positionY) {
    BallID = ballData.BallID;
    Color = ballData.Color;
    HasGold = ballData.HasGold;
    GoldState = ballData.GoldState;
    // A fade that was cut short would otherwise keep the shine off for the new data.
    mShowFade = false;
    GetNode().At({0, positionY}).SetScale(1);
    // The pictures depend on Color and HasGold, so these are set first.
    TakeSprites();
    SetShowMask(ballData.Mask);
    if (HasGold) SetCrackVariant(ballData);
    UpdateGoldState(false);
}

void Ball::TakeSprites() {
    const std::vector<Sprite>& sprites = SkinManager::Instance()->BallSpriteList;
    // Colours count from 1, so colour 1 takes the first sprite; one outside the list leaves the
    // pictures as they are.
    if (Color < 1 || Color > Count(sprites)) return;
    SetPicture(*CurImage, HasGold ? SkinManager::GetGoldBall() : sprites[Color - 1]);
    SetPicture(*MaskImage, sprites[sprites.size() - 2]);
}

void Ball::StopAnima() {
    // From here until the next SetData, the gold methods do nothing.
    HasGold = false;
    StopAllRoutines();
    KillTweens(GetNode());
    KillTweens(*MaskImage);
    ReturnKeyHolder();
    LuoxiaFx->Stop();
    for (ParticleSystem* effect : {KeyFx, LockFx, GoldLiekaiFx, GoldBrokenFx, GoldBrokenFx1, GoldShowFx})
        StopAndHide(effect);
}

void Ball::SetShowMask(int code) {
    mShowMask = code;
    // A fade still running would overwrite the tints set below.
    KillTweens(*MaskImage);
    CurImage->Tint = Mask() ? GlobalData::Transparent : kWhite;
    MaskImage->Tint = Mask() ? kWhite : GlobalData::Transparent;

    const int pair = Overlay::PairOf(code);
    const std::vector<Sprite>& keys = SkinManager::Instance()->KeyList;
    KeyImage->GetNode().SetActive(Key());
    // Pairs count from 1 too: pair 1 shows the first key, and a pair beyond the list keeps the
    // previous picture.
    if (Key() && pair >= 1 && pair <= Count(keys)) SetPicture(*KeyImage, keys[pair - 1]);

    LockSkeleton->ClearTracks();
    LockSkeleton->GetNode().SetActive(Lock());
    if (Lock()) {
        LockSkeleton->SetSkin(std::to_string(pair));
        LockSkeleton->SetToSetupPose();
        LockSkeleton->Play("Idle", true);
    }
    UpdateShine();
}

void Ball::UpdateShine() {
    SetRunning(KeyFx, !mShowFade && Key() && !Mask());
    SetRunning(GoldShowFx, !mShowFade && HasGold && GoldState > kGoldBroken && !Mask());
}

void Ball::RepeatShine() const {
    // Those that are switched off stay so.
    KeyFx->Play();
    GoldShowFx->Play();
    if (LockSkeleton->CurrentAnimation() == "Idle") LockSkeleton->Play("Idle", true);
}

void Ball::CompleteMove() const {
    // A move's callback may start the next one, as a drop starts its bounce.
    while (mMove.IsActive()) Tween(mMove).Complete();
}

void Ball::PlayMoveAnima(Node& parent, float positionY, float time, const Curve& curve, Action callback,
                         float delayTime) {
    // Finishing the earlier move first runs its callback and settles the ball under its parent
    // before it is taken away again.
    CompleteMove();
    GetNode().SetParent(*TubeManager::Instance()->MoveBallRoot, Keep::World);
    mMove = TweenTowards(GetNode(), parent, {0, positionY}, time)
                .Ease(curve)
                .Delay(delayTime)
                .OnComplete([this, &parent, positionY, callback = std::move(callback)] {
                    // The position counts from the parent, so the ball joins it before being
                    // placed.
                    GetNode().SetParent(parent);
                    GetNode().At({0, positionY}).SetScale(1);
                    Call(callback);
                });
}

void Ball::PlayMoveYAnima(float positionY, float time, const Curve& curve, Action callback) {
    CompleteMove();
    mMove = TweenAnchoredY(GetNode(), positionY, time).Ease(curve).OnComplete(std::move(callback));
}

void Ball::PlayHideMaskAnima(float time, const Curve& curve, Action callback) {
    // Without a visible mask nothing plays, and the callback is not called.
    if (MaskImage->Tint.a <= 0) return;
    // The ball's own picture is made visible beneath the mask, so that the fade uncovers it.
    CurImage->Tint = kWhite;
    KillTweens(*MaskImage);
    TweenFade(*MaskImage, 0, time).Ease(curve).OnComplete(std::move(callback));
}

void Ball::PlayShowMaskAnima(float time) {
    KillTweens(*MaskImage);
    if (MaskImage->Tint.a < 1) TweenFade(*MaskImage, 1, time);
}

// Only the code and the shine change here; the tints are left to the mask animations.
void Ball::MarkRevealed() {
    mShowMask = Overlay::Revealed(mShowMask);
    UpdateShine();
}

void Ball::StartFadeAnima() {
    mShowFade = true;
    UpdateShine();
}

void Ball::EndFadeAnima() {
    mShowFade = false;
    UpdateShine();
}

void Ball::PlayLockAnima() const {
    if (!Lock()) return;
    LockSkeleton->SetToSetupPose();
    LockSkeleton->Play("Jump", false);
    LockSkeleton->Queue("Idle", true);
}

// With a time of 0.6, the key waits until 0.5 s, swells until 0.8 s, then flies and shrinks until
// 1.4 s, when the callback runs.
void Ball::PlayMoveKeyAnima(float time, const Node& lock, Action callback) {
    Node& holder = *KeyLockTran;
    // An earlier flight is ended first, so this one starts from the ball with a scale of 1.
    ReturnKeyHolder();
    holder.SetParent(*TubeManager::Instance()->MoveKeyRoot, Keep::World);
    TweenScale(holder, kKeySwellScale, kKeySwellTime).Delay(kKeyWait).OnComplete([&holder, time] {
        TweenScale(holder, kKeyArrivalScale, time);
    });
    TweenTowards(holder, lock, Vec2{0}, time)
        .Delay(kKeyWait + kKeySwellTime)
        .Ease(Easing::OutCubic)
        .OnStart([this] { ShowAndPlay(KeyTuoweiFx); })
        .OnComplete([this, callback = std::move(callback)] { PlayClearKeyAnima(callback); });
}

void Ball::PlayClearKeyAnima(const Action& callback) {
    ReturnKeyHolder();
    SetShowMask(Overlay::kPlain);
    Call(callback);
}

void Ball::ReturnKeyHolder() const {
    KillTweens(*KeyLockTran);
    KeyLockTran->SetParent(*mKeyLockHome);
    KeyLockTran->At(Vec2{0}).SetScale(1);
    StopAndHide(KeyTuoweiFx);
}

void Ball::PlayClearLockAnima(Action callback) {
    ShowAndPlay(LockFx);
    LockSkeleton->SetToSetupPose();
    LockSkeleton->Play("Open", false);
    PlayHideMaskAnima(kLockOpenTime, Easing::InQuad);
    // SetShowMask clears the skeleton's tracks and ends the mask's fade, so it waits until both
    // have had their time.
    GameTool::StartDelayShow(*this, kLockOpenTime, [this, callback = std::move(callback)] {
        SetShowMask(Overlay::kPlain);
        Call(callback);
    });
}

void Ball::SetCrackVariant(BallData& ballData) const {
    const int variants = Count(GoldLiekaiEurArray);
    // An intact ball draws a crack shape and stores it in its data; a damaged one reads it back,
    // so its cracks look the same when it is set up again.
    if (GoldState >= kGoldIntact) ballData.GoldType = App().GetRandom().Range(0, variants);
    const int variant = ballData.GoldType;
    GoldBallItem1Img->SetImage(variant);
    GoldBallItem2Img->SetImage(variant);
    GoldLiekaiFx->GetNode().Rotation = GoldLiekaiEurArray[variant];
    GoldBrokenFx->GetNode().At(GoldBrokenPosArray[variant]);
    // The second break lies opposite the first: variant 1 uses entries 1 and 4, (25.3, 17.5) and
    // (-25.3, -17.5).
    GoldBrokenFx1->GetNode().At(GoldBrokenPosArray[variant + variants]);
}

// SetData passes false, so a ball set up already damaged shows its state without a burst.
void Ball::UpdateGoldState(bool playFx) {
    GoldBallItem1Img->GetNode().SetActive(HasGold && GoldState == kGoldCracked);
    GoldBallItem2Img->GetNode().SetActive(HasGold && GoldState == kGoldSplit);
    GoldSpentImg->GetNode().SetActive(HasGold && GoldState <= kGoldBroken);
    if (HasGold && playFx) {
        if (GoldState == kGoldCracked) ShowAndPlay(GoldLiekaiFx);
        if (GoldState == kGoldSplit) ShowAndPlay(GoldBrokenFx);
        if (GoldState == kGoldBroken) ShowAndPlay(GoldBrokenFx1);
    }
    UpdateShine();
}

void Ball::MoveGoldBall(bool update) {
    if (!HasGold) return;
    --GoldState;
    // The state counts down either way; without an update the pictures lag behind until the ball
    // breaks.
    if (update || GoldState <= kGoldBroken) UpdateGoldState(true);
}

void Ball::FinishGoldBall(int delayIndex, Vec2 position) {
    if (!HasGold || GoldState <= kGoldBroken) return;
    // The state changes at once, so a second call returns early, while the pictures wait for the
    // panel's callback.
    GoldState = kGoldBroken;
    Screens().GamePanel->PlayCollectAnima(position, delayIndex, [this] { UpdateGoldState(true); });
}

}  // namespace quintrel
