/*
 * Polls the safe area each frame and rewrites the anchors when it has moved or changed size. The
 * last applied area is the state that limits the writing to real changes.
 */
#include "ui/hub/kit/SafeAreaRectTransform.h"

#include <cmath>

#include "engine/ui/UiTypes.h"

namespace CorvaneNet::UserInterface {

engine::Rect SafeAreaRectTransform::SafeArea()
{
    return {0.f, 0.f, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

void SafeAreaRectTransform::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void SafeAreaRectTransform::Update()
{
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    engine::Rect area = SafeArea();
    auto near = [](float a, float b) { return std::fabs(a - b) <= 0.01f; };
    // The stored area starts with zero size, so the first frame with a real window gets through.
    if (near(area.x, _safeArea.x) && near(area.y, _safeArea.y) && near(area.width, _safeArea.width) &&
        near(area.height, _safeArea.height))
        return;
    _safeArea = area;
    float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
    // Turns pixels into fractions of the window; an area covering the whole window gives (0, 0) to
    // (1, 1).
    rect->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
}

}  // namespace CorvaneNet::UserInterface
