// The one seam to whatever hosts the game: methods called by name, and messages that come back by
// name. Arguments and results are typed, so that a Java host can derive a method's signature.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace quintrel {

/// An integer that the host receives as an object.
struct BoxedInt {
    std::int32_t Value = 0;
    bool operator==(const BoxedInt&) const = default;
};

using HostArgument = std::variant<std::string, std::int32_t, BoxedInt>;
using HostArguments = std::vector<HostArgument>;

/// What a method answers. The types are those of HostValue, in the same order.
enum class HostType { Void, Bool, Int, Long, Float, Text };
using HostValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string>;

struct HostMessage {
    std::string Name;
    std::optional<std::string> Text;
    bool operator==(const HostMessage&) const = default;
};

class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// Answers a value of the type asked for, or nothing when the method is missing or fails.
    virtual std::optional<HostValue> Invoke(std::string_view method, const HostArguments& arguments,
                                            HostType result) = 0;

    void Command(std::string_view method, const HostArguments& arguments = {}) {
        Invoke(method, arguments, HostType::Void);
    }

    /// `T` is one of the types of HostValue.
    template <class T>
    std::optional<T> Query(std::string_view method, const HostArguments& arguments = {}) {
        const auto type = static_cast<HostType>(HostValue(std::in_place_type<T>).index());
        const std::optional<HostValue> answer = Invoke(method, arguments, type);
        if (!answer || !std::holds_alternative<T>(*answer)) return std::nullopt;
        return std::get<T>(*answer);
    }

    /// Safe from any thread.
    void Post(std::string name, std::optional<std::string> text = std::nullopt) {
        const std::scoped_lock lock(mMutex);
        mMessages.push_back({std::move(name), std::move(text)});
    }

    /// For the main loop: what was posted since the last call, oldest first.
    std::vector<HostMessage> TakeMessages() {
        const std::scoped_lock lock(mMutex);
        return std::exchange(mMessages, {});
    }

private:
    std::mutex mMutex;
    std::vector<HostMessage> mMessages;
};

}  // namespace quintrel
