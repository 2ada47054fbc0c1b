// Keeps its object as wide as the screen, up to a limit.
#pragma once

#include "UI/Framework/UIManager.h"

namespace quintrel {

class WidthFit : public Component {
public:
    explicit WidthFit(float maxWidth) : MaxWidth(maxWidth) {}

    float MaxWidth;

private:
    void OnStart() override { Fit(); }
    void OnRectSizeChanged() override { Fit(); }

    void Fit() const {
        if (UIManager::Exists())
            GetNode().SetWidth(std::min(MaxWidth, UIManager::Instance()->GetRootSize().x));
    }
};

}  // namespace quintrel
