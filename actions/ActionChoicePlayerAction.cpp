/*
 * Builds alternatives into child actions and records the pick on one event: TargetChildActionID
 * names the child and SubActionEvents carries that child's own event. Two paths fill it.
 * AskUserForInput opens a page, or resolves a lone playable child, and ends in OnActionChosen;
 * EvaluateAIValueSpecific writes the best child straight into the event. The end-of-play callback
 * is stored before an answer can arrive and is consumed last, once the event is complete.
 */
#include "actions/ActionChoicePlayerAction.h"

#include "actions/ActionViews.h"
#include "actions/CardPagePresenter.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"

using Orvo::Format;
using Orvo::Log;

void ActionChoicePlayerAction::AddChoice(PlayerAction* choice)
{
    // A null alternative is dropped, so there can be fewer children than definitions passed to
    // Init.
    if (!choice) return;
    choice->IsMandatory = false;
    AddChildAction(choice);
}

void ActionChoicePlayerAction::Init(const PlayerActionCreationArgs& args, const std::vector<PlayerAction*>& choices)
{
    PlayerAction::Init(args);
    for (PlayerAction* choice : choices) AddChoice(choice);
}

void ActionChoicePlayerAction::Init(const PlayerActionCreationArgs& args, const CardEffectList& effects,
                                    bool isMandatory, bool canAutoResolve)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
    m_CanAutoResolve = canAutoResolve;
    for (const auto& effect : effects)
        if (effect) AddChoice(effect->CreatePlayerAction(args));
}

void ActionChoicePlayerAction::Init(const PlayerActionCreationArgs& args, const CardActionList& actions,
                                    bool isMandatory, bool canAutoResolve)
{
    PlayerAction::Init(args);
    IsMandatory = isMandatory;
    m_CanAutoResolve = canAutoResolve;
    for (const auto& action : actions)
        if (action) AddChoice(action->CreatePlayerAction(args));
}

void ActionChoicePlayerAction::Reset()
{
    PlayerAction::Reset();
    // The Init overload for ready-made choices does not set this flag, so a pooled object would
    // otherwise carry it over from its previous use.
    m_CanAutoResolve = false;
}

GameActionEventPtr ActionChoicePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::ActionChoice);
    // NothingChosen (-1) is the value RequireInputToCompleteAction tests for. A refusal is stored
    // as ChoseNothing (-2) instead, so it counts as an answer and is not asked for again.
    event->TargetChildActionID = NothingChosen;
    return event;
}

bool ActionChoicePlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    // Must come before the auto-resolve branch, because OnActionChosen consumes the stored
    // callback.
    SetEndOfPlayCallback(std::move(callback));
    // Needs exactly one playable child: with none, or with two or more, the page is asked even
    // when auto-resolving is allowed.
    if (m_CanAutoResolve && HowManyChildArePlayable() == 1) {
        PlayerAction* only = GetFirstPlayableChild();
        OnActionChosen(only->GetActionID(), nullptr);
        return true;
    }
    ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages;
    if (!presenter) {
        // No page to ask on: the AI's choice stands in.
        m_EndOfPlayCallback = nullptr;
        return false;
    }
    GameActionEventPtr event = GetActionEvent();
    // Sub-events may already be here, for example from EvaluateAIValueSpecific; they are emptied
    // before the page asks.
    if (event->SubActionEvents) event->SubActionEvents->clear();
    // The answer handler captures this action by raw pointer, so the action must stay alive and
    // unrecycled until the page has answered.
    if (!presenter->ShowActionChoicePage(OwnerPlayerID(), CardID(), m_ChildActions,
                                         [this](int index, const std::vector<ResourceInformation>* resources) {
                                             OnActionChosen(index, resources);
                                         })) {
        // The page did not open, so the stored callback is dropped and this action cannot fire it
        // later; the false result tells the caller that no answer will come.
        m_EndOfPlayCallback = nullptr;
        return false;
    }
    const ResourceMap modifiers = ChildResourceModifiers();
    if (!modifiers.empty()) {
        std::vector<QV_StolenResourceStructure> panel;
        // Only the keys are used: each resource or production found among the children gets one
        // entry, whatever its amount.
        for (const auto& [key, amount] : modifiers)
            panel.emplace_back(key.ResourceType, key.IsProduction, ETagType::None, 0);
        presenter->ShowResourcePanel(panel);
    }
    return true;
}

ResourceMap ActionChoicePlayerAction::ChildResourceModifiers()
{
    ResourceMap modifiers;
    // Unplayable children contribute too; no CanPlayAction test is made here.
    for (PlayerAction* child : m_ChildActions) AddResourceModifiers(modifiers, child->GetResourcesIncome(true));
    return modifiers;
}

void ActionChoicePlayerAction::OnActionChosen(int index, const std::vector<ResourceInformation>* otherResourcesToSpend)
{
    ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages;
    if (presenter) presenter->PopActionChoicePage();
    GameActionEventPtr event = GetActionEvent();
    PlayerAction* chosen = nullptr;
    // The index is compared with action IDs, not with positions in the list. A negative index, or
    // one that matches no child, leaves chosen null and is handled as a refusal.
    for (PlayerAction* child : m_ChildActions)
        if (index >= 0 && child->GetActionID() == index) chosen = child;
    if (!chosen) {
        Log::InfoLazy([&] { return Format("Player {0} chose to do nothing", event->PlayerLocalID); }, s_LogTag());
        event->TargetChildActionID = ChoseNothing;
        if (event->SubActionEvents) event->SubActionEvents->clear();
    } else {
        Log::InfoLazy(
            [&] {
                return Format("Player {0} made choice and played action {1}", event->PlayerLocalID, chosen->ToString());
            },
            s_LogTag());
        event->TargetChildActionID = chosen->GetActionID();
        if (!event->SubActionEvents) event->SubActionEvents.emplace();
        event->SubActionEvents->clear();
        // The resources are passed on only when the list is non-empty and the chosen child has a
        // child of its own to carry them.
        if (otherResourcesToSpend && !otherResourcesToSpend->empty() && !chosen->ChildActions().empty())
            chosen->ChildActions().front()->GetActionEvent()->ResourcesToSpend = *otherResourcesToSpend;
        event->SubActionEvents->push_back(chosen->GetActionEvent());
    }
    if (presenter) presenter->HideResourcePanel();
    ConsumeEndOfPlayCallback();
}

float ActionChoicePlayerAction::EvaluateAIValueSpecific()
{
    // The comparison is strict, so a child valued at -1 or less is not picked, and the earlier
    // child wins a tie: playable children worth 3, 7 and 7 give the second one. When none
    // qualifies, -1 is returned and the event is left as it was.
    float best = -1.0f;
    PlayerAction* bestChild = nullptr;
    for (PlayerAction* child : m_ChildActions) {
        const float value = child->GetAIValue();
        if (value > best && child->CanPlayAction()) {
            best = value;
            bestChild = child;
        }
    }
    if (bestChild) {
        GameActionEventPtr event = GetActionEvent();
        if (!event->SubActionEvents) event->SubActionEvents.emplace();
        event->SubActionEvents->clear();
        event->SubActionEvents->push_back(bestChild->GetActionEvent());
        event->TargetChildActionID = bestChild->GetActionID();
        Log::InfoLazy(
            [&] {
                return Format("AI {0} made choice and played action {1}", event->PlayerLocalID, bestChild->ToString());
            },
            s_LogTag());
    }
    return best;
}

void ActionChoicePlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ActionChoiceAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast relies on this factory being registered under ActionChoiceAction's own
            // class name.
            auto& choice = static_cast<ActionChoiceAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<ActionChoicePlayerAction>();
            action->Init(args, choice.ChoiceActions, choice.IsMandatory, choice.CanAutoResolve);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
