// Scales its targets uniformly so that a reference size fits its rectangle, whenever the rectangle changes size.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::UserInterface {

class ScalerHelper : public engine::MonoBehaviour {
public:
    engine::Vector2 _referenceSize{1920.f, 1080.f};
    std::vector<engine::WeakRef<engine::Transform>> _targets;
    void OnRectTransformDimensionsChange();

protected:
    void LateUpdate() override;

private:
    engine::Vector2 m_LastSize{-1.f, -1.f};
};

}  // namespace CorvaneNet::UserInterface
