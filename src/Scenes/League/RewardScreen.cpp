/*
 * Builds the reward screen as separate groups under one Content node: title, rank, rewards and
 * next league. Each Add function creates one part and stores its nodes, labels and groups in the
 * panel, so that the panel can fade the parts on their own. Nothing is timed or played here. The
 * order of the calls in the build function matters, since later siblings are drawn over earlier
 * ones.
 */
#include "Scenes/League/RewardScreen.h"

#include "Engine/Ui/Layout.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/League/LeagueKit.h"

namespace quintrel::league {
namespace {

using Panel = UIGoldLeagueRewardPanel;

// Shared by the claim button and the next league's button. Their parents are both centred on
// Content, so the second button appears exactly where the first one stood.
constexpr Vec2 kButtonPlace{0, -680};

CanvasGroup* AddWords(Node& parent, int textId, Vec2 position) {
    return &kit::Words(parent, textId, kit::kOnDark.Sized(56), position, {900, 90})
                ->GetNode()
                .Add<CanvasGroup>();
}

void AddTitle(Panel& panel, Node& root) {
    panel.TitleGroup = Part(root, "Title", {0, 520});
    Node& title = panel.TitleGroup->GetNode();
    panel.CurThophyImg = kit::Picture(title, Art("ui_trophy_2"), {0, 230});
    panel.TitleLabel = kit::Banner(title, 0, kit::kCentre);
    panel.HelpBtn = HelpButton(title, {430, 290});
}

void AddRank(Panel& panel, Node& root) {
    panel.RankGroup = Part(root, "Rank", {0, 130});
    Node& rank = panel.RankGroup->GetNode();
    kit::Halo(rank, kit::kCentre, 760);
    // The title was added before this part, so without this the 760 wide halo would be drawn over
    // it.
    rank.SetAsFirstSibling();
    // The three place pictures take indices 0 to 2, and the plain one pushed after them takes
    // index 3.
    std::vector<Sprite> medals = Family("ui_place", 1, 3);
    medals.push_back(Art("ui_place_plain"));
    panel.RankBgImg = kit::Pictures(rank, medals);
    panel.RankLabel = kit::Caption(rank, {}, kit::kTitle.Sized(124), {0, 2}, {210, 170});
    panel.YourRankGroup = AddWords(root, Text::LeagueYourRank, {0, 345});
}

Panel::Prize AddPrize(Node& row, std::string name) {
    // The card and the amount are siblings under Item, each with a group of its own, so either can
    // fade without the other. A picture meant to fade with the card has to be added to Group, as
    // the callers do.
    Panel::Prize prize{.Item = &row.AddChild(std::move(name), kit::kCentre, {300, 300})};
    prize.Group = Part(*prize.Item, "Card", kit::kCentre);
    kit::Picture(prize.Group->GetNode(), "dialog_frame", kit::kCentre, {300, 320});
    prize.Amount = kit::Caption(*prize.Item, {}, kit::kTitle.Sized(60), {0, -84}, {260, 80});
    prize.LabelGroup = &prize.Amount->GetNode().Add<CanvasGroup>();
    return prize;
}

void AddRewards(Panel& panel, Node& root) {
    constexpr Vec2 kPicturePlace{0, 48};
    panel.RewardGroup = Part(root, "Rewards", kit::kCentre);
    Node& rewards = panel.RewardGroup->GetNode();
    panel.RewardTipGroup = AddWords(rewards, Text::LeagueYourPrize, {0, -150});
    Node& row = rewards.AddChild("Prizes", {0, -385});
    row.Add<LinearLayout>(LinearLayout::Direction::Row, 50.0f).FitContent = true;
    panel.CoinReward = AddPrize(row, "CoinPrize");
    kit::Picture(panel.CoinReward.Group->GetNode(), "coin_pile", kPicturePlace, {224, 176});
    panel.PropReward = AddPrize(row, "PropPrize");
    panel.PropImg = kit::Pictures(panel.PropReward.Group->GetNode(), PropPictures(), kPicturePlace);
    panel.ClaimBtn = kit::Button(rewards, "Claim", Face::Amber, Text::LeagueClaim, kButtonPlace);
    panel.ClaimGroup = &panel.ClaimBtn->GetNode().Add<CanvasGroup>();
}

void AddNextLeague(Panel& panel, Node& root) {
    panel.NewLeagueGroup = Part(root, "NextLeague", kit::kCentre);
    Node& next = panel.NewLeagueGroup->GetNode();
    panel.ThophyImg = kit::Picture(next, Art("ui_trophy_2"), {0, -390});
    panel.ThophyGroup = &panel.ThophyImg->GetNode().Add<CanvasGroup>();
    panel.NewLeagueTipGroup = AddWords(next, 0, {0, -170});
    // AddWords answers the group, so the text is fetched back from the node that both components
    // share.
    panel.NewLeagueLabel = panel.NewLeagueTipGroup->GetNode().Get<CustomText>();
    panel.NewLeagueBtn = kit::Button(next, "NewLeague", Face::Green, Text::LeagueContinue, kButtonPlace);
    panel.NewLeagueBtnGroup = &panel.NewLeagueBtn->GetNode().Add<CanvasGroup>();
}

}  // namespace

UIGoldLeagueRewardPanel* BuildRewardScreen(Node& canvas) {
    auto& panel = kit::Screen<Panel>(canvas, "GoldLeagueRewardPanel", Layer::Popup);
    panel.Atlases = {league::kAtlas};
    panel.MaskGroup = NightSky(panel.GetNode());
    Node& root = kit::Fill(panel.GetNode(), "Content");
    AddTitle(panel, root);
    AddRank(panel, root);
    AddRewards(panel, root);
    AddNextLeague(panel, root);
    panel.Coins = kit::Coins(kit::SafeArea(panel.GetNode()));
    return &panel;
}

}  // namespace quintrel::league
