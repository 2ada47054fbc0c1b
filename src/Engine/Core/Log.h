// The debug log. Lines go to standard error unless a LogCapture is collecting them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace quintrel {

enum class LogLevel { Info, Warning, Error };

void WriteLog(LogLevel level, std::string line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Takes every log line for as long as it lives. Captures nest; the newest one gets the lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return mLines; }
    /// The warnings and errors among the lines.
    const std::vector<std::string>& Problems() const { return mProblems; }
    bool Contains(std::string_view text) const;
    void Clear();

private:
    friend void WriteLog(LogLevel, std::string);

    std::vector<std::string> mLines;
    std::vector<std::string> mProblems;
};

}  // namespace quintrel
