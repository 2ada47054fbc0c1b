#include "Engine/Services/Json.h"

namespace quintrel {

Result<Json> ParseJson(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        if (depth > kMaxJsonDepth) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const std::exception& error) {
        return Fail("bad JSON: {}", error.what());
    }
}

}  // namespace quintrel
