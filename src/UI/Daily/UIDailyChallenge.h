// The daily challenge: a month's calendar, its box bar, and Play for the selected day.
#pragma once

#include "UI/Base/DialogView.h"
#include "UI/Daily/CalendarSelector.h"
#include "UI/Daily/MonthSelector.h"

namespace quintrel {

class RewardSlider;

class UIDailyChallenge : public DialogView {
public:
    quintrel::MonthSelector* MonthSelector = nullptr;
    quintrel::CalendarSelector* CalendarSelector = nullptr;
    quintrel::RewardSlider* RewardSlider = nullptr;
    Button* CloseBtn = nullptr;
    Button* PlayBtn = nullptr;
    /// The selected day, kept between openings.
    DateTime CurTime;

    void ShowUI() override;
    /// After a daily level: a day that was won for the first time gets its mark with some ceremony.
    void ShowUI(DateTime finishDate);
    void CloseUI() override;
    /// The ceremony's last step: the ring appears on the next day to play.
    void PlayShowSelect();
    void OnSelectDateChanged(DateTime date) { CurTime = date; }
    void OnMonthChanged(DateTime date);

    /// While it is set, nothing can be chosen or pressed.
    bool PlayAnima() const { return mPlayAnima; }
    /// The notch's height in interface units.
    static float GetSafeHeight();

private:
    void OnStart() override;
    /// Fits the dialog between the notch and the banner.
    void OnRectSizeChanged() override;
    float BannerHeight();
    void SetPlayAnima(bool busy);
    void UpdateCurTime();
    void ShowBoxes() const;
    /// For the press of a button that leaves: false while the dialog is busy, and busy from then on.
    bool BeginLeaving();
    void PlayCloseAnima(Action callback);
    void OnClickClose();
    void OnClickPlay();

    bool mPlayAnima = false;
    /// The ceremony is still to end.
    bool mPlaySelect = false;
    std::optional<float> mFirstDpi;
    float mSize = 1;
};

}  // namespace quintrel
