#include "ui/hub/kit/PageFocusLayers.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UIManager.h"
#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/FocusableLayer.h"

namespace CorvaneNet::UserInterface {

void PageFocusLayers::Adopt(engine::GameObject& page) {
    // The layer first, so that the controls made focusable below register with it.
    if (!page.GetComponent<FocusableLayer>()) page.AddComponent<FocusableLayer>()->modal = true;
    std::vector<engine::Selectable*> controls;
    page.GetComponentsInChildren<engine::Selectable>(controls, true);
    std::vector<Focusable*> focusables;
    for (engine::Selectable* control : controls) {
        Focusable* f = control->GetGameObject()->GetComponent<Focusable>();
        focusables.push_back(f ? f : control->GetGameObject()->AddComponent<Focusable>());
    }
    // A focused text field moves only along its links (the arrows edit it): Next and Previous lead to the
    // controls beside it on the page.
    for (std::size_t i = 0; i < focusables.size(); ++i) {
        Focusable* field = focusables[i];
        if (!field->IsInputField() || focusables.size() < 2) continue;
        if (!field->next) {
            field->next = focusables[(i + 1) % focusables.size()];
            field->next->previous = field;
        }
        if (!field->previous) {
            Focusable* before = focusables[(i + focusables.size() - 1) % focusables.size()];
            field->previous = before;
            if (!before->next) before->next = field;
        }
    }
}

void PageFocusLayers::Update() {
    if (m_FramesToWait > 0) {
        --m_FramesToWait;
        return;
    }
    const std::uint64_t revision = engine::StructureWatch::Revision();
    if (revision == m_Revision) return;
    UI::UIManager* pages = UI::UIManager::Instance();
    if (!pages) return;
    std::vector<EPage> shown(pages->GetStack().begin(), pages->GetStack().end());
    shown.insert(shown.end(), pages->NotStackedPages().begin(), pages->NotStackedPages().end());
    for (EPage page : shown)
        if (Orvo::UIPageBase* instance = pages->GetPage(page))
            if (instance->GetGameObject()->IsActiveInHierarchy()) Adopt(*instance->GetGameObject());
    // What the walk added changed the hierarchy too: that is taken as seen.
    m_Revision = engine::StructureWatch::Revision();
    m_FramesToWait = kFramesBetweenWalks;
}

}  // namespace CorvaneNet::UserInterface
