// The screen laid over a room: the player's fragments, a button for each locked item, the room's progress,
// and the ways to the map and to a video. What follows a tap on a lock is in UIRoomPanelUnlock.cpp.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"
#include "Engine/Ui/Slider.h"
#include "Rooms/LockButton.h"
#include "Rooms/RoomScene.h"
#include "UI/Base/BaseView.h"
#include "UI/Base/CustomText.h"

namespace quintrel {

class UIRoomPanel : public BaseView {
public:
    Button* CloseBtn = nullptr;
    Button* MapBtn = nullptr;
    Button* VideoBtn = nullptr;
    CustomText* TitleLabel = nullptr;
    Label* FragmentLabel = nullptr;
    /// The counter's picture, which fragments fly to and from.
    Node* FragmentStartTran = nullptr;

    Slider* UnlockSlider = nullptr;
    Label* UnlockLabel = nullptr;
    /// The glow at the head of the bar, and that of the full bar.
    ParticleSystem* JindutiaoTouFx = nullptr;
    ParticleSystem* JindutiaoManFx = nullptr;
    /// The reward box at the bar's end, and the titles that it may open under.
    Node* BoxTran = nullptr;
    std::vector<int> TitleId;

    Template LockButtonTemplate;
    Node* LockButtonRoot = nullptr;
    /// It grows as rooms need, and never shrinks.
    std::vector<LockButton*> LockButtonList;

    CanvasGroup* BottomGroup = nullptr;
    CanvasGroup* CloseGroup = nullptr;
    CanvasGroup* ProgressGroup = nullptr;
    CanvasGroup* TitleGroup = nullptr;
    CanvasGroup* LockGroup = nullptr;
    CanvasGroup* AnimaMaskGroup = nullptr;
    CanvasGroup* VideoBtnShowGroup = nullptr;
    CanvasGroup* VideoBtnTimeGroup = nullptr;
    Label* VideoTimeLabel = nullptr;
    /// Its state "showFromLoading" is the entrance.
    Animator* CurAnimator = nullptr;

    /// Busy: the buttons do nothing.
    bool PlayAnima = false;
    /// A finished room is being viewed.
    bool ViewScene = false;

    void ShowUI() override;
    void CloseUI() override;

    /// Refreshes everything but lock button `index`.
    void InitUI(int index = kNoButton);
    void InitLockButtons(int index = kNoButton);
    void UpdateFragmentUI() const;
    /// Refreshes the counter, the bar and the buttons that there are, and leaves the groups alone.
    void UpdateUI();
    /// The bar never looks full before the room is.
    static float GetUnlockSliderValue(int value, int maxValue);

    /// Leaves only that lock button, and runs `callback` when its item is open and the bar has moved.
    void ToturialClick(int index, Action callback);
    /// Opens the introduction of a room that has not had it.
    void CheckShowTutorial();

    // For the map

    /// The map was left by its quit button.
    void OnBack();
    /// The map has built the current room.
    void OnLoadNewRoom();
    /// The map has built a finished room.
    void OnClickViewScene(int roomID);
    /// Another room has been built, perhaps long after the map was left.
    void OnSceneChanged();
    /// Builds the player's own room again, after another has taken its place.
    void RestoreRoom();

private:
    static constexpr int kNoButton = -1;

    void OnStart() override;
    void OnUpdate() override;

    void ShowTitle(int roomID) const;
    void ShowControls(bool shown) const;
    void ShowProgress() const;
    void SetHeadGlow(bool on) const;
    void FitHeadGlow() const;
    /// Clears the screen for the messages from `first` on.
    void ShowTip(int first, Action closed);
    void OnIntroduced();

    void StartButtonAnima();
    void StopButtonAnima();
    Routine PlayButtonAnima();

    void OnClickMapBtn();
    void OpenMap(bool refreshOnly);
    void OnBacktoRoom();
    void OnClickCloseBtn();
    void StopViewing();

    void OnClickVideoBtn();
    void VideoFinish(bool watched);
    void ShowVideoState();

    void OnClickLockButton(int index);
    void PlayUnlock(int index, const LockItem& item);
    /// While the camera zooms to an item, the buttons but the one bought step aside.
    void SetLocksAside(bool aside, const LockButton* except = nullptr) const;
    void PlayBoxSliderAnima();
    void OnBarMoved();
    void PlayShowMsg();
    void PlayOpenBox();
    void PlayMapSequence();
    void PlayChangeSceneAnima();

    bool mShowCoolDown = false;
    /// A tip is on screen, and the lock buttons stay as they are.
    bool mShowTutorial = false;
    int mToturialIndex = kNoButton;
    bool mHasClickToturial = false;
    Action mToturialCallback;
    std::optional<RoutineHandle> mHints;
    std::size_t mHintCount = 0;
};

}  // namespace quintrel
