/*
 * Puts a randomly drawn sprite over the one on the object's Image, and does nothing when there is
 * no image or the list is empty.
 */
#include "engine/ui/RandomImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace engine {

void RandomImage::Awake()
{
    _image = GetComponent<Image>();
    if (!_changeOnEnable) Randomize();
}

void RandomImage::OnEnable()
{
    if (_changeOnEnable) Randomize();
}

void RandomImage::Randomize()
{
    if (!_image || _sprites.empty()) return;
    int k = engine::Random::Range(0, static_cast<int>(_sprites.size()));
    _image->SetOverrideSprite(_sprites[k]);
}

}  // namespace engine
