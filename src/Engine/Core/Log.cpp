/*
 * Sends each log line to a single place, the newest live LogCapture or else standard error, by way
 * of a shared list that captures join when constructed and leave when destroyed.
 */
#include "Engine/Core/Log.h"

#include <algorithm>
#include <cstdio>

namespace quintrel {
namespace {

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

std::string_view Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
        default: return "";
    }
}

}  // namespace

void WriteLog(LogLevel level, std::string line) {
    if (Captures().empty()) {
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
        return;
    }
    LogCapture& capture = *Captures().back();
    // Copied here, before the line itself is moved away below. Captured text carries no level
    // prefix.
    if (level != LogLevel::Info) capture.mProblems.push_back(line);
    capture.mLines.push_back(std::move(line));
}

LogCapture::LogCapture() {
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    // Removal is by address, so captures may end in any order.
    std::erase(Captures(), this);
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(mLines, [text](const auto& line) { return line.find(text) != line.npos; });
}

void LogCapture::Clear() {
    mLines.clear();
    mProblems.clear();
}

}  // namespace quintrel
