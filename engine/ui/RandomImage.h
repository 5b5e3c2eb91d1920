// Shows one sprite of a list, drawn at random, on the image of its object: when enabled, or once when
// created (then the choice stays until Randomize is called).
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace engine {

class RandomImage : public MonoBehaviour {
public:
    bool _changeOnEnable = true;
    std::vector<std::shared_ptr<Sprite>> _sprites;

    // Every sprite of the list can come up, the last one included.
    void Randomize();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Image* _image = nullptr;
};

}  // namespace engine
