/*
 * Builds the services, runs the frame loop over them and takes them down again. RunFrame fixes the
 * order that the game relies on: input, game steps, late steps, drawing, destruction, scene
 * loading, then the store. While an overlay is set, game time, routines and tweens stand still and
 * only the overlay's components are stepped. Whatever may change the picture stirs mPace, which
 * IsFrameDue consults. Components reach all of this through App(), which needs a living
 * application.
 */
#include "Engine/Core/Application.h"

#include <cassert>

#include "Engine/Animation/TweenPlayer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/World.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Http.h"
#include "Engine/Services/Resources.h"
#include "Engine/Services/Store.h"
#include "Engine/Ui/Input.h"

namespace quintrel {
namespace {

Application* gLiving = nullptr;

/// The folder with every link on the way to it resolved, so that what is kept there stays there, and
/// nothing below it need be a link.
Result<std::filesystem::path> RealFolder(const std::filesystem::path& folder) {
    // The folder must exist first, because canonical reports an error for a missing path.
    if (const Status made = Files::CreateFolder(folder); !made) return Failure{made.Error()};
    std::error_code error;
    std::filesystem::path real = std::filesystem::canonical(folder, error);
    if (error) return Fail("cannot find {}: {}", folder.string(), error.message());
    return real;
}

}  // namespace

// Members are destroyed in reverse order, so routines and tweens go before the world, and the
// store goes last.
struct Application::Services {
    Services(const ApplicationSetup& setup, std::unique_ptr<Store> store)
        : Saves(std::move(store)), Chance(setup.Seed), Mixer(setup.Sound), Assets(setup.AssetFolder) {}

    std::unique_ptr<Store> Saves;
    Random Chance;
    Audio Mixer;
    Http Network;
    Resources Assets;
    DrawList Frame;
    Input Pointer;
    World Tree;
    TweenPlayer Tweens;
    RoutineScheduler Routines;
};

Application& App() {
    assert(gLiving && "no application is running");
    return *gLiving;
}

bool Application::Exists() {
    return gLiving != nullptr;
}

Result<std::unique_ptr<Application>> Application::Create(ApplicationSetup setup) {
    Result<std::filesystem::path> folder = RealFolder(setup.DataFolder);
    if (!folder) return Failure{folder.Error()};
    setup.DataFolder = std::move(*folder);
    auto store = Store::Open(setup.DataFolder);
    if (!store) return Failure{store.Error()};
    return std::unique_ptr<Application>(new Application(std::move(setup), std::move(*store)));
}

// The services read mSetup, not the parameter, which has been moved from by then. This needs
// mSetup to be declared before mServices.
Application::Application(ApplicationSetup setup, std::unique_ptr<Store> store)
    : mSetup(std::move(setup)), mServices(std::make_unique<Services>(mSetup, std::move(store))) {
    assert(!gLiving && "only one application lives at a time");
    gLiving = this;
}

// The order matters: routines stop before their components go, and the trees are emptied while the
// services and mState still exist. gLiving is cleared last, so App() answers throughout.
Application::~Application() {
    mQuitting = true;
    GetRoutines().Clear();
    GetWorld().Empty(GetWorld().SceneRoot());
    GetWorld().Empty(GetWorld().PersistentRoot());
    GetTweens().Clear();
    mState.Clear();
    mServices.reset();
    gLiving = nullptr;
}

void Application::LoadScene(int index) {
    mPace.Stir();
    World& world = GetWorld();
    // Only the scene root is emptied; what hangs under the persistent root lives on into the next
    // scene.
    world.Empty(world.SceneRoot());
    mSceneIndex = index;
    world.Build([&] { mSetup.Scenes.at(index).Build(world.SceneRoot()); });
}

void Application::LoadSceneAsync(int index) {
    // A second request before the switch replaces the first and starts its preloading from the
    // beginning.
    mSceneLoad = SceneLoad{index};
}

// Each call does one piece of work, so the cost of loading is spread over frames. With two entries
// in Preload, the first two calls load one each and the third is the earliest that can switch
// scenes. An empty Preload switches on the first call.
void Application::AdvanceSceneLoad() {
    if (!mSceneLoad) return;
    mPace.Stir();
    const auto& preload = mSetup.Scenes.at(mSceneLoad->Index).Preload;
    if (mSceneLoad->Preloaded < preload.size()) {
        const Atlas& atlas = GetResources().LoadAtlas(preload[mSceneLoad->Preloaded++]);
        if (!mSetup.Screen) return;
        for (const auto& page : atlas.Pages()) mSetup.Screen->Prepare(page);
        return;
    }
    // The scene waits for its pages, so that its first frame decodes none of them.
    const auto ready = [this](const std::string& path) {
        return std::ranges::all_of(GetResources().LoadAtlas(path).Pages(), [this](const TextureRef& page) {
            return mSetup.Screen->IsPrepared(page);
        });
    };
    const bool waits = mSetup.Screen && !std::ranges::all_of(preload, ready);
    // Waited grows only on frames that still lack a page. Once it reaches the limit the scene
    // loads anyway, so a page that never gets ready cannot hold it up for good.
    if (waits && (mSceneLoad->Waited += mDeltaTime) < Display::kLongestWaitForPages) return;
    // The request is taken out before the scene is built, so a new one made by the builder is
    // kept.
    LoadScene(std::exchange(mSceneLoad, {})->Index);
}

void Application::RunFrame(float seconds) {
    // Set under an overlay too, whose components still need a frame length; mTime and mFrameCount
    // stand still then.
    mDeltaTime = seconds;
    if (!mOverlay) {
        mTime += seconds;
        ++mFrameCount;
    }
    GetClock().OnFrame(seconds);
    GetAudio().Advance(seconds);
    GetHttp().Poll();
    if (GetInput().HasPending()) mPace.Stir();
    GetInput().Dispatch(RunningRoot());

    if (mOverlay) {
        GetWorld().RunStartSteps();
        GetWorld().RunStep(&Component::OnUpdate, RunningRoot());
    } else {
        RunGameSteps();
    }
    RunLateSteps();
    Draw();
    if (!mOverlay) GetRoutines().ResumeEndOfFrame();
    GetWorld().RunDestruction();
    // The tree is replaced here because no step is walking it any more.
    AdvanceSceneLoad();
    GetStore().Commit();
    // The host's overlay over a stopped game keeps its own time, and is not the game's to slow.
    if (mOverlay) mPace.Stir();
    mPace.EndFrame(seconds);
}

bool Application::IsFrameDue(float sinceLast) {
    return GetInput().HasPending() || mPace.IsDue(sinceLast, State<RenderSettings>());
}

void Application::SetScreenSize(Vec2i pixels) {
    // Each side is at least one pixel: 0 by 600 becomes 1 by 600.
    pixels = glm::max(pixels, Vec2i{1});
    if (pixels != mSetup.ScreenSize) mPace.Stir();
    mSetup.ScreenSize = pixels;
}

void Application::RunGameSteps() {
    if (mSetup.Host) {
        for (const HostMessage& message : mSetup.Host->TakeMessages()) OnHostMessage.Raise(message);
    }
    World& world = GetWorld();
    world.RunStartSteps();
    world.RunStep(&Component::OnUpdate, world.Root());
    GetRoutines().ResumeDue();
    // Tweens come after updates and due routines, so one started there takes its first step in
    // this same frame.
    if (GetTweens().Advance(mDeltaTime)) mPace.Stir();
    world.RunStep(&Component::OnAnimate, world.Root());
}

// What was switched on during this frame starts before it is drawn, so it never shows half set up.
void Application::RunLateSteps() {
    World& world = GetWorld();
    world.RunStartSteps();
    world.RunStep(&Component::OnLateUpdate, RunningRoot());
    // Run again for what the late updates switched on.
    world.RunStartSteps();
    // Layout covers the whole tree even under an overlay, since every camera still draws.
    world.RunStep(&Component::OnLayout, world.Root());
}

void Application::Draw() {
    DrawList& frame = mServices->Frame;
    frame.Reset(ScreenSize());
    for (const Camera* camera : Camera::All()) camera->Render(frame);
    if (mSetup.Screen) mSetup.Screen->Present(frame);
}

Node& Application::RunningRoot() {
    return mOverlay ? *mOverlay : GetWorld().Root();
}

void Application::SetFocus(bool hasFocus) {
    mWindowHasFocus = hasFocus;
    DeliverFocus();
}

void Application::Suspend(Node& overlay) {
    mOverlay = &overlay;
    DeliverFocus();
}

void Application::Resume() {
    mOverlay = {};
    DeliverFocus();
}

// Components hear only of changes. If the window loses focus during an overlay, nothing is sent,
// and Resume stays silent too until the window has focus again.
void Application::DeliverFocus() {
    const bool hasFocus = mWindowHasFocus && !mOverlay;
    if (std::exchange(mFocusDelivered, hasFocus) == hasFocus) return;
    mPace.Stir();
    GetWorld().Broadcast([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Application::Quit() {
    if (mQuitting) return;
    // Comes before mQuitting is set, so IsQuitting is still false while the loss of focus is
    // delivered.
    SetFocus(false);
    mQuitting = true;
    GetWorld().Broadcast([](Component& component) { component.OnApplicationQuit(); });
    GetWorld().RunDestruction();
    // Flushed last, to take in what the quit and destroy steps saved.
    GetStore().Flush();
}

// clang-format off
Audio& Application::GetAudio() { return mServices->Mixer; }
const DrawList& Application::GetDrawList() { return mServices->Frame; }
Http& Application::GetHttp() { return mServices->Network; }
Input& Application::GetInput() { return mServices->Pointer; }
Random& Application::GetRandom() { return mServices->Chance; }
Resources& Application::GetResources() { return mServices->Assets; }
RoutineScheduler& Application::GetRoutines() { return mServices->Routines; }
Store& Application::GetStore() { return *mServices->Saves; }
TweenPlayer& Application::GetTweens() { return mServices->Tweens; }
World& Application::GetWorld() { return mServices->Tree; }
// clang-format on

}  // namespace quintrel
