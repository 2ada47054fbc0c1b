// Reveals a label's text a character at a time. The rest is there but unseen, so lines never jump.
#pragma once

#include "Engine/Core/Node.h"

namespace quintrel {

class TypewriterEffect : public Component {
public:
    float LetterPause = 0.1f;
    std::string FullText;

    bool PlayAnima() const { return mPlayAnima; }
    /// Lays the text out with none of it showing.
    void InitText(const std::string& text) const { Show(text, 0); }
    void PlayTextAnima(std::string text);
    /// Shows all of it.
    void StopAnima();

private:
    Routine Type();
    void Show(const std::string& text, int visible) const;

    bool mPlayAnima = false;
};

}  // namespace quintrel
