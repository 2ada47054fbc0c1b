#include "Engine/Services/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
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
/// Of SQLite's pages, 4 KiB each: the journal is folded into the database at this length, so that on
/// a nearly full disk it never needs more than the room that downloads leave to the save.
constexpr int kPagesBeforeCheckpoint = 32;
/// Half of the journal's limit, which leaves room for the commit that passes the mark.
static_assert(kPagesBeforeCheckpoint * (4 << 10) * 2 <= Store::kJournalLimitBytes);
/// The only shape of table that the game writes: any text key once, and values of any type.
constexpr std::string_view kTableShape = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Whether anything is there, a link that leads nowhere included.
bool IsThere(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

/// A link could lead the save out of its folder, and anything but a file where a journal belongs keeps
/// every write out. Neither is followed or written: the save is set aside as damaged.
bool AreAllPlainFiles(const fs::path& file) {
    const auto isPlain = [](const fs::path& path) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(path, error);
        return !fs::exists(status) || fs::is_regular_file(status);
    };
    return isPlain(file) && std::ranges::all_of(kCompanions, [&](const char* suffix) {
               return isPlain(file.string() + suffix);
           });
}

/// Moves a database and its journals, without following a link, to a name that nothing has yet.
/// `outcome` says what the game does instead.
Status SetAside(const fs::path& file, std::string_view outcome) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; IsThere(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    const auto move = [&](std::string_view suffix) {
        const std::string from = fmt::format("{}{}", file.string(), suffix);
        std::error_code error;
        if (IsThere(from)) fs::rename(from, aside + std::string(suffix), error);
        return error;
    };
    // The journals first, so that no database is ever left beside another's journal.
    std::error_code error;
    for (const char* suffix : kCompanions) error = error ? error : move(suffix);
    if (!error) error = move("");
    if (error) return Fail("cannot set the damaged {} aside: {}", file.string(), error.message());
    LogWarning("{} is damaged: it is kept as {}, and {}", file.string(), aside, outcome);
    return kDone;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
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
    Result<Values> Load() {
        if (!AreAllPlainFiles(mFile)) return StartAfresh({}, "the game starts afresh");
        Values values;
        if (Connect() && ReadAll(values)) {
            if (HasOwnShape() && CanWrite()) return values;
            return StartAfresh(values, "the game goes on with what could be read of it");
        }
        if (IsDamaged()) return StartAfresh({}, "the game starts afresh");
        return Fail("cannot open {}: {}", mFile.string(), sqlite3_errmsg(mConnection));
    }

    Status Write(const Values& values, const std::set<std::string>& keys) {
        const Statement insert = Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        bool written = insert && Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            if (!written) break;
            Bind(insert.get(), 1, key);
            std::visit([&](const auto& value) { Bind(insert.get(), 2, value); }, values.at(key));
            written = sqlite3_step(insert.get()) == SQLITE_DONE;
            sqlite3_reset(insert.get());
        }
        if (written && Execute("COMMIT")) return kDone;
        const Failure failure{sqlite3_errmsg(mConnection)};
        Execute("ROLLBACK");
        return failure;
    }

    /// The keys that opening carried over from a save that was set aside, and could not write yet.
    std::set<std::string> TakeUnwritten() { return std::exchange(mUnwritten, {}); }

    /// A checkpoint syncs the journal and the database.
    void Sync() {
        if (!Execute("PRAGMA wal_checkpoint(PASSIVE)")) {
            LogError("Cannot sync the saved game: {}", sqlite3_errmsg(mConnection));
        }
    }

private:
    Result<Values> StartAfresh(Values values, std::string_view outcome) {
        Close();
        if (const Status moved = SetAside(mFile, outcome); !moved) return Failure{moved.Error()};
        if (!Connect()) return Fail("cannot open {}: {}", mFile.string(), sqlite3_errmsg(mConnection));
        std::set<std::string> keys;
        for (const auto& [key, value] : values) keys.insert(key);
        // A disk too full for this leaves the values to the first commit, which tries again.
        if (const Status written = Write(values, keys); !written) mUnwritten = std::move(keys);
        return values;
    }

    bool Connect() {
        constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW;
        const std::string setup = fmt::format(
            "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = {};"
            "PRAGMA journal_size_limit = {}; {}",
            kPagesBeforeCheckpoint, Store::kJournalLimitBytes, kTableShape);
        return sqlite3_open_v2(mFile.c_str(), &mConnection, kFlags, nullptr) == SQLITE_OK &&
               Execute(setup.c_str());
    }

    /// A table with a key of another type, or none, or strict types, or a view in its place, takes the
    /// game's writes badly or not at all.
    bool HasOwnShape() {
        const Statement table = Prepare(
            "SELECT type = 'table' AND NOT strict FROM pragma_table_list WHERE schema = 'main' AND "
            "name = 'prefs'");
        if (!table || sqlite3_step(table.get()) != SQLITE_ROW || sqlite3_column_int(table.get(), 0) == 0)
            return false;
        const Statement columns = Prepare("SELECT name, upper(type), pk FROM pragma_table_info('prefs')");
        std::vector<std::string> shape;
        while (columns && sqlite3_step(columns.get()) == SQLITE_ROW) {
            shape.push_back(fmt::format("{} {} {}", ColumnText(columns.get(), 0),
                                        ColumnText(columns.get(), 1), sqlite3_column_int(columns.get(), 2)));
        }
        return shape == std::vector<std::string>{"key TEXT 1", "value  0"};
    }

    /// A file or a journal that only reads says so as a write begins.
    bool CanWrite() { return Execute("BEGIN IMMEDIATE") && Execute("ROLLBACK"); }

    void Close() { sqlite3_close(std::exchange(mConnection, nullptr)); }

    /// As opposed to out of reach for now. A plain error here means a table of another shape.
    bool IsDamaged() const {
        const int code = sqlite3_errcode(mConnection);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
    }

    /// Where a key stands twice, as in a table without a key, the row written last holds.
    bool ReadAll(Values& values) {
        const Statement select = Prepare("SELECT key, value FROM prefs");
        if (!select) return false;
        sqlite3_stmt* row = select.get();
        int step = SQLITE_OK;
        while ((step = sqlite3_step(row)) == SQLITE_ROW) {
            const std::string key = ColumnText(row, 0);
            const int type = sqlite3_column_type(row, 1);
            if (type == SQLITE_TEXT) {
                values.insert_or_assign(key, ColumnText(row, 1));
            } else if (type == SQLITE_FLOAT) {
                values.insert_or_assign(key, static_cast<float>(sqlite3_column_double(row, 1)));
            } else if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1))) {
                values.insert_or_assign(key, sqlite3_column_int(row, 1));
            }
        }
        return step == SQLITE_DONE;
    }

    bool Execute(const char* sql) {
        return sqlite3_exec(mConnection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(mConnection, sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    fs::path mFolder;
    fs::path mFile;
    int mLock = -1;
    sqlite3* mConnection = nullptr;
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
    WriteChanges();
}

template <class T>
T Store::Get(std::string_view key, T fallback) const {
    const auto found = mValues.find(key);
    const T* value = found == mValues.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Store::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Store::GetText(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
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
        WriteChanges();
    }
}

void Store::Flush() {
    WriteChanges();
    mDatabase->Sync();
}

void Store::WriteChanges() {
    if (mChanged.empty()) return;
    const Status written = mDatabase->Write(mValues, mChanged);
    mCommitsToSkip = written ? 0 : kCommitsBetweenRetries;
    if (written) {
        mChanged.clear();
        if (!std::exchange(mLastFailure, {}).empty()) LogInfo("The game is saved again");
    } else if (written.Error() != mLastFailure) {
        // Said once for as long as the reason stays the same, however often it is tried again.
        mLastFailure = written.Error();
        LogError("Cannot save the game, trying again later: {}", mLastFailure);
    }
}

}  // namespace quintrel
