// The one way in which the game plays and stops an effect.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace quintrel {

/// Sits beside the particle system that heads the effect.
class CustomFx : public Component {
public:
    /// Runs when the effect ends by itself, provided that its particle system reports its stop.
    std::function<void(CustomFx&)> OnStopCallback;

    ParticleSystem& CurParticleSystem() const { return *GetNode().Get<ParticleSystem>(); }
    bool IsPlaying() const { return mIsPlaying; }

    /// Switches the object on and plays.
    virtual void Play();
    /// Stops, clears and switches the object off; the stop callback does not run.
    void Stop();
    /// Has the effect report its stop, and answers the report with Stop.
    void StopWhenDone();

private:
    void OnCreate() override;

    bool mIsPlaying = false;
};

// The same two steps for a bare particle system. A null one is ignored.
void ShowAndPlay(ParticleSystem* system);
void StopAndHide(ParticleSystem* system);

}  // namespace quintrel
