// One page of the shop: the skins of one type in a recycling list.
#pragma once

#include "Data/DataManager.h"
#include "RecycledList/RefreshScrollList.h"

namespace quintrel {

class SkinDataBank : public LoopListBankBase {
public:
    /// A bank that has rows keeps them.
    void InitData(const DataManager::SkinList& skindataList) {
        if (GetListLength() <= 0) SetContents(skindataList);
    }
};

class BasePage : public Component {
public:
    /// The tab that shows it: 1 tubes, 2 themes, 3 balls.
    int CurPageType = 0;
    SkinDataBank* DataBank = nullptr;
    RefreshScrollList* RefreshRect = nullptr;

    /// Builds the list the first time, and afterwards redraws the cells in view.
    void ShowUI();
    /// Reports, once, that a video offer is in view, if one is.
    void LogAppearEvent() const;
    /// Whether the screen is a tall one.
    static bool IsChangPing();

private:
    bool mInit = false;
};

}  // namespace quintrel
