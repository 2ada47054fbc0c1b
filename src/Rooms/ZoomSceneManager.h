// The room behind the room screen. It builds a room from its downloaded bundles, shows and hides its
// items, works the camera that looks at it, and answers every screen's questions about progress.
// Its object is off while no room is shown. Loading is in ZoomSceneManagerLoading.cpp.
#pragma once

#include <deque>
#include <map>

#include "Base/SingletonComponent.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Rooms/LockFile.h"
#include "Rooms/RoomScene.h"

namespace quintrel {

/// How many of a room's items are open.
struct RoomProgress {
    int Value = 0, Max = 1;

    bool IsComplete() const { return Value >= Max; }
    float Share() const { return static_cast<float>(Value) / static_cast<float>(std::max(Max, 1)); }
    std::string Caption() const { return fmt::format("{}/{}", Value, Max); }
};

/// The id of a room's text: 0 is its title, and its messages follow.
constexpr int RoomTextId(int roomID, int number = 0) {
    return 10000 + roomID * 100 + number;
}

class ZoomSceneManager : public SingletonComponent<ZoomSceneManager> {
public:
    /// Hears whether a load succeeded: once, and at once when there is nothing to wait for.
    using Report = std::function<void(bool)>;
    enum class Preload { Failed = -1, Running = 0, Ready = 1 };

    /// The camera's size for an interface 1920 high.
    static constexpr float DefaultSize = 9.6f;

    Camera* ZoomCamera = nullptr;
    Node* RoomRoot = nullptr;
    /// How an item grows as it opens.
    Curve ShowCurve;

    RoomScene* CurRoomScene = nullptr;
    float CurCameraSize = DefaultSize;
    /// For the map: a room whose picture has not arrived, and the rooms that are yet to be made.
    Sprite DefaultBg, SoonBg;
    int PoolSize = 5;
    std::map<int, Preload> RoomResourceDic;

    // The state of room data, which outlives the scene

    /// -1 until the content update is through; then 1 when the current room is local, and 2 when only
    /// the shown one is.
    static int HasInit();
    /// The first positive state builds the shown room.
    static void SetHasInit(int state);
    /// The shown room has been built once.
    static bool& DataInit();
    /// The shown room is the current one, and is built.
    static bool& HasLoadCurRoom();
    static Event<>& OnZoomSceneInitFinish();

    // Loading

    /// Builds the shown room, when room data is ready and none is built.
    void InitScene();
    /// Downloads what is missing, then builds.
    void LoadScene(int roomID, Report finishCallback);
    /// The same for the current room, which becomes the shown one; failing that, for the shown room.
    void LoadCurScene(Report finishCallback);
    /// These two never download, and leave the room's effects off.
    void LoadSceneByLocal(int roomID, Report callback);
    void LoadCurSceneByLocal(Report callback);
    /// For a room whose lock file has been read.
    void LoadSceneTemplate(int roomID, Report finishCallback);
    bool IsBuilt(int roomID) const;
    /// The current room becomes the shown one if it has arrived in the meantime.
    static void CheckNewRoomLoadState();

    /// Fetches every room, from the next frame on.
    void PreloadNextRoom();
    void PreLoadScene(int roomID);
    /// Repeats the content update's failed step, or else the failed preloads.
    void RetryFailOperation();
    /// Hands over a room's map picture, or null.
    void GetRoomTexture(int roomID, std::function<void(Sprite)> callback);

    // Showing

    void OpenScene();
    void CloseScene();
    void UpdateCameraScale();
    std::span<LockItem* const> LockList() const;
    /// Null when the built room has no such item.
    LockItem* GetLockItem(int index) const;
    void LockFragment(int index) const;
    /// With the animation, the camera zooms back when the item stands, and `zoomedBack` runs once it is.
    void UnlockFragment(int index, bool useAnima, Action zoomedBack = {});
    void UnlockAllFragment(bool useAnima);
    /// In on something of the interface, or back when there is none.
    void PlayZoomAnima(const Node* trans, Action callback);
    /// The item's button on the room screen; null when it has none.
    Node* GetUITran(const LockItem& lockItem) const;

    // Progress

    /// Only the shown room has open items. Without a lock file, a room is at 0 of 1.
    static RoomProgress GetUnlockProgress(int roomID);
    static RoomProgress GetCurUnlockProgress();
    /// The closed items of the shown room that the player could pay for, each taken by itself.
    static int TryUnlockCount();

private:
    void OnCreate() override;

    static void LoadSceneData(int roomID, Report finishCallback);
    void OnRoomDataInitFinish();
    void LoadStandingPicture(std::string name, Sprite& picture);
    Routine PreloadNewRoom();
    void BuildScene(int roomID, Report finishCallback);
    void Adopt(Node& room, const LockFile& locks);
    Sprite CachedTexture(int roomID) const;

    /// The callback, for an answer that may come when this manager has gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Weak<Component>(this), callback = std::move(callback)](const auto& answer) {
            if (self) callback(answer);
        };
    }

    /// Room ids with their map pictures, oldest first.
    std::deque<std::pair<int, Sprite>> mTexturePool;
};

}  // namespace quintrel
