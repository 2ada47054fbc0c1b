/*
 * Hands out rows by their address in the vector, so a pointer from GetLoopListBankData lasts only
 * until the rows are next replaced.
 */
#include "RecycledList/LoopListBankBase.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Random.h"

namespace quintrel {

std::vector<LoopListBankData>& LoopListBankBase::InitLoopListBankDataList() {
    mRows.clear();
    return mRows;
}

const LoopListBankData* LoopListBankBase::GetLoopListBankData(int index) const {
    return index >= 0 && index < Count(mRows) ? &mRows[index] : nullptr;
}

std::string LoopListBankBase::NewUniqueID() {
    const std::uint64_t high = App().GetRandom().Bits();
    const std::uint64_t low = App().GetRandom().Bits();
    std::string id = fmt::format("{:016x}{:016x}", high, low);
    // Each position counts the dashes already put in: 13 is 8 + 1 + 4.
    for (const std::size_t dash : {8u, 13u, 18u, 23u}) id.insert(dash, 1, '-');
    return id;
}

}  // namespace quintrel
