/*
 * Checks a CSV table against its row class and stores it. StoreTable picks the class by the file's
 * name, and Store then reads each row into an object of that class, has CheckRow judge it, and
 * makes sure that no ID is used twice. The objects serve only for checking: what is stored is the
 * text of the cells, without the leading * column.
 */
#include "DataPacker/TableCommand.h"

#include "Data/LevelDifficultyData.h"
#include "Data/LocalizationResourceData.h"
#include "Data/RoomThemeData.h"
#include "Data/SkinData.h"
#include "DataPacker/CsvSource.h"

namespace quintrel {

namespace {

/// What is wrong with a row beyond the types of its cells; `position` counts rows from 1.
template <class Row>
Status CheckRow(const Row& row, int /*position*/) {
    // The rule for classes without an overload of their own. An overload replaces this check and
    // does not add to it, and it must stand above Store to be found there.
    if (row.ID <= 0) return Fail("the ID must be above 0");
    return kDone;
}

Status CheckRow(const SkinData& skin, int /*position*/) {
    // Ball and ByCoins serve as the upper limits here, so a kind of skin or limit added after them
    // needs this line changed.
    if (skin.Version() < 0 || skin.SkinType() > SkinData::Ball || skin.LimitType() > SkinData::ByCoins) {
        return Fail("{} is no skin id", skin.ID);
    }
    if (skin.LimitValue <= 0 || skin.ResourceName.empty())
        return Fail("a skin needs a LimitValue and a ResourceName");
    return kDone;
}

Status CheckRow(const LocalizationResourceData& language, int position) {
    // With IDs equal to their positions, gaps, repeats and a wrong order are all ruled out at
    // once.
    if (language.ID != position)
        return Fail("languages must be in order, without gaps: expected ID {}", position);
    return kDone;
}

template <class Row>
Result<Row> ReadRow(const Cells& names, const Cells& cells) {
    Row row;
    // Starts at 1 to pass over the * column. An empty cell is skipped, so the field keeps the
    // value that the row class gives it. The result of FindColumn is used unchecked because Store
    // has already looked up every name in the header.
    for (std::size_t index = 1; index < cells.size(); ++index) {
        if (cells[index].empty() || FindColumn<Row>(names[index])->Set(row, cells[index])) continue;
        return Fail("\"{}\" is no value for {}", cells[index], names[index]);
    }
    return row;
}

template <class Row>
Result<std::string> Store(const Path& file, const CsvSource& source) {
    const Cells& names = source.Header.Values;
    if (names.front() != "*") return Refuse(file, source.Header.Number, "the header must begin with *");
    std::vector<Cells> stored{{names.begin() + 1, names.end()}};
    for (const std::string& name : stored.front()) {
        if (!FindColumn<Row>(name))
            return Refuse(file, source.Header.Number, "there is no column \"{}\"", name);
    }
    std::set<int> ids;
    for (const auto& [line, cells] : source.Rows) {
        if (cells.front() != "*") return Refuse(file, line, "a row must begin with *");
        const Result<Row> row = ReadRow<Row>(names, cells);
        // The header is already in stored, so its count is the position of this row: 1 for the
        // first.
        const Status sound = row ? CheckRow(*row, Count(stored)) : Failure{row.Error()};
        if (!sound) return Refuse(file, line, "{}", sound.Error());
        if (!ids.insert(row->ID).second) return Refuse(file, line, "the ID {} is used twice", row->ID);
        stored.emplace_back(cells.begin() + 1, cells.end());
    }
    return StoredTable(stored);
}

}  // namespace

Result<std::string> StoreTable(const Path& file) {
    const auto source = CsvSource::Read(file);
    if (!source) return Failure{source.Error()};
    // The name is that of the file without its extension: SkinData.csv is checked as SkinData. A
    // new table needs a branch here.
    const std::string name = file.stem();
    if (name == "SkinData") return Store<SkinData>(file, *source);
    if (name == "LocalizationResourceData") return Store<LocalizationResourceData>(file, *source);
    if (name == "LevelDifficultyData") return Store<LevelDifficultyData>(file, *source);
    if (name == "RoomThemeData") return Store<RoomThemeData>(file, *source);
    return Refuse(file, 1, "the game has no table named {}", name);
}

Status PackTable(PackJob& job) {
    const auto stored = StoreTable(job.Sources.front());
    return stored ? WritePacked(job.Output, AsBytes(*stored)) : Failure{stored.Error()};
}

}  // namespace quintrel
