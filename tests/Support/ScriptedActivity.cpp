/*
 * Stands in for the device's host: Invoke records a call, plays the video script if it asks for
 * one, and answers from a table that the test fills. Video results do not come back as answers but
 * are posted as callbacks, at once or when FinishVideo is called. The record is then read back by
 * method name.
 */
#include "Support/ScriptedActivity.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace quintrel {
namespace {

std::string ToText(const HostArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) return *text;
    const auto* boxed = std::get_if<BoxedInt>(&argument);
    return std::to_string(boxed ? boxed->Value : std::get<std::int32_t>(argument));
}

}  // namespace

ScriptedActivity::ScriptedActivity() {
    // Every other query is left to the game's own default.
    SetVideoReady(true);
    SetInterstitialReady(false);
    // The type is spelled out because a plain 0 would be stored as an int, and Invoke checks the
    // stored type.
    Answer("internalGetTimeLeft", std::int64_t{0});
    Answer("getAPILevel", 33);
}

std::optional<HostValue> ScriptedActivity::Invoke(std::string_view method, const HostArguments& arguments,
                                                  HostType result) {
    mCalls.push_back({std::string(method), arguments});
    if (method == "internalShowVideoAds") PlayVideo();
    // An empty value, not nullopt: nullopt is kept for a method that has no answer.
    if (result == HostType::Void) return HostValue();
    const auto answer = mAnswers.find(method);
    if (answer == mAnswers.end()) return std::nullopt;
    // Works because HostType numbers its kinds in the order of HostValue's alternatives, and the
    // two must stay in step. A mismatch fails the test, but the answer is still returned.
    EXPECT_EQ(answer->second.index(), static_cast<std::size_t>(result)) << method << " has another type";
    return answer->second;
}

void ScriptedActivity::PlayVideo() {
    // Counted apart from Video, so the script can change while a late video is still waiting.
    if (Video == VideoAnswer::Late) ++mLateVideos;
    if (Video == VideoAnswer::Late || Video == VideoAnswer::Never) return;
    ReportVideo(Video != VideoAnswer::Skipped);
    if (Video == VideoAnswer::Twice) ReportVideo(true);
}

void ScriptedActivity::FinishVideo(bool watched) {
    // A failed ASSERT returns from here, so nothing is posted and the count stays at 0.
    ASSERT_GT(mLateVideos, 0) << "no video is waiting for its result";
    --mLateVideos;
    ReportVideo(watched);
}

void ScriptedActivity::ReportVideo(bool watched) {
    Post(watched ? "VideoAdsClosedCallBack" : "VideoAdsSkipCallBack", "");
}

int ScriptedActivity::Count(std::string_view method) const {
    return static_cast<int>(std::ranges::count(mCalls, method, &Call::Method));
}

std::vector<std::string> ScriptedActivity::ArgumentsOf(std::string_view method) const {
    std::vector<std::string> lines;
    for (const Call& call : mCalls) {
        if (call.Method != method) continue;
        // A call without arguments still gives a line, an empty one, so there are as many lines as
        // Count answers.
        std::vector<std::string> texts(call.Arguments.size());
        std::ranges::transform(call.Arguments, texts.begin(), ToText);
        lines.push_back(fmt::to_string(fmt::join(texts, "/")));
    }
    return lines;
}

}  // namespace quintrel
