/*
 * Turns the league's tables into bytes and back. Both directions walk one layout: a byte for the
 * number of groups, then for each group a byte for its number of rows and the rows themselves. The
 * overloads of ReadRow and AppendRow pick the row format by type, so the two functions of a pair
 * must keep the same fields, in the same order and widths. A row's number is not in the bytes;
 * reading takes it from the row's place.
 */
#include "Championship/LeagueTables.h"

#include <bit>

#include "Engine/Core/Utf8.h"

namespace quintrel {
namespace {

using Byte = std::uint8_t;

void ReadRow(BinaryReader& reader, int position, LeagueRobotData& row) {
    row.id = position;
    row.minute = ReadFloat(reader);
    // A braced list runs from front to back, so this has to stay the order in which AppendRow
    // writes the fields.
    for (int* field : {&row.ball, &row.day, &row.levelTimes, &row.levelLimit}) *field = reader.Read<Byte>();
    const ByteView gains = reader.ReadBytes(reader.Read<Byte>());
    row.LevelBallList.assign(gains.begin(), gains.end());
}

void AppendRow(Bytes& bytes, const LeagueRobotData& row) {
    AppendFloat(bytes, row.minute);
    // The count goes last because ReadRow takes the byte just before the gains as their length.
    for (int field : {row.ball, row.day, row.levelTimes, row.levelLimit, Count(row.LevelBallList)}) {
        AppendBinary<Byte>(bytes, field);
    }
    for (int gain : row.LevelBallList) AppendBinary<Byte>(bytes, gain);
}

void ReadRow(BinaryReader& reader, int position, LeagueRankData& row) {
    row.rank = position;
    // Stored one higher, as a byte has no sign: demotion is 0, stay is 1 and promotion is 2.
    row.state = reader.Read<Byte>() - 1;
    row.coin = reader.Read<std::int16_t>();
    row.item = reader.Read<Byte>();
}

void AppendRow(Bytes& bytes, const LeagueRankData& row) {
    AppendBinary<Byte>(bytes, row.state + 1);
    AppendBinary<std::int16_t>(bytes, row.coin);
    AppendBinary<Byte>(bytes, row.item);
}

void ReadRow(BinaryReader& reader, int /*position*/, std::string& name) {
    name = ReadName(reader);
}

void AppendRow(Bytes& bytes, const std::string& name) {
    AppendName(bytes, name);
}

}  // namespace

std::vector<int> LeagueRobotData::LevelBallCountList() const {
    // A copy comes first because a vector may not insert a range of its own elements. A list of 2,
    // 3 gives 2, 3, 2, 3, 0, and an empty list still gives one 0, so a caller can divide by the
    // count.
    std::vector<int> gains = LevelBallList;
    gains.insert(gains.end(), LevelBallList.begin(), LevelBallList.end());
    gains.push_back(0);
    return gains;
}

template <class Row>
Result<LeagueTable<Row>> ReadLeagueTable(ByteView bytes) {
    BinaryReader reader(bytes);
    LeagueTable<Row> table(reader.Read<Byte>());
    for (std::vector<Row>& rows : table) {
        rows.resize(reader.Read<Byte>());
        for (int index = 0; index < Count(rows); ++index) ReadRow(reader, index + 1, rows[index]);
    }
    // One check after the loops is enough: the counts are single bytes, so they stay bounded even
    // on input that ends early.
    if (reader.IsCutShort()) return Fail("the table is cut short");
    return table;
}

template <class Row>
Bytes WriteLeagueTable(const LeagueTable<Row>& table) {
    Bytes bytes;
    AppendBinary<Byte>(bytes, table.size());
    for (const std::vector<Row>& rows : table) {
        AppendBinary<Byte>(bytes, rows.size());
        for (const Row& row : rows) AppendRow(bytes, row);
    }
    return bytes;
}

// The templates are defined in this file, so a row type can be used elsewhere only if it is
// instantiated here. A new one needs both lines, and its own ReadRow and AppendRow.
template Result<LeagueTable<LeagueRobotData>> ReadLeagueTable(ByteView);
template Result<LeagueTable<LeagueRankData>> ReadLeagueTable(ByteView);
template Result<LeagueTable<std::string>> ReadLeagueTable(ByteView);
template Bytes WriteLeagueTable(const LeagueTable<LeagueRobotData>&);
template Bytes WriteLeagueTable(const LeagueTable<LeagueRankData>&);
template Bytes WriteLeagueTable(const LeagueTable<std::string>&);

void AppendName(Bytes& bytes, std::string_view name) {
    const std::u32string characters = utf8::Decode(name);
    // Counts characters, not UTF-8 bytes, since each character takes one byte below.
    AppendBinary<Byte>(bytes, characters.size());
    for (char32_t character : characters) AppendBinary<Byte>(bytes, character);
}

std::string ReadName(BinaryReader& reader) {
    const ByteView characters = reader.ReadBytes(reader.Read<Byte>());
    // Each byte is one code point up to U+00FF: a stored E9 comes back as the two UTF-8 bytes of
    // é.
    return utf8::Encode(std::u32string(characters.begin(), characters.end()));
}

void AppendFloat(Bytes& bytes, float value) {
    // Keeps the bit pattern, so a value comes back exactly; 1.5 travels as 0x3FC00000.
    AppendBinary<std::uint32_t>(bytes, std::bit_cast<std::uint32_t>(value));
}

float ReadFloat(BinaryReader& reader) {
    return std::bit_cast<float>(reader.Read<std::uint32_t>());
}

}  // namespace quintrel
