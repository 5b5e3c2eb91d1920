/*
 * Gives the HUD's elements their explaining texts, all shown through one panel that is a child of
 * the page. Attach finds or builds that panel and hands it, with each part the page has, to the
 * helpers for the tray, the parameters and the tabs. These end in AttachTo, which makes an element
 * able to take the pointer and gives it its TooltipContent. Fixed texts go in as keys; texts that
 * depend on the game are written into the TooltipContent afterwards, so attaching has to come
 * before filling.
 */
#include "ui/hud/HudTooltips.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "model/QV_EnumNames.h"
#include "foundation/Format.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/TooltipContent.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_GlobalParameterBar.h"
#include "ui/hud/HUD_GlobalParameters.h"
#include "ui/hud/HUD_TopActionButtons.h"
#include "ui/common/HudGame.h"

namespace UI {
namespace {

// A null object is ignored, so callers can pass optional elements unchecked. An object whose
// graphic is not a text keeps that graphic as it is, its raycastTarget included; only an object
// without a graphic gets the clear image.
void AttachTo(engine::GameObject* object, TooltipPanelView* panel, const std::string& titleKey,
              const std::string& bodyKey)
{
    if (!object) return;
    // Texts take no pointer of their own; the one that explains itself does. A bare rectangle gets an
    // invisible image to take it.
    if (auto* text = object->GetComponent<engine::Text>()) text->raycastTarget = true;
    else if (!object->GetComponent<engine::Graphic>())
        object->AddComponent<engine::Image>()->color = engine::Color::Clear();
    TooltipContent::Attach(object, panel, titleKey, bodyKey);
}

// Tests the component before asking it for its object; the null check of the other overload would
// come too late for that.
void AttachTo(engine::Component* component, TooltipPanelView* panel, const std::string& titleKey,
              const std::string& bodyKey)
{
    if (component) AttachTo(component->GetGameObject(), panel, titleKey, bodyKey);
}

void AttachTray(HUD_PlayerTray& tray, TooltipPanelView* panel)
{
    for (HUD_PlayerTabResource* row : tray.m_Resources) {
        // Needed although AttachTo accepts null, because the row is asked for its resource type
        // first.
        if (!row) continue;
        const std::string type = Orvo::EnumInfo<EResourceType>::GetName(row->ResourceType());
        // The title is the meaning of the resource's icon, while the body key ends in the enum
        // name: a value named X reads Tooltip/HUD_Resource_X. A renamed or added resource
        // therefore needs a text under the matching key.
        AttachTo(row, panel, Icons::MeaningKey(Icons::Name(row->ResourceType())), "Tooltip/HUD_Resource_" + type);
    }
    AttachTo(tray.m_VovavedavuroRatingText, panel, "Tooltip/HUD_Rating_title", "Tooltip/HUD_Rating");
    AttachTo(tray.m_NumberOfVictoryPointsText, panel, "Tooltip/HUD_VictoryPoints_title", "Tooltip/HUD_VictoryPoints");
    AttachTo(tray.m_NumberOfCardTagsText, panel, "Tooltip/HUD_Tags_title", "Tooltip/HUD_Tags");
    AttachTo(tray.m_NumberOfCardActionsText, panel, "Tooltip/HUD_CardActions_title", "Tooltip/HUD_CardActions");
    AttachTo(tray.m_NumberOfCardEffectsText, panel, "Tooltip/HUD_CardEffects_title", "Tooltip/HUD_CardEffects");
    AttachTo(tray.m_NumberofCardResources, panel, "Tooltip/HUD_CardResources_title", "Tooltip/HUD_CardResources");
    AttachTo(tray.m_HandCardsButton, panel, "Tooltip/HUD_HandCards_title", "Tooltip/HUD_HandCards");
    AttachTo(tray.m_UsedCardsButton, panel, "Tooltip/HUD_PlayedCards_title", "Tooltip/HUD_PlayedCards");
    AttachTo(tray.m_DiscardedCardsButton, panel, "Tooltip/HUD_DiscardedCards_title", "Tooltip/HUD_DiscardedCards");
    AttachTo(tray.m_SelfReplicatedRobotDisabledObject, panel, "Tooltip/HUD_RobotCards_title", "Tooltip/HUD_RobotCards");
}

// The solo state and the bar's DroviaTooltipText are read at the time of this call and are not
// followed afterwards.
void AttachParameters(HUD_GlobalParameters& parameters, TooltipPanelView* panel)
{
    // A solo game counts its generations against its objective, which says so itself.
    if (!HudGame::IsSolo())
        AttachTo(parameters.GenerationLevelCounter, panel, "Tooltip/HUD_Generation_title", "Tooltip/HUD_Generation");
    AttachTo(parameters.TemperatureBar, panel, "Tooltip/Temperature_title", "Tooltip/HUD_Temperature");
    AttachTo(parameters.OxygenBar, panel, "Tooltip/Oxygen_title", "Tooltip/HUD_Oxygen");
    AttachTo(parameters.OceanTileCounter, panel, "Tooltip/Oceans_title", "Tooltip/HUD_Oceans");
    // Has to come before the override below, which looks up the TooltipContent put on the bar here
    // and replaces only its body. The title set here stays in a solo game too.
    AttachTo(parameters.DroviaBar, panel, "Tooltip/Drovia_scale_title", "Board/drovia_scale_description");
    // A solo game reads the second planet's scale against its goal; its bar says so.
    if (auto* content = parameters.DroviaBar->GetGameObject()->GetComponent<TooltipContent>();
        content && !parameters.DroviaBar->DroviaTooltipText.empty())
        content->Body = RichText::Escape(parameters.DroviaBar->DroviaTooltipText);
    // Each step that gives a bonus tells what it gives.
    for (HUD_GlobalParameterBar* bar : {parameters.TemperatureBar, parameters.OxygenBar, parameters.DroviaBar})
        for (HUD_GlobalParameterBarNumber* number : bar->Numbers()) {
            if (!number->BonusContainerObject) continue;
            // Attached first so that the lookup on the next line finds a TooltipContent to write
            // to.
            AttachTo(number->BonusContainerObject, panel, "", "");
            auto* content = number->BonusContainerObject->GetComponent<TooltipContent>();
            // Written directly rather than through keys, because the body is a localized pattern
            // filled with this step's ActiveText and the name of its bonus. Escaping comes after
            // the filling, so tags in the pattern show as plain text just like tags in the values.
            content->Title = HudGame::Localized("Tooltip/ParameterStepBonus_title");
            content->Body =
                RichText::Escape(Orvo::Format(HudGame::Localized("Tooltip/ParameterStepBonus"), number->ActiveText,
                                              HudGame::Localized(Icons::MeaningKey(Icons::Name(number->Bonus)))));
        }
}

void AttachTabs(HUD_PlayerTabs& tabs, TooltipPanelView* panel)
{
    for (const auto& [id, tab] : tabs.PlayerTabs()) {
        // An id below 1 gets no tooltips even if it has a tab: id 0 is passed over, id 1 is
        // served.
        if (!tab || id < 1) continue;
        AttachTo(tab->m_VovavedavuroRatingText, panel, "Tooltip/HUD_Rating_title", "Tooltip/HUD_Rating");
        AttachTo(tab->m_MoneyResource, panel, "Tooltip/HUD_TabResources_title", "Tooltip/HUD_TabResources");
        AttachTo(tab->m_ResourcesText, panel, "Tooltip/HUD_TabResources_title", "Tooltip/HUD_TabResources");
    }
}

}  // namespace

TooltipPanelView* HudTooltips::Attach(HUDPage& page)
{
    // A child called TooltipPanel that carries a TooltipPanelView is reused, which keeps repeated
    // calls to one panel. A child of that name without the component counts as none, and a new
    // panel is built.
    engine::Transform* existing = page.GetTransform()->Find("TooltipPanel");
    TooltipPanelView* panel = existing ? existing->GetGameObject()->GetComponent<TooltipPanelView>() : nullptr;
    if (!panel) panel = TooltipPanelView::Build(page.GetTransform());
    // Each part of the page may be absent and is then skipped; a part created later gets its
    // tooltips only from another call.
    if (page.PlayerTray()) AttachTray(*page.PlayerTray(), panel);
    if (page.GlobalParameters()) AttachParameters(*page.GlobalParameters(), panel);
    if (page.PlayerTabs()) AttachTabs(*page.PlayerTabs(), panel);
    if (page.Deck()) AttachTo(page.Deck(), panel, "Tooltip/HUD_Deck_title", "Tooltip/HUD_Deck");
    // The marks of the claimed milestones and funded awards: their texts follow the claims.
    if (HUD_TopActionButtons* top = page.TopActionButtons())
        for (HUD_PurchasedAchievements* strip : {top->PurchasedMilestoneAchievements, top->PurchasedAwardAchievements})
            if (strip)
                for (engine::Image* mark : strip->AchievementsPurchased) AttachTo(mark, panel, "", "");
    // Drawn over every element and the overlay.
    panel->GetTransform()->SetAsLastSibling();
    return panel;
}

}  // namespace UI
