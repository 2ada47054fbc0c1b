// The padlock on a cell of the room map: it shakes when a locked room is tapped, and springs open when
// the room is reached.
#pragma once

#include "Engine/Animation/Animator.h"

namespace quintrel {

/// The animator beside it has the states "unlock" and "doudong", the shake.
class RoomUnlockAnima : public Component {
public:
    /// The burst, which "unlock" switches on.
    Node* Fx = nullptr;

    void PlayAnima();
    void PlayDouDongAnima() const;
    /// Closed and still.
    void StopAnima() const;

private:
    Animator& CurAnimator() const { return *GetNode().Get<Animator>(); }
};

}  // namespace quintrel
