// Gives a group of labels one font size: the largest at which every label still fits, found by letting each
// label fit its own text and taking the smallest result. Recomputes when enabled, on a language, display-mode or
// aspect change, when its rectangle changes size, and on request; passes run one a frame until two agree within
// one point.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"

namespace CorvaneNet::UserInterface {

class FontSizeHomogenizer : public engine::MonoBehaviour {
public:
    std::vector<engine::WeakRef<engine::Text>> labels;

    void SetNeedsFontSizeUpdate() { _updateCount = 2; }
    float StabilizedFontSize() const { return _stabilizedFontSize; }
    int PendingPasses() const { return _updateCount; }
    // One pass over the labels (the scheduled task runs them).
    void Pass();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    engine::Task Passes();
    int _updateCount = 0;
    float _stabilizedFontSize = 0.f;
    std::optional<engine::Coroutine> m_Task;
    std::vector<int> m_LargestSizes;  // each label's own size, the ceiling of its best fit
    engine::Vector2 m_LastSize{-1.f, -1.f};
    engine::EventToken m_ModeToken = 0, m_AspectToken = 0, m_LanguageToken = 0;
};

}  // namespace CorvaneNet::UserInterface
