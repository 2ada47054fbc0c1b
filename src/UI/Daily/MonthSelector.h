// Pages the calendar, from the month in which it was first opened to the present one.
#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class MonthSelector : public Component {
public:
    Button* PreBtn = nullptr;
    CanvasGroup* PreGroup = nullptr;
    Button* NextBtn = nullptr;
    CanvasGroup* NextGroup = nullptr;
    CustomText* MonthLabel = nullptr;
    /// The 1st of the month on show.
    DateTime CurTime;
    std::function<void(DateTime)> OnMonthChanged;
    bool Clickable = true;

    void SetDate(DateTime date);
    void SetClickable(bool clickable) { Clickable = clickable; }

private:
    void OnStart() override;
    void Page(int months);
};

}  // namespace quintrel
