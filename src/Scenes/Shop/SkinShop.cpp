/*
 * Builds the skin shop and the coin offer. In the shop a CustomScrollPage holds three pages in a
 * row, each a scrolling list of skin cells fed by its own SkinDataBank, under a header with tabs,
 * title and coins. BuildSkinShop must create the pager first, since AddPager fills it and
 * AddHeader gives it the title. The coin offer is a separate dialog with one button.
 */
#include "GameFlow/SkinManager.h"
#include "Scenes/Kit/List.h"
#include "Scenes/Kit/Prizes.h"
#include "Scenes/Shop/Shop.h"
#include "Scenes/Shop/SkinCard.h"
#include "UI/Base/PosChange.h"

namespace quintrel {
namespace {

constexpr float kHeaderHeight = 380;
constexpr Vec2 kCellSize{340, 480};

struct Tab {
    const char* Name;
    const char* Icon;
};

// The order sets both the tabs and the pages, so entry 0 of MenuBtns belongs to entry 0 of
// BasePages. The names only go into node names.
constexpr std::array<Tab, 3> kTabs{
    {{"Tubes", "icon_tube"}, {"Themes", "icon_theme"}, {"Balls", "icon_ball"}}};

MenuLabelItem* AddTab(Node& row, const Tab& tab, float x) {
    Button* button = kit::TapArea(row, fmt::format("{}Tab", tab.Name), {x, 0}, {300, 130});
    auto& item = button->GetNode().Add<MenuLabelItem>();
    item.LabelBtn = button;
    // The lit picture is index 0 and the unlit one index 1; the icon is added afterwards so that
    // it lies over either.
    item.LabelIcon = kit::Pictures(*button->Face, {kit::Art("tab_on"), kit::Art("tab_off")});
    kit::Picture(*button->Face, tab.Icon, {0, 4}, {84, 84});
    return &item;
}

// Needs the pager's m_ScrollContent and ViewPort, so AddPager sets both before its loop.
BasePage* AddPage(CustomScrollPage& pager, const Tab& tab) {
    Node& root = pager.m_ScrollContent->AddChild(fmt::format("{}Page", tab.Name));
    auto& page = root.Add<BasePage>();
    // Made before the list, which takes the bank by reference.
    page.DataBank = &root.Add<SkinDataBank>();
    page.RefreshRect =
        &kit::List<RefreshScrollList>(root, *page.DataBank, {"Skin", BuildSkinCell}, kCellSize);
    // Every list shares the viewport's one event handler, the same that the pager holds.
    page.RefreshRect->eventHandler = pager.ViewPort;
    page.RefreshRect->Columns = 3;
    page.RefreshRect->StartPadding = 20;
    page.RefreshRect->EndPadding = 190;  // The last line scrolls clear of the banner.
    page.RefreshRect->Margin = kCellSize.y / 2;
    return &page;
}

void AddPager(Node& area, CustomScrollPage& pager) {
    Node& viewport = kit::Fill(area, "Pages", {.Top = kHeaderHeight});
    // The backdrop beneath stands still while the pages scroll over it, so it is kept as a dialog's is.
    viewport.Add<ColorFill>(kit::kShade.WithAlpha(0.4f)).IsShade = true;
    // Cuts the row to the viewport, so that neighbouring pages and cells scrolled up under the
    // header stay out of sight.
    viewport.Add<Mask>();
    pager.ViewPort = &viewport.Add<CustomEventHandler>();
    // Anchored along the left edge from bottom to top, the row takes the viewport's height and
    // extends to the right from there as pages are added.
    pager.m_ScrollContent =
        &viewport.AddChild("Row").SetAnchors(Anchor::BottomLeft, Anchor::TopLeft).SetPivot(Anchor::Left);
    pager.CurLayoutGroup = &pager.m_ScrollContent->Add<GridLayout>();
    pager.MoveCurve = Easing::OutCubic;

    // With anchors at both top corners the width of 0 means the full width of the area. The line
    // marks where the pages begin and is added after them to lie on top.
    Node& edge =
        area.AddChild("Edge", {0, -kHeaderHeight}, {0, 6}).SetAnchors(Anchor::TopLeft, Anchor::TopRight);
    edge.Add<ColorFill>(Color::Hex(0x7B6BF0));
    Node& tabs = area.AddChild("Tabs", {0, -288}).SetAnchor(Anchor::Top);
    for (int i = 0; i < Count(kTabs); ++i) {
        // For i = 0, 1, 2 this gives x = -340, 0 and 340; tabs 300 wide leave gaps of 40.
        pager.MenuBtns.push_back(AddTab(tabs, kTabs[i], static_cast<float>(i - 1) * kCellSize.x));
        pager.BasePages.push_back(AddPage(pager, kTabs[i]));
    }
}

void AddHeader(Node& area, UISkinPanel& shop) {
    constexpr float kRowY = -120;
    shop.CloseBtn = kit::IconButton(area, "Back", Face::Plum, "icon_back", {100, kRowY});
    shop.CloseBtn->GetNode().SetAnchor(Anchor::TopLeft);

    // 440 wide around x = 410, the title begins at 190, clear of the back button; left alignment
    // keeps that start for any length of text.
    CustomText* title = kit::Words(area, 0, kit::kTitle.Sized(68), {410, kRowY}, {440, 110});
    title->GetNode().SetAnchor(Anchor::TopLeft);
    title->CurText().Alignment = Anchor::Left;
    shop.SkinScrollPage->TitleLabel = title;

    shop.Coins = kit::Coins(area);
    shop.Coins->GetNode().SetAnchor(Anchor::TopRight).At({-270, kRowY});
    shop.AddCoinBtn = kit::IconButton(area, "AddCoins", Face::Green, "icon_plus", {-90, kRowY}, {110, 110});
    shop.AddCoinBtn->GetNode().SetAnchor(Anchor::TopRight);
}

}  // namespace

UISkinPanel* BuildSkinShop(Node& canvas) {
    auto& shop = kit::Screen<UISkinPanel>(canvas, "SkinPanel", Layer::Shop);
    shop.Atlases = {SkinManager::kPreviewAtlas};
    // The backdrop is wider than a tall screen, and must not run ahead of the shop as it slides.
    shop.GetNode().Add<Mask>();
    kit::Backdrop(shop.GetNode());
    Node& area = kit::SafeArea(shop.GetNode());
    // Get and not Add: the component is expected on the node that SafeArea returns.
    shop.ItemPosChange = area.Get<PosChange>();
    shop.SkinScrollPage = &area.Add<CustomScrollPage>();
    AddPager(area, *shop.SkinScrollPage);
    AddHeader(area, shop);
    shop.CoinStart = &area.AddChild("CoinStart");
    shop.MoveInCurve = Easing::OutCubic;
    shop.MoveOutCurve = Easing::InQuad;
    return &shop;
}

UIAddCoinPanel* BuildCoinOffer(Node& canvas) {
    auto& panel = kit::Screen<UIAddCoinPanel>(canvas, "AddCoinPanel", Layer::Dialog);
    const auto dialog = kit::Dialog(panel, {880, 980}, Text::CoinOfferTitle);
    panel.CloseBtn = dialog.Close;
    // Added before the pile and at the same centre, so it glows from behind.
    kit::Halo(dialog.Body, {0, 180}, 420);
    kit::Picture(dialog.Body, "coin_pile", {0, 180});
    kit::Words(dialog.Body, Text::CoinOfferMessage, kit::kOnSheet.Sized(48), {0, -70}, {720, 140});

    panel.CoinBtn = kit::BlankButton(dialog.Body, "Watch", Face::Amber, {0, -260}, kit::kButtonSize);
    kit::Picture(*panel.CoinBtn->Face, "icon_video", {-120, 5});
    // Starts without text and spans -70 to 190, to the right of the video icon at -120.
    panel.CoinLabel = kit::Caption(*panel.CoinBtn->Face, {}, TextStyle{72, kWhite, kit::EdgeOf(Face::Amber)},
                                   {60, 5}, {260, 110});
    return &panel;
}

}  // namespace quintrel
