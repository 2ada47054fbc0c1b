/*
 * Packs the league's three CSV sources, robots, ranks and names, into the tables that the game
 * loads. ReadTable checks the form of each file and hands its rows to the ReadRow overload for the
 * row type. CheckTogether then compares the tables with each other, and the results are written
 * after that. The limits on numbers are checked here, while an error can still name the file and
 * line.
 */
#include "DataPacker/LeagueCommand.h"

#include <fmt/ranges.h>

#include <sstream>

#include "Championship/LeagueTables.h"
#include "DataPacker/CsvSource.h"
#include "Engine/Core/Utf8.h"
#include "Tools/DataTool.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

constexpr int kMaxByte = 255;
constexpr int kMaxCoins = 32'767;
constexpr int kLongestName = 11;

// A cell that does not parse becomes low - 1, so the range check refuses it with the same message.
// The number is set even on failure, so callers must look at the Status first.
Status ReadNumber(std::string_view cell, int low, int high, int& number) {
    number = ParseNumber<int>(cell).value_or(low - 1);
    if (number < low || number > high) return Fail("\"{}\" is no number from {} to {}", cell, low, high);
    return kDone;
}

// The steps have already run, in the order listed, when this function is entered. A failing step
// therefore does not keep later ones from running; it only decides which error is reported.
Status FirstFailure(std::initializer_list<Status> steps) {
    const auto* failed = std::ranges::find_if(steps, [](const Status& step) { return !step; });
    return failed == steps.end() ? kDone : *failed;
}

Status ReadGains(const std::string& cell, std::vector<int>& gains) {
    std::istringstream words(cell);
    for (std::string word; words >> word;) {
        // The new element is added first and filled in place. An empty cell has no words and gives
        // an empty list, which is allowed.
        if (Status read = ReadNumber(word, 0, kMaxByte, gains.emplace_back()); !read) return read;
    }
    if (Count(gains) > kMaxByte) return Fail("there are more than {} level gains", kMaxByte);
    return kDone;
}

Status ReadRow(const Cells& cells, int league, LeagueRobotData& row) {
    row.minute = ParseNumber<float>(cells[1]).value_or(0);
    // Text that is no number has become 0 and is refused here. In this form the test refuses a NaN
    // too, which "<= 0" would let through.
    if (!(row.minute > 0)) return Fail("Minute must be above 0");
    // A robot of a weekly league must have a day left on which to join.
    const bool weekly = league >= kFirstWeeklyLeague && league <= kLastWeeklyLeague;
    return FirstFailure({ReadNumber(cells[2], 0, kMaxByte, row.ball),
                         ReadNumber(cells[3], 0, weekly ? kDaysInWeek - 1 : kMaxByte, row.day),
                         ReadNumber(cells[4], 0, kMaxByte, row.levelTimes),
                         ReadNumber(cells[5], 0, kMaxByte, row.levelLimit),
                         ReadGains(cells[6], row.LevelBallList)});
}

Status ReadRow(const Cells& cells, int /*league*/, LeagueRankData& row) {
    return FirstFailure({ReadNumber(cells[1], -1, 1, row.state), ReadNumber(cells[2], 0, kMaxCoins, row.coin),
                         ReadNumber(cells[3], 0, kMaxByte, row.item)});
}

Status ReadRow(const Cells& cells, int /*group*/, std::string& name) {
    name = cells[1];
    // The limit is on characters, not bytes: an é takes two bytes in UTF-8 but counts once. The
    // empty name is refused before the largest character is sought, as an empty range has none.
    const std::u32string characters = utf8::Decode(name);
    if (name.empty() || Count(characters) > kLongestName)
        return Fail("a name has 1 to {} characters", kLongestName);
    if (std::ranges::max(characters) > kMaxByte) return Fail("\"{}\" is not in Latin-1", name);
    return kDone;
}

/// The first column numbers the leagues or groups, which stand in order from 1.
template <class Row>
Result<LeagueTable<Row>> ReadTable(const Path& file, const Cells& header) {
    // Reading with CsvSource makes each row as long as the header, and the header must match
    // exactly, so the fixed cell indices in ReadRow are in range.
    const auto source = CsvSource::Read(file);
    if (!source) return Failure{source.Error()};
    if (source->Header.Values != header) {
        return Refuse(file, source->Header.Number, "the header must be {}", fmt::join(header, ","));
    }
    LeagueTable<Row> table;
    for (const auto& [line, cells] : source->Rows) {
        int number = 0;
        Row row;
        // A row may stay in the current group or open the next one: the first row must say 1, and
        // after group 3 only 3 or 4 will do. So there are no gaps, each group's rows stand
        // together, and the resize below adds at most one group.
        Status read =
            ReadNumber(cells[0], std::max(Count(table), 1), std::min(Count(table) + 1, kMaxByte), number);
        if (read) read = ReadRow(cells, number, row);
        if (!read) return Refuse(file, line, "{}", read.Error());
        table.resize(number);
        table.back().push_back(std::move(row));
        if (Count(table.back()) > kMaxByte) return Refuse(file, line, "{} has too many rows", number);
    }
    return table;
}

// Holds references only, so the tables must outlive it; PackLeague keeps them until the check is
// over.
struct Tables {
    const LeagueTable<LeagueRobotData>& Robots;
    const LeagueTable<LeagueRankData>& Ranks;
    const LeagueTable<std::string>& Names;
};

/// Every roster that the game may draw must have enough names, and a rank for everyone.
Status CheckTogether(const Tables& tables, const std::vector<Path>& files) {
    if (Count(tables.Robots) != kGoldLeague)
        return Refuse(files[0], 1, "there must be {} leagues", kGoldLeague);
    if (Count(tables.Ranks) != kGoldLeague)
        return Refuse(files[1], 1, "there must be {} leagues", kGoldLeague);
    if (tables.Names.empty()) return Refuse(files[2], 1, "there must be a group of names");
    // Any group of names may be drawn for any league, so the smallest group sets the limit. If it
    // has 20 names, a league may have 20 robots more than kMinNumberedRobots.
    const int fewestNames = Count(std::ranges::min(tables.Names, {}, &std::vector<std::string>::size));
    const int mostRobots = kMinNumberedRobots + fewestNames;
    for (int index = 0; index < kGoldLeague; ++index) {
        const int robots = Count(tables.Robots[index]);
        if (robots < kMaxNumberedRobots || robots > mostRobots) {
            return Refuse(files[0], 1, "league {} has {} robots; the names allow {} to {}", index + 1, robots,
                          kMaxNumberedRobots, mostRobots);
        }
        // The player takes a place as well, so 19 robots need 20 ranks.
        if (Count(tables.Ranks[index]) != robots + 1) {
            return Refuse(files[1], 1, "league {} needs {} ranks", index + 1, robots + 1);
        }
    }
    return kDone;
}

template <class Row>
Status Write(const Path& file, const LeagueTable<Row>& table) {
    return WritePacked(file, DataTool::Encrypt(ByteView(WriteLeagueTable(table))));
}

}  // namespace

// The sources are told apart by their position alone: robots, ranks, names. The job names the
// output for the robots, and the other two tables go beside it under fixed names.
Status PackLeague(PackJob& job) {
    if (job.Sources.size() != 3) return Fail("the league has three sources: robots, ranks and names");
    const auto robots = ReadTable<LeagueRobotData>(
        job.Sources[0], {"League", "Minute", "Ball", "Day", "LevelTimes", "LevelLimit", "LevelBalls"});
    if (!robots) return Failure{robots.Error()};
    const auto ranks = ReadTable<LeagueRankData>(job.Sources[1], {"League", "State", "Coin", "Item"});
    if (!ranks) return Failure{ranks.Error()};
    const auto names = ReadTable<std::string>(job.Sources[2], {"Group", "Name"});
    if (!names) return Failure{names.Error()};
    if (Status sound = CheckTogether({*robots, *ranks, *names}, job.Sources); !sound) return sound;

    const Path folder = job.Output.parent_path();
    return FirstFailure({Write(folder / "RankData", *ranks), Write(folder / "LeagueNameData", *names),
                         Write(job.Output, *robots)});
}

}  // namespace quintrel
