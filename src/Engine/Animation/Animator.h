// Plays one named, keyframed state at a time.
#pragma once

#include <map>

#include "Engine/Animation/Playhead.h"

namespace quintrel {

/// It moves only while enabled on an active object, and leaves its nodes alone once a state has ended.
class Animator : public Component {
public:
    /// Played from its start whenever the animator is switched on, unless Play was called since it went off.
    std::string DefaultState;
    float Speed = 1;

    /// A state that plays once and then, when `next` is given, goes on to that one.
    Animator& AddState(std::string name, Clip clip, std::string next = {});
    Animator& AddLoop(std::string name, Clip clip);

    /// Starts a state at that share of its length, and poses the nodes at once.
    void Play(std::string_view name, float share = 0);
    /// Plays a state from its start at speed 1.
    void Restart(std::string_view name);
    /// Holds a state on its first frame, at speed 0.
    void Park(std::string_view name);
    /// Moves on by hand, whatever the speed.
    void Update(float seconds);

    const std::string& CurrentState() const { return mCurrent; }
    bool IsPlaying() const { return mHead.Playing && Speed != 0; }

private:
    struct State {
        Clip Motion;
        bool Loop;
        std::string Next;
    };

    void OnEnable() override;
    void OnDisable() override { mChosen = false; }
    void OnAnimate() override;

    std::map<std::string, State, std::less<>> mStates;
    std::string mCurrent;
    Playhead mHead;
    bool mChosen = false;
};

}  // namespace quintrel
