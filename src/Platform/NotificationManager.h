// Plans a week of reminders, two a day. No scene holds it: the reminders that players receive are
// scheduled by the host, on Platform::SetNotificationAlarm.
#pragma once

#include "Base/SingletonDontDestory.h"
#include "Engine/Core/DateTime.h"

namespace quintrel {

class NotificationManager : public SingletonDontDestory<NotificationManager> {
public:
    /// On until the component starts.
    static bool& IsNotificationOn();
    static void ChangePushState(bool isOn) { IsNotificationOn() = isOn; }
    /// From 19:00 on.
    static bool isNotificationNextDay();

    void SetNotification();
    /// `day` counts from the next time that the clock strikes `hour`.
    void AddDaily(int hour, int day);

protected:
    /// The hand-over to a platform's scheduler. None of our hosts has one.
    virtual void NotificationMessage(const std::string& /*title*/, const std::string& /*body*/,
                                     DateTime /*date*/, bool /*isRepeatDay*/) {}

    void OnCreate() override { KeepOrDestroy(); }
    void OnStart() override { IsNotificationOn() = false; }
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SetNotification(); }
};

}  // namespace quintrel
