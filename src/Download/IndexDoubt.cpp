/*
 * Sums weighted evidence up to a threshold, then raises the doubt; a new index clears the weight
 * and the doubt.
 */
#include "Download/IndexDoubt.h"

#include <utility>

namespace quintrel {

bool IndexDoubt::Add(Evidence evidence) {
    mWeight += evidence == Evidence::Unlike ? 1 : kUnlikeFilesForDoubt;
    // The flag is set only once the weight suffices, so a single unlike file does not use up the
    // run's one doubt.
    if (mWeight < kUnlikeFilesForDoubt || std::exchange(mHasDoubted, true)) return false;
    mIsInDoubt = true;
    return true;
}

void IndexDoubt::OnNewIndex() {
    mWeight = 0;
    mIsInDoubt = false;
}

}  // namespace quintrel
