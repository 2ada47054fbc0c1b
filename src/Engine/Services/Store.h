// The saved game: keys with integer, float or text values, in `save.db` of the data folder.
// Reads and writes touch memory only. What one frame changed reaches the file whole or not at all.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Core/Event.h"
#include "Engine/Core/Result.h"

namespace quintrel {

class Store {
public:
    /// The most that the save's journal takes on the disk.
    static constexpr std::int64_t kJournalLimitBytes = std::int64_t{256} << 10;
    /// Free space that every other file written to the save's disk leaves, so that the save comes first:
    /// its journal and the database's own growth, many times over.
    static constexpr std::int64_t kReserveBytes = std::int64_t{4} << 20;
    /// How long the game waits for another program that holds the save: as it opens, as it flushes, and
    /// at its last write. A commit during play never waits.
    static constexpr std::chrono::milliseconds kBusyWait{5000};

    /// What a key holds: a number or text, as it was stored.
    using Value = std::variant<std::int64_t, double, std::string>;

    /// Creates the folder when it is missing, and holds it against other copies of the game. The folder
    /// is named by its real path, for no link is followed on the way to the save. A save that another
    /// program holds is waited for, and refused after `kBusyWait`. What the save is gets decided without
    /// writing to it: a file that is no database, a link, a second name of a file elsewhere, companions
    /// that are not its own alone (a link, a second name, anything but a plain file), or a schema other
    /// than the game's own is set aside under another name as it was, never written or deleted; the store
    /// starts with what could be read of it, a journal reached through a link or a second name included.
    /// A path too long for the save is refused with its length and the limit.
    static Result<std::unique_ptr<Store>> Open(const std::filesystem::path& dataFolder);
    ~Store();

    /// A key that is missing, or holds nothing that reads as the type asked for, reads as the fallback.
    /// A number reads as the nearest one of that type, and so does text that is a decimal number, blanks
    /// at its ends and a plus sign aside: one reading for every type.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// A number reads as its decimal text.
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const { return mValues.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    /// Writes the changes as one transaction; meant for every frame, so it never waits for another
    /// program that holds the save: the changes are kept, and tried again a few calls later. After any
    /// other failure it rests for longer. A failure is logged, and a hold once it has lasted `kBusyWait`.
    void Commit();
    /// Writes the changes now, waiting up to `kBusyWait` for a program that holds the save, and syncs
    /// them to the disk.
    void Flush();

    /// Raised with false when the changes cannot be saved, at the moment that the failure is logged (a
    /// hold by another program only once it has lasted `kBusyWait`), and with true when a later write
    /// goes through. Once for each change, however often the write is tried in between.
    Event<bool> OnSavingChanged;
    /// Whether the last write that counts went through, by the same rule.
    bool IsSaving() const { return mSaving; }
    /// Why changes are still waiting to be written, after a write that failed; nothing when all is saved.
    std::optional<std::string> Unsaved() const;

private:
    using Values = std::map<std::string, Value, std::less<>>;
    class Database;
    /// How long a write waits for another program that holds the save.
    enum class Patience { None, BusyWait };

    Store(std::unique_ptr<Database> database, Values values);

    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void WriteChanges(Patience patience);
    void SetSaving(bool saving);

    std::unique_ptr<Database> mDatabase;
    Values mValues;
    std::set<std::string> mChanged;
    int mCommitsToSkip = 0;
    /// Why the last commit failed; empty after one that succeeded.
    std::string mLastFailure;
    bool mSaving = true;
    /// Since when the commits have found the save held by another program.
    std::optional<std::chrono::steady_clock::time_point> mHeldSince;
};

}  // namespace quintrel
