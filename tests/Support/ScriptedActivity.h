// A host for tests: it records every call and answers as it is told to. Left alone, it is an English
// phone with no launch screen whose videos are ready and watched, and whose interstitials are not.
#pragma once

#include <map>

#include "Engine/Services/HostActivity.h"

namespace quintrel {

/// What becomes of a requested video.
enum class VideoAnswer {
    Watched,
    Skipped,
    Late,   ///< Nothing, until the test calls FinishVideo.
    Twice,  ///< Watched, and reported two times.
    Never,
};

class ScriptedActivity : public HostActivity {
public:
    struct Call {
        std::string Method;
        HostArguments Arguments;
    };

    ScriptedActivity();

    std::optional<HostValue> Invoke(std::string_view method, const HostArguments& arguments,
                                    HostType result) override;

    // The script

    VideoAnswer Video = VideoAnswer::Watched;
    /// The value must have the method's own type: `Answer("internalGetTimeLeft", std::int64_t{5})`.
    void Answer(std::string method, HostValue value) { mAnswers[std::move(method)] = std::move(value); }
    void SetVideoReady(bool ready) { Answer("internalIsVideoAdsReady", ready); }
    void SetInterstitialReady(bool ready) { Answer("internalShowInterstitialAdsReady", ready); }
    /// Reports the result of the video that was left Late.
    void FinishVideo(bool watched = true);

    // The record

    const std::vector<Call>& Calls() const { return mCalls; }
    int Count(std::string_view method) const;
    int Videos() const { return Count("internalShowVideoAds"); }
    int Interstitials() const { return Count("internalShowAdsInterstitial"); }
    /// For each call of the method, its arguments joined by "/".
    std::vector<std::string> ArgumentsOf(std::string_view method) const;
    /// The analytics events, each like "Start100/StartLevel100/7".
    std::vector<std::string> Events() const { return ArgumentsOf("firebaseLogEvent"); }
    /// The names of the attribution events.
    std::vector<std::string> Milestones() const { return ArgumentsOf("AFADViewTrackEvent"); }
    /// The level-result records, each like "ball_complete/{...}".
    std::vector<std::string> Records() const { return ArgumentsOf("bqLogEvent"); }
    void ClearCalls() { mCalls.clear(); }

private:
    void PlayVideo();
    void ReportVideo(bool watched);

    std::map<std::string, HostValue, std::less<>> mAnswers;
    std::vector<Call> mCalls;
    int mLateVideos = 0;
};

}  // namespace quintrel
