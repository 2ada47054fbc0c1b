// Sorts the device into a tier by its memory, and sets the frame rate to the display's.
#pragma once

namespace quintrel {
enum class Quality { Worst = 0, Low = 100, Medium = 200, High = 300 };
}

namespace quintrel::QualityManager {

/// Detected on the first read.
Quality CurrentQuality();
void DetectQuality();
/// The tier by graphics memory alone. This is what sets the two flags below.
Quality GetGMemoryQuality();
/// The tier by system memory alone.
Quality GetMemoryQuality();

bool IsNoShadow();
bool IsNoantiAliasing();
bool WillShowFx();

}  // namespace quintrel::QualityManager
