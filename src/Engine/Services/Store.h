// The saved game: keys with integer, float or text values, in `save.db` of the data folder.
// Reads and writes touch memory only. What one frame changed reaches the file whole or not at all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/Result.h"

namespace quintrel {

class Store {
public:
    /// The most that the save's journal takes on the disk.
    static constexpr std::int64_t kJournalLimitBytes = std::int64_t{256} << 10;
    /// Free space that every other file written to the save's disk leaves, so that the save comes first:
    /// its journal and the database's own growth, many times over.
    static constexpr std::int64_t kReserveBytes = std::int64_t{4} << 20;

    /// Creates the folder when it is missing, and holds it against other copies of the game. A file
    /// that is no database, a link, or a table that the game cannot write to as it writes is set aside
    /// under another name, never followed or deleted; the store starts with what could be read of it.
    static Result<std::unique_ptr<Store>> Open(const std::filesystem::path& dataFolder);
    ~Store();

    /// A key that is missing, or holds another type, reads as the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return mValues.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Writes the changes as one transaction; meant for every frame. After a failure, which is
    /// logged, the changes are kept and it rests for some calls before it tries again.
    void Commit();
    /// Writes the changes now and syncs them to the disk.
    void Flush();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    class Database;

    Store(std::unique_ptr<Database> database, Values values);

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void WriteChanges();

    std::unique_ptr<Database> mDatabase;
    Values mValues;
    std::set<std::string> mChanged;
    int mCommitsToSkip = 0;
    /// Why the last commit failed; empty after one that succeeded.
    std::string mLastFailure;
};

}  // namespace quintrel
