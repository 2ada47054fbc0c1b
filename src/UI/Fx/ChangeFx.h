// Components that set one property of the particle system beside them, from a list, by an index.
#pragma once

#include "Engine/Graphics/ParticleSystem.h"

namespace quintrel {

// Each subclass holds the list and names the property, while Apply does the shared lookup and
// write. TubeFx drives these components with a colour's index or a tube's height.
class ChangeFx : public Component {
public:
    ParticleSystem& CurParticleSystem() const { return *GetNode().Get<ParticleSystem>(); }

    /// The index wraps round the list.
    virtual void ChangeParticleSystem(int index) = 0;

protected:
    template <class T>
    void Apply(T ParticleSettings::*property, const std::vector<T>& list, int index) const {
        // An empty list or a negative index leaves the setting as it is. With three entries, index
        // 4 picks entry 4 % 3 = 1.
        if (!list.empty() && index >= 0) CurParticleSystem().Settings.*property = list[index % Count(list)];
    }
};

// The property is a template argument, so the three aliases below share this code and differ only
// in the setting they write.
template <MinMaxGradient ParticleSettings::*Property>
class ChangeColorFx : public ChangeFx {
public:
    std::vector<MinMaxGradient> ColorList;

    void ChangeParticleSystem(int index) override { Apply(Property, ColorList, index); }
};

using CustomColorOverLifeTimeFx = ChangeColorFx<&ParticleSettings::ColorOverLifetime>;
using CustomMainStartColorFx = ChangeColorFx<&ParticleSettings::StartColor>;
using CustomTrailFx = ChangeColorFx<&ParticleSettings::TrailColor>;

class CustomRendererMaterialFx : public ChangeFx {
public:
    std::vector<ParticleMaterial> MaterialList;

    void ChangeParticleSystem(int index) override { Apply(&ParticleSettings::Renderer, MaterialList, index); }
};

class CustomShapeLengthFx : public ChangeFx {
public:
    std::vector<float> LengthList;

    void ChangeParticleSystem(int index) override {
        Apply(&ParticleSettings::ShapeLength, LengthList, index);
    }
};

}  // namespace quintrel
