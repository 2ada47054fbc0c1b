#include "Engine/Services/Store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Services/Files.h"

namespace quintrel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "save.db";
/// About two seconds of frames.
constexpr int kCommitsBetweenRetries = 120;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Moves a database and its journals to a name that nothing has yet.
Status SetAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int number = 2; Files::Exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        if (Files::Exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix, error);
        if (error) return Fail("cannot set the damaged {} aside: {}", file.string(), error.message());
    }
    LogWarning("{} is damaged: it is kept as {}, and the game starts afresh", file.string(), aside);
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

    Result<Values> Load() {
        Values values;
        if (Connect() && ReadAll(values)) return values;
        if (IsDamaged()) {
            Close();
            if (const Status moved = SetAside(mFile); !moved) return Failure{moved.Error()};
            if (Connect()) return Values{};
        }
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

    /// A checkpoint syncs the journal and the database.
    void Sync() {
        if (!Execute("PRAGMA wal_checkpoint(PASSIVE)")) {
            LogError("Cannot sync the saved game: {}", sqlite3_errmsg(mConnection));
        }
    }

private:
    bool Connect() {
        return sqlite3_open(mFile.c_str(), &mConnection) == SQLITE_OK &&
               Execute(
                   "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
                   "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    }

    void Close() { sqlite3_close(std::exchange(mConnection, nullptr)); }

    /// As opposed to out of reach for now. A plain error here means a table of another shape.
    bool IsDamaged() const {
        const int code = sqlite3_errcode(mConnection);
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR;
    }

    bool ReadAll(Values& values) {
        const Statement select = Prepare("SELECT key, value FROM prefs");
        if (!select) return false;
        sqlite3_stmt* row = select.get();
        int step = SQLITE_OK;
        while ((step = sqlite3_step(row)) == SQLITE_ROW) {
            const std::string key = ColumnText(row, 0);
            const int type = sqlite3_column_type(row, 1);
            if (type == SQLITE_TEXT) {
                values.emplace(key, ColumnText(row, 1));
            } else if (type == SQLITE_FLOAT) {
                values.emplace(key, static_cast<float>(sqlite3_column_double(row, 1)));
            } else if (type == SQLITE_INTEGER && std::in_range<int>(sqlite3_column_int64(row, 1))) {
                values.emplace(key, sqlite3_column_int(row, 1));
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
    : mDatabase(std::move(database)), mValues(std::move(values)) {}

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
    } else {
        LogError("Cannot save the game, trying again later: {}", written.Error());
    }
}

}  // namespace quintrel
