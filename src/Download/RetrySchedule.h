// When a request that keeps failing may be sent again. A network that lets no answer through is tried
// again at the plain pace; a server that answers wrongly (with an error, a redirect loop, or a file
// unlike the one expected) is asked again after waits that double, so that every player does not ask
// a wrong server for the same thing every few seconds.
#pragma once

#include <map>
#include <string>

#include "Engine/Services/Http.h"

namespace quintrel {

class RetrySchedule {
public:
    /// In seconds of game time: the pace of a retry after a failure of the network, and the first wait
    /// after a wrong answer.
    static constexpr double kPlainWait = 5;
    static constexpr double kLongestWait = 320;

    /// A request, keyed by whatever stands for it and for what it was expected to bring, has failed.
    /// A failure with no answer holds nothing back.
    void OnFailure(const std::string& key, HttpEnd end);
    /// Its answer came, and was not what was expected.
    void OnWrongAnswer(const std::string& key);
    /// It came right: a later failure waits as a first one does.
    void OnSuccess(const std::string& key) { mWaits.erase(key); }
    /// Whether it is still waiting out its last wrong answer.
    bool IsHeldBack(const std::string& key) const;

private:
    struct Wait {
        int WrongAnswers = 0;
        double NextTry = 0;
    };

    std::map<std::string, Wait, std::less<>> mWaits;
};

}  // namespace quintrel
