// The room scene manager's way from bundles to a built room, and to the map's pictures.
#include "Bundles/RoomFormat.h"
#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Download/FileUpdateHelper.h"
#include "GameFlow/GameManager.h"
#include "Rooms/ResourcesManager.h"
#include "Rooms/ZoomSceneManager.h"
#include "Tools/GameTool.h"
#include "Tools/Parse.h"

namespace quintrel {
namespace {

using Report = ZoomSceneManager::Report;

/// What a room's bundles are named after; none for a room that the table lacks.
std::optional<std::string> NameOf(int roomID) {
    const RoomThemeData* row = DataManager::GetRoomThemeDataById(roomID);
    return row ? std::optional(row->ThemeResourceName) : std::nullopt;
}

bool IsLocal(int roomID) {
    const auto name = NameOf(roomID);
    // A room that the table lacks counts as not local.
    return name && !ResourcesManager::NeedDownloadRoomRes(*name);
}

/// The current room becomes the shown one. If it already is, its open items stay open.
void ShowCurrentRoom() {
    // Going on regardless would clear RoomLock and close the items that the player has paid for.
    if (UserData::ShowRoomID() == UserData::RoomID()) return;
    UserData::ShowRoomID.Set(UserData::RoomID());
    // The locks and the story count are kept for one room only, so they start from zero with the
    // new one.
    UserData::RoomLock.Set(0);
    UserData::RoomTutorial.Set(0);
}

void OnCurrentRoomBuilt() {
    ShowCurrentRoom();
    ZoomSceneManager::HasLoadCurRoom() = true;
}

/// Goes on to `next` after a success, and tells `report` of a failure.
Report Then(Action next, Report report = {}) {
    // A success is not passed on to the report; that is left to whatever `next` starts. Chained
    // this way, the steps of a load give one answer between them.
    return [next = std::move(next), report = std::move(report)](bool success) {
        success ? next() : Call(report, false);
    };
}

std::vector<ParticleSystem*> FindEffects(const Node& parent, const std::vector<std::string>& names) {
    std::vector<ParticleSystem*> effects;
    for (const std::string& name : names) {
        // An effect lies just over its layer, however deep that is.
        const Node* object = parent.Find(name);
        // A name without an object, or an object without a particle system, is passed over, so the
        // result can be shorter than the list of names.
        if (auto* effect = object ? object->Get<ParticleSystem>() : nullptr) effects.push_back(effect);
    }
    return effects;
}

}  // namespace

void ZoomSceneManager::InitScene() {
    // Covers a manager that is created after room data became ready, when SetHasInit found nobody
    // to tell. With a room already built it does nothing.
    if (HasInit() > 0 && !CurRoomScene) OnRoomDataInitFinish();
}

void ZoomSceneManager::OnRoomDataInitFinish() {
    // State 1 means that the current room is local, so the shown room may move on to it. This has
    // to happen before the id is read below.
    if (HasInit() == 1) ShowCurrentRoom();
    const int roomID = UserData::ShowRoomID();
    HasLoadCurRoom() = roomID == UserData::RoomID();
    const auto announce = [this] {
        // DataInit outlives the manager, so the event and the first preload happen once, not again
        // when a later manager builds its room.
        if (std::exchange(DataInit(), true)) return;
        OnZoomSceneInitFinish().Raise();
        PreloadNextRoom();
    };
    // The lock file comes first because BuildScene refuses to work without it. Neither step has a
    // report here, so a failure ends the chain without an announcement.
    LoadSceneData(roomID, WhileAlive(Then([=, this] { LoadSceneTemplate(roomID, Then(announce)); })));
    LoadStandingPicture("loading.png", DefaultBg);
    LoadStandingPicture("coming_soon.png", SoonBg);
}

void ZoomSceneManager::LoadStandingPicture(std::string name, Sprite& picture) {
    ResourcesManager::LoadAssetAsync(std::move(name),
                                     WhileAlive([&picture](const AssetBundleInfoPtr& bundle) {
                                         // The reference points at a member of this manager, and
                                         // WhileAlive keeps the answer from writing to it once the
                                         // manager is gone.
                                         if (bundle) picture = bundle->RequireNoRetain<SpriteFrame>();
                                     }));
}

// Reads a room's lock file into DataManager, where the later steps look for it. A file that was
// read before answers at once. Being static, it stores the data even if the manager has gone in
// the meantime; callers that need the manager wrap their own callback.
void ZoomSceneManager::LoadSceneData(int roomID, Report finishCallback) {
    if (DataManager::GetRoomThemeLockDataById(roomID)) return Call(finishCallback, true);
    const auto name = NameOf(roomID);
    if (!name) return Call(finishCallback, false);
    const std::string file = *name + std::string(RoomFormat::kLockFileEnding);
    ResourcesManager::LoadCustomDataAsset(file, [=](const AssetBundleInfoPtr& bundle) {
        const auto text = bundle ? bundle->RequireNoRetain<TextAsset>() : nullptr;
        Result<LockFile> locks = text ? LockFile::Parse(text->Text) : Fail("it did not load");
        if (locks) {
            DataManager::LoadRoomThemeLockData(roomID, std::move(*locks));
        } else if (!bundle || text) {
            // A bundle that came without its text has said why.
            LogWarning("Cannot read the lock file of room {}: {}", roomID, locks.Error());
        }
        // Reached after good and bad reads alike, and after the data is stored, so the callback
        // can look it up.
        Call(finishCallback, static_cast<bool>(locks));
    });
}

// Building

bool ZoomSceneManager::IsBuilt(int roomID) const {
    // Relies on the room's node bearing the theme's resource name. An unknown room has no name and
    // so equals none.
    return CurRoomScene && NameOf(roomID) == CurRoomScene->GetNode().Name;
}

void ZoomSceneManager::LoadSceneTemplate(int roomID, Report finishCallback) {
    if (IsBuilt(roomID)) return Call(finishCallback, true);
    BuildScene(roomID, [this, finishCallback](bool built) {
        // Effects start only after a fresh build. For a room that already stands, they stay as
        // they are.
        if (built) CurRoomScene->StartSceneFx();
        Call(finishCallback, built);
    });
}

void ZoomSceneManager::BuildScene(int roomID, Report finishCallback) {
    const auto name = NameOf(roomID);
    const LockFile* read = DataManager::GetRoomThemeLockDataById(roomID);
    if (!name || !read) return Call(finishCallback, false);
    // The lock file is copied into the callback, since the bundle may arrive much later than the
    // pointer was looked up.
    const auto build = [=, this, locks = *read](const AssetBundleInfoPtr& bundle) {
        // Another request for the same room may have been answered first.
        if (IsBuilt(roomID)) return Call(finishCallback, true);
        // The old room is touched only once the new one exists, so a failed load leaves it
        // standing.
        Node* room = bundle ? bundle->Instantiate() : nullptr;
        if (room) Adopt(*room, locks);
        Call(finishCallback, room != nullptr);
    };
    ResourcesManager::LoadDownloadedBundle(*name + ".prefab", WhileAlive(build));
}

void ZoomSceneManager::Adopt(Node& room, const LockFile& locks) {
    // The old room takes its LockItems with it. A pointer from GetLockItem must not be kept across
    // a build.
    if (CurRoomScene) CurRoomScene->GetNode().SetActive(false).Destroy();
    room.SetParent(*RoomRoot);
    room.At(Vec2{0}).SetScale(1).Rotation = 0;
    // The list of items starts empty and is filled below. Their nodes are not switched off here;
    // closing the locked ones is left to LockFragment.
    CurRoomScene = &room.Add<RoomScene>();
    for (ParticleSystem* effect : FindEffects(room, locks.SceneFxNames)) CurRoomScene->AddParticleFx(*effect);
    for (const LockFile::Item& entry : locks.Items) {
        Node* object = GameTool::GetObjectByName(&room, entry.Name);
        if (!object) {
            LogWarning("The object {} is not found!", entry.Name);
            continue;
        }
        auto& item = object->Add<LockItem>();
        item.LockValue = entry.LockValue;
        item.LockPosition = entry.LockPosition;
        item.FxIndex = entry.FxIndex;
        // An item's effects are sought under its own object, those of the scene under the whole
        // room.
        item.FxList = FindEffects(*object, entry.FxNames);
        CurRoomScene->LockList.push_back(&item);
    }
}

void ZoomSceneManager::LoadScene(int roomID, Report finishCallback) {
    const auto name = NameOf(roomID);
    if (!name) return Call(finishCallback, false);
    // The chain is written from its end: this is the last step, run after the download and the
    // lock file. Each step hands its failure to finishCallback, so a failed download is reported
    // without trying the rest.
    const Report build =
        WhileAlive(Then([=, this] { LoadSceneTemplate(roomID, finishCallback); }, finishCallback));
    ResourcesManager::CheckDownloadRoomRes(
        *name, WhileAlive(Then([=] { LoadSceneData(roomID, build); }, finishCallback)));
}

void ZoomSceneManager::LoadCurScene(Report finishCallback) {
    LoadScene(UserData::RoomID(), [this, finishCallback](bool success) {
        if (success) {
            // The ids are brought up to date before the callback runs, so that it already sees the
            // new room as the shown one.
            OnCurrentRoomBuilt();
        } else if (UserData::ShowRoomID() != UserData::RoomID()) {
            // If room 5 is current but cannot be loaded and room 4 is shown, room 4 is loaded and
            // its result reported. HasLoadCurRoom is not set on this way, which tells the two
            // successes apart.
            return LoadScene(UserData::ShowRoomID(), finishCallback);
        }
        Call(finishCallback, success);
    });
}

void ZoomSceneManager::LoadSceneByLocal(int roomID, Report callback) {
    if (IsBuilt(roomID)) return Call(callback, true);
    if (!IsLocal(roomID)) return Call(callback, false);
    // Goes to BuildScene directly, as LoadSceneTemplate would start the room's effects.
    LoadSceneData(roomID, WhileAlive(Then([=, this] { BuildScene(roomID, callback); }, callback)));
}

void ZoomSceneManager::LoadCurSceneByLocal(Report callback) {
    LoadSceneByLocal(UserData::RoomID(), [this, callback](bool success) {
        // A failure sets the failed downloads going again, but the callback hears false now and
        // does not wait for them.
        success ? OnCurrentRoomBuilt() : RetryFailOperation();
        Call(callback, success);
    });
}

void ZoomSceneManager::CheckNewRoomLoadState() {
    const int roomID = UserData::RoomID();
    // Only the saved ids change here; no room is built. The lock file must have been read already,
    // because progress would otherwise be 0 of 1 for the room that becomes the shown one.
    if (!HasLoadCurRoom() && DataManager::GetRoomThemeLockDataById(roomID) && IsLocal(roomID))
        ShowCurrentRoom();
}

// Preloading

void ZoomSceneManager::PreloadNextRoom() {
    // This manager's own object is off whenever the room is hidden.
    GameManager::Instance()->StartRoutine(PreloadNewRoom());
}

Routine ZoomSceneManager::PreloadNewRoom() {
    co_await NextFrame();
    // Earlier results are dropped and every room of the table is checked again, with ids counted
    // from 1.
    RoomResourceDic.clear();
    for (int roomID = 1; roomID <= DataManager::GetRoomThemeDataCount(); ++roomID) {
        // Set before the call, so that an answer given at once is not overwritten with Running.
        RoomResourceDic[roomID] = Preload::Running;
        PreLoadScene(roomID);
        // Checking a room reads all its files, so they take turns.
        co_await NextFrame();
    }
}

void ZoomSceneManager::PreLoadScene(int roomID) {
    const auto name = NameOf(roomID);
    if (!name) return;
    ResourcesManager::CheckDownloadRoomRes(*name, WhileAlive([this, roomID](bool success) {
        RoomResourceDic[roomID] = success ? Preload::Ready : Preload::Failed;
        // Reading the lock file ahead is what lets CheckNewRoomLoadState move on to a room that
        // has arrived. Nobody waits for it, hence the empty callback.
        if (success) LoadSceneData(roomID, {});
    }));
}

void ZoomSceneManager::RetryFailOperation() {
    // While the content update is not through, that is the step to repeat, and the preloads are
    // left alone.
    if (HasInit() <= 0) return FileUpdateHelper::Instance()->RetryInit();
    for (auto& [roomID, state] : RoomResourceDic) {
        if (state != Preload::Failed) continue;
        // Rooms that are running or ready are not asked for again, and this one counts as running
        // before its answer can come.
        state = Preload::Running;
        PreLoadScene(roomID);
    }
}

// Map pictures

Sprite ZoomSceneManager::CachedTexture(int roomID) const {
    const auto found = std::ranges::find(mTexturePool, roomID, &std::pair<int, Sprite>::first);
    // Null stands for a picture that is not in the pool.
    return found == mTexturePool.end() ? nullptr : found->second;
}

void ZoomSceneManager::GetRoomTexture(int roomID, std::function<void(Sprite)> callback) {
    const auto name = NameOf(roomID);
    // Answers at once in two cases: with the kept picture, or with null for a room that the table
    // lacks.
    if (const Sprite cached = CachedTexture(roomID); cached || !name) return callback(cached);
    const auto keep = [=, this](const AssetBundleInfoPtr& bundle) {
        // A bundle whose name does not contain the room's name is treated as no picture, so
        // another room's picture is never kept under this id. The name is lowered first because
        // the comparison is by exact letters.
        const bool isOurs = bundle && bundle->bundleName.find(ToLower(*name)) != std::string::npos;
        const Sprite picture = isOurs ? bundle->RequireNoRetain<SpriteFrame>() : nullptr;
        // Several requests for one room can be under way together; the later answers find the
        // picture kept and add no second entry.
        if (picture && !CachedTexture(roomID)) mTexturePool.emplace_back(roomID, picture);
        callback(CachedTexture(roomID));
        // Each answer adds one picture at most, so dropping one is enough. With a PoolSize of 6,
        // the seventh pushes out the one that arrived first, however recently it was used.
        if (Count(mTexturePool) > PoolSize) mTexturePool.pop_front();
    };
    ResourcesManager::LoadAssetAsync(*name + ".png", WhileAlive(keep));
}

}  // namespace quintrel
