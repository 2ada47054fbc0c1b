# The settings of a build. They reach the code through Base/BuildSettings.h and one generated source.

set(definitions "")

macro(quintrel_setting variable name default summary)
    set(${variable} "${default}" CACHE STRING "${summary}")
    string(APPEND definitions "const std::string_view ${name} = R\"setting(${${variable}})setting\";\n")
endmacro()

# The cipher keeps casual eyes out of the data; it is no secret from whoever has the program.
quintrel_setting(QUINTREL_CIPHER_KEY CipherKey "quintrel-data-key" "The string that the data cipher's key is made from")
quintrel_setting(QUINTREL_CIPHER_IV CipherIv "quintrel-data-iv" "The string that the data cipher's IV is made from")
quintrel_setting(QUINTREL_TEST_CODE TestCode "" "The debug lock's access code; empty never opens")
quintrel_setting(QUINTREL_TEST_SERVER TestServer "" "The test content server; empty is the built content tree")
quintrel_setting(QUINTREL_RELEASE_SERVER ReleaseServer "" "The release content server; empty is the built content tree")
quintrel_setting(QUINTREL_APPLICATION_ID ApplicationId "" "The ads network's application id")
quintrel_setting(QUINTREL_FACEBOOK_ID FacebookId "" "The social network's application id")
quintrel_setting(QUINTREL_FACEBOOK_DISPLAY_NAME FacebookDisplayName "" "The product's name on the social network")
quintrel_setting(QUINTREL_APPSFLYER_KEY AppsFlyerKey "" "The attribution service's developer key")
quintrel_setting(QUINTREL_APPLE_ID AppleId "" "The store's application id")

set(QUINTREL_GENERATED ${CMAKE_BINARY_DIR}/generated)
file(CONFIGURE OUTPUT ${QUINTREL_GENERATED}/BuildSettings.cpp @ONLY CONTENT [[
#include "Base/BuildSettings.h"

namespace quintrel::BuildSettings {
@definitions@}
]])
add_library(quintrel_settings STATIC ${QUINTREL_GENERATED}/BuildSettings.cpp)
target_include_directories(quintrel_settings PRIVATE ${PROJECT_SOURCE_DIR}/src)
