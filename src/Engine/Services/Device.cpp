#include "Engine/Services/Device.h"

#include <SDL.h>

namespace quintrel {

DeviceFacts DetectDevice() {
    DeviceFacts facts;
    if (const int memory = SDL_GetSystemRAM(); memory > 0) {
        facts.SystemMemoryMb = memory;
        // OpenGL ES cannot be asked. Phones and built-in graphics may take about half of the system's.
        facts.GraphicsMemoryMb = memory / 2;
    }
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        facts.RefreshRate = mode.refresh_rate;
    }
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.Dpi = dpi;
    return facts;
}

}  // namespace quintrel
