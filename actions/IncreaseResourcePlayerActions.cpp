/*
 * Implements resource gains whose kind or size is settled late: by a choice among child actions,
 * by the lowest production, by a tile or by a reported rise. The choice actions keep their options
 * as children and write the selected child's event and id into their own event, so the gain itself
 * is carried by the child. AI evaluation and OnActionChosen both end in UpdateGameActionEvent. The
 * tile and rise actions instead update their quantity and their event together, in SetTileID and
 * SetResourceQuantityAndType. The closing function registers factories that take instances from
 * the pool.
 */
#include "actions/IncreaseResourcePlayerActions.h"

#include <limits>

#include "actions/ActionContext.h"
#include "foundation/Log.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"

using Orvo::Log;

void ResourceChoicePlayerAction::Reset()
{
    PlayerAction::Reset();
    m_ChoiceDefinitions.clear();
}

// Options that yield no action are skipped, so child indices need not match definition indices: if
// the second of three choices gives none, child 1 comes from choice 2. Code that selects an option
// must therefore index ChildActions.
void ResourceChoicePlayerAction::InitChoices(const PlayerActionCreationArgs& args, const CardActionList& choices)
{
    PlayerAction::Init(args);
    m_ChoiceDefinitions = choices;
    for (const auto& choice : m_ChoiceDefinitions) {
        PlayerAction* child = choice ? choice->CreatePlayerAction(args) : nullptr;
        if (!child) continue;
        child->IsMandatory = false;
        AddChildAction(child);
    }
}

// Both kinds of choice use this one event type. The target stays -1 until UpdateGameActionEvent
// records a selection.
GameActionEventPtr ResourceChoicePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseLowestProduction);
    event->TargetChildActionID = -1;
    return event;
}

// Changes nothing itself, because the gain sits in the selected child's event under
// SubActionEvents.
void ResourceChoicePlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/,
                                                       PlayerActionCallback callback)
{
    callback();
}

// Replaces the sub-events with the one selected, so an earlier selection does not remain beside
// it. The target is the child's action id, not its index; an index out of range leaves the event
// as it was.
void ResourceChoicePlayerAction::UpdateGameActionEvent(int childIndex)
{
    if (childIndex < 0 || childIndex >= static_cast<int>(ChildActions().size())) return;
    PlayerAction* child = ChildActions()[childIndex];
    GameActionEventPtr event = GetActionEvent();
    event->SubActionEvents = std::vector<GameActionEventPtr>{child->GetActionEvent()};
    event->TargetChildActionID = child->GetActionID();
}

// The index counts the options offered, which a subclass may have filtered, so ChildIndexOfChoice
// turns it into a child index first. A negative index means the first option. The event must be
// complete before the end-of-play callback is consumed, since that ends the input.
void ResourceChoicePlayerAction::OnActionChosen(int index)
{
    UpdateGameActionEvent(ChildIndexOfChoice(index < 0 ? 0 : index));
    ConsumeEndOfPlayCallback();
}

// Selects the candidate with the highest AI value, writes it into the event and returns that
// value. With values 3, 5 and 5 for children 0, 1 and 2, the ties are {1, 2} and one of them is
// drawn at random. Without a random service the first tie wins. An empty list leaves the event
// alone and returns the lowest float, so the action ranks below any other finite value.
float ResourceChoicePlayerAction::ChooseBest(const std::vector<int>& candidates)
{
    float best = std::numeric_limits<float>::lowest();
    std::vector<int> ties;
    for (int index : candidates) {
        const float value = ChildActions()[index]->GetAIValue();
        if (value > best) {
            best = value;
            ties = {index};
        } else if (value == best) {
            ties.push_back(index);
        }
    }
    if (!ties.empty()) {
        RandomGeneratorService* random = m_Service ? m_Service->GetRandomService() : nullptr;
        const int pick = random && ties.size() > 1 ? random->LocalRandom.Next(static_cast<int>(ties.size())) : 0;
        UpdateGameActionEvent(ties[pick]);
    }
    return best;
}

// --- Any resource ---

void IncreaseAnyResourcePlayerAction::Init(const PlayerActionCreationArgs& args, IncreaseAnyResourceAction& definition)
{
    // Only the address is kept, so the definition has to outlive this use of the action; Reset
    // drops the pointer.
    m_IncreaseAnyResourceAction = &definition;
    InitChoices(args, definition.ChoiceActions);
}

void IncreaseAnyResourcePlayerAction::Reset()
{
    ResourceChoicePlayerAction::Reset();
    m_IncreaseAnyResourceAction = nullptr;
}

float IncreaseAnyResourcePlayerAction::EvaluateAIValueSpecific()
{
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(ChildActions().size()); ++i) {
        auto* change = dynamic_cast<ModifyResourceQuantityPlayerAction*>(ChildActions()[i]);
        if (!change) {
            Log::Error(
                "One of the child of IncreaseAnyResourcePlayerAction is not an ModifyResourceQuantityPlayerAction");
            continue;
        }
        // A gain is accepted without asking whether it can be played; only a zero or negative
        // change has to pass CanPlayAction.
        if (change->Quantity() > 0 || change->CanPlayAction(false)) candidates.push_back(i);
    }
    return ChooseBest(candidates);
}

// --- Lowest production ---

void IncreaseLowestProductionPlayerAction::Init(const PlayerActionCreationArgs& args,
                                                IncreaseLowestProductionAction& definition)
{
    m_IncreaseLowestProductionAction = &definition;
    InitChoices(args, definition.ChoiceActions);
}

void IncreaseLowestProductionPlayerAction::Reset()
{
    ResourceChoicePlayerAction::Reset();
    m_IncreaseLowestProductionAction = nullptr;
    ChildActionsWithLowestProduction.clear();
}

// Without a player board the list is empty, which leaves the AI no candidates and makes
// AskUserForInput return false.
std::vector<EResourceType> IncreaseLowestProductionPlayerAction::LowestProductions() const
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board ? board->ResourceBank->GetLowestProductions() : std::vector<EResourceType>{};
}

// Keeps the children's order but closes the gaps, so a position in this list is not a child index.
void IncreaseLowestProductionPlayerAction::UpdateChildActionsWithLowestProduction(
    const std::vector<EResourceType>& lowest)
{
    ChildActionsWithLowestProduction.clear();
    for (PlayerAction* child : ChildActions()) {
        auto* change = dynamic_cast<ModifyResourceQuantityPlayerAction*>(child);
        if (change && std::find(lowest.begin(), lowest.end(), change->ResourceType()) != lowest.end())
            ChildActionsWithLowestProduction.push_back(child);
    }
}

// Maps a position in the filtered list to a child index by matching the resource type. With
// children for steel, titanium and plants and only plants lowest, position 0 becomes child 2.
int IncreaseLowestProductionPlayerAction::ChildIndexOfChoice(int index) const
{
    if (index < 0 || index >= static_cast<int>(ChildActionsWithLowestProduction.size())) return index;
    auto* chosen = dynamic_cast<ModifyResourceQuantityPlayerAction*>(ChildActionsWithLowestProduction[index]);
    if (!chosen) return index;
    for (int i = 0; i < static_cast<int>(ChildActions().size()); ++i) {
        auto* change = dynamic_cast<ModifyResourceQuantityPlayerAction*>(ChildActions()[i]);
        if (change && change->ResourceType() == chosen->ResourceType()) return i;
    }
    return index;
}

// Settles the choice without a page when a single production is lowest. On false the callback has
// not been moved from and no choice has been recorded.
bool IncreaseLowestProductionPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    const std::vector<EResourceType> lowest = LowestProductions();
    UpdateChildActionsWithLowestProduction(lowest);
    if (lowest.size() != 1) return false;  // the choice page is not reachable from here
    // Has to come before OnActionChosen, which consumes this callback.
    SetEndOfPlayCallback(std::move(callback));
    GetActionEvent()->SubActionEvents->clear();
    OnActionChosen(-1);
    return true;
}

// Works out the lowest productions afresh and collects child indices directly, so it does not
// depend on the filtered list that AskUserForInput fills.
float IncreaseLowestProductionPlayerAction::EvaluateAIValueSpecific()
{
    const std::vector<EResourceType> lowest = LowestProductions();
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(ChildActions().size()); ++i) {
        auto* change = dynamic_cast<ModifyResourceQuantityPlayerAction*>(ChildActions()[i]);
        if (!change) {
            Log::Error(
                "One of the child of IncreaseLowestProductionPlayerAction is not an "
                "ModifyResourceQuantityPlayerAction");
            continue;
        }
        if (std::find(lowest.begin(), lowest.end(), change->ResourceType()) != lowest.end()) candidates.push_back(i);
    }
    return ChooseBest(candidates);
}

// --- Tile bonus ---

void IncreaseResourceByTileBonusPlayerAction::Reset()
{
    m_TileID = -1;
    BaseModifyResourceQuantityPlayerAction::Reset();
}

// Gives 1 when the tile's slot carries the bonus matching this resource and 0 otherwise; a slot
// with two such bonuses still gives 1. No tile (-1), no board or an unknown slot gives 0.
int IncreaseResourceByTileBonusPlayerAction::Quantity()
{
    if (m_TileID == -1) return 0;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_GridSlotTileData* slot = data && data->BoardData ? data->BoardData->GetGridElementByID(m_TileID) : nullptr;
    if (!slot) return 0;
    const auto counts = slot->GetPlacementBonusesCounts();
    const auto it = counts.find(BonusTypeHelper::GetCorrespondingBonusType(ResourceType()));
    return it != counts.end() && it->second > 0 ? 1 : 0;
}

void IncreaseResourceByTileBonusPlayerAction::SetTileID(int tileId)
{
    // Stored first because Quantity() below reads it; in the other order the event would carry the
    // amount for the previous tile.
    m_TileID = tileId;
    GameActionEventPtr event = GetActionEvent();
    if (!event->TilePlacement) event->TilePlacement.emplace();
    event->TilePlacement->TileID = tileId;
    if (!event->ResourceInfo) event->ResourceInfo.emplace();
    event->ResourceInfo->Quantity = Quantity();
}

GameActionEventPtr IncreaseResourceByTileBonusPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = BaseModifyResourceQuantityPlayerAction::CreateActionEventSpecific();
    event->TilePlacement = TilePlacementInfo();
    event->TilePlacement->TileID = -1;
    return event;
}

void IncreaseResourceByTileBonusPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                    PlayerActionCallback callback)
{
    // The event's tile replaces the member before the base handler runs, so Quantity() answers for
    // the tile in the event. An event without a placement keeps the current one.
    if (event->TilePlacement) m_TileID = event->TilePlacement->TileID;
    BaseModifyResourceQuantityPlayerAction::HandleGameActionEvent(event, std::move(callback));
}

// --- Regain ---

void OnIncreaseResourcePlayerAction::Init(const PlayerActionCreationArgs& args, ECardTarget target, EResourceType type,
                                          bool isProduction, int quantity)
{
    ResourceActionParameters parameters(type, quantity, isProduction);
    parameters.Target = target;
    BaseModifyResourceQuantityPlayerAction::Init(args, parameters);
    m_Quantity = quantity;
}

void OnIncreaseResourcePlayerAction::Reset()
{
    BaseModifyResourceQuantityPlayerAction::Reset();
    m_Quantity = 0;
    m_RisenResource = EResourceType::None;
}

// Reports which resource rose and by how much. The type is also remembered in m_RisenResource, so
// that an event created afterwards carries the same rise. The event's ResourceInfo must already
// exist, as it is written through directly.
void OnIncreaseResourcePlayerAction::SetResourceQuantityAndType(int value, EResourceType type)
{
    m_RisenResource = type;
    SetResourceType(type, false);
    m_Quantity = value;
    GetActionEvent()->ResourceInfo->Quantity = value;
}

GameActionEventPtr OnIncreaseResourcePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = BaseModifyResourceQuantityPlayerAction::CreateActionEventSpecific();
    // Until a rise is reported the type is None and the base class's resource information stands.
    if (m_RisenResource != EResourceType::None)
        event->ResourceInfo = ResourceInformation(static_cast<int>(m_RisenResource), false, m_Quantity);
    return event;
}

void RegisterIncreaseResourceFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        IncreaseAnyResourceAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<IncreaseAnyResourcePlayerAction>();
            action->Init(args, static_cast<IncreaseAnyResourceAction&>(definition));
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        IncreaseLowestProductionAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<IncreaseLowestProductionPlayerAction>();
            action->Init(args, static_cast<IncreaseLowestProductionAction&>(definition));
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        OnIncreaseResourceEffect::StaticClassName,
        [](CardComponent&, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<OnIncreaseResourcePlayerAction>();
            // The definition is not read here: the action starts with no resource and a quantity
            // of 0, and SetResourceQuantityAndType supplies both.
            action->Init(args, ECardTarget::Self, EResourceType::None, false, 0);
            return action;
        });
}
