// Underlines a label, and keeps the label as wide as its text.
#pragma once

#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class UnderLineText : public Component {
public:
    Label* linkText = nullptr;
    Sprite LineSprite;
    Color LineColor;
    /// Off: only the width follows the text.
    bool autoLink = true;
    /// Lifts the line.
    float FixHeight = 0;
    Image* UnderlineImage = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace quintrel
