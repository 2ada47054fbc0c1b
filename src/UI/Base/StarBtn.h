// A row of stars to rate with.
#pragma once

#include "Engine/Ui/Button.h"
#include "UI/Base/ChangeImage.h"

namespace quintrel {

class StarBtn : public Component {
public:
    static constexpr int kLastStar = 4;

    int SelectIndex = kLastStar;
    std::vector<Button*> StarList;
    /// Picture 0 is unlit and picture 1 lit.
    std::vector<ChangeImage*> StarImgList;
    Event<int> OnStarClick;

    void InitUI() { Select(-1); }
    bool IsFullStar() const { return SelectIndex == kLastStar; }

private:
    void OnStart() override;
    void Select(int index);
};

}  // namespace quintrel
