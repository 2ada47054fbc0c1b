// What the game knows of the machine it runs on. The defaults stand in for what cannot be found out.
#pragma once

namespace quintrel {

struct DeviceFacts {
    int SystemMemoryMb = 4096;
    int GraphicsMemoryMb = 2048;
    /// In hertz.
    double RefreshRate = 60;
    float Dpi = 160;
    /// Pixels at the bottom of the screen that the system keeps for itself.
    float SafeAreaBottom = 0;
};

/// Needs the video system to be running.
DeviceFacts DetectDevice();

}  // namespace quintrel
