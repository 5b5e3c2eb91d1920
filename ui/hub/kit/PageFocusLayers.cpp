#include "ui/hub/kit/PageFocusLayers.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "ui/common/UIManager.h"
#include "ui/hub/kit/Focusable.h"
#include "ui/hub/kit/FocusableLayer.h"
#include "ui/hub/kit/ResponsivePopUp.h"
#include "ui/hub/kit/UINavigationManager.h"

namespace CorvaneNet::UserInterface {
namespace {

int SortingOrder(engine::GameObject& o)
{
    auto* canvas = o.GetComponent<engine::Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

}  // namespace

void PageFocusLayers::Adopt(engine::GameObject& page)
{
    // The layer first, so that the controls made focusable below register with it.
    if (!page.GetComponent<FocusableLayer>()) page.AddComponent<FocusableLayer>()->modal = true;
    std::vector<engine::Selectable*> controls;
    page.GetComponentsInChildren<engine::Selectable>(controls, true);
    std::vector<Focusable*> focusables;
    for (engine::Selectable* control : controls) {
        Focusable* f = control->GetGameObject()->GetComponent<Focusable>();
        // A control the navigation met before its page became a layer moves onto the page's layer.
        if (f) f->RegisterWithItsLayer();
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

void PageFocusLayers::Update()
{
    if (m_FramesToWait > 0) {
        --m_FramesToWait;
        return;
    }
    const std::uint64_t revision = engine::StructureWatch::Revision();
    if (revision == m_Revision) return;
    std::vector<Orvo::UIPageBase*> shown;
    if (UI::UIManager* pages = UI::UIManager::Instance()) {
        std::vector<EPage> ids(pages->GetStack().begin(), pages->GetStack().end());
        ids.insert(ids.end(), pages->NotStackedPages().begin(), pages->NotStackedPages().end());
        for (EPage page : ids)
            if (Orvo::UIPageBase* instance = pages->GetPage(page)) shown.push_back(instance);
    }
    for (Orvo::UIPageBase* instance : shown)
        if (instance->GetGameObject()->IsActiveInHierarchy()) Adopt(*instance->GetGameObject());
    // The online layer's pop-ups (sign-in, alerts) lie above the pages, each a modal layer of its own, in the
    // order they are drawn.
    std::vector<ResponsivePopUp*> popUps;
    engine::FindObjectsOfType(popUps);
    std::erase_if(popUps, [](ResponsivePopUp* p) { return !p->GetGameObject()->IsActiveInHierarchy(); });
    std::stable_sort(popUps.begin(), popUps.end(), [](ResponsivePopUp* a, ResponsivePopUp* b) {
        return SortingOrder(*a->GetGameObject()) < SortingOrder(*b->GetGameObject());
    });
    for (ResponsivePopUp* popUp : popUps) Adopt(*popUp->GetGameObject());
    if (UINavigationManager* navigation = UINavigationManager::Current()) {
        int top = -1;
        const std::vector<FocusableLayer*> layers = navigation->FocusableLayers();
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (!layers[i]->GetGameObject()->GetComponent<ResponsivePopUp>()) top = static_cast<int>(i);
        for (ResponsivePopUp* popUp : popUps) {
            auto* layer = popUp->GetGameObject()->GetComponent<FocusableLayer>();
            const int index = navigation->FocusableLayerIndex(layer);
            if (index < 0) continue;
            if (index < top) navigation->RaiseFocusableLayer(layer);
            top = navigation->FocusableLayerIndex(layer);
        }
    }
    // What the walk added changed the hierarchy too: that is taken as seen.
    m_Revision = engine::StructureWatch::Revision();
    m_FramesToWait = kFramesBetweenWalks;
}

}  // namespace CorvaneNet::UserInterface
