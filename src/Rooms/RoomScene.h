// The two components that the room scene manager adds to a built room: one on the room, and one on each
// thing in it that the player opens.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace quintrel {

class LockItem : public Component {
public:
    /// Of its button, from the middle of the room screen.
    Vec2 LockPosition{0};
    /// Its price in fragments.
    int LockValue = 0;
    /// Which shimmer plays as it opens.
    int FxIndex = 0;
    std::vector<ParticleSystem*> FxList;

    /// Grows and fades in; then `callback` runs, and the item comes to life.
    void PlayShowAnima(Action callback);

    // Starting what already runs does nothing.

    void PlayAnima();
    void StopAnima() { mHasAnima = false; }
    void PlayItemFx();
    void StopItemFx();

private:
    bool mHasAnima = false;
    bool mHasFx = false;
};

class RoomScene : public Component {
public:
    /// Entry i belongs to bit i of UserData::RoomLock.
    std::vector<LockItem*> LockList;
    std::vector<ParticleSystem*> SceneParticleList;

    void AddParticleFx(ParticleSystem& effect) { SceneParticleList.push_back(&effect); }
    void StartSceneFx() const;
    void StopSceneFx() const;
};

}  // namespace quintrel
