/*
 * Keeps clips by state name and moves a single playhead through the current one. Play points the
 * playhead at a clip, OnAnimate moves it by scaled frame time, and Update goes on to the next
 * state when a clip has run out.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace quintrel {

Animator& Animator::AddState(std::string name, Clip clip, std::string next) {
    mStates.insert_or_assign(std::move(name), State{std::move(clip), false, std::move(next)});
    return *this;
}

Animator& Animator::AddLoop(std::string name, Clip clip) {
    mStates.insert_or_assign(std::move(name), State{std::move(clip), true, {}});
    return *this;
}

// An unknown name leaves the present state playing, though Restart and Park will have changed the
// speed by then.
void Animator::Play(std::string_view name, float share) {
    const auto found = mStates.find(name);
    if (found == mStates.end()) {
        LogWarning("{} has no animator state \"{}\"", GetNode().Path(), name);
        return;
    }
    const State& state = found->second;
    mCurrent = found->first;
    mChosen = true;
    // The playhead points at the clip inside the map, whose entries stay where they are while
    // other states are added.
    mHead = {&state.Motion, state.Loop, share * state.Motion.Length()};
    state.Motion.Sample(mHead.Time);
}

void Animator::Restart(std::string_view name) {
    Speed = 1;
    Play(name);
}

void Animator::Park(std::string_view name) {
    Speed = 0;
    Play(name);
}

void Animator::Update(float seconds) {
    if (!mHead.Advance(seconds)) return;
    // A loop reports an end every round too, but its next name is empty, so it just goes on. Time
    // left over past the end is not carried into the next state.
    const std::string& next = mStates.at(mCurrent).Next;
    if (!next.empty()) Play(next);
}

void Animator::OnEnable() {
    if (!mChosen && !DefaultState.empty()) Play(DefaultState);
}

void Animator::OnAnimate() {
    if (!IsPlaying()) return;
    // A loop is ambient; a state that plays once is something happening.
    if (!mHead.Loop) App().GetPace().Stir();
    Update(App().DeltaTime() * Speed);
}

}  // namespace quintrel
