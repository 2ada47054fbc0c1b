/*
 * Derives the guided tube from the current level and a step counter held in GlobalData, and points
 * the finger at it. CurrentGuidance makes that choice afresh on every call, so GuidedTube and
 * PointFinger agree without sharing a copy. Advance moves the counter first, then refreshes the
 * tip and the finger from it.
 */
#include "Game/Tutorial.h"

#include "Anima/FingerAnima.h"
#include "Data/UserData.h"
#include "Game/TubeManager.h"
#include "GameFlow/GameManager.h"
#include "GameFlow/UIGamePanel.h"
#include "UI/Framework/UIManager.h"

namespace quintrel::Tutorial {

namespace {

struct Guidance {
    int TubeId;
    /// How far below the tube's foot the finger swings.
    float Far, Near;
};

std::optional<Guidance> CurrentGuidance() {
    if (IsFirstLevel()) return Guidance{GlobalData::TutorialTubeIndex[GlobalData::Tutorial()], 200, 100};
    if (IsGuidingDaily())
        return Guidance{GlobalData::ChallengeTutorialTubeIndex[GlobalData::ChallengeTutorial()], 160, 80};
    return std::nullopt;
}

}  // namespace

bool IsFirstLevel() {
    return UserData::Stage() == 1;
}

bool IsSecondLevel() {
    return UserData::Stage() == 2;
}

bool IsGuidingDaily() {
    return GameManager::Instance()->IsDailyTutorial() &&
           GlobalData::ChallengeTutorial() < Count(GlobalData::ChallengeTutorialTubeIndex);
}

std::optional<int> GuidedTube() {
    const auto guidance = CurrentGuidance();
    return guidance ? std::optional(guidance->TubeId) : std::nullopt;
}

void PointFinger() {
    if (const auto guidance = CurrentGuidance()) {
        Screens().FingerAnima->PlayAnima(TubeManager::Instance()->GetTubeTransform(guidance->TubeId),
                                         guidance->Far, guidance->Near, 0);
    }
}

void StopFinger() {
    Screens().FingerAnima->StopAnima();
}

void Advance() {
    if (IsFirstLevel()) {
        // Stays on the last entry: with three tubes the steps run 0, 1, 2, 2, so CurrentGuidance
        // never reads past the table.
        GlobalData::Tutorial() =
            std::min(GlobalData::Tutorial() + 1, Count(GlobalData::TutorialTubeIndex) - 1);
    } else if (IsGuidingDaily()) {
        // The last step takes the counter to the table's size, which makes IsGuidingDaily false;
        // PointFinger then does nothing.
        ++GlobalData::ChallengeTutorial();
    } else {
        return;
    }
    Screens().GamePanel->UpdateTutorialTip();
    PointFinger();
}

}  // namespace quintrel::Tutorial
