#include "Endurance/Wanderer.h"

#include "Engine/Ui/Input.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "UI/Base/BaseView.h"

namespace quintrel {

int EnduranceSetting(const std::string& name, int fallback) {
    const char* value = std::getenv(("QUINTREL_ENDURANCE_" + name).c_str());
    return value ? std::stoi(value) : fallback;
}

bool Wanderer::CanPlay() {
    if (!TubeManager::Exists() || !TubeManager::Instance()->IsIdle()) return false;
    const Node& tube = TubeManager::Instance()->TubeList.front()->GetNode();
    const Node* hit = Input::HitTest(CentreOf(tube));
    return hit && hit->IsWithin(tube);
}

void Wanderer::TapSomeButton() {
    std::vector<Node*> buttons = TappableControls();
    std::erase_if(buttons,
                  [this](const Node* control) { return control->Get<Tube>() || control->Name == Avoided; });
    if (buttons.empty()) return;
    const Node& button = *buttons[Chance.Range(0, Count(buttons))];
    if (const auto* view = button.GetInParents<BaseView>()) Visited.insert(view->GetNode().Name);
    Tap(button);
}

void Wanderer::WanderToALevel() {
    constexpr int kMostTries = 4000;
    constexpr float kPause = 0.4f;
    for (int tries = 0; tries < kMostTries; ++tries) {
        // Twice, since a screen may be about to open over a level that has just begun.
        if (CanPlay() && (Wait(kPause), CanPlay())) return;
        TapSomeButton();
        Wait(kPause);
    }
    throw std::runtime_error("Found no way to a level.\n" + DescribeScreen());
}

void Wanderer::ExpectAllBalls() {
    const LevelDataPtr& level = GameManager::Instance()->CurLevelData;
    if (!level) return;
    std::map<int, int> recorded, shown;
    for (const auto& tube : TubeManager::Instance()->CurGameData) {
        for (const BallData& slot : tube) {
            if (slot.Color > 0) ++recorded[slot.Color];
        }
    }
    for (const Tube* tube : TubeManager::Instance()->TubeList) {
        for (const Ball* ball : tube->CurBallList) ++shown[ball->Color];
    }
    EXPECT_EQ(recorded, level->ColorBallCountDic);
    EXPECT_EQ(shown, recorded);
}

}  // namespace quintrel
