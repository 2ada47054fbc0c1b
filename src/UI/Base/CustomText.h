// A localised label: it turns a text id and its arguments into the text of the Label beside it.
#pragma once

#include "Data/TextIds.h"
#include "Engine/Ui/Label.h"

namespace quintrel {

class FontSize;

/// What fills a numbered placeholder.
struct TextArgument {
    TextArgument(std::string text) : Text(std::move(text)) {}
    TextArgument(const char* text) : Text(text) {}
    TextArgument(int number) : Text(std::to_string(number)) {}

    std::string Text;
};

using TextArguments = std::vector<TextArgument>;

/// Fills "{0}", "{1}" and so on; nothing when the text is no valid format for these arguments.
std::optional<std::string> FormatText(std::string_view format, const TextArguments& arguments);

class CustomText : public Component {
public:
    /// 0 or less: the label keeps the text that it was given.
    int Key = 0;
    TextArguments CurParams;
    /// Draws through the BoldTextEffect on the same object.
    bool Bold = false;

    /// The loaded language's texts are stored reversed.
    static bool& NeedReverse();
    /// A text of the table as a label would show it. A missing row is logged.
    static std::optional<std::string> Localize(int id, const TextArguments& arguments = {});

    Label& CurText() const { return *GetNode().Get<Label>(); }
    const std::string& Text() const { return CurText().Text; }

    /// The label keeps its text when the row is missing or does not suit the arguments.
    void SetText(int id, TextArguments arguments = {});
    void SetText(const std::string& text);
    void OnLanguageChanged();

private:
    void OnStart() override;
    /// Shrinks the font a step a frame until every glyph is drawn.
    void OnUpdate() override;
    void Refresh();

    FontSize* mCurData = nullptr;
};

}  // namespace quintrel
