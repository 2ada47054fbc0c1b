/*
 * Answers the game's calls to its host from a table that the constructor fills once, with language
 * and country read from the environment. Invoke first logs the call if LogTo has opened a file,
 * then starts a video if one is asked for, and last looks up the reply. How the video ended comes
 * back separately, as a posted callback.
 */
#include "Host/Desktop/DesktopActivity.h"

#include <cerrno>
#include <cstring>

#include "Engine/Services/Json.h"
#include "Host/Desktop/VideoCard.h"

namespace quintrel {
namespace {

/// Such as "de_AT", out of "de_AT.UTF-8@euro".
std::string LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset, and the next one is tried.
        if (!value || !*value) continue;
        std::string name(value, std::strcspn(value, ".@"));
        // Ends the whole search, not just this turn: LC_ALL=C gives "en_US" even when LANG names
        // another locale.
        if (name == "C" || name == "POSIX") break;
        return name;
    }
    return "en_US";
}

OrderedJson ToJson(const HostArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    const auto* boxed = std::get_if<BoxedInt>(&argument);
    return boxed ? boxed->Value : std::get<std::int32_t>(argument);
}

}  // namespace

DesktopActivity::DesktopActivity(int debugState) {
    const std::string locale = LocaleName();
    // "de_AT" gives "de" and "AT". Without an underscore the whole name is the language and the
    // country stays empty.
    const std::size_t split = locale.find('_');
    // The keys are views, so they must point at text that outlives the map, as literals do.
    mAnswers = {
        {"getLanguage", locale.substr(0, split)},
        {"getCountry", split == std::string::npos ? std::string() : locale.substr(split + 1)},
        {"getDebugState", debugState},
        {"internalGetTimeLeft", std::int64_t{0}},
        {"internalIsVideoAdsReady", true},
        {"internalShowInterstitialAdsReady", false},
    };
}

Status DesktopActivity::LogTo(const std::filesystem::path& file) {
    mLog.open(file);
    return mLog ? Status(kDone) : Fail("Cannot write {}: {}", file.string(), std::strerror(errno));
}

std::optional<HostValue> DesktopActivity::Invoke(std::string_view method, const HostArguments& arguments,
                                                 HostType result) {
    if (mLog.is_open()) Record(method, arguments);
    if (method == "internalShowVideoAds") ShowVideo();
    // An empty value means the call was handled; nullopt is kept for a query that the table
    // doesn't hold.
    if (result == HostType::Void) return HostValue();
    const auto answer = mAnswers.find(method);
    return answer == mAnswers.end() ? std::nullopt : std::optional(answer->second);
}

void DesktopActivity::Record(std::string_view method, const HostArguments& arguments) {
    OrderedJson line{{"method", method}, {"args", OrderedJson::array()}};
    for (const HostArgument& argument : arguments) line["args"].push_back(ToJson(argument));
    // Flushed, so that the file can be followed while the game runs.
    mLog << ToJsonText(line) << std::endl;
}

void DesktopActivity::ShowVideo() {
    VideoCard::Show(
        [this](bool watched) { Post(watched ? "VideoAdsClosedCallBack" : "VideoAdsSkipCallBack", ""); });
}

}  // namespace quintrel
