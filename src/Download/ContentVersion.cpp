#include "Download/ContentVersion.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Json.h"
#include "Tools/Parse.h"

namespace quintrel {

Result<ContentVersion> ContentVersion::Parse(std::string_view text, const std::string& appVersion) {
    const Result<Json> file = ParseJson(Files::WithoutByteOrderMark(text));
    if (!file) return Failure{file.Error()};
    const auto version = file->find("version");
    const auto folders = file->find("version_dic");
    if (version == file->end() || !version->is_number_integer() || folders == file->end()) {
        return Fail("not a version file");
    }
    const auto folder = folders->find(folders->contains(appVersion) ? appVersion : "base");
    const bool isText = folder != folders->end() && folder->is_string();
    const std::optional<int> number = ParseNumber<int>(isText ? folder->get<std::string>() : "");
    if (!number) return Fail("the version file names no data folder for version {}", appVersion);
    return ContentVersion{version->get<std::int64_t>(), *number};
}

}  // namespace quintrel
