/*
 * Repeats the production changes of one card the owner has played, or of the owner's corporation,
 * provided it carries the required tag. Init creates a fixed stock of blank increase and theft
 * children, and choosing a card only rewrites their parameters. CreateCopyProductionCardDataSet
 * gathers the candidates for both the page and the AI, and both end in OnCardSelected. The event
 * stores just the chosen card, from which UpdateChildActions rebuilds the children when the event
 * is handled. Card definitions decide what is offered, while the played card's live actions supply
 * what is copied.
 */
#include "actions/CopyProductionPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/PlayerActionBank.h"
#include "actions/StealResourcePlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

// Action types passed over when ProductionChanges searches a played card, so bonus actions are not
// copied along with the card's own production. The list is static because its address is handed to
// the search.
const std::vector<std::type_index>& CopyProductionPlayerAction::PlayerActionTypesToSkip()
{
    static const std::vector<std::type_index> types{std::type_index(typeid(BonusPlayerAction))};
    return types;
}

void CopyProductionPlayerAction::Init(const PlayerActionCreationArgs& args, ETagType tagType)
{
    PlayerAction::Init(args);
    m_TagType = tagType;
    m_IncreaseResourcePlayerActions.clear();
    m_StealResourcePlayerActions.clear();
    m_CopyProductionCardDataSet.clear();
    // Neutral parameters: the owner as target, no resource and no production. A child left in this
    // state stands for an unused slot.
    const ResourceActionParameters blank(ECardTarget::Self, EResourceType::None, false);
    for (int i = 0; i < CHILDREN_OF_EACH_KIND; ++i) {
        auto* child = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
        child->Init(args, blank, nullptr);
        m_IncreaseResourcePlayerActions.push_back(child);
        AddChildAction(child);
    }
    // Thefts get their own children because they are configured through CopyFromStealResource
    // rather than through plain resource parameters.
    for (int i = 0; i < CHILDREN_OF_EACH_KIND; ++i) {
        auto* child = Orvo::PoolManager::Acquire<StealResourcePlayerAction>();
        child->Init(args, blank, false, false);
        m_StealResourcePlayerActions.push_back(child);
        AddChildAction(child);
    }
}

void CopyProductionPlayerAction::Reset()
{
    PlayerAction::Reset();
    m_TagType = ETagType::None;
    m_IncreaseResourcePlayerActions.clear();
    m_StealResourcePlayerActions.clear();
    m_CopyProductionCardDataSet.clear();
}

// Lists the top-level actions of played cards, taken from the removed actions of the owner's bank.
// Child actions, this action and entries without a positive card id are left out; the corporation
// is handled separately by the callers. The list is empty when there is no board or bank.
std::vector<PlayerAction*> CopyProductionPlayerAction::PlayedCardActions() const
{
    std::vector<PlayerAction*> played;
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return played;
    for (PlayerAction* action : bank->RemovedActions)
        if (action && action != this && !action->ParentAction() && action->CardID() > 0) played.push_back(action);
    // The bank files by address: order by card id so every copy of the game walks the same list.
    std::stable_sort(played.begin(), played.end(),
                     [](const PlayerAction* a, const PlayerAction* b) { return a->CardID() < b->CardID(); });
    return played;
}

// Returns the first match in card id order, or null when the owner has not played the card. The
// list is rebuilt on each call, so the result reflects the bank as it is now.
PlayerAction* CopyProductionPlayerAction::FindCardPlayerAction(int cardId) const
{
    for (PlayerAction* action : PlayedCardActions())
        if (action->CardID() == cardId) return action;
    return nullptr;
}

// A wild tag can stand in for the required one only if the caller allows it: played cards are
// checked with wildCounts true, corporations with false.
bool CopyProductionPlayerAction::CarriesTag(const QV_CardData& card, bool wildCounts) const
{
    return std::any_of(card.Tags.begin(), card.Tags.end(),
                       [&](ETagType tag) { return tag == m_TagType || (wildCounts && tag == ETagType::Wild); });
}

const QV_CardData* CopyProductionPlayerAction::CorporationData(ECorporationType corporation) const
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!dataSet || !dataSet->CorporationDataSet || corporation == ECorporationType::None) return nullptr;
    return dataSet->CorporationDataSet->GetCardByType(corporation);
}

// Collects the changes from the played card's action tree, thefts included, and then drops those
// that affect stock instead of production.
std::vector<BaseModifyResourceQuantityPlayerAction*> CopyProductionPlayerAction::ProductionChanges(
    PlayerAction& played) const
{
    std::vector<BaseModifyResourceQuantityPlayerAction*> changes;
    played.GetAllChildActionsAndSkipSpecified<BaseModifyResourceQuantityPlayerAction>(changes,
                                                                                      &PlayerActionTypesToSkip());
    changes.erase(
        std::remove_if(changes.begin(), changes.end(),
                       [](BaseModifyResourceQuantityPlayerAction* change) { return !change->IsProduction(); }),
        changes.end());
    return changes;
}

CardActionList CopyProductionPlayerAction::GetProductionActions(const QV_CardData& card)
{
    return GetProductionActions(card.Actions, card.CardId);
}

// Extracts the production parts of a list of definitions, calling itself for gains nested under a
// tag condition. An empty result means there is nothing to copy or the owner cannot take a loss,
// and callers treat both alike.
CardActionList CopyProductionPlayerAction::GetProductionActions(const CardActionList& actions, int cardId)
{
    CardActionList result;
    QV_PlayerBoardData* board = PlayerBoardData();
    for (const auto& definition : actions) {
        if (!definition) continue;
        if (auto* modify = dynamic_cast<ModifyResourceQuantityAction*>(definition.get())) {
            // Stock changes are passed over without ruling the card out; only its production part
            // is copied.
            if (!modify->Parameters.IsProduction) continue;
            const QV_PlayerProductionResourceData* record =
                board && board->ResourceBank ? board->ResourceBank->GetResourceByType(modify->Parameters.ResourceType)
                                             : nullptr;
            // A production the owner cannot follow makes the whole card uncopyable.
            if (!record || record->ProductionQuantity + modify->Parameters.Value < record->MinimumProduction) return {};
            result.push_back(definition);
        } else if (auto* steal = dynamic_cast<StealResourceAction*>(definition.get())) {
            // Production thefts are listed without the minimum check, which concerns the owner's
            // own production.
            if (steal->IsResourceProduction) result.push_back(definition);
        } else if (auto* tile = dynamic_cast<AddTileAction*>(definition.get());
                   tile && tile->TileType == EGridTileType::MiningArea) {
            // The production a mining area gave depends on the slot it took: read it from the played card's tile.
            if (PlayerAction* played = FindCardPlayerAction(cardId)) {
                std::vector<IncreaseResourceByTileBonusPlayerAction*> increases;
                played->GetAllChildActions<IncreaseResourceByTileBonusPlayerAction>(increases);
                CardActionList fromTile = GetProdCardActionFromPlayerAction(increases);
                result.insert(result.end(), fromTile.begin(), fromTile.end());
            }
        } else if (auto* gain = dynamic_cast<GainOnTagAction*>(definition.get())) {
            // The same card id is passed down, so a mining area nested here is still looked up on
            // the right played card.
            CardActionList nested = GetProductionActions(gain->GainedActions, cardId);
            result.insert(result.end(), nested.begin(), nested.end());
        }
    }
    return result;
}

// Turns live tile-bonus actions back into definitions, so they can be listed and valued like
// printed ones. Stock gains and quantities below 1 are left out.
CardActionList CopyProductionPlayerAction::GetProdCardActionFromPlayerAction(
    const std::vector<IncreaseResourceByTileBonusPlayerAction*>& increases)
{
    CardActionList definitions;
    for (IncreaseResourceByTileBonusPlayerAction* increase : increases) {
        if (!increase || !increase->IsProduction()) continue;
        const int quantity = increase->Quantity();
        if (quantity < 1) continue;
        auto definition = std::make_shared<ModifyResourceQuantityAction>();
        definition->Parameters = increase->Parameters();
        // The quantity actually obtained replaces the one in the copied parameters and is set on
        // the definition too, so both agree. A bonus that gave 2 becomes a definition with a value
        // of 2.
        definition->Parameters.Value = quantity;
        definition->Value = quantity;
        definition->Target = definition->Parameters.Target;
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

// Judges a played card by its live actions: it needs the tag, at least one production change, and
// every change must be playable now. One blocked change rules out the whole card.
bool CopyProductionPlayerAction::CanCopyProduction(PlayerAction& playedCardAction)
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const QV_CardData* card = dataSet ? dataSet->GetCardById(playedCardAction.CardID()) : nullptr;
    if (!card || !CarriesTag(*card, true)) return false;
    const auto changes = ProductionChanges(playedCardAction);
    // Needed because all_of is true for an empty range, which would make a card without production
    // changes count as copyable.
    if (changes.empty()) return false;
    return std::all_of(changes.begin(), changes.end(),
                       [](BaseModifyResourceQuantityPlayerAction* change) { return change->CanPlayAction(); });
}

// A corporation is judged from its definitions instead of played actions. An empty list from
// GetProductionActions covers both no production and a loss the owner cannot take.
bool CopyProductionPlayerAction::CanCopyProductionOfCorporation(ECorporationType corporation)
{
    const QV_CardData* data = CorporationData(corporation);
    return data && CarriesTag(*data, false) && !GetProductionActions(*data).empty();
}

// One copyable source is enough; the corporation is checked only after no played card qualified.
bool CopyProductionPlayerAction::EvaluateCanPlayActionSpecific()
{
    for (PlayerAction* played : PlayedCardActions())
        if (CanCopyProduction(*played)) return true;
    QV_PlayerBoardData* board = PlayerBoardData();
    return board && CanCopyProductionOfCorporation(board->Corporation);
}

// Builds the candidates in card id order with the corporation last. Cards with production
// definitions that cannot be copied right now are still listed, with their flag false, and the AI
// skips those.
std::vector<CopyProductionCardData> CopyProductionPlayerAction::CreateCopyProductionCardDataSet()
{
    std::vector<CopyProductionCardData> set;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    for (PlayerAction* played : PlayedCardActions()) {
        const QV_CardData* card = dataSet ? dataSet->GetCardById(played->CardID()) : nullptr;
        if (!card || !CarriesTag(*card, true)) continue;
        CardActionList definitions = GetProductionActions(*card);
        if (definitions.empty()) continue;
        // A card id may occur more than once among the played actions; only its first entry is
        // kept, which matches what FindCardPlayerAction returns for that id.
        if (std::any_of(set.begin(), set.end(),
                        [&](const CopyProductionCardData& entry) { return entry.CardId == played->CardID(); }))
            continue;
        set.push_back({played->CardID(), ECorporationType::None, std::move(definitions), CanCopyProduction(*played)});
    }
    QV_PlayerBoardData* board = PlayerBoardData();
    if (const QV_CardData* corporation = board ? CorporationData(board->Corporation) : nullptr;
        corporation && CarriesTag(*corporation, false)) {
        CardActionList definitions = GetProductionActions(*corporation);
        if (!definitions.empty())
            set.push_back({CopyProductionCardData::CorporationMarker, board->Corporation, std::move(definitions),
                           CanCopyProductionOfCorporation(board->Corporation)});
    }
    return set;
}

bool CopyProductionPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // The chosen card is the only input needed; the children's amounts are derived from it.
    return !event.ChosenCards || event.ChosenCards->empty();
}

bool CopyProductionPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ICopyProductionPage* page = ViewsOf(m_Service).CopyProductionPage;
    if (!page) return false;
    SetEndOfPlayCallback(std::move(callback));
    // Rebuilt when the page is opened, so it shows what can be copied at this moment rather than
    // the result of an earlier evaluation.
    m_CopyProductionCardDataSet = CreateCopyProductionCardDataSet();
    page->Show(m_CopyProductionCardDataSet, [this](int cardId) { OnCardSelected(cardId); });
    return true;
}

// Records a choice made on the page or by the AI. The children are configured before the stored
// callback runs, so the play continues with the copied changes in place.
void CopyProductionPlayerAction::OnCardSelected(int cardId)
{
    GameActionEventPtr event = GetActionEvent();
    event->ChosenCards = std::vector<std::int32_t>{cardId};
    UpdateChildActions(*event);
    ConsumeEndOfPlayCallback();
}

void CopyProductionPlayerAction::ClearChildren()
{
    // Each configuration starts from blank children, so nothing of an earlier card is played again.
    const ResourceActionParameters blank(ECardTarget::Self, EResourceType::None, false);
    for (ModifyResourceQuantityPlayerAction* child : m_IncreaseResourcePlayerActions)
        child->CopyFromModifyResource(blank, 0);
    for (StealResourcePlayerAction* child : m_StealResourcePlayerActions) child->ClearSteal();
}

// Assigns the chosen card's production changes to the prepared children, in order and by kind.
// They are blanked first, so with no choice, no board or an unknown card they stay blank. For
// example, a card with a loss, a gain and a theft fills increase children 0 and 1 and theft child
// 0.
void CopyProductionPlayerAction::UpdateChildActions(const GameActionEvent& event)
{
    ClearChildren();
    if (!event.ChosenCards || event.ChosenCards->empty()) return;
    const int card = event.ChosenCards->front();
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // The board comes from the player named in the event, whereas the lookups of played cards go
    // through this action's owner.
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event.PlayerLocalID) : nullptr;
    if (!board) return;
    std::size_t increase = 0, steal = 0;
    // Hands out the next unused increase child. Once all of them are taken, further changes are
    // logged and dropped, since no children are added after Init.
    auto nextIncrease = [&]() -> ModifyResourceQuantityPlayerAction* {
        if (increase < m_IncreaseResourcePlayerActions.size()) return m_IncreaseResourcePlayerActions[increase++];
        Log::Warning(Format("No room left to copy a production change of card {0}", card), s_LogTag());
        return nullptr;
    };
    if (card == CopyProductionCardData::CorporationMarker) {
        const QV_CardData* corporation = CorporationData(board->Corporation);
        if (!corporation) return;
        // The corporation is copied from its definitions, with the printed value used as the
        // quantity.
        for (const auto& definition : GetProductionActions(*corporation))
            if (auto* modify = dynamic_cast<ModifyResourceQuantityAction*>(definition.get()))
                if (ModifyResourceQuantityPlayerAction* child = nextIncrease())
                    child->CopyFromModifyResource(modify->Parameters, modify->Parameters.Value);
        return;
    }
    PlayerAction* played = FindCardPlayerAction(card);
    if (!played) {
        Log::Warning(Format("No played card {0} to copy the production of", card), s_LogTag());
        return;
    }
    // A played card is copied from its live actions, so quantities settled during play, such as a
    // tile bonus, are taken as they are.
    for (BaseModifyResourceQuantityPlayerAction* change : ProductionChanges(*played)) {
        // Thefts are tested first because they come in the same base-class list, and would
        // otherwise be copied as ordinary changes of the owner's production.
        if (auto* theft = dynamic_cast<StealResourcePlayerAction*>(change)) {
            if (steal < m_StealResourcePlayerActions.size()) {
                m_StealResourcePlayerActions[steal++]->CopyFromStealResource(*theft);
            } else {
                Log::Warning(Format("No room left to copy a production theft of card {0}", card), s_LogTag());
            }
        } else if (ModifyResourceQuantityPlayerAction* child = nextIncrease()) {
            child->CopyFromModifyResource(change->Parameters(), change->Quantity());
        }
    }
}

GameActionEventPtr CopyProductionPlayerAction::CreateActionEventSpecific()
{
    return NewEvent(EActionType::CopyProduction);
}

void CopyProductionPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    // The children are derived again from the event, so an event that already names its card plays
    // properly even if OnCardSelected was not called on this object.
    UpdateChildActions(*event);
    callback();
}

// Values each copyable candidate by building its definitions as temporary actions and adding up
// their values, then selects the best one. Only a total above 0 can win, and ties keep the earlier
// candidate: totals of 2, 5 and 5 select the second. With no winner the result is 0 and no card is
// chosen.
float CopyProductionPlayerAction::EvaluateAIValueSpecific()
{
    m_CopyProductionCardDataSet = CreateCopyProductionCardDataSet();
    float best = 0.0f;
    bool found = false;
    int bestCard = 0;
    for (const CopyProductionCardData& candidate : m_CopyProductionCardDataSet) {
        if (!candidate.IsCopyable) continue;
        float value = 0.0f;
        // The marker is not a real card id, so the corporation's temporary actions are created
        // with id 0. The marker itself is kept for the selection.
        const int cardId = candidate.CardId == CopyProductionCardData::CorporationMarker ? 0 : candidate.CardId;
        for (const auto& definition : candidate.CardActions) {
            PlayerAction* action = definition->CreatePlayerAction({OwnerPlayerID(), cardId, m_Service});
            if (!action) continue;
            value += action->EvaluateAIValue();
            // The temporary action goes back to the pool as soon as it is valued; it is never
            // added as a child, so nothing else here would release it.
            Orvo::PoolManager::ReleaseAbstract(action);
        }
        if (value > best) {
            best = value;
            bestCard = candidate.CardId;
            found = true;
        }
    }
    if (!found) return 0.0f;
    // Stores the choice in the event and sets up the children, so RequireInputToCompleteAction
    // finds a card and the page is not needed.
    OnCardSelected(bestCard);
    return best;
}

void CopyProductionPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        CopyProductionAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast depends on the registration name above, which ties this factory to
            // CopyProductionAction definitions.
            auto& copy = static_cast<CopyProductionAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<CopyProductionPlayerAction>();
            action->Init(args, copy.TagType);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
