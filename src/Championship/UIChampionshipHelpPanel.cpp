/*
 * Opens the help, fills in the percentage and holds its two buttons back for the lock time. A
 * press during the lock still clicks, but does not close the panel.
 */
#include "Championship/UIChampionshipHelpPanel.h"

#include "Championship/ChampionshipData.h"
#include "Tools/GameTool.h"

namespace quintrel {

void UIChampionshipHelpPanel::OnStart() {
    for (Button* button : {GlobalBtn, ContinueBtn}) OnPress(button, [this] { CloseUI(); });
}

void UIChampionshipHelpPanel::ShowUI() {
    constexpr int kPrizePercent = 60, kWeeklyPrizePercent = 30;
    BaseView::ShowUI();
    ChampionshipData::ShowChampionshipHelp.Set(true);
    // Keeps the label's own text key and fills in only the number.
    TipLabel->SetText(TipLabel->Key, {ChampionshipData::IsWeekly() ? kWeeklyPrizePercent : kPrizePercent});
    SetBusy(true);
    GameTool::StartDelayShow(*this, kLockTime, [this] { SetBusy(false); });
    CurAnimator->Restart("Appear");
}

}  // namespace quintrel
