// What the build was configured with (see cmake/BuildSettings.cmake). The values live in one generated
// source, so changing one recompiles nothing else.
#pragma once

#include <string_view>

namespace quintrel::BuildSettings {

/// The two strings that the data cipher's key and initialisation vector are made from.
extern const std::string_view CipherKey;
extern const std::string_view CipherIv;
/// The access code of the debug lock; empty opens for no debug state.
extern const std::string_view TestCode;
/// The bases of the content server; empty stands for the content tree that the build made.
extern const std::string_view TestServer;
extern const std::string_view ReleaseServer;

// For the host's own services; the game only carries them.
extern const std::string_view ApplicationId;
extern const std::string_view FacebookId;
extern const std::string_view FacebookDisplayName;
extern const std::string_view AppsFlyerKey;
extern const std::string_view AppleId;

}  // namespace quintrel::BuildSettings
