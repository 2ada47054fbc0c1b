// Calls of the host activity that are safe when there is none, and the few queries that the game's data
// needs before any scene object exists.
#pragma once

#include "Engine/Core/Application.h"

namespace quintrel::HostCall {

/// The fallback answers when there is no host, or its method fails.
template <class T>
T Query(std::string_view method, T fallback) {
    HostActivity* host = App().GetHost();
    return host ? host->Query<T>(method).value_or(fallback) : fallback;
}

inline std::string GetLanguage() {
    return Query<std::string>("getLanguage", "en");
}

inline std::string GetCountry() {
    return Query<std::string>("getCountry", "US");
}

inline bool IsVersionB() {
    return Query("getVersionB", false);
}

}  // namespace quintrel::HostCall
