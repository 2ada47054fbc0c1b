#include "Data/DataReader.h"

#include "Engine/Core/Application.h"
#include "Engine/Services/Resources.h"

namespace quintrel::DataReader {

std::optional<std::string> LoadBuiltInText(std::string_view fileName) {
    auto text = App().GetResources().LoadText(fmt::format("Data/{}", fileName));
    if (!text) LogWarning("not found file :{}", fileName);
    return text;
}

const CsvRow* ReadMarkedRow(ByteReader& reader) {
    const CsvRow* row = reader.ReadCSV();
    while (row && (*row)[0].find('*') == std::string::npos) row = reader.ReadCSV();
    return row;
}

}  // namespace quintrel::DataReader
