// A prop's button on the in-game screen. It spends a prop, or offers a video when there is none left.
#pragma once

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class PropBtn : public Component {
public:
    Event<> OnUseProp;
    /// A video was watched to the end.
    Event<> OnAddProp;

    Button* CurBtn = nullptr;
    /// The two badges.
    CanvasGroup* VideoGroup = nullptr;
    CanvasGroup* NumGroup = nullptr;
    Label* NumLabel = nullptr;
    /// While the button is of no use, its face is grey and its badges are hidden.
    Image* FaceImg = nullptr;
    CanvasGroup* BadgeGroup = nullptr;
    /// Its placement, for analytics.
    std::string PositionName;

    /// `videoState`: whether a video may still be offered.
    void UpdateData(int propNum, bool videoState);
    void SetInteractable(bool active) const;

private:
    void OnStart() override;
    void OnClickButton();
    void VideoFinish(bool isFinish);
    void ResumeGame();

    int mPropNum = 0;
    bool mVideoState = true;
    bool mHoldsGame = false;
    RoutineHandle mTimeout;
};

}  // namespace quintrel
