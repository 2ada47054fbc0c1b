// One Dear ImGui context, joined to the engine: it is fed events, and draws into a DrawList. Its space is
// measured in interface units from the top left of the screen.
#pragma once

#include "Engine/Graphics/DrawList.h"
#include "Engine/Ui/Pointer.h"

struct ImGuiContext;
struct ImGuiIO;

namespace quintrel {

class Gui {
public:
    static constexpr int kPlainFont = 0, kBoldFont = 1;

    Gui();
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    void MovePointer(Vec2 position);
    void SetPointerDown(bool down);
    void Roll(float notches);
    void Type(std::string_view text);
    void Press(Key key);
    void StopEditing();

    /// Calls `describe` once for each event since the last time, so that none is lost, and once more.
    void Run(Vec2 screenSize, float seconds, const Action& describe);
    bool WantsKeyboard() const;
    void Draw(DrawList& list, const DrawList::Brush& brush);

private:
    ImGuiIO& Current() const;

    ImGuiContext* mContext;
    TextureRef mFontPage;
    std::vector<std::function<void(ImGuiIO&)>> mEvents;
    std::vector<Quad> mQuads;
};

}  // namespace quintrel
