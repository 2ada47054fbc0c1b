// A row of the standings: rank, portrait, name, prize and gold. The result screen has one more, outside
// its list, that takes the player's gold and is carried up to its new place.
#pragma once

#include "Championship/GoldLeagueBank.h"
#include "Championship/GoldLeagueItemBase.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Label.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class NormalGoldLeagueItem : public GoldLeagueItemBase {
public:
    /// The ranks that wear a medal.
    static constexpr int kPodium = 3;

    /// By item type.
    ChangeImage* ItemBgImg = nullptr;
    ChangeImage* RankImg = nullptr;
    Label* RankLabel = nullptr;
    /// For the three medals, then by item type.
    std::vector<Color> RankLabelColorList;
    Image* ProfileImg = nullptr;
    Label* NameLabel = nullptr;
    Node* GoldBallTran = nullptr;
    Label* ScoreLabel = nullptr;
    Node* CoinRewardObject = nullptr;
    Label* CoinRewardLabel = nullptr;
    Node* PropRewardObject = nullptr;
    ChangeImage* PropImg = nullptr;
    Label* PropRewardLabel = nullptr;
    /// For developers.
    Label* RobotIDLabel = nullptr;
    /// The shine that runs over the player's row.
    Skeleton* SaoGuang = nullptr;

    // Only the row that is carried has these.
    Skeleton* FingerUp = nullptr;
    ParticleSystem* GoldBallFx = nullptr;
    ParticleSystem* RankBgFx = nullptr;

    GoldLeagueRecord CurData;

    void ScrollCellIndex(int idx, const std::any& content) override;
    void AddRank(bool changeBg) override;
    /// Draws another rank than its record's.
    void ShowRank(int rank) const;
    /// Only the player's row shines.
    void PlaySaoGuang() const;

    Vec2 GetGoldBallPos() const { return GoldBallTran->WorldPosition(); }
    /// The gold ball pulses while the score counts up by `gold`.
    void PlayGoldBallCollectAnima(int gold, const Curve& curve, Action callback);
    void CloseGoldBallFx() const;
    /// A finger picks the row up.
    void PlayMoveUpAnima(Action callback) const;
    /// And sets it down at that world position.
    void PlayMoveDownAnima(Vec2 position, const Curve& curve, Action callback) const;

private:
    void ShowPrize() const;
    void ShowRobotID() const;
    Routine CountUp(int gold);
};

}  // namespace quintrel
