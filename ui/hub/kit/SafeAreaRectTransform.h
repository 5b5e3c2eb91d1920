// Keeps its rectangle's anchors on the screen's safe area (the whole window on a desktop, which has no notch).
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::UserInterface {

class SafeAreaRectTransform : public engine::MonoBehaviour {
public:
    // The screen's safe area in pixels (x, y from the bottom left, width, height).
    static engine::Rect SafeArea();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::WeakRef<engine::RectTransform> _rectTransform;
    engine::Rect _safeArea{0.f, 0.f, 0.f, 0.f};
};

}  // namespace CorvaneNet::UserInterface
