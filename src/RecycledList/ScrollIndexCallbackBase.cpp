/*
 * Keeps a copy of the row's index and content, so that GetIndexID and ContentAs can answer between
 * bindings.
 */
#include "RecycledList/ScrollIndexCallbackBase.h"

#include <fmt/format.h>

namespace quintrel {

void ScrollIndexCallbackBase::ScrollCellIndex(int idx, const std::any& content) {
    mIndexID = idx;
    mContent = content;
    if (IsUpdateObjectName) GetNode().Name = fmt::format("{} Cell {}", TemplateName, idx);
}

}  // namespace quintrel
