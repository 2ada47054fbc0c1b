// The host on a desktop. It has no banner, no interstitial and no launch screen, a rewarded video is a
// card that counts down, and nothing is sent anywhere.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>

#include "Engine/Core/Result.h"
#include "Engine/Services/HostActivity.h"

namespace quintrel {

class DesktopActivity final : public HostActivity {
public:
    /// Takes language and country from the locale variables, whether that locale is installed or not.
    explicit DesktopActivity(int debugState = 0);

    /// From now on every call is also a line of this file, which starts empty.
    Status LogTo(const std::filesystem::path& file);

    /// A query that a desktop has no answer to is left to the game's default.
    std::optional<HostValue> Invoke(std::string_view method, const HostArguments& arguments,
                                    HostType result) override;

private:
    void Record(std::string_view method, const HostArguments& arguments);
    void ShowVideo();

    std::map<std::string_view, HostValue> mAnswers;
    std::ofstream mLog;
};

}  // namespace quintrel
