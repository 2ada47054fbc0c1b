/*
 * Lights the stars up to the clicked one and then raises its index.
 */
#include "UI/Base/StarBtn.h"

namespace quintrel {

void StarBtn::OnStart() {
    for (int star = 0; star < Count(StarList); ++star) {
        StarList[star]->OnClick.Add(*this, [this, star] {
            Select(star);
            OnStarClick.Raise(star);
        });
    }
}

// Index 2 lights stars 0 to 2, and -1 lights none.
void StarBtn::Select(int index) {
    SelectIndex = index;
    for (int star = 0; star < Count(StarImgList); ++star) StarImgList[star]->SetImage(star <= index ? 1 : 0);
}

}  // namespace quintrel
