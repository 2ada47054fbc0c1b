// Presents the player's final rank and its prize. Showing it settles the league and starts the next, so it is
// opened only for a league that is over.
#pragma once

#include "Championship/ChampionshipTool.h"
#include "Championship/LeagueView.h"
#include "UI/Base/ChangeImage.h"
#include "UI/Base/CoinCounter.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UIGoldLeagueRewardPanel : public LeagueView {
public:
    /// A picture, and its amount under it.
    struct Prize {
        Node* Item = nullptr;
        CanvasGroup* Group = nullptr;
        CanvasGroup* LabelGroup = nullptr;
        Label* Amount = nullptr;
    };

    CanvasGroup* MaskGroup = nullptr;
    CanvasGroup* TitleGroup = nullptr;
    CustomText* TitleLabel = nullptr;
    Image* CurThophyImg = nullptr;
    Button* HelpBtn = nullptr;

    CanvasGroup* YourRankGroup = nullptr;
    CanvasGroup* RankGroup = nullptr;
    /// The three medals, then the plain one that carries a number.
    ChangeImage* RankBgImg = nullptr;
    Label* RankLabel = nullptr;

    CanvasGroup* RewardGroup = nullptr;
    CanvasGroup* RewardTipGroup = nullptr;
    Prize CoinReward, PropReward;
    ChangeImage* PropImg = nullptr;
    CanvasGroup* ClaimGroup = nullptr;
    Button* ClaimBtn = nullptr;
    CoinCounter* Coins = nullptr;

    CanvasGroup* NewLeagueGroup = nullptr;
    CanvasGroup* ThophyGroup = nullptr;
    Image* ThophyImg = nullptr;
    CanvasGroup* NewLeagueTipGroup = nullptr;
    CustomText* NewLeagueLabel = nullptr;
    CanvasGroup* NewLeagueBtnGroup = nullptr;
    Button* NewLeagueBtn = nullptr;

    void ShowUI() override { ShowUI(true); }
    /// Without `showFade` the mask starts dark.
    void ShowUI(bool showFade);
    /// Exchanges the prize for the league that comes next.
    Routine ReplaceNewLeague();

private:
    void OnStart() override;
    void InitData();
    void InitUI() const;
    void ShowRank() const;
    void InitAnima(bool showFade);
    Routine PlayAppearAnima();
    void OnClickClaimBtn();
    /// Those of the two that this rank earns.
    std::vector<Prize> WonPrizes() const;

    ChampionshipTool::Settlement mResult;
};

}  // namespace quintrel
