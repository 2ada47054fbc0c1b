// What stands over the standings: the league's trophy, its name, its countdown and, folded away, the row of
// the leagues around it.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Ui/Canvas.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class LeagueHeader : public Component {
public:
    /// Folded, and unfolded.
    static constexpr std::array<float, 2> TitleRectHeightArray{200, 435}, MaskRectHeightArray{0, 238};

    CustomText* TitleLabel = nullptr;
    CustomText* TimeLabel = nullptr;
    Image* CurThophyImg = nullptr;
    /// Has an animation for each league.
    Skeleton* ThophySaoGuang = nullptr;

    /// An entry for each league, and the arrows between them.
    std::vector<Node*> ThophyObjectList, ArrowList;
    std::vector<Image*> ThophyImgList;
    Node* TitleRect = nullptr;
    Node* TrophyMaskRect = nullptr;
    Mask* TrophyMask = nullptr;

    static std::string ShineAnimation(int league);

    /// Shows the running league, with the row folded.
    void ShowLeague();
    /// Once the league is over, it says so in words or stands at zero.
    void ShowCountdown(bool endInWords) const;
    /// Folds or unfolds the row.
    void ToggleExpand(Action done);

private:
    void ShowTrophyRow(int league) const;
    /// From 0, folded, to 1.
    void Unfold(float share) const;

    bool mIsExpand = false;
};

}  // namespace quintrel
