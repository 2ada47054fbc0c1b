// Effects that dress their particle systems before they play.
#pragma once

#include "UI/Fx/ChangeFx.h"
#include "UI/Fx/CustomFx.h"
#include "UI/Fx/JinDuTiaoFx.h"

namespace quintrel {

/// Three systems that take a random trio of gradients as their start colours.
class CollectFx : public CustomFx {
public:
    std::array<ParticleSystem*, 3> FxList{};
    std::vector<Gradient> GradientList;
    /// Indices into GradientList.
    std::vector<std::array<int, 3>> RandomList;

    void Play() override;
};

/// Two systems that take a random matching pair of colours over their lifetime.
class CustomChangeColorFx : public CustomFx {
public:
    ParticleSystem* Child1 = nullptr;
    ParticleSystem* Child2 = nullptr;
    std::vector<MinMaxGradient> Child1ColorList, Child2ColorList;

    MinMaxGradient& Child1Module() const { return Child1->Settings.ColorOverLifetime; }
    MinMaxGradient& Child2Module() const { return Child2->Settings.ColorOverLifetime; }
    void Play() override;
};

/// The sparkle along a progress bar.
class CustomJinDuTiaoFx : public CustomFx {
public:
    std::vector<JinDuTiaoFx*> JinDuTiaoFxList;

    using CustomFx::Play;
    /// Follows the bar, and starts once there is enough of it to show.
    void Play(float value);
};

/// The burst over a completed tube.
class TubeFx : public CustomFx {
public:
    /// Varied by the colour's index, and by the tube's height.
    std::vector<ChangeFx*> ChangeFxList, HeightChangeFxList;

    using CustomFx::Play;
    void Play(int index);
    void Play(int height, int index);
};

}  // namespace quintrel
