/*
 * Checks how one stored value reads through the different types of Saved. The rows are written as
 * raw SQL literals over a second SQLite connection, so that they can hold blobs, nulls and numbers
 * out of range. After a restart each row is read as every type and compared with its expected
 * numbers, or with the fallback where it holds none.
 */
#include <sqlite3.h>

#include <limits>
#include <optional>

#include "Data/DataFixture.h"
#include "Data/Saved.h"

namespace quintrel {
namespace {

using SavedTest = DataFixture;

template <class T>
using Limits = std::numeric_limits<T>;

/// What a stored value reads as through each type of saved number; nothing where it holds none.
struct Stored {
    const char* Sql;
    std::optional<int> Int;
    std::optional<std::int64_t> Int64;
    std::optional<float> Float;
};

TEST_F(SavedTest, AStoredValueReadsAsTheSameNumberThroughEveryType) {
    constexpr int kFallback = 7;
    constexpr std::int64_t kNoFileTime = -1;
    constexpr std::int64_t kBig = 3'000'000'000;
    constexpr float kMostFloat = Limits<float>::max();
    // Halves round away from zero, so 2.5 reads as 3 and -2.5 as -3, and numbers out of range stop
    // at the limit of the type: 3000000000 reads as the largest int. Text counts if all of it is
    // one decimal number, give or take white space around it. '1e-400' is too small for a double
    // but still a number, so it gives 0 and not the fallback.
    const std::vector<Stored> cases{
        {"30", 30, 30, 30},
        {"2.5", 3, 3, 2.5f},
        {"-2.5", -3, -3, -2.5f},
        {"3000000000", Limits<int>::max(), kBig, 3e9f},
        {"1e300", Limits<int>::max(), Limits<std::int64_t>::max(), kMostFloat},
        {"-9e999", Limits<int>::min(), Limits<std::int64_t>::min(), -kMostFloat},
        {"'30'", 30, 30, 30},
        {"' 30'", 30, 30, 30},
        {"'+30'", 30, 30, 30},
        {"'30' || char(10)", 30, 30, 30},
        {"'30.25'", 30, 30, 30.25f},
        {"'3000000000'", Limits<int>::max(), kBig, 3e9f},
        {"'99999999999999999999'", Limits<int>::max(), Limits<std::int64_t>::max(), 1e20f},
        {"'1e309'", Limits<int>::max(), Limits<std::int64_t>::max(), kMostFloat},
        {"'-1e309'", Limits<int>::min(), Limits<std::int64_t>::min(), -kMostFloat},
        {"'1e-400'", 0, 0, 0},
        {"'thirty'", {}, {}, {}},
        {"'30 coins'", {}, {}, {}},
        {"''", {}, {}, {}},
        {"'0x1e'", {}, {}, {}},
        {"'+-30'", {}, {}, {}},
        {"'nan'", {}, {}, {}},
        {"x'1e'", {}, {}, {}},
        {"NULL", {}, {}, {}},
    };
    std::vector<std::string> keys, rows;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        keys.push_back(fmt::format("Value{}", index));
        rows.push_back(fmt::format("('{}', {})", keys.back(), cases[index].Sql));
    }
    // The application is closed before the other connection writes, and started again once that is
    // closed, so the two never have the save open together.
    mApp.reset();
    sqlite3* other = nullptr;
    sqlite3_open((mFolder / "data/save.db").c_str(), &other);
    // No columns are named, so this relies on the table having exactly two, the key first.
    const std::string insert = fmt::format("INSERT INTO prefs VALUES {}", fmt::join(rows, ", "));
    ASSERT_EQ(sqlite3_exec(other, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
    Restart();

    const Clock& clock = App().GetClock();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Stored& stored = cases[index];
        const std::string_view key = keys[index];
        SCOPED_TRACE(stored.Sql);
        EXPECT_EQ((Saved<int>{key, kFallback}()), stored.Int.value_or(kFallback));
        EXPECT_EQ((Saved<bool>{key, false, TrueWhen::NotZero}()), stored.Int.value_or(0) != 0);
        EXPECT_EQ((Saved<std::int64_t>{key, kFallback}()), stored.Int64.value_or(kFallback));
        EXPECT_EQ((Saved<float>{key, kFallback}()), stored.Float.value_or(kFallback));
        // The stored number is taken as a file time. One that the clock cannot convert is expected
        // to read as DateTime::Min(), not as an error.
        EXPECT_EQ((Saved<DateTime>{key, ZeroTime::Itself}()),
                  clock.FromFileTime(stored.Int64.value_or(kNoFileTime)).value_or(DateTime::Min()));
    }
}

}  // namespace
}  // namespace quintrel
