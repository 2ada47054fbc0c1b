// The pool of ball views. Those not in use wait under its own object.
#pragma once

#include "Base/SingletonComponent.h"
#include "Game/Ball.h"
#include "Tools/GameTool.h"

namespace quintrel {

class BallManager : public SingletonComponent<BallManager> {
public:
    Template BallTemplate;

    Ball* GetBallFromPool() { return GameTool::GetObjectFromPool(BallTemplate, mBallPool, GetNode()); }
    void ReturnBallToPool(const std::vector<Ball*>& balls) {
        GameTool::ReturnObjectToPool(balls, mBallPool, GetNode());
    }

private:
    std::vector<Ball*> mBallPool;
};

}  // namespace quintrel
