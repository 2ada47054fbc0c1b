// One day of the calendar: its number or its completion mark, and its selection ring.
#pragma once

#include "Engine/Core/DateTime.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class DateSelector : public Component {
public:
    DateTime CurDate;
    Button* CurButton = nullptr;
    CanvasGroup* CompleteGroup = nullptr;
    Node* CompleteTran = nullptr;
    CanvasGroup* SelectGroup = nullptr;
    /// The burst around a day that has just been won.
    ParticleSystem* HuangQuanFx = nullptr;
    Label* LabelText = nullptr;
    Node* TextTran = nullptr;
    /// Dims a day that has not come yet.
    CanvasGroup* DayGroup = nullptr;
    std::function<void(DateTime)> OnSelectDate;
    Curve AppearCurve;

    void InitDate(DateTime date, Vec2 pos, std::function<void(DateTime)> callback);
    void UpdateDate();
    /// With `playAnima` the ring stays transparent until PlayShowSelect.
    void SelectTime(DateTime date, bool playAnima);
    bool Select() const { return mSelect; }
    void PlayShowSelect(Action callback) const;
    /// Pops the mark in, when this is that day.
    void StartFinishAnima(DateTime time);
    void ClearFx() const;

    /// Some numbers look off centre unless they are nudged.
    static float GetTextOffset(int day);

private:
    void OnStart() override;

    bool mSelect = false;
};

}  // namespace quintrel
