// Components that make one property of the particle system beside them follow a progress bar.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace quintrel {

class JinDuTiaoFx : public Component {
public:
    /// The stretch of progress that it follows, and the values at its two ends.
    float JinDuMinValue = 0, JinDuMaxValue = 1;
    float MinValue = 0, MaxValue = 1;

    ParticleSystem& CurParticleSystem() const { return *GetNode().Get<ParticleSystem>(); }

    /// Progress below the stretch changes nothing.
    void SetFx(float value) {
        if (value >= JinDuMinValue) Apply(CurParticleSystem().Settings, value);
    }

    float GetFxValue(float value) const { return GetFxValue(value, MinValue, MaxValue); }
    float GetFxValue(float value, float min, float max) const {
        return Lerp(min, max,
                    (std::min(value, JinDuMaxValue) - JinDuMinValue) / (JinDuMaxValue - JinDuMinValue));
    }

private:
    virtual void Apply(ParticleSettings& settings, float value) const = 0;
};

class JinDuTiaoShapeLengthFx : public JinDuTiaoFx {
    void Apply(ParticleSettings& settings, float value) const override {
        settings.ShapeLength = GetFxValue(value);
    }
};

class JinDuTiaoStartSizeFx : public JinDuTiaoFx {
    void Apply(ParticleSettings& settings, float value) const override { settings.SizeX = GetFxValue(value); }
};

class JinDuTiaoStartLifeTimeFx : public JinDuTiaoFx {
public:
    /// The values of the upper bound of the lifetime.
    float AddMinValue = 0, AddMaxValue = 1;

private:
    void Apply(ParticleSettings& settings, float value) const override {
        settings.Lifetime = {GetFxValue(value), GetFxValue(value, AddMinValue, AddMaxValue)};
    }
};

}  // namespace quintrel
