/*
 * Builds the full-screen canvas of a cross-promotion pop-up and drives its alpha with two timers
 * that Update advances. CreateRoot comes first, then Awake finds the canvas group it added, and
 * Update fades that group in. Dismiss either ends the pop-up at once or starts the fade-out timer,
 * at whose end Update destroys the object and calls OnDismissed.
 */
#include "ui/common/crosspromo/CrossPromoBasePopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

engine::RectTransform* CrossPromoBasePopup::CreateRoot(const std::string& name, bool dim)
{
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas(name);
    canvas->sortingOrder = kSortingOrder;
    if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = 1.f;
    engine::Object::DontDestroyOnLoad(canvas->GetGameObject());
    // Awake looks this group up, so it has to be on the object before the pop-up's own component
    // is added.
    canvas->GetGameObject()->AddComponent<engine::CanvasGroup>();
    if (dim) {
        engine::Image* backdrop = engine::UiFactory::CreatePanel(canvas->GetTransform(), "Backdrop",
                                                                 UI::UIDataSets::Color("Surface/Dim"), 0.f);
        dynamic_cast<engine::RectTransform*>(backdrop->GetTransform())->Stretch();
    }
    return dynamic_cast<engine::RectTransform*>(canvas->GetTransform());
}

void CrossPromoBasePopup::Awake()
{
    m_Group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!m_Group) Orvo::Log::Error("Missing ResponsivePopUp behavior");
    if (m_Group) m_Group->alpha = 0.f;
}

void CrossPromoBasePopup::Update()
{
    const float dt = engine::Time::GetUnscaledDeltaTime();
    // A timer of 0 or more means closing and keeps the fade-in from running; 0.15 s into the 0.3 s
    // the alpha is 0.5.
    if (m_FadeOut >= 0.f) {
        m_FadeOut += dt;
        if (m_Group) m_Group->alpha = std::max(0.f, 1.f - m_FadeOut / kFadeSeconds);
        if (m_FadeOut >= kFadeSeconds) {
            m_FadeOut = -1.f;
            // Copied before Destroy, so that the call below does not read a member of an object
            // already given up.
            auto done = OnDismissed;
            engine::Object::Destroy(GetGameObject());
            if (done) done();
        }
        return;
    }
    if (m_FadeIn < kFadeSeconds) {
        m_FadeIn += dt;
        if (m_Group) m_Group->alpha = std::min(1.f, m_FadeIn / kFadeSeconds);
    }
}

void CrossPromoBasePopup::Dismiss()
{
    // A second call must neither restart the fade nor run OnDismissed twice.
    if (m_Dismissing) return;
    m_Dismissing = true;
    if (!GetGameObject()->IsActiveInHierarchy()) {
        auto done = OnDismissed;
        engine::Object::Destroy(GetGameObject());
        if (done) done();
        return;
    }
    if (m_Group) m_Group->interactable = false;
    m_FadeOut = 0.f;
}

}  // namespace CorvaneNet::CrossPromo
