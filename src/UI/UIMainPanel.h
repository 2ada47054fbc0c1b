// The home screen: the hub between levels.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "UI/Base/BaseView.h"
#include "UI/RoomEntry.h"

namespace quintrel {

class UIMainPanel : public BaseView {
public:
    enum class Entrance {
        Still,
        Animated,
        AfterLoading,
        /// No finger follows it.
        FromRoom,
    };

    /// Play stands above the rooms button, or in its place while there is none.
    static constexpr Vec2 kPlayAboveRooms{26, -222}, kPlayAlone{26, -500};

    Button* PlayBtn = nullptr;
    CustomText* StartText = nullptr;
    Button* SettingBtn = nullptr;
    Button* SkinBtn = nullptr;
    Button* DailyBtn = nullptr;
    /// The new-day dot on the daily button.
    CanvasGroup* ChanllengePoint = nullptr;
    RoomEntry* Rooms = nullptr;
    Skeleton* LogoSkeleton = nullptr;
    /// The entrance, the backdrop's fade, and the shine over the logo.
    Animator *MainAnimator = nullptr, *MainBgAnimator = nullptr, *ShuaGuangAnimator = nullptr;
    ParticleSystem *PlayFx = nullptr, *LogoFx = nullptr;
    /// While it is set, no button acts.
    bool PlayAnima = false;

    /// Its logo, tubes and twinkles loop; its entrance is a one-off clip, which keeps the full rate.
    bool MayRest() const override { return true; }
    void ShowUI() override { ShowUI(Entrance::Animated); }
    void ShowUI(Entrance mode);
    void CloseUI() override;
    /// Points the finger at the first feature that the player has not tried yet.
    void ShowTips() const;
    void ShowLogo() const;
    /// Lays out the rooms button.
    void OnZoomSceneInitFinish() const;
    /// Runs once, at the next close.
    void SetCloseEvent(Action event) { mCloseEvent = std::move(event); }
    void PlayMoveAnima(Vec2 position, Action callback) const;
    /// Whether the level on the board is one that Play may resume.
    static bool CheckNormalLevel();

private:
    void OnStart() override;
    void ShowDailyButton() const;
    void ShowStill() const;
    void PlayEntrance(bool tips);
    void ShowTipsAfterWelcome() const;
    void RestartLogo(std::string_view animation, bool loop) const;
    void OnLogoShown() const;
    /// Has the button play its sound and run `action`, unless the screen is busy.
    void Wire(Button& button, void (UIMainPanel::*action)());
    void OnClickPlay();
    void OnClickRooms();
    void OnClickSettings();
    void OnClickSkins();
    void OnClickDaily();

    Action mCloseEvent;
};

}  // namespace quintrel
