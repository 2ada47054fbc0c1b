// An application with no scenes on a fresh save, for tests of the game's data and tools.
#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Store.h"
#include "Support/ScratchFolder.h"
#include "Support/ScriptedActivity.h"

namespace quintrel {

class DataFixture : public testing::Test {
protected:
    DataFixture() { Restart(); }

    void Restart() {
        mApp.reset();
        mApp = std::move(*Application::Create(mSetup));
    }

    /// Restarts on a folder of resources that holds only what the test writes under "assets/".
    void UseOwnAssets() {
        mSetup.AssetFolder = mFolder / "assets";
        Restart();
    }

    void RunFrames(int count, float seconds = 0.1f) {
        for (int frame = 0; frame < count; ++frame) mApp->RunFrame(seconds);
    }

    ScratchFolder mFolder;
    LogCapture mLog;
    std::shared_ptr<ScriptedActivity> mHost = std::make_shared<ScriptedActivity>();
    ApplicationSetup mSetup{
        .DataFolder = mFolder / "data",
        .AssetFolder = QUINTREL_PACKED_ASSETS,
        .WallClock = std::make_shared<ManualClock>(DateTime(2025, 3, 12, 12), "Europe/Berlin"),
        .Host = mHost,
    };
    std::unique_ptr<Application> mApp;
};

}  // namespace quintrel
