// Gives every active particle system on its object and below one start colour, each frame.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/Particles.h"

namespace engine {

class ParticleSystemColorPicker : public MonoBehaviour {
public:
    Color particleColor = Color::White();

    void switchColor(Color color) { Apply(color); }

protected:
    void LateUpdate() override { Apply(particleColor); }

private:
    void Apply(Color color)
    {
        std::vector<ParticleSystem*> systems;
        GetGameObject()->GetComponentsInChildren(systems);
        for (ParticleSystem* s : systems) s->startColor = color;
    }
};

}  // namespace engine
