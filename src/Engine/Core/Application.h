// The one owner of all state: the scenes, the services, and the storage behind every static member
// of the game. Destroying it and making another on the same data folder is a true restart.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Core/FramePace.h"
#include "Engine/Core/Node.h"
#include "Engine/Core/Result.h"
#include "Engine/Core/StateStore.h"
#include "Engine/Services/Device.h"
#include "Engine/Services/HostActivity.h"

namespace quintrel {

class Audio;
class Clock;
class Display;
class DrawList;
class Http;
class Input;
class Random;
class Resources;
class RoutineScheduler;
class Store;
class TweenPlayer;
class World;

struct Scene {
    std::function<void(Node& root)> Build;
    /// Atlases and pictures that an asynchronous load gets ready first, one a frame.
    std::vector<std::string> Preload;
};

/// Everything that is handed in. Time, chance and the host come from here and nowhere else.
struct ApplicationSetup {
    /// Made when it is missing. The application knows it by its real path, with no link on the way.
    std::filesystem::path DataFolder;
    /// The built-in resources.
    std::filesystem::path AssetFolder;
    /// Read-only copies of downloadable content.
    std::filesystem::path PackagedFolder;
    /// The tree that stands in for a content server when none is set.
    std::filesystem::path ContentFolder;
    /// The base address of a content server to use in place of the build's.
    std::string ContentServer;
    std::vector<Scene> Scenes;
    std::shared_ptr<Clock> WallClock;
    std::uint64_t Seed = 0;
    /// None: the game runs without a host.
    std::shared_ptr<HostActivity> Host;
    /// None: everything runs but the drawing itself. It must outlive the application.
    Display* Screen = nullptr;
    Vec2i ScreenSize{540, 960};
    DeviceFacts Device;
    bool Sound = false;
};

class Application {
public:
    /// Fails when the data folder cannot be used. Only one application lives at a time.
    static Result<std::unique_ptr<Application>> Create(ApplicationSetup setup);
    ~Application();
    static bool Exists();

    // Driving it

    /// Replaces the scene at once. Not for use during a frame: see LoadSceneAsync.
    void LoadScene(int index);
    void RunFrame(float seconds);
    /// Whether the main loop should run a frame `sinceLast` seconds after the last one: at once when input
    /// waits, and otherwise as the pace has it.
    bool IsFrameDue(float sinceLast);
    void SetScreenSize(Vec2i pixels);
    void SetFocus(bool hasFocus);
    /// Delivers loss of focus, then quit, and saves.
    void Quit();
    bool IsQuitting() const { return mQuitting; }

    /// Stops the game as another app would: it loses focus and its time stands still. Only the
    /// components under `overlay` get their per-frame steps and input, and no routine or tween runs.
    void Suspend(Node& overlay);
    void Resume();

    // For the game

    /// Replaces the scene at the end of a later frame.
    void LoadSceneAsync(int index);
    bool IsLoadingScene() const { return mSceneLoad.has_value(); }
    /// -1 before the first scene.
    int SceneIndex() const { return mSceneIndex; }

    /// This application's one T, made on first use: the home of what would otherwise be static.
    template <class T>
    T& State() {
        return mState.Get<T>();
    }

    float DeltaTime() const { return mDeltaTime; }
    /// Seconds of frames run so far.
    double Time() const { return mTime; }
    std::int64_t FrameCount() const { return mFrameCount; }
    Vec2i ScreenSize() const { return mSetup.ScreenSize; }
    bool HasFocus() const { return mFocusDelivered; }
    const std::filesystem::path& DataFolder() const { return mSetup.DataFolder; }
    const std::filesystem::path& PackagedFolder() const { return mSetup.PackagedFolder; }
    const std::filesystem::path& ContentFolder() const { return mSetup.ContentFolder; }
    const std::string& ContentServer() const { return mSetup.ContentServer; }

    Audio& GetAudio();
    Clock& GetClock() const { return *mSetup.WallClock; }
    const DeviceFacts& GetDevice() const { return mSetup.Device; }
    Display* GetDisplay() const { return mSetup.Screen; }
    FramePace& GetPace() { return mPace; }
    /// What the last frame drew.
    const DrawList& GetDrawList();
    HostActivity* GetHost() const { return mSetup.Host.get(); }
    Http& GetHttp();
    Input& GetInput();
    Random& GetRandom();
    Resources& GetResources();
    RoutineScheduler& GetRoutines();
    Store& GetStore();
    TweenPlayer& GetTweens();
    World& GetWorld();

    /// The host's messages, each on the main loop at the start of a frame.
    Event<const HostMessage&> OnHostMessage;

private:
    struct Services;
    struct SceneLoad {
        int Index;
        std::size_t Preloaded = 0;
        /// Seconds spent waiting for the pages of the preloaded atlases.
        float Waited = 0;
    };

    Application(ApplicationSetup setup, std::unique_ptr<Store> store);

    void RunGameSteps();
    void RunLateSteps();
    void Draw();
    void AdvanceSceneLoad();
    void DeliverFocus();
    Node& RunningRoot();

    ApplicationSetup mSetup;
    std::unique_ptr<Services> mServices;
    StateStore mState;
    FramePace mPace;
    std::optional<SceneLoad> mSceneLoad;
    Weak<Node> mOverlay;
    int mSceneIndex = -1;
    float mDeltaTime = 0;
    double mTime = 0;
    std::int64_t mFrameCount = 0;
    bool mWindowHasFocus = true;
    bool mFocusDelivered = true;
    bool mQuitting = false;
};

/// The living application.
Application& App();

}  // namespace quintrel
