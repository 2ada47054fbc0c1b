// What a run has seen against the cached index: files that arrive unlike their records, or that the
// server does not have. Enough of it and the index is fetched again, whatever the version says. That
// happens once a run, so that a server whose own index is at fault is not asked for it again and again.
#pragma once

namespace quintrel {

class IndexDoubt {
public:
    enum class Evidence {
        /// A file that arrived whole but unlike its record. It may have been altered on the way, or be a
        /// stale copy in a cache in front of the server, so one is not enough.
        Unlike,
        /// The server has no file of that name. It says so plainly, of this very name, so one is enough.
        Missing,
    };

    /// Of files that arrived unlike their records.
    static constexpr int kUnlikeFilesForDoubt = 2;

    /// Answers whether this puts the index in doubt: only the first time in the run.
    bool Add(Evidence evidence);
    /// Until a new index has arrived.
    bool IsInDoubt() const { return mIsInDoubt; }
    /// What was seen was against the old index.
    void OnNewIndex();

private:
    int mWeight = 0;
    bool mIsInDoubt = false;
    bool mHasDoubted = false;
};

}  // namespace quintrel
