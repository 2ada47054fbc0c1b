// One skin in the shop: owned, waiting for a level, or to be had for a video or for coins.
#pragma once

#include "Data/SkinData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "RecycledList/ScrollIndexCallbackBase.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class SkinItem : public ScrollIndexCallbackBase {
public:
    const SkinData* CurData = nullptr;

    // The picture: one of three groups shows, by the skin's type.
    CanvasGroup* BgGroup = nullptr;
    Image* Content = nullptr;
    CanvasGroup* TubeGroup = nullptr;
    Image* TubeImg = nullptr;
    CanvasGroup* BallGroup = nullptr;
    std::vector<Image*> BallImgList;
    /// The card behind a tube or balls, and its rim.
    CanvasGroup* BottomBgGroup = nullptr;
    CanvasGroup* BorderGroup = nullptr;

    /// The equipped mark, and the empty socket that it sits in.
    CanvasGroup* SelectGroup = nullptr;
    CanvasGroup* SubSelectGroup = nullptr;
    Button* SelectBtn = nullptr;

    // What a skin that is not owned shows.
    Image* Shadow = nullptr;
    CanvasGroup* LockGroup = nullptr;
    /// The level to reach, and the padlock that goes with it.
    CanvasGroup* LimitGroup = nullptr;
    CanvasGroup* CompleteGroup = nullptr;
    CustomText* LevelLimitText = nullptr;
    CanvasGroup* ADCollectGroup = nullptr;
    Button* ADCollectBtn = nullptr;
    CanvasGroup* CoinCollectGroup = nullptr;
    Button* CoinCollectBtn = nullptr;
    Label* CoinText = nullptr;

    void ScrollCellIndex(int idx, const std::any& content) override;
    void RefeashUI() { ScrollCellIndex(GetIndexID(), CurData); }
    bool OffersVideo() const { return ADCollectGroup->Alpha > 0 && LockGroup->Alpha > 0; }

private:
    void OnStart() override;
    void ShowPicture() const;
    void ShowLock() const;
    void OnSkinChange() const;
    void OnClickSelectBtn() const;
    void OnClickADCollectBtn();
    void OnClickCoinCollectBtn();
};

}  // namespace quintrel
