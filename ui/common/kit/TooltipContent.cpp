/*
 * Gives each widget its own words on a tooltip panel that several widgets may share. Attach puts a
 * trigger and a content component on the widget and subscribes the content to the trigger's event;
 * each time the panel shows, Fill writes this widget's text into it and has the trigger place it
 * again.
 */
#include "ui/common/kit/TooltipContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/TooltipTrigger.h"

namespace UI {

TooltipTrigger* TooltipContent::Attach(engine::GameObject* widget, TooltipPanelView* panel, const std::string& titleKey,
                                       const std::string& bodyKey)
{
    auto* trigger = widget->GetComponent<TooltipTrigger>();
    if (!trigger) trigger = widget->AddComponent<TooltipTrigger>();
    trigger->TooltipPanel = panel ? panel->GetGameObject() : nullptr;
    // The trigger copies normalPanel back into TooltipPanel after its delay and on closing, so
    // both must name the panel.
    trigger->normalPanel = trigger->TooltipPanel;
    auto* content = widget->GetComponent<TooltipContent>();
    if (!content) content = widget->AddComponent<TooltipContent>();
    content->TitleKey = titleKey;
    content->BodyKey = bodyKey;
    content->Bind();
    return trigger;
}

TooltipTrigger* TooltipContent::AttachToIcon(engine::GameObject* icon, TooltipPanelView* panel,
                                             const std::string& iconName)
{
    if (auto* image = icon->GetComponent<engine::Image>()) image->raycastTarget = true;
    return Attach(icon, panel, Icons::MeaningKey(iconName), "");
}

void TooltipContent::Awake() { Bind(); }

void TooltipContent::Bind()
{
    auto* trigger = GetGameObject()->GetComponent<TooltipTrigger>();
    // Awake and Attach both come here; without this check Fill would be subscribed twice.
    if (!trigger || m_Bound == trigger) return;
    m_Token = trigger->OnTooltipActive.Subscribe([this](bool shown) { Fill(shown); });
    m_Bound = trigger;
}

void TooltipContent::OnDestroy()
{
    // m_Bound is only compared, never followed, because the trigger may already be gone.
    if (auto* trigger = GetGameObject()->GetComponent<TooltipTrigger>(); trigger && trigger == m_Bound)
        trigger->OnTooltipActive.Unsubscribe(m_Token);
}

void TooltipContent::Fill(bool shown)
{
    auto* trigger = GetGameObject()->GetComponent<TooltipTrigger>();
    engine::GameObject* panel = trigger ? trigger->TooltipPanel.Get() : nullptr;
    auto* view = panel ? panel->GetComponent<TooltipPanelView>() : nullptr;
    if (!shown || !view) return;
    // One set text switches off both keys: with Title set and Body empty, BodyKey is not shown.
    if (!Title.empty() || !Body.empty()) view->SetContent(Title, Body);
    else view->SetKeys(TitleKey, BodyKey);
    // The panel's size changed with its text: place it again beside the widget.
    trigger->PlacePanel();
}

}  // namespace UI
