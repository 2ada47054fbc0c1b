// Asks for a store rating with a row of stars.
#pragma once

#include "UI/Base/DialogView.h"
#include "UI/Base/StarBtn.h"

namespace quintrel {

class UIRatePanel : public DialogView {
public:
    StarBtn* Stars = nullptr;
    Button* CloseBtn = nullptr;
    Button* SubmitBtn = nullptr;
    /// The question, and the thanks that replace it.
    CanvasGroup* StarGroup = nullptr;
    CanvasGroup* FeedbackGroup = nullptr;

    void ShowUI() override;

private:
    void OnCreate() override;
    void OnStarClick(int starIndex);
    void OnClickSubmitBtn();
    void ShowFeedback(bool feedback) const;
};

}  // namespace quintrel
