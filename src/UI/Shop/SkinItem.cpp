/*
 * Draws one skin in a recycled cell and handles the taps on it. ScrollCellIndex binds the cell to
 * a skin and sets its groups from the saved progress, while the skin-change events touch only the
 * equipped mark. Collecting goes through SkinChoice::Grant and then a redraw, which finds the skin
 * owned.
 */
#include "UI/Shop/SkinItem.h"

#include "Data/UserData.h"
#include "GameFlow/AudioManager.h"
#include "GameFlow/RewardedVideo.h"
#include "GameFlow/SkinManager.h"
#include "Tools/GameTool.h"
#include "UI/Framework/UIDataManager.h"
#include "UI/Framework/UIManager.h"
#include "UI/Shop/SkinChoice.h"
#include "UI/Shop/UISkinPanel.h"

namespace quintrel {

using GameTool::SetGroupState;

void SkinItem::OnStart() {
    SelectBtn->OnClick.Add(*this, [this] { OnClickSelectBtn(); });
    ADCollectBtn->OnClick.Add(*this, [this] { OnClickADCollectBtn(); });
    CoinCollectBtn->OnClick.Add(*this, [this] { OnClickCoinCollectBtn(); });
    // Equipping one skin takes the mark from another, so a cell has to hear of changes that it did
    // not cause.
    for (Event<>* change : {&SkinManager::OnBallSkinChange(), &SkinManager::OnTubeSkinChange(),
                            &SkinManager::OnThemeChange()}) {
        change->Add(*this, [this] { OnSkinChange(); });
    }
}

void SkinItem::ScrollCellIndex(int idx, const std::any& content) {
    ScrollIndexCallbackBase::ScrollCellIndex(idx, content);
    const auto* skin = ContentAs<const SkinData*>();
    if (!skin) return;
    CurData = skin;
    ShowPicture();
    OnSkinChange();

    // A level skin becomes the player's the first time that it is drawn after its level.
    const bool earned = skin->LimitType() == SkinData::ByLevel && UserData::Stage() >= skin->LimitValue;
    // Has to come before the lock is read below, or the newly earned skin would be drawn as
    // locked.
    if (earned && !UserData::ContainsSkinKey(skin->ID)) UserData::AddUnlockKey(skin->ID);

    const bool locked = !UserData::ContainsSkinKey(skin->ID);
    const bool isTheme = skin->SkinType() == SkinData::Theme;
    SetGroupState(BottomBgGroup, !isTheme);
    SetGroupState(BorderGroup, !isTheme || locked);
    SetGroupState(SubSelectGroup, true);
    SetGroupState(LockGroup, locked);
    Shadow->Tint = locked ? GlobalData::SkinGray : kClear;
    // An owned skin leaves the lock's inner groups as the cell's previous skin set them. That is
    // why OffersVideo checks LockGroup as well as ADCollectGroup.
    if (locked) ShowLock();
}

void SkinItem::ShowPicture() const {
    const int type = CurData->SkinType();
    SetGroupState(BgGroup, type == SkinData::Theme);
    SetGroupState(TubeGroup, type == SkinData::Tube);
    SetGroupState(BallGroup, type == SkinData::Ball);
    if (type == SkinData::Ball) {
        SkinChoice::ShowBalls(*CurData, BallImgList);
    } else {
        SkinChoice::ShowPreview(*CurData, type == SkinData::Tube ? *TubeImg : *Content);
    }
}

void SkinItem::ShowLock() const {
    const bool forCoins = CurData->LimitType() == SkinData::ByCoins;
    // A video skin with limit 12 shows its level at stage 11 and its video button from stage 12.
    // Level skins that have reached their limit were unlocked before this point.
    const bool waitsForLevel = !forCoins && UserData::Stage() < CurData->LimitValue;
    SetGroupState(LimitGroup, waitsForLevel);
    SetGroupState(CompleteGroup, waitsForLevel);
    SetGroupState(ADCollectGroup, !waitsForLevel && !forCoins);
    SetGroupState(CoinCollectGroup, forCoins);
    LevelLimitText->SetText(LevelLimitText->Key, {CurData->LimitValue});
    CoinText->Text = std::to_string(CurData->LimitValue);
}

void SkinItem::OnSkinChange() const {
    // An event can arrive before the cell has been given a skin.
    if (CurData) SetGroupState(SelectGroup, SkinChoice::IsEquipped(*CurData));
}

void SkinItem::OnClickSelectBtn() const {
    if (!SkinChoice::IsEquipped(*CurData) && UserData::ContainsSkinKey(CurData->ID))
        SkinChoice::Equip(*CurData);
}

void SkinItem::OnClickADCollectBtn() {
    if (CurData->LimitType() == SkinData::ByCoins) return;
    AudioManager::PlayButtonSound();
    // By the time of the answer this cell may show another skin, and the skin be in another cell.
    RewardedVideo::Offer(*this, {"Skin", SkinChoice::PlacementOf(*CurData)}, [skin = CurData](bool watched) {
        if (!watched) return;
        SkinChoice::Grant(*skin);
        Screens().SkinPanel->SkinScrollPage->RefreshPages();
    });
}

void SkinItem::OnClickCoinCollectBtn() {
    if (CurData->LimitType() != SkinData::ByCoins) return;
    AudioManager::PlayButtonSound();
    const int price = CurData->LimitValue;
    // Having exactly the price is enough. With less, nothing is spent and the coin offer opens
    // instead.
    if (UserData::Coin() < price) return Screens().SkinPanel->OfferCoins();

    UserData::Coin.Add(-price);
    UIDataManager::Instance()->AddCoin(-price).UpdateCoin(true, UIDataManager::kEverything);
    SkinChoice::Grant(*CurData);
    // Payment and grant happen within this call, so the cell still holds the skin that was bought
    // and can redraw itself alone.
    RefeashUI();
}

}  // namespace quintrel
