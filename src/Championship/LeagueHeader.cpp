/*
 * Fills the header from the running league and folds its trophy row in and out. ShowLeague sets
 * everything for a new league and closes the row without motion, while ToggleExpand animates it.
 * Both go through Unfold, which turns one share from 0 to 1 into heights and visibility.
 */
#include "Championship/LeagueHeader.h"

#include "Championship/ChampionshipData.h"
#include "Championship/ChampionshipTool.h"
#include "Championship/LeagueLook.h"
#include "Data/GlobalData.h"
#include "Engine/Animation/Tween.h"

namespace quintrel {
namespace {

struct EntryLook {
    Vec2 Size;
    float TrophyScale;
};

/// Of the other leagues, and of the running one.
constexpr std::array<EntryLook, 2> kShortRow{{{{120, 120}, 0.36f}, {{180, 150}, 0.54f}}};
constexpr std::array<EntryLook, 2> kWeeklyRow{{{{70, 120}, 0.3f}, {{105, 150}, 0.45f}}};
constexpr Color kOtherLeague{0.6f, 0.6f, 0.6f, 1};
constexpr float kExpandTime = 0.3f;

}  // namespace

std::string LeagueHeader::ShineAnimation(int league) {
    return league > 1 ? fmt::format("animation{}", league) : "animation";
}

void LeagueHeader::ShowLeague() {
    const int league = ChampionshipData::League();
    // The name follows the stored league and the trophy the one whose timing applies, so the gold
    // league has its own name over the trophy of league 2.
    TitleLabel->SetText(LeagueLook::NameKey(ChampionshipData::DataLeague()));
    CurThophyImg->Source = LeagueLook::Trophy(league);
    ThophySaoGuang->SetToSetupPose();
    ThophySaoGuang->Play(ShineAnimation(league), true);
    ShowTrophyRow(league);
    mIsExpand = false;
    Unfold(0);
}

// The short leagues lead up to the first weekly one; the weekly ones are a row of their own.
void LeagueHeader::ShowTrophyRow(int league) const {
    const bool weekly = ChampionshipData::IsWeekly();
    for (int index = 0; index < Count(ThophyObjectList); ++index) {
        const int entry = index + 1;
        // The comparison picks the look: false is 0, another league, and true is 1, the running
        // one.
        const EntryLook& look = (weekly ? kWeeklyRow : kShortRow)[entry == league];
        ThophyObjectList[index]->SetSize(look.Size).SetActive(weekly ? entry >= kFirstWeeklyLeague
                                                                     : entry <= kFirstWeeklyLeague);
        ThophyImgList[index]->GetNode().SetScale(look.TrophyScale);
        ThophyImgList[index]->Tint = entry == league ? kWhite : kOtherLeague;
        // The arrow at an index leads from that entry to the next. The short row therefore hides
        // the one after the first weekly league, and the weekly row begins with it.
        if (index < Count(ArrowList)) ArrowList[index]->SetActive(weekly == (entry >= kFirstWeeklyLeague));
    }
}

void LeagueHeader::ShowCountdown(bool endInWords) const {
    // Checked first, because the remaining time of a finished league would read "00:00" instead of
    // either text below.
    if (!ChampionshipTool::IsLeagueOver()) {
        TimeLabel->SetText(ChampionshipTool::GetChampionshipRemainTimeStr());
    } else if (endInWords) {
        TimeLabel->SetText(GlobalData::EndTextKey);
    } else {
        TimeLabel->SetText("0m0s");
    }
}

void LeagueHeader::ToggleExpand(Action done) {
    mIsExpand = !mIsExpand;
    const float to = mIsExpand ? 1 : 0;
    TweenValue(*this, 1 - to, to, kExpandTime, [this](float share) {
        Unfold(share);
    }).OnComplete(std::move(done));
}

// Halfway, at 0.5, the title is 317.5 high and the row 119. The row is inactive when fully folded,
// and the mask is off once it is fully open.
void LeagueHeader::Unfold(float share) const {
    TitleRect->SetHeight(Lerp(TitleRectHeightArray[0], TitleRectHeightArray[1], share));
    TrophyMaskRect->SetHeight(Lerp(MaskRectHeightArray[0], MaskRectHeightArray[1], share))
        .SetActive(share > 0);
    TrophyMask->SetEnabled(share < 1);
}

}  // namespace quintrel
