/*
 * Shows and hides the built room, opens and closes its items, moves the camera and counts
 * progress. The state of room data is kept with the app and not in this component, so the static
 * functions can be asked when no manager exists. SetHasInit starts the first build if there is a
 * manager to do it. Showing works on CurRoomScene and does nothing to items while none is built;
 * progress reads the lock files and the saved locks, so it needs no built room.
 */
#include "Rooms/ZoomSceneManager.h"

#include <unordered_set>

#include "Data/DataManager.h"
#include "Data/UserData.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Graphics/Display.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "GameFlow/QualityManager.h"
#include "Rooms/UIRoomPanel.h"
#include "UI/Framework/UIManager.h"

namespace quintrel {
namespace {

// Turns interface lengths into camera lengths: 9.6 / 1920 = 0.005. The camera's size and its
// position both use it.
constexpr float kSizePerUnit = ZoomSceneManager::DefaultSize / RootCanvas::kReferenceSize.y;

struct RoomDataState {
    int HasInit = -1;
    bool DataInit = false;
    bool HasLoadCurRoom = false;
    Event<> OnZoomSceneInitFinish;
};

RoomDataState& State() {
    return App().State<RoomDataState>();
}

// How many map pictures GetRoomTexture may keep, by the device's quality tier. A tier not listed
// gets 5, the same as PoolSize's initial value.
int PicturesToKeep(Quality tier) {
    switch (tier) {
        case Quality::Low: return 6;
        case Quality::Medium: return 10;
        case Quality::High: return 20;
        default: return 5;
    }
}

// Starts or stops an item's movement and effects. Whether its node is on is the caller's business.
void SetAlive(LockItem& item, bool alive) {
    if (alive) {
        item.PlayAnima();
        item.PlayItemFx();
    } else {
        item.StopAnima();
        item.StopItemFx();
    }
}

/// The room shows only once the screen's opening has gone some way, which is time to decode the pages
/// that it draws, one by one; decoding them all in the frame that first shows it would stall that frame.
/// A room is also built while it stays hidden, so its pages are not read before it is opened.
void PrepareShownPages(const Node& room) {
    Display* screen = App().GetDisplay();
    if (!screen) return;
    std::unordered_set<const Texture*> asked;
    for (const SpriteRenderer* sprite : room.GetAllInChildren<SpriteRenderer>()) {
        if (!sprite->Source || !sprite->GetNode().IsActiveInHierarchy()) continue;
        // Sprites can share a page; insert reports true only the first time, so each page is asked
        // for once.
        if (asked.insert(sprite->Source->Page.get()).second) screen->Prepare(sprite->Source->Page);
    }
}

}  // namespace

int ZoomSceneManager::HasInit() {
    return State().HasInit;
}

void ZoomSceneManager::SetHasInit(int state) {
    // Only the step from -1 to a positive state builds; going from 1 to 2, for instance, just
    // stores the value. Without a manager nothing is built here, and InitScene makes up for it.
    const bool becomesReady = std::exchange(State().HasInit, state) == -1 && state > 0;
    if (becomesReady && Exists()) Instance()->OnRoomDataInitFinish();
}

bool& ZoomSceneManager::DataInit() {
    return State().DataInit;
}

bool& ZoomSceneManager::HasLoadCurRoom() {
    return State().HasLoadCurRoom;
}

Event<>& ZoomSceneManager::OnZoomSceneInitFinish() {
    return State().OnZoomSceneInitFinish;
}

void ZoomSceneManager::OnCreate() {
    SingletonComponent::OnCreate();
    PoolSize = PicturesToKeep(QualityManager::CurrentQuality());
}

// Showing

void ZoomSceneManager::OpenScene() {
    // This comes before the pages are prepared, since PrepareShownPages passes over sprites that
    // are not active in the hierarchy.
    GetNode().SetActive(true);
    UpdateCameraScale();
    // Closed items have their nodes off, so only the open ones start to move.
    for (LockItem* item : LockList()) SetAlive(*item, item->GetNode().IsActiveSelf());
    if (CurRoomScene) {
        CurRoomScene->StartSceneFx();
        PrepareShownPages(CurRoomScene->GetNode());
    }
}

void ZoomSceneManager::CloseScene() {
    GetNode().SetActive(false);
    if (CurRoomScene) CurRoomScene->StopSceneFx();
    for (LockItem* item : LockList()) SetAlive(*item, false);
}

void ZoomSceneManager::UpdateCameraScale() {
    if (!UIManager::Exists()) return;
    // An interface 2400 high gives 2400 * 0.005 = 12. The value is kept in CurCameraSize, because
    // every zoom is a share of it.
    ZoomCamera->OrthographicSize = CurCameraSize = Screens().GetRootSize().y * kSizePerUnit;
}

std::span<LockItem* const> ZoomSceneManager::LockList() const {
    return CurRoomScene ? CurRoomScene->LockList : std::span<LockItem* const>{};
}

LockItem* ZoomSceneManager::GetLockItem(int index) const {
    return index >= 0 && index < Count(LockList()) ? LockList()[index] : nullptr;
}

void ZoomSceneManager::LockFragment(int index) const {
    LockItem* item = GetLockItem(index);
    if (!item) return;
    item->GetNode().SetActive(false);
    // A room opens with all its items on, and this one must start afresh when it is bought.
    SetAlive(*item, false);
}

// The callback belongs to the animated way alone: it does not run without the animation, nor when
// the room has no such item.
void ZoomSceneManager::UnlockFragment(int index, bool useAnima, Action zoomedBack) {
    LockItem* item = GetLockItem(index);
    if (!item) return;
    item->GetNode().SetActive(true);
    if (!useAnima) return SetAlive(*item, true);
    item->PlayShowAnima([this, zoomedBack = std::move(zoomedBack)] { PlayZoomAnima(nullptr, zoomedBack); });
}

void ZoomSceneManager::UnlockAllFragment(bool useAnima) {
    for (int index = 0; index < Count(LockList()); ++index) UnlockFragment(index, useAnima);
}

void ZoomSceneManager::PlayZoomAnima(const Node* trans, Action callback) {
    constexpr float kCloseUp = 0.7f, kInTime = 1, kBackTime = 0.5f;
    const Vec2 point =
        trans ? Screens().RootRect().WorldToLocal(trans->WorldPosition()).value_or(Vec2{0}) : Vec2{0};
    // Closing in takes 1 s and ends at 0.7 of the full size, such as 6.72 for 9.6. Going back
    // takes 0.5 s and ends at the full size and the origin.
    const float share = trans ? kCloseUp : 1, seconds = trans ? kInTime : kBackTime;
    KillTweens(*ZoomCamera);
    TweenOrthographicSize(*ZoomCamera, share * CurCameraSize, seconds)
        .OnComplete([this, share, callback = std::move(callback)] {
            // CurCameraSize is read again here, so that a change of the interface's height during
            // the zoom still ends at the right size.
            ZoomCamera->OrthographicSize = share * CurCameraSize;
            Call(callback);
        });
    TweenLocalPosition(ZoomCamera->GetNode(), point * kSizePerUnit, seconds);
}

Node* ZoomSceneManager::GetUITran(const LockItem& lockItem) const {
    const auto items = LockList();
    const auto index = std::ranges::find(items, &lockItem) - items.begin();
    const auto& buttons = Screens().RoomPanel->LockButtonList;
    // An item that is not in the list gets an index equal to the item count, and so null. The
    // button count alone would not do as a limit, since the button list may hold more than this
    // room needs.
    return index < std::min(Count(items), Count(buttons)) ? &buttons[index]->GetNode() : nullptr;
}

// Progress

RoomProgress ZoomSceneManager::GetUnlockProgress(int roomID) {
    const LockFile* locks = DataManager::GetRoomThemeLockDataById(roomID);
    if (!locks) return {};
    RoomProgress progress{.Max = Count(locks->Items)};
    // The saved locks are those of the shown room. Counted for another room, they would report
    // items open that are not.
    if (roomID != UserData::ShowRoomID()) return progress;
    for (int index = 0; index < progress.Max; ++index) progress.Value += IsLockOpen(index) ? 1 : 0;
    return progress;
}

RoomProgress ZoomSceneManager::GetCurUnlockProgress() {
    return GetUnlockProgress(UserData::ShowRoomID());
}

int ZoomSceneManager::TryUnlockCount() {
    const LockFile* locks = DataManager::GetRoomThemeLockDataById(UserData::ShowRoomID());
    int count = 0;
    for (int index = 0; locks && index < Count(locks->Items); ++index) {
        // Each price is held against the whole balance. With 10 fragments and closed items at 6
        // and 8, the count is 2, although paying for one leaves too little for the other.
        if (!IsLockOpen(index) && locks->Items[index].LockValue <= UserData::RoomFragment()) ++count;
    }
    return count;
}

}  // namespace quintrel
