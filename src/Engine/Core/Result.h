// A value, or the reason why there is none: how readers of outside bytes answer.
#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <variant>

namespace quintrel {

struct Failure {
    std::string Reason;
};

template <class... Args>
Failure Fail(fmt::format_string<Args...> format, Args&&... args) {
    return {fmt::format(format, std::forward<Args>(args)...)};
}

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : mState(std::move(value)) {}
    Result(Failure failure) : mState(std::move(failure)) {}

    explicit operator bool() const { return mState.index() == 0; }
    T& operator*() { return std::get<0>(mState); }
    const T& operator*() const { return std::get<0>(mState); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }
    const std::string& Error() const { return std::get<1>(mState).Reason; }

private:
    std::variant<T, Failure> mState;
};

/// The answer of an operation that yields nothing but may fail.
using Status = Result<std::monostate>;
inline constexpr std::monostate kDone;

}  // namespace quintrel
