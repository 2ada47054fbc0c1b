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
/// The journals that hold commits. The third companion is only the readers' index of the first, which
/// SQLite builds again from it.
constexpr std::array<const char*, 2> kJournals{"-wal", "-journal"};
/// The longest of the companions' names, for which the path of the save must leave room.
constexpr std::string_view kLongestCompanion = "-journal";
/// About two seconds of frames.
constexpr int kCommitsBetweenRetries = 120;
/// A tenth of a second of frames. A try that finds the save held by another program costs next to
/// nothing, so the next one follows soon, and the player's progress reaches the disk soon after the hold;
/// trying every frame would only spin.
constexpr int kCommitsWhileHeld = 6;
/// The most of a save and of each journal that is copied in order to read it: many times what the
/// game's own files grow to.
constexpr std::size_t kMostCopiedBytes = Files::kLargestFile;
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

/// A plain file, not a link: a link could lead the save out of its folder.
bool IsPlainFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

/// Whether each companion is missing or a plain file with no other name. A link or a second name would
/// carry the game's writes to a file elsewhere, and anything but a file keeps every write out.
bool OwnsItsCompanions(const fs::path& file) {
    return std::ranges::all_of(kCompanions, [&](const char* suffix) {
        const fs::path companion = file.string() + suffix;
        std::error_code error;
        return !IsThere(companion) || (IsPlainFile(companion) && fs::hard_link_count(companion, error) == 1);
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

/// The private copies are made in folders of this name beside the save: the data folder can be written
/// anyway, and its free space is already kept for the save. One that a kill left behind is cleared as the
/// next start holds the folder.
constexpr std::string_view kCopyFolderPrefix = "save.db.reading-";

/// Clears what a start that was killed while it made a copy left behind.
void ClearCopiesLeftBehind(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with(kCopyFolderPrefix)) continue;
        // A link among them is removed as a name; nothing it leads to is touched.
        fs::remove_all(entry.path(), error);
        if (error) LogWarning("Cannot clear {}: {}", entry.path().string(), error.message());
    }
}

/// Writes a whole file that nobody else has opened. No draft and no sync: the copy lasts only while it is
/// read, and one cut short is cleared by the next start.
Status WriteCopy(const fs::path& file, ByteView bytes) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) return Fail("cannot copy it to {}: {}", file.string(), std::strerror(errno));
    std::string_view rest = AsText(bytes);
    int error = 0;
    while (!rest.empty() && error == 0) {
        const ssize_t written = write(descriptor, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) error = errno;
        if (written > 0) rest.remove_prefix(static_cast<std::size_t>(written));
    }
    if (close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) return Fail("cannot copy it to {}: {}", file.string(), std::strerror(error));
    return kDone;
}

/// A copy of a save and of its journals in a folder of its own beside it, made to read a save that cannot
/// be read where it is without writing to it, or to a file that it shares. Only plain files are copied,
/// through a link if need be, so that nothing is opened that could keep the game waiting.
class SaveCopy {
public:
    explicit SaveCopy(const fs::path& file) {
        std::string folder = fmt::format("{}/{}XXXXXX", file.parent_path().string(), kCopyFolderPrefix);
        if (!mkdtemp(folder.data())) {
            mProblem = fmt::format("cannot make a folder to read it in: {}", std::strerror(errno));
            return;
        }
        mFolder = folder;
        const fs::path copy = mFolder / file.filename();
        const Result<Bytes> database = Files::ReadBytes(file, kMostCopiedBytes);
        const Status written = database ? WriteCopy(copy, *database) : Status(Failure{database.Error()});
        if (!written) {
            mProblem = written.Error();
            return;
        }
        // A journal that cannot be read as a file holds nothing that could be read safely. One that can be
        // read but not copied would leave the database to be read without what it holds: no copy at all.
        for (const char* suffix : kJournals) {
            const Result<Bytes> journal = Files::ReadBytes(file.string() + suffix, kMostCopiedBytes);
            if (!journal) continue;
            if (const Status copied = WriteCopy(copy.string() + suffix, *journal); !copied) {
                mProblem = copied.Error();
                return;
            }
        }
        mFile = copy;
    }
    SaveCopy(const SaveCopy&) = delete;
    SaveCopy& operator=(const SaveCopy&) = delete;

    ~SaveCopy() {
        std::error_code error;
        if (!mFolder.empty()) fs::remove_all(mFolder, error);
    }

    /// Empty when no copy could be made.
    const fs::path& File() const { return mFile; }
    const std::string& Problem() const { return mProblem; }

private:
    fs::path mFolder;
    fs::path mFile;
    std::string mProblem;
};

/// SQLite takes a path up to a length of its own, and names no cause for one that is longer.
Status CheckPathLength(const fs::path& file) {
    const std::size_t length = fs::absolute(file).native().size();
    const std::size_t limit = sqlite3_vfs_find(nullptr)->mxPathname - kLongestCompanion.size();
    if (length <= limit) return kDone;
    return Fail("cannot keep the save at {}: its path is {} bytes long, and a save's path may be {} at most",
                file.string(), length, limit);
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
    /// What a save is gets decided before anything writes to it, so that a database of another shape is
    /// set aside as it was. One that another program holds is nothing of the kind, and is left as it is.
    Result<Values> Load() {
        ClearCopiesLeftBehind(mFolder);
        Judgement found = Judge();
        switch (found.Is) {
            case SaveIs::Missing: return OpenOwn();
            case SaveIs::NotAFile: return StartAfresh({}, kStartsAfresh);
            case SaveIs::Held: return Failure{InUse()};
            case SaveIs::Uncopied: return Fail("cannot read {}: {}", mFile.string(), found.Problem);
            case SaveIs::Own: return OpenOwn();
            case SaveIs::Foreign: return StartAfresh(std::move(found.Rows), kGoesOn);
            case SaveIs::Unreadable: return StartAfresh({}, kStartsAfresh);
            case SaveIs::OutOfReach: return Fail("cannot open {}: {}", mFile.string(), found.Problem);
        }
        return Fail("cannot open {}", mFile.string());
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
    static constexpr std::string_view kGoesOn = "the game goes on with what could be read of it";
    static constexpr std::string_view kStartsAfresh = "the game starts afresh";
    static constexpr std::chrono::milliseconds kNoWait{0};

    /// What a connection that wrote nothing to the save found in it.
    struct Look {
        Values Rows;
        /// The game's rows could be read.
        bool Read = false;
        /// Its schema is the game's own, or there is none yet.
        bool Own = false;
    };

    /// What the save was found to be, by connections that wrote nothing to it.
    enum class SaveIs {
        /// There is none yet.
        Missing,
        /// A link, a folder, a pipe: nothing to read.
        NotAFile,
        /// Another program holds it, and its wait ran out.
        Held,
        /// It needed a copy to be read, and none could be made.
        Uncopied,
        /// The game's own, which it can write where it is.
        Own,
        /// Rows of the game could be read, but the game cannot write it where it is: another shape, or
        /// files that it shares.
        Foreign,
        /// Damaged, or nothing of the game's in it.
        Unreadable,
        /// Out of reach for now, for a reason that is no fault of the save.
        OutOfReach,
    };

    struct Judgement {
        SaveIs Is;
        Values Rows;
        /// Why it could not be read, for `Uncopied` and `OutOfReach`.
        std::string Problem;
    };

    Judgement Judge() {
        if (!IsThere(mFile)) return {SaveIs::Missing};
        if (!IsPlainFile(mFile)) return {SaveIs::NotAFile};
        const bool ownsCompanions = OwnsItsCompanions(mFile);
        Look look;
        if (ownsCompanions) {
            look = LookAt(mFile, SQLITE_OPEN_READONLY);
            if (IsBusy()) return {SaveIs::Held};
        }
        // Companions that the save shares are read from a copy, and so is a journal that only a write
        // could bring in, such as that of a commit that a crash cut short: what the save is must be seen
        // before anything writes to it.
        if (!ownsCompanions || NeedsWriteToRead()) {
            const SaveCopy copy(mFile);
            if (copy.File().empty()) return {SaveIs::Uncopied, {}, copy.Problem()};
            look = LookAt(copy.File(), SQLITE_OPEN_READWRITE);
        }
        if (look.Own && ownsCompanions && !HasOtherNames(mFile)) return {SaveIs::Own};
        if (look.Read) return {SaveIs::Foreign, std::move(look.Rows)};
        if (look.Own || IsDamaged()) return {SaveIs::Unreadable};
        return {SaveIs::OutOfReach, {}, mMessage};
    }

    /// The save is the game's own, by what could be seen of it without writing.
    Result<Values> OpenOwn() {
        Values values;
        const bool read = Connect() && ReadAll(values);
        if (read && HasOwnSchema() == true && CanWrite()) return values;
        if (IsBusy()) return Failure{InUse()};
        if (read) return StartAfresh(values, kGoesOn);
        if (IsDamaged()) return StartAfresh({}, kStartsAfresh);
        return Fail("cannot open {}: {}", mFile.string(), sqlite3_errmsg(mConnection));
    }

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

    /// No link is followed to the file: the folder's path has none in it, so that only a link at the
    /// save itself is refused.
    bool OpenFile(const fs::path& file, int flags) {
        const bool opened =
            Succeeds(sqlite3_open_v2(file.c_str(), &mConnection, flags | SQLITE_OPEN_NOFOLLOW, nullptr));
        sqlite3_busy_timeout(mConnection, static_cast<int>(Store::kBusyWait.count()));
        return opened;
    }

    bool Connect() {
        const std::string setup = fmt::format(
            "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = {};"
            "PRAGMA journal_size_limit = {}; CREATE TABLE IF NOT EXISTS {}",
            kPagesBeforeCheckpoint, Store::kJournalLimitBytes, kTable);
        return OpenFile(mFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) && ExecuteWhileHeld(setup.c_str());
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

    /// Reads the schema and the rows, and closes again, keeping the reason of a failure. A connection
    /// that only reads writes nothing to the file, not even at the close that would fold the journal in.
    Look LookAt(const fs::path& file, int flags) {
        Look look;
        if (OpenFile(file, flags)) {
            const std::optional<bool> own = HasOwnSchema();
            look.Own = own.value_or(false);
            look.Read = own && ReadAll(look.Rows);
        }
        mMessage = sqlite3_errmsg(mConnection);
        Close();
        return look;
    }

    /// Anything but the game's table and the index of its key could refuse the game's writes or change
    /// them: a trigger, a check, another index, a key that compares in another way, a view. SQLite's
    /// statistics of the table only guide its reading. A database with nothing in it is a new save.
    /// Nothing when the schema cannot be read.
    std::optional<bool> HasOwnSchema() {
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
        if (mCode != SQLITE_DONE) return std::nullopt;
        return schema.empty() || schema == own;
    }

    /// A file or a journal that only reads says so as a write begins.
    bool CanWrite() { return Execute("BEGIN IMMEDIATE") && Execute("ROLLBACK"); }

    void Close() { sqlite3_close(std::exchange(mConnection, nullptr)); }

    bool IsBusy() const { return (mCode & 0xff) == SQLITE_BUSY; }

    /// A journal that has to be rolled back or folded in before the save can be read, which a connection
    /// that only reads cannot do.
    bool NeedsWriteToRead() const {
        const int code = mCode & 0xff;
        return code == SQLITE_READONLY || code == SQLITE_CANTOPEN;
    }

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
    /// Why the last look at the save failed, kept past the close of its connection.
    std::string mMessage;
    bool mWasHeld = false;
    std::set<std::string> mUnwritten;
};

Result<std::unique_ptr<Store>> Store::Open(const fs::path& dataFolder) {
    if (const Status fits = CheckPathLength(dataFolder / kFileName); !fits) return Failure{fits.Error()};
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
        SetSaving(true);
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
    SetSaving(false);
}

void Store::SetSaving(bool saving) {
    if (std::exchange(mSaving, saving) != saving) OnSavingChanged.Raise(saving);
}

std::optional<std::string> Store::Unsaved() const {
    if (mChanged.empty()) return std::nullopt;
    return mLastFailure.empty() ? std::string("they have not been written yet") : mLastFailure;
}

}  // namespace quintrel
