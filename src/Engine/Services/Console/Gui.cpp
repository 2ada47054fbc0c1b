/*
 * Feeds one Dear ImGui context with queued input and turns its output into textured quads. The
 * input methods only store small functions; Run applies them one at a time, each followed by a
 * full pass of the library, and ends with a pass that carries the real frame time. Draw then
 * converts what that last pass rendered. The library works on one current context for the whole
 * program, so Current selects this one before the library is used.
 */
#include "Engine/Services/Console/Gui.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace quintrel {
namespace {

constexpr float kFontSize = 42;
constexpr float kStyleScale = 3;
/// The library insists that time passes in every pass.
constexpr float kInstant = 1e-4f;

// The constructor enters these in the library's key map, so a Key's number is also its index in
// KeysDown, which Press relies on.
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},    {ImGuiKey_Home, Key::Home},     {ImGuiKey_End, Key::End},
    {ImGuiKey_Enter, Key::Enter},         {ImGuiKey_Escape, Key::Escape},
};

/// Empty when no TrueType font of that name is installed.
std::string FindFontFile(const char* name) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), FcPatternDestroy);
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    // Fontconfig answers with the nearest font it has, which may be of another family. The file
    // name belongs to the match, so it is copied before the match is destroyed.
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
    const std::string path = reinterpret_cast<const char*>(file);
    return path.ends_with(".ttf") ? path : "";
}

TextureRef LoadFonts(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.SizePixels = kFontSize;
    config.OversampleH = 1;
    // The order must agree with kPlainFont and kBoldFont, which index the atlas. A default font
    // fills the place of a missing file, so both indices stay valid.
    for (const char* name : {"Noto Sans", "Noto Sans:bold"}) {
        const std::string file = FindFontFile(name);
        file.empty() ? fonts.AddFontDefault(&config)
                     : fonts.AddFontFromFileTTF(file.c_str(), kFontSize, &config);
    }
    // Plain shapes all read one white texel, which has no neighbours to lose itself in without mipmaps.
    fonts.Flags |= ImFontAtlasFlags_NoBakedLines;
    Picture picture;
    unsigned char* pixels = nullptr;
    // This call builds the atlas, so the fonts and flags must be set before it. The pixels belong
    // to the atlas, and the picture takes its own copy.
    fonts.GetTexDataAsRGBA32(&pixels, &picture.Size.x, &picture.Size.y);
    picture.Pixels.assign(pixels,
                          pixels + std::ptrdiff_t{picture.Size.x} * picture.Size.y * Picture::kChannels);
    return std::make_shared<Texture>(
        Texture{.Size = picture.Size,
                .LoadPatch = [picture](int) { return Texture::Patch{.Pixels = picture}; },
                .PatchCount = 1});
}

Vertex ToVertex(const ImDrawVert& vertex) {
    const ImVec4 tint = ImGui::ColorConvertU32ToFloat4(vertex.col);
    return {{vertex.pos.x, vertex.pos.y},
            {vertex.uv.x, vertex.uv.y},
            Color32::From({tint.x, tint.y, tint.z, tint.w})};
}

}  // namespace

Gui::Gui() : mContext(ImGui::CreateContext()) {
    ImGuiIO& io = Current();
    // Without a file name the library does not save window positions to disk.
    io.IniFilename = nullptr;
    io.ConfigWindowsResizeFromEdges = false;
    for (const auto& [code, key] : kKeys) io.KeyMap[code] = static_cast<int>(key);
    mFontPage = LoadFonts(*io.Fonts);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = style.FrameRounding = 4;
    style.WindowBorderSize = style.ChildBorderSize = 0;
    // Scaling multiplies the sizes set so far, so a rounding of 4 becomes 12. The paddings below
    // are evened out after it, from the scaled value.
    style.ScaleAllSizes(kStyleScale);
    style.FramePadding.x = style.ItemSpacing.y = style.FramePadding.y;
}

Gui::~Gui() {
    ImGui::DestroyContext(mContext);
}

ImGuiIO& Gui::Current() const {
    ImGui::SetCurrentContext(mContext);
    return ImGui::GetIO();
}

void Gui::MovePointer(Vec2 position) {
    mEvents.emplace_back([position](ImGuiIO& io) { io.MousePos = {position.x, position.y}; });
}

void Gui::SetPointerDown(bool down) {
    mEvents.emplace_back([down](ImGuiIO& io) { io.MouseDown[ImGuiMouseButton_Left] = down; });
}

void Gui::Roll(float notches) {
    // The library clears the wheel at the end of a pass, so the notches count once.
    mEvents.emplace_back([notches](ImGuiIO& io) { io.MouseWheel = notches; });
}

void Gui::Type(std::string_view text) {
    mEvents.emplace_back(
        [typed = std::string(text)](ImGuiIO& io) { io.AddInputCharactersUTF8(typed.c_str()); });
}

void Gui::Press(Key key) {
    // Down and up are separate events. Set within one pass, the release would overwrite the press
    // and the key would go unseen.
    for (const bool down : {true, false}) {
        mEvents.emplace_back([key, down](ImGuiIO& io) { io.KeysDown[static_cast<int>(key)] = down; });
    }
}

void Gui::StopEditing() {
    mEvents.emplace_back([](ImGuiIO&) { ImGui::ClearActiveID(); });
}

void Gui::Run(Vec2 screenSize, float seconds, const Action& describe) {
    ImGuiIO& io = Current();
    io.DisplaySize = {screenSize.x, screenSize.y};
    const auto pass = [&](float time) {
        io.DeltaTime = std::max(time, kInstant);
        ImGui::NewFrame();
        describe();
        ImGui::Render();
    };
    // The queue is emptied before the loop, so anything queued while a page is described waits for
    // the next Run. Pressing one key makes two events, hence three passes.
    for (const auto& event : std::exchange(mEvents, {})) {
        event(io);
        pass(0);
    }
    pass(seconds);
}

bool Gui::WantsKeyboard() const {
    // This internal flag is set by a text field during the pass itself. The public one in ImGuiIO
    // would follow only at the next NewFrame.
    return mContext->WantTextInputNextFrame == 1;
}

void Gui::Draw(DrawList& list, const DrawList::Brush& brush) {
    Current();
    const ImDrawData* data = ImGui::GetDrawData();
    // There is nothing to draw until the first Run has rendered.
    if (!data) return;
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const auto vertex = [&](unsigned index) {
                return ToVertex(source->VtxBuffer.Data[source->IdxBuffer.Data[command.IdxOffset + index]]);
            };
            // A triangle is a quad whose last two corners meet.
            mQuads.clear();
            // Three indices make a triangle, so a command of six gives two quads.
            for (unsigned i = 0; i < command.ElemCount; i += 3) {
                mQuads.push_back({vertex(i), vertex(i + 1), vertex(i + 2), vertex(i + 2)});
            }
            const ImVec4& clip = command.ClipRect;
            DrawList::Brush clipped = brush;
            // The library's clip is in console units, so it is converted to the screen before it
            // is narrowed by the caller's clip.
            clipped.Clip =
                brush.Clip.Intersection(brush.ToScreen.Bounds({{clip.x, clip.y}, {clip.z, clip.w}}));
            list.Add(mFontPage, mQuads, clipped);
        }
    }
}

}  // namespace quintrel
