// Two layout components that make a rectangle's height follow its content, checked when enabled and then at
// most every 0.8 s: the rendered height of a text, or the summed heights of listed rectangles. Widths stay.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace QVD {

class AutoSizeBase : public engine::MonoBehaviour {
public:
    static constexpr double kCheckInterval = 0.8;
    engine::RectTransform* _rectTransform = nullptr;
    double LastCheckTime() const { return _lastCheckTime; }
    virtual void UpdateSize() = 0;

protected:
    void OnEnable() override { UpdateSize(); }
    void Update() override;
    void NoteCheckTime();

private:
    double _lastCheckTime = 0;
};

class HUD_ResizeToTextHeight : public AutoSizeBase {
public:
    engine::Text* _text = nullptr;
    void UpdateSize() override;
};

class HUD_ResizeFromRectTransforms : public AutoSizeBase {
public:
    // Without a list nothing changes; a missing entry counts 0.
    std::optional<std::vector<engine::RectTransform*>> _transformList;
    void UpdateSize() override;
};

}  // namespace QVD
