/*
 * Keeps the shared run-time flags in one Flags object held by App().State. The accessors return
 * references into it, so a write through one of them is what later callers read.
 */
#include "Data/GlobalData.h"

#include "Base/BuildSettings.h"
#include "Data/TextIds.h"
#include "Engine/Core/Application.h"

namespace quintrel::GlobalData {

namespace {

struct Flags {
    int Tutorial = 0;
    int ChallengeTutorial = 0;
    float BannerHeight = -1;
    bool AttDialogShowing = false;
    bool Debug = false;
    // A view owns no characters, so text assigned through TestCode() must outlive its use here.
    std::string_view TestCode = BuildSettings::TestCode;
};

}  // namespace

const std::array<int, 3> LevelLabelKey{Text::LevelLabel, Text::SpecialLevelLabel, Text::DailyLevelLabel};

int& Tutorial() {
    return App().State<Flags>().Tutorial;
}

int& ChallengeTutorial() {
    return App().State<Flags>().ChallengeTutorial;
}

float& BannerHeight() {
    return App().State<Flags>().BannerHeight;
}

bool& AttDialogShowing() {
    return App().State<Flags>().AttDialogShowing;
}

bool& DEBUG() {
    return App().State<Flags>().Debug;
}

std::string_view& TestCode() {
    return App().State<Flags>().TestCode;
}

}  // namespace quintrel::GlobalData
