/*
 * Requests only set a counter of passes. LateUpdate turns a positive counter into a coroutine, and
 * each pass that finds a label to measure lowers the counter until the size has settled.
 */
#include "ui/hub/kit/FontSizeHomogenizer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/YieldInstruction.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void FontSizeHomogenizer::OnEnable()
{
    // Two passes at least: the first finds a size and the second confirms it after the layout has
    // had a frame to react.
    _updateCount = 2;
    // The handlers hold a weak link, so an event that arrives after the component is gone does
    // nothing.
    engine::WeakRef<FontSizeHomogenizer> self(this);
    auto request = [self] {
        if (self) self->SetNeedsFontSizeUpdate();
    };
    m_ModeToken = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe(request);
    m_AspectToken = Preferences::Current().AspectDidChange.Subscribe(request);
    m_LanguageToken = LocalizationInterface::OnLanguageChanged().Subscribe([self](std::string) {
        if (self) self->SetNeedsFontSizeUpdate();
    });
}

void FontSizeHomogenizer::OnDisable()
{
    if (Preferences::IsQuitting()) return;
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_ModeToken);
    Preferences::Current().AspectDidChange.Unsubscribe(m_AspectToken);
    LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    m_Task.reset();
}

void FontSizeHomogenizer::LateUpdate()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform())) {
        engine::Vector2 size = rect->GetSize();
        if (size.x != m_LastSize.x || size.y != m_LastSize.y) {
            // The first measurement only replaces the negative start value; OnEnable has already
            // asked for passes.
            if (m_LastSize.x >= 0.f) SetNeedsFontSizeUpdate();
            m_LastSize = size;
        }
    }
    if (_updateCount <= 0) return;
    // A task still under way is replaced, so two never run passes side by side.
    if (m_Task) StopCoroutine(*m_Task);
    m_Task = StartCoroutine(Passes());
}

engine::Task FontSizeHomogenizer::Passes()
{
    Pass();
    while (_updateCount > 0) {
        co_await engine::WaitForFrame{};
        Pass();
    }
    m_Task.reset();
}

void FontSizeHomogenizer::Pass()
{
    // The ceilings are kept between passes because each pass overwrites fontSize. Read afresh
    // every time, they would be the shared size and the labels could never grow back.
    if (m_LargestSizes.size() != labels.size()) {
        m_LargestSizes.clear();
        for (const auto& l : labels) m_LargestSizes.push_back(l ? l->fontSize : 0);
    }
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        engine::Text* t = labels[i].Get();
        if (t && t->IsActiveAndEnabled() && !t->GetText().empty()) candidates.push_back(i);
    }
    // With no visible text the counter is left as it is, so passes go on until a label has
    // something to measure.
    if (candidates.empty()) return;
    int m = INT_MAX;
    for (std::size_t i : candidates) {
        engine::Text* t = labels[i].Get();
        t->fontSize = m_LargestSizes[i];
        t->bestFit = true;
        t->SetAllDirty();
        // Fitted sizes of 24, 18 and 21 give 18 for the whole group.
        m = std::min(m, t->GetFittedSize());
    }
    for (std::size_t i : candidates) {
        engine::Text* t = labels[i].Get();
        t->fontSize = m;
        t->bestFit = false;
        t->SetAllDirty();
        if (auto* rect = t->GetRectTransform()) rect->MarkLayoutDirty();
    }
    int before = _updateCount;
    --_updateCount;
    // On the last pass, a size of 18 after 20 differs by 2 and earns one more pass; 18 after 19
    // differs by 1 and settles.
    if (before == 1 && std::fabs(static_cast<float>(m) - _stabilizedFontSize) > 1.f) _updateCount = 1;
    _stabilizedFontSize = static_cast<float>(m);
}

}  // namespace CorvaneNet::UserInterface
