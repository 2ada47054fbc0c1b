/*
 * Packs the figures of a completed level into one JSON record and hands it to the platform's log
 * as a single event.
 */
#include "Analytics/BQManager.h"

#include "Engine/Services/Json.h"
#include "Platform/Platform.h"

namespace quintrel::BQManager {

void LogSuccessEvent(const Success& data) {
    // The ordered kind of JSON keeps the fields in the sequence written here.
    const OrderedJson record{
        {"level_type", data.level_type},
        {"ball_level", data.ball_level},
        {"ball_difficulty", data.ball_difficulty},
        {"time", data.time},
        {"moves", data.moves},
        {"add_use", data.add_use},
        {"withdraw_use", data.withdraw_use},
        {"restart_times", data.restart_times},
        {"is_skip", data.is_skip},
        {"ABversion", data.ABversion},
    };
    Platform::BQLogEvent("ball_complete", ToJsonText(record));
}

}  // namespace quintrel::BQManager
