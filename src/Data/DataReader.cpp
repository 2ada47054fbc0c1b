/*
 * Fetches table texts and bytes for the header's templates, and steps a CSV reader on to the next
 * marked row.
 */
#include "Data/DataReader.h"

#include "Engine/Core/Application.h"
#include "Engine/Services/Resources.h"
#include "Rooms/ResourcesManager.h"

namespace quintrel::DataReader {

std::optional<std::string> LoadBuiltInText(std::string_view fileName) {
    auto text = App().GetResources().LoadText(fmt::format("Data/{}", fileName));
    if (!text) LogWarning("not found file :{}", fileName);
    return text;
}

BundleAsset LoadHeldAsset(std::string_view fileName) {
    return ResourcesManager::LoadTable(fileName);
}

Bytes GetBytes(const BundleAsset& obj) {
    const auto asset = AssetAs<TextAsset>(obj);
    return asset ? Bytes(asset->Text.begin(), asset->Text.end()) : Bytes();
}

// The mark may stand anywhere in the first cell, so "*1" passes as well as "*". Null ends the loop
// and is passed on.
const CsvRow* ReadMarkedRow(ByteReader& reader) {
    const CsvRow* row = reader.ReadCSV();
    while (row && (*row)[0].find('*') == std::string::npos) row = reader.ReadCSV();
    return row;
}

}  // namespace quintrel::DataReader
