// Keeps the holders of a screenshot strip square to the strip's height: whenever the strip's rectangle is given
// a height offset, the offset is dropped and every holder takes the rectangle's height as its preferred width and
// height.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::CrossPromo {

class UpdateScrollView : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::RectTransform> rt;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace CorvaneNet::CrossPromo
