#include "Engine/Services/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
/// What SQLite keeps beside the database. The journal of the older form may be left by a crash.
constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};
/// About two seconds of frames.
constexpr int kCommitsBetweenRetries = 120;
/// A tenth of a second of frames. A try that finds the save held by another program costs next to
/// nothing, so the next one follows soon, and the player's progress reaches the disk soon after the hold.
constexpr int kCommitsWhileHeld = 6;
/// Of SQLite's pages, 4 KiB each: the journal is folded into the database at this length, so that on
/// a nearly full disk it never needs more than the room that downloads leave to the save.
constexpr int kPagesBeforeCheckpoint = 32;
/// Half of the journal's limit, which leaves room for the commit that passes the mark.
static_assert(kPagesBeforeCheckpoint * (4 << 10) * 2 <= Store::kJournalLimitBytes);
/// The only table that the game writes: any text key once, and values of any type. Every build has
/// made it with these words.
constexpr std::string_view kTable = "prefs(key TEXT PRIMARY KEY, value)";
/// Between two tries to set up a save that another program holds.
constexpr auto kPauseWhileHeld = std::chrono::milliseconds(20);
/// SQLite's steps between two looks at a reading, and the most looks: far beyond what the game's own
/// table takes, and under a second, so that no view or computed column in an edited save holds the start.
constexpr int kStepsPerLook = 1000;
constexpr int kMostLooks = 10'000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Whether anything is there, a link that leads nowhere included.
bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// A link could lead the save out of its folder, anything but a file where a journal belongs keeps
/// every write out, and a journal with a second name writes to a file elsewhere. None of them is
/// followed or written: the save is set aside as damaged.
bool AreOwnFiles(const fs::path& file) {
    const auto isOwn = [](const fs::path& path, std::uintmax_t mostNames) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        if (!fs::exists(status)) return true;
        return fs::is_regular_file(status) && fs::hard_link_count(path, error) <= mostNames;
    };
    constexpr auto kAnyNames = std::numeric_limits<std::uintmax_t>::max();
    return isOwn(file, kAnyNames) && std::ranges::all_of(kCompanions, [&](const char* suffix) {
               return isOwn(file.string() + suffix, 1);
           });
}

/// A database with a second name, in another folder perhaps, would carry the game's writes there.
bool HasOtherNames(const fs::path& file) {
    std::error_code error;
    return fs::hard_link_count(file, error) > 1 && !error;
}

/// Whether neither the database nor any journal has the name yet.
bool IsFreeForAll(const std::string& name) {
    return !IsThere(name) &&
           std::ranges::none_of(kCompanions, [&](const char* suffix) { return IsThere(name + suffix); });
}

/// Moves a database and its journals to the names of `aside`. The journals go first, so that no
/// database is ever left beside another's journal, and come back when the database cannot follow.
std::error_code MoveAll(const std::string& file, const std::string& aside) {
    std::vector<std::string_view> moved;
    const auto putBack = [&] {
        for (const std::string_view suffix : moved) {
            static_cast<void>(
                Files::MoveToFreeName(fmt::format("{}{}", aside, suffix), fmt::format("{}{}", file, suffix)));
        }
    };
    for (const char* suffix : kCompanions) {
        if (!IsThere(file + suffix)) continue;
        if (const std::error_code error = Files::MoveToFreeName(file + suffix, aside + suffix)) {
            putBack();
            return error;
        }
        moved.emplace_back(suffix);
    }
    const std::error_code error = IsThere(file) ? Files::MoveToFreeName(file, aside) : std::error_code();
    if (error) putBack();
    return error;
}

/// Moves a database and its journals to names that nothing has yet. `outcome` says what the game does
/// instead.
Status SetAside(const fs::path& file, std::string_view outcome) {
    const std::string from = file.string();
    for (int number = 1;; ++number) {
        const std::string aside =
            number == 1 ? from + ".damaged" : fmt::format("{}.damaged-{}", from, number);
        if (!IsFreeForAll(aside)) continue;
        const std::error_code error = MoveAll(from, aside);
        // Taken since it was looked at.
        if (error == std::errc::file_exists) continue;
        if (error) return Fail("cannot set the damaged {} aside: {}", from, error.message());
        LogWarning("{} is damaged: it is kept as {}, and {}", from, aside, outcome);
        return kDone;
    }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, double value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// A decimal number beyond the range of a double, as the nearest double: infinity, or zero.
double BeyondRange(std::string_view number) {
    // The same in every locale.
    static const locale_t kPlain = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(std::string(number).c_str(), nullptr, kPlain);
}

/// Text that is nothing but a decimal number, blanks at its ends and a plus sign aside, as SQLite, the
/// game and a hand that edits the save write them.
std::optional<Store::Value> NumberIn(std::string_view text) {
    text = TrimBlanks(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* end = text.data() + text.size();
    std::int64_t whole = 0;
    if (const auto [at, error] = std::from_chars(text.data(), end, whole); error == std::errc() && at == end)
        return whole;
    double real = 0;
    const auto [at, error] = std::from_chars(text.data(), end, real);
    if (at != end || text.empty()) return std::nullopt;
    if (error == std::errc()) return real;
    if (error == std::errc::result_out_of_range) return BeyondRange(text);
    return std::nullopt;
}

/// A number as it was stored, or as its text says. Text that says "nan" says no number.
std::optional<Store::Value> NumberOf(const Store::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    const std::optional<Store::Value> number = text ? NumberIn(*text) : value;
    const auto* real = number ? std::get_if<double>(&*number) : nullptr;
    return real && std::isnan(*real) ? std::nullopt : number;
}

/// The nearest number of type T: beyond its range, the end.
template <class T>
std::optional<T> NearestOf(const Store::Value& value) {
    using Limits = std::numeric_limits<T>;
    const std::optional<Store::Value> number = NumberOf(value);
    if (!number) return std::nullopt;
    if (const auto* whole = std::get_if<std::int64_t>(&*number)) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::clamp<std::int64_t>(*whole, Limits::min(), Limits::max()));
        }
        return static_cast<T>(*whole);
    }
    const double real =
        std::is_integral_v<T> ? std::round(std::get<double>(*number)) : std::get<double>(*number);
    // The largest 64-bit integer is no double: the nearest double lies beyond it.
    if (real >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<T>(std::max(real, static_cast<double>(Limits::lowest())));
}

}  // namespace

class Store::Database {
public:
    explicit Database(const fs::path& folder) : mFolder(folder), mFile(folder / kFileName) {}
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    ~Database() {
        Close();
        if (mLock >= 0) close(mLock);
    }

    /// The system lets go of the lock however the process ends.
    Status LockFolder() {
        mLock = open(mFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (mLock < 0) return Fail("cannot open {}: {}", mFolder.string(), std::strerror(errno));
        if (flock(mLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            return Fail("another copy of the game is already running on {}", mFolder.string());
        }
        return kDone;
    }

    /// A save that cannot be written to as the game writes is found here, rather than by every commit
    /// failing for the rest of the run: it is set aside, and what can be read of it goes on in a new one.
    /// One that another program holds is nothing of the kind, and is left as it is.
    Result<Values> Load() {
        if (!AreOwnFiles(mFile)) return StartAfresh({}, "the game starts afresh");
        Values values;
        if (HasOtherNames(mFile)) {
            ReadWithoutWriting(values);
            if (IsBusy()) return Failure{InUse()};
            return StartAfresh(values, "the game goes on with what could be read of it");
        }
        const bool read = Connect() && ReadAll(values);
        if (read && HasOwnSchema() && CanWrite()) return values;
        if (IsBusy()) return Failure{InUse()};
        if (read) return StartAfresh(values, "the game goes on with what could be read of it");
        if (IsDamaged()) return StartAfresh({}, "the game starts afresh");
        return Fail("cannot open {}: {}", mFile.string(), sqlite3_errmsg(mConnection));
    }

    /// Without patience, a save that another program holds fails at once, and the game plays on.
    Status Write(const Values& values, const std::set<std::string>& keys, Patience patience) {
        const std::chrono::milliseconds wait = patience == Patience::BusyWait ? Store::kBusyWait : kNoWait;
        sqlite3_busy_timeout(mConnection, static_cast<int>(wait.count()));
        const Statement insert = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        bool written = insert && Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (!written) break;
            Bind(insert.get(), 1, key);
            std::visit([&](const auto& value) { Bind(insert.get(), 2, value); }, values.at(key));
            written = Succeeds(sqlite3_step(insert.get()));
            sqlite3_reset(insert.get());
        }
        if (written && Execute("COMMIT")) return kDone;
        mWasHeld = IsBusy();
        const Failure failure{mWasHeld ? InUse() : sqlite3_errmsg(mConnection)};
        Execute("ROLLBACK");
        return failure;
    }

    /// Whether the last write failed because another program held the save.
    bool WasHeld() const { return mWasHeld; }

    /// The keys that opening carried over from a save that was set aside, and could not write yet.
    std::set<std::string> TakeUnwritten() { return std::exchange(mUnwritten, {}); }

    /// A checkpoint syncs the journal and the database.
    void Sync() {
        if (!Execute("PRAGMA wal_checkpoint(PASSIVE)")) {
            LogError("Cannot sync the saved game: {}", sqlite3_errmsg(mConnection));
        }
    }

private:
    static constexpr std::chrono::milliseconds kNoWait{0};

    Result<Values> StartAfresh(Values values, std::string_view outcome) {
        Close();
        if (const Status moved = SetAside(mFile, outcome); !moved) return Failure{moved.Error()};
        if (!Connect()) return Fail("cannot open {}: {}", mFile.string(), sqlite3_errmsg(mConnection));
        std::set<std::string> keys;
        for (const auto& [key, value] : values) keys.insert(key);
        // A disk too full for this leaves the values to the first commit, which tries again.
        if (const Status written = Write(values, keys, Patience::BusyWait); !written) {
            mUnwritten = std::move(keys);
        }
        return values;
    }

    /// The folder's path has no link in it, so that only a link at the save itself is refused.
    bool OpenFile(int flags) {
        const bool opened = Succeeds(sqlite3_open_v2(mFile.c_str(), &mConnection, flags, nullptr));
        sqlite3_busy_timeout(mConnection, static_cast<int>(Store::kBusyWait.count()));
        return opened;
    }

    bool Connect() {
        const std::string setup = fmt::format(
            "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = {};"
            "PRAGMA journal_size_limit = {}; CREATE TABLE IF NOT EXISTS {}",
            kPagesBeforeCheckpoint, Store::kJournalLimitBytes, kTable);
        return OpenFile(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW) &&
               ExecuteWhileHeld(setup.c_str());
    }

    /// A change of the journal's mode does not wait for another program that is about to write, for it
    /// has begun to read: it is tried again for as long as the wait for a busy save lasts.
    bool ExecuteWhileHeld(const char* sql) {
        const auto end = std::chrono::steady_clock::now() + Store::kBusyWait;
        while (!Execute(sql) && IsBusy() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(kPauseWhileHeld);
        }
        return mCode == SQLITE_OK;
    }

    /// Without writing anything to the file, not even at the close that would fold the journal in.
    void ReadWithoutWriting(Values& values) {
        if (OpenFile(SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW)) ReadAll(values);
        Close();
    }

    /// Anything but the game's table and the index of its key could refuse the game's writes or change
    /// them: a trigger, a check, another index, a key that compares in another way, a view. SQLite's
    /// statistics of the table only guide its reading.
    bool HasOwnSchema() {
        using Entry = std::array<std::string, 4>;
        const std::vector<Entry> own{
            {"table", "prefs", "prefs", fmt::format("CREATE TABLE {}", kTable)},
            {"index", "sqlite_autoindex_prefs_1", "prefs", ""},
        };
        const Statement select = Prepare(
            "SELECT type, name, tbl_name, ifnull(sql, '') FROM sqlite_master WHERE NOT (type = 'table' AND "
            "name IN ('sqlite_stat1', 'sqlite_stat4')) ORDER BY name");
        std::vector<Entry> schema;
        while (select && Succeeds(sqlite3_step(select.get())) && mCode == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            schema.push_back(
                {ColumnText(row, 0), ColumnText(row, 1), ColumnText(row, 2), ColumnText(row, 3)});
        }
        return mCode == SQLITE_DONE && schema == own;
    }

    /// A file or a journal that only reads says so as a write begins.
    bool CanWrite() { return Execute("BEGIN IMMEDIATE") && Execute("ROLLBACK"); }

    void Close() { sqlite3_close(std::exchange(mConnection, nullptr)); }

    bool IsBusy() const { return (mCode & 0xff) == SQLITE_BUSY; }

    /// As opposed to out of reach for now. A plain error here means a table of another shape, and an
    /// interruption a reading without end.
    bool IsDamaged() const {
        const int code = mCode & 0xff;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR ||
               code == SQLITE_INTERRUPT;
    }

    std::string InUse() const { return fmt::format("{} is in use by another program", mFile.string()); }

    /// Where a key stands twice, as in a table without a key, the row written last holds.
    bool ReadAll(Values& values) {
        const Statement select = Prepare("SELECT key, value FROM prefs");
        if (!select) return false;
        int looks = 0;
        sqlite3_progress_handler(
            mConnection, kStepsPerLook,
            [](void* count) { return ++*static_cast<int*>(count) > kMostLooks ? 1 : 0; }, &looks);
        sqlite3_stmt* row = select.get();
        while (Succeeds(sqlite3_step(row)) && mCode == SQLITE_ROW) {
            const std::string key = ColumnText(row, 0);
            const int type = sqlite3_column_type(row, 1);
            if (type == SQLITE_TEXT) {
                values.insert_or_assign(key, ColumnText(row, 1));
            } else if (type == SQLITE_FLOAT) {
                values.insert_or_assign(key, sqlite3_column_double(row, 1));
            } else if (type == SQLITE_INTEGER) {
                values.insert_or_assign(key, std::int64_t{sqlite3_column_int64(row, 1)});
            }
        }
        sqlite3_progress_handler(mConnection, 0, nullptr, nullptr);
        return mCode == SQLITE_DONE;
    }

    /// Keeps the code of every call, for the reason of a failure.
    bool Succeeds(int code) {
        mCode = code;
        return code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE;
    }

    bool Execute(const char* sql) {
        return Succeeds(sqlite3_exec(mConnection, sql, nullptr, nullptr, nullptr));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Succeeds(sqlite3_prepare_v2(mConnection, sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    fs::path mFolder;
    fs::path mFile;
    int mLock = -1;
    sqlite3* mConnection = nullptr;
    int mCode = SQLITE_OK;
    bool mWasHeld = false;
    std::set<std::string> mUnwritten;
};

Result<std::unique_ptr<Store>> Store::Open(const fs::path& dataFolder) {
    if (const Status made = Files::CreateFolder(dataFolder); !made) return Failure{made.Error()};
    auto database = std::make_unique<Database>(dataFolder);
    if (const Status locked = database->LockFolder(); !locked) return Failure{locked.Error()};
    Result<Values> values = database->Load();
    if (!values) return Failure{values.Error()};
    return std::unique_ptr<Store>(new Store(std::move(database), std::move(*values)));
}

Store::Store(std::unique_ptr<Database> database, Values values)
    : mDatabase(std::move(database)), mValues(std::move(values)), mChanged(mDatabase->TakeUnwritten()) {}

Store::~Store() {
    WriteChanges(Patience::BusyWait);
}

const Store::Value* Store::Find(std::string_view key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

int Store::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    return (value ? NearestOf<int>(*value) : std::nullopt).value_or(fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    return (value ? NearestOf<float>(*value) : std::nullopt).value_or(fallback);
}

std::int64_t Store::GetInt64(std::string_view key, std::int64_t fallback) const {
    const Value* value = Find(key);
    return (value ? NearestOf<std::int64_t>(*value) : std::nullopt).value_or(fallback);
}

std::string Store::GetText(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    if (!value) return std::string(fallback);
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
}

void Store::Set(std::string_view key, Value value) {
    const auto [entry, added] = mValues.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    mChanged.insert(entry->first);
}

void Store::Commit() {
    if (mCommitsToSkip > 0) {
        --mCommitsToSkip;
    } else {
        WriteChanges(Patience::None);
    }
}

void Store::Flush() {
    WriteChanges(Patience::BusyWait);
    mDatabase->Sync();
}

void Store::WriteChanges(Patience patience) {
    if (mChanged.empty()) return;
    const Status written = mDatabase->Write(mValues, mChanged, patience);
    if (written) {
        mChanged.clear();
        mCommitsToSkip = 0;
        mHeldSince.reset();
        if (!std::exchange(mLastFailure, {}).empty()) LogInfo("The game is saved again");
        return;
    }
    const bool held = mDatabase->WasHeld();
    mCommitsToSkip = held ? kCommitsWhileHeld : kCommitsBetweenRetries;
    const auto now = std::chrono::steady_clock::now();
    if (!held) {
        mHeldSince.reset();
    } else if (!mHeldSince) {
        mHeldSince = now;
    }
    // Another program's moment with the save is waited out quietly, as it is at the start: only a hold
    // that lasts longer than that wait is a failure.
    if (held && patience == Patience::None && now - *mHeldSince < kBusyWait) return;
    if (written.Error() != mLastFailure) {
        // Said once for as long as the reason stays the same, however often it is tried again.
        mLastFailure = written.Error();
        LogError("Cannot save the game, trying again later: {}", mLastFailure);
    }
}

}  // namespace quintrel
