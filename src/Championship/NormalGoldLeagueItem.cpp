/*
 * Fills a row of the standings from its record and plays the row's animations. A row is filled
 * again for other records, so ScrollCellIndex also undoes what earlier animations left behind. The
 * carried row goes through three steps, gold, lift and set-down, and each reports its end through
 * a callback on which the next one waits. These steps only draw; of the methods here, AddRank is
 * the one that changes the record's rank.
 */
#include "Championship/NormalGoldLeagueItem.h"

#include "Championship/ChampionshipTool.h"
#include "Championship/LeagueLook.h"
#include "Data/GlobalData.h"
#include "Engine/Animation/Tween.h"
#include "Tools/GameTool.h"
#include "Tools/Saturate.h"
#include "UI/Fx/CustomFx.h"

namespace quintrel {
namespace {

constexpr float kPulseScale = 0.92f, kPulseTime = 0.2f;
constexpr float kCollectTime = 0.3f, kCountInterval = 1.0f / 15;
constexpr float kLiftScale = 1.1f, kLiftTime = 0.3f;
/// The row travels for a second a world unit, up to one, and this much more.
constexpr float kExtraTravelTime = 0.2f;
constexpr float kSetDownTime = 0.2f;

void Reset(Skeleton* figure) {
    // Rows that are not carried have no finger, so null is an expected argument.
    if (!figure) return;
    figure->ClearTracks();
    figure->SetToSetupPose();
    figure->Tint = GlobalData::Transparent;
}

void PlayFromStart(Skeleton* figure, std::string_view animation, bool loop) {
    if (!figure) return;
    // Clears the earlier track first, so that the animation starts from the setup pose even if it
    // was already playing.
    Reset(figure);
    figure->Tint = kWhite;
    figure->Play(animation, loop);
}

}  // namespace

void NormalGoldLeagueItem::ScrollCellIndex(int idx, const std::any& content) {
    GoldLeagueItemBase::ScrollCellIndex(idx, content);
    const auto record = ContentAs<GoldLeagueRecord>();
    // Content of another type leaves the row as it was.
    if (!record) return;
    // Has to come before the Show methods, which read CurData.
    CurData = record;
    ItemBgImg->SetImage(record->ItemType);
    // A pulse that is still running would overwrite the scale set next.
    KillTweens(*GoldBallTran);
    GoldBallTran->SetScale(1);
    CurRect().SetScale(1);

    ShowRank(record->Rank);
    ProfileImg->Source = LeagueLook::Portrait(record->ProfileIndex);
    NameLabel->Text = record->Name;
    ScoreLabel->Text = std::to_string(record->GoldBallCount);
    ShowPrize();
    ShowRobotID();

    Reset(SaoGuang);
    Reset(FingerUp);
    CloseGoldBallFx();
    StopAndHide(RankBgFx);
}

void NormalGoldLeagueItem::ShowRank(int rank) const {
    const bool hasMedal = rank <= kPodium;
    RankImg->ImageComponent().Tint = hasMedal ? kWhite : GlobalData::Transparent;
    if (hasMedal) RankImg->SetImage(rank - 1);
    // Rank 2 takes colour 1. Rank 9 with item type 1 takes 3 + 1 = 4, so the list needs an entry
    // for each item type after the medals.
    RankLabel->Tint = RankLabelColorList[hasMedal ? rank - 1 : kPodium + CurData->ItemType];
    RankLabel->Text = std::to_string(rank);
}

void NormalGoldLeagueItem::ShowPrize() const {
    CoinRewardObject->SetActive(CurData->CoinReward > 0);
    CoinRewardLabel->Text = std::to_string(CurData->CoinReward);
    PropRewardObject->SetActive(CurData->PropReward > 0);
    PropImg->SetImage(ChampionshipTool::RewardPropType());
    PropRewardLabel->Text = std::to_string(CurData->PropReward);
}

void NormalGoldLeagueItem::ShowRobotID() const {
    RobotIDLabel->GetNode().SetActive(GlobalData::DEBUG());
    if (!GlobalData::DEBUG()) return;
    const RobotData* robot = ChampionshipTool::GetRobotDataByID(CurData->RobotID);
    // An interval of -1 means that no robot has this id.
    RobotIDLabel->Text = fmt::format("{}  {}", CurData->RobotID, robot ? robot->increase_time : -1);
}

void NormalGoldLeagueItem::AddRank(bool changeBg) {
    if (changeBg) ++CurData->ItemType;
    // Tests the rank before the step: a row going from 3 to 4 leaves the podium, and this type
    // then replaces the one counted up above.
    if (CurData->Rank == kPodium) CurData->ItemType = GoldLeagueItemData::kOffThePodium;
    ShowRank(++CurData->Rank);
}

void NormalGoldLeagueItem::PlaySaoGuang() const {
    if (CurData && CurData->ItemType == GoldLeagueItemData::kPlayer)
        PlayFromStart(SaoGuang, "animation", true);
}

void NormalGoldLeagueItem::PlayGoldBallCollectAnima(int gold, const Curve& curve, Action callback) {
    KillTweens(*GoldBallTran);
    TweenScale(*GoldBallTran, kPulseScale, kPulseTime).Ease(curve);
    ShowAndPlay(GoldBallFx);
    // Runs on its own clock, not at the end of the count: the callback is due after 0.3 seconds,
    // while 10 gold take 10 / 15, about 0.67 seconds, to count.
    GameTool::StartDelayShow(*this, kCollectTime, std::move(callback));
    StartRoutine(CountUp(gold));
}

Routine NormalGoldLeagueItem::CountUp(int gold) {
    for (int counted = 1; counted <= gold; ++counted) {
        // Added in 64 bits, so that a score near the limit of int does not overflow before
        // Saturate narrows it. The record itself keeps its old count.
        ScoreLabel->Text = std::to_string(Saturate(std::int64_t{CurData->GoldBallCount} + counted));
        co_await Seconds(kCountInterval);
    }
}

void NormalGoldLeagueItem::CloseGoldBallFx() const {
    StopAndHide(GoldBallFx);
}

void NormalGoldLeagueItem::PlayMoveUpAnima(Action callback) const {
    PlayFromStart(FingerUp, "in", false);
    KillTweens(CurRect());
    TweenScale(CurRect(), kLiftScale, kLiftTime).OnComplete(std::move(callback));
}

void NormalGoldLeagueItem::PlayMoveDownAnima(Vec2 position, const Curve& curve, Action callback) const {
    // A place 0.4 units away takes 0.6 seconds; from 1 unit on it is 1.2 seconds, however far.
    const float time = std::min(glm::distance(GetNode().WorldPosition(), position), 1.0f) + kExtraTravelTime;
    TweenWorldPosition(GetNode(), position, time).Ease(curve);
    // The delay equals the travel time, so the row shrinks back only on arrival, and the callback
    // comes 0.2 seconds after that.
    TweenScale(CurRect(), 1, kSetDownTime).Delay(time).OnComplete([this, callback = std::move(callback)] {
        Call(callback);
        PlayFromStart(FingerUp, "out", false);
        ShowAndPlay(RankBgFx);
    });
}

}  // namespace quintrel
