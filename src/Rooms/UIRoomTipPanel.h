// Types out a room's introduction or closing story, a message at a time. Room 1's introduction is the
// tutorial: it gives the player a fragment, and has them open an item with it.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/TypewriterEffect.h"

namespace quintrel {

class UIRoomTipPanel : public BaseView {
public:
    /// The numbers of a room's first messages. A story ends at the first number without a text.
    static constexpr int kIntroduction = 1, kClosingStory = 90;

    Button* NextBtn = nullptr;
    Button* SkipBtn = nullptr;
    /// Covers the screen, and keeps taps from the room.
    CanvasGroup* MaskImage = nullptr;
    TypewriterEffect* MsgEffect = nullptr;
    Node* MsgTran = nullptr;
    CanvasGroup* MsgGroup = nullptr;
    CanvasGroup* ContinueGroup = nullptr;

    /// Counts a story as told, and opens on that message.
    void ShowUI(int index);
    void ShowUI() override;
    void PlayNextMsg();

private:
    void OnStart() override;
    void OnPress(bool skip);
    void GiveFragment();
    void CollectFragment();
    void GuideUnlock();
    /// Types the present message, or closes when there is none.
    void PlayTextAnima();
    std::optional<std::string> Message() const;

    int mIndex = 0;
    bool mClickable = true;
    /// A step is running.
    bool mPlayAnima = false;
    /// The tutorial's fragment is yet to appear.
    bool mGiftIsDue = false;
};

}  // namespace quintrel
