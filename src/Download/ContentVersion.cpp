/*
 * Reads the content version and the data folder from the version file's JSON, checking each
 * against its bound. Parse returns at the first thing wrong, with a message that says what it was.
 */
#include "Download/ContentVersion.h"

#include "Engine/Services/Files.h"
#include "Engine/Services/Json.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

/// Compared as a whole number, since near the bound a double is not one: 2^53 + 1 would pass as 2^53.
std::optional<std::int64_t> VersionOf(const Json& version) {
    // The sign is tested only for numbers not held as unsigned, since one above the signed range
    // would turn negative in the conversion. A negative becomes 0, which the lower bound refuses.
    const bool isNegative = !version.is_number_unsigned() && version.get<std::int64_t>() < 0;
    const std::uint64_t number = isNegative ? 0 : version.get<std::uint64_t>();
    if (number < 1 || number > ContentVersion::kMaxVersion) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

}  // namespace

Result<ContentVersion> ContentVersion::Parse(std::string_view text, const std::string& appVersion) {
    const Result<Json> file = ParseJson(Files::WithoutByteOrderMark(text));
    if (!file) return Failure{file.Error()};
    const auto version = file->find("version");
    const auto folders = file->find("version_dic");
    // The integer check comes before VersionOf, whose conversions need a number.
    if (version == file->end() || !version->is_number_integer() || folders == file->end()) {
        return Fail("not a version file");
    }
    const std::optional<std::int64_t> number = VersionOf(*version);
    if (!number) return Fail("the version {} is not one of 1 to {}", ToJsonText(*version), kMaxVersion);
    // Only an unlisted app version falls back to "base"; one listed with something other than a
    // string fails.
    const auto folder = folders->find(folders->contains(appVersion) ? appVersion : "base");
    const bool isText = folder != folders->end() && folder->is_string();
    const std::optional<int> folderNumber = ParseNumber<int>(isText ? folder->get<std::string>() : "");
    if (!folderNumber) return Fail("the version file names no data folder for version {}", appVersion);
    if (*folderNumber < 0 || *folderNumber > kMaxDataFolder)
        return Fail("the data folder {} is not one of 0 to {}", *folderNumber, kMaxDataFolder);
    return ContentVersion{*number, *folderNumber};
}

}  // namespace quintrel
