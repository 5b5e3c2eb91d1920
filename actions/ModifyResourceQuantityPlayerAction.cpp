/*
 * Checks, prices and applies a signed change of one resource: stock or production in a player's
 * bank, or units lying on a card. Playability and cost work from the action's parameters and
 * Quantity(), while HandleGameActionEvent takes type, amount, player and card from the event that
 * CreateActionEventSpecific first filled. The rules-exception modifier is added both when checking
 * and when applying, so a change to it affects both. A loss can be covered by other resources:
 * GetReductionFromAlternativeResource works out what they could cover, and the event's
 * ResourcesToSpend says what is paid. The derived class builds Quantity() from a base value, a tag
 * condition and a multiplier.
 */
#include "actions/ModifyResourceQuantityPlayerAction.h"

#include <algorithm>
#include <cstdlib>

#include "actions/ActionContext.h"
#include "actions/PlayerActionQuantityCalculator.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// True when the two values share at least one bit, so a value of zero matches nothing and one
// action can carry several exceptions at once.
bool HasBit(ERulesException value, ERulesException bit)
{
    return (static_cast<int>(value) & static_cast<int>(bit)) != 0;
}
}  // namespace

void BaseModifyResourceQuantityPlayerAction::Init(const PlayerActionCreationArgs& args,
                                                  const ResourceActionParameters& parameters)
{
    PlayerAction::Init(args);
    m_Parameters = parameters;
}

void BaseModifyResourceQuantityPlayerAction::Reset()
{
    m_Parameters = ResourceActionParameters();
    PlayerAction::Reset();
}

// For Opponents and Everyone the player is a choice held in the event, so the answer changes once
// that choice is written there; for other targets it is the owner, whatever the event says.
int BaseModifyResourceQuantityPlayerAction::TargetPlayerID()
{
    if (Target() == ECardTarget::Opponents || Target() == ECardTarget::Everyone)
        return GetActionEvent()->TargetPlayerLocalID;
    return OwnerPlayerID();
}

// Changes the parameters only. An event that already exists keeps its old type; SetResourceType is
// the counterpart that writes the event and leaves the parameters alone.
void BaseModifyResourceQuantityPlayerAction::OverrideResourceType(EResourceType type, bool isProduction)
{
    m_Parameters.ResourceType = type;
    m_Parameters.IsProduction = isProduction;
}

void BaseModifyResourceQuantityPlayerAction::SetResourceType(EResourceType type, bool isProduction)
{
    GameActionEventPtr event = GetActionEvent();
    // The event may carry no resource info yet, and the writes below need one to exist. A newly
    // made one keeps its default quantity, which the caller has to fill in.
    if (!event->ResourceInfo) event->ResourceInfo.emplace();
    event->ResourceInfo->ResourceType = static_cast<int>(type);
    event->ResourceInfo->IsProdResource = isProduction;
    RecursiveForceSetActionEvent(event);
}

std::vector<int> BaseModifyResourceQuantityPlayerAction::GetPlayersByTarget() const
{
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    // Without a live state the owner is the only known player, so a target of opponents then gives
    // an empty list.
    const std::vector<int> all = live ? live->GetPlayersLocalIDs() : std::vector<int>{OwnerPlayerID()};
    std::vector<int> players;
    const bool card = ResourcesHelperMethods::IsCardResource(ResourceType());
    bool self = false, others = false;
    // Card resources are aimed by CardResourceTarget and ignore Target; bank resources do the
    // reverse. With players 1, 2 and 3 and owner 1, AnyOpponentCard gives 2 and 3, while AnyCard
    // gives all three.
    if (card) {
        switch (CardResourceTarget()) {
        case ECardResourceTarget::ThisCard:
        case ECardResourceTarget::AnyOfYourCard:
        case ECardResourceTarget::AnotherOfYourCard: self = true; break;
        case ECardResourceTarget::AnyCard:
        case ECardResourceTarget::AnyCardExceptThisCard: self = others = true; break;
        case ECardResourceTarget::AnyOpponentCard: others = true; break;
        default: break;
        }
    } else {
        self = Target() != ECardTarget::Opponents;
        others = Target() != ECardTarget::Self;
    }
    for (int id : all)
        if ((id == OwnerPlayerID() && self) || (id != OwnerPlayerID() && others)) players.push_back(id);
    return players;
}

// Returns an amount of zero or more to be added to the quantity, or 0 when the player has no
// board. It looks at the given player's cards and corporation, but at this action's own
// Quantity().
int BaseModifyResourceQuantityPlayerAction::GetResourceQuantityModifierFromRulesException(int playerId)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    if (!board) return 0;
    int modifier = 0;
    // One extra unit, for plants only, and only if the player has the card among the used ones.
    if (HasBit(m_Parameters.RulesException, ERulesException::ViralEnhancers) &&
        ResourceType() == EResourceType::Plant &&
        std::find(board->UsedCards.begin(), board->UsedCards.end(), QV_PlayerBoardData::VIRALENHANCERS_CARDID) !=
            board->UsedCards.end())
        modifier = 1;
    if (HasBit(m_Parameters.RulesException, ERulesException::Zivizoza) &&
        board->Corporation == ECorporationType::Zivizoza)
        modifier += std::abs(Quantity());
    return modifier;
}

std::vector<EResourceType> BaseModifyResourceQuantityPlayerAction::GetCostReductionResources(
    const QV_PlayerBoardData& board) const
{
    std::vector<EResourceType> list;
    // The alternative resource counts only while this action is the child of a spend-to-gain
    // action; the same parameters used on their own offer no substitute. The parent is recognised
    // by its class name string, so renaming that class means changing this test too.
    if (m_Parameters.AlternativePaymentResource != EResourceType::None && ParentAction() &&
        ParentAction()->ClassName() == "SpendToGainPlayerAction")
        list.push_back(m_Parameters.AlternativePaymentResource);
    const QV_PassiveValues* passive = board.PassiveValues.get();
    // Floaters stand in for heat and heat for money only when stock is changed; production can't
    // be covered this way.
    if (passive && passive->CanTransformFloatersInHeat && ResourceType() == EResourceType::Heat && !IsProduction())
        list.push_back(EResourceType::Floater);
    if (passive && passive->CanPayWithHeat && ResourceType() == EResourceType::MegaCredit && !IsProduction())
        list.push_back(EResourceType::Heat);
    return list;
}

// Adds up what the player's whole holding of each substitute is worth, in units of the resource
// being lost. It is an upper limit used for checks and costs, and takes nothing from the player.
// The optional map receives the worth per type, not the number of units held.
int BaseModifyResourceQuantityPlayerAction::GetReductionFromAlternativeResource(int playerId, ResourceMap* alternatives)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return 0;
    int total = 0;
    for (EResourceType type : GetCostReductionResources(*board)) {
        // A type handled by neither branch below keeps a worth of 0 and is still entered in the
        // map.
        int worth = 0;
        if (type == EResourceType::Steel || type == EResourceType::Titanium || type == EResourceType::Heat) {
            const int stock = board->ResourceBank->GetResourceByType(type)->Quantity();
            worth = board->GetPlayerResourceToMegaCreditValue(type, stock, *dataSet);
        } else if (type == EResourceType::Floater) {
            // Only floaters on this one card count. With 3 floaters there and a rate of 2, the
            // worth is 6 heat.
            worth = board->CountResourceOnCard(QV_PlayerBoardData::VIVOVIDIDA_CARDID, EResourceType::Floater) *
                    dataSet->ConversionDataSet.FloaterToHeat;
        }
        if (alternatives) (*alternatives)[{type, false}] = worth;
        total += worth;
    }
    return total;
}

// Tells whether the board has a card that can take the change; cardId is the action's own card,
// used either as the sole candidate or as the one to leave out.
bool BaseModifyResourceQuantityPlayerAction::CheckPlayerCardCondition(const QV_PlayerBoardData& board, int cardId)
{
    const int quantity = Quantity();
    if (CardResourceTarget() == ECardResourceTarget::ThisCard) {
        if (quantity >= 0 || LoseAsMuchAsPossible()) return true;
        // A fixed loss must be met in full: with a quantity of -2 and 1 unit on the card, 1 >= 2
        // fails.
        return board.CountResourceOnCard(cardId, ResourceType()) >= -quantity;
    }
    // A mandatory gain stays playable for a human player even if no card can hold it. An AI player
    // gets no such pass and goes through the cards below.
    if (quantity >= 0 && IsMandatory && m_Service && !m_Service->IsPlayerAI(board.PlayerLocalID)) return true;
    for (const auto& [card, resources] : board.m_ResourcesOnCards) {
        if ((CardResourceTarget() == ECardResourceTarget::AnotherOfYourCard ||
             CardResourceTarget() == ECardResourceTarget::AnyCardExceptThisCard) &&
            card == cardId)
            continue;
        // Protection matters for losses and for a change of zero, not for gains. The second test
        // is given the owner's ID, as protection may depend on who is taking the resource.
        if (quantity <= 0 && (board.IsCardAndRessourceProtectedFromEveryone(card, ResourceType(), false) ||
                              board.IsResourceProtected(ResourceType(), false, OwnerPlayerID())))
            continue;
        auto entry = resources.find(ResourceType());
        // A card with no entry for this type can't take it. None and WildCard name no particular
        // type, so they are let through to the tests below.
        if (entry == resources.end() && ResourceType() != EResourceType::None &&
            ResourceType() != EResourceType::WildCard)
            continue;
        // For a gain, or a loss that may fall short, reaching this line is enough: an entry of 0
        // units qualifies. A fixed loss needs a single card that covers it, since amounts on
        // several cards aren't added together.
        if (LoseAsMuchAsPossible() || quantity > 0) return true;
        if (entry != resources.end() && entry->second >= std::abs(quantity)) return true;
    }
    return false;
}

bool BaseModifyResourceQuantityPlayerAction::CheckAllPlayersCondition()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    for (int id : GetPlayersByTarget()) {
        QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(id) : nullptr;
        if (board && CheckPlayerCardCondition(*board, CardID())) return true;
    }
    // A solo game has no opponent to supply a card, so the action isn't blocked when nobody
    // qualifies.
    return m_Service && m_Service->IsSoloGame();
}

bool BaseModifyResourceQuantityPlayerAction::IsCardResourceOnOwnCards() const
{
    return CardResourceTarget() == ECardResourceTarget::ThisCard ||
           CardResourceTarget() == ECardResourceTarget::AnyOfYourCard ||
           CardResourceTarget() == ECardResourceTarget::AnotherOfYourCard;
}

bool BaseModifyResourceQuantityPlayerAction::EvaluateCanPlayActionSpecific()
{
    const EResourceType type = ResourceType();
    QV_PlayerBoardData* board = PlayerBoardData();
    if (ResourcesHelperMethods::IsProductionResource(type)) {
        const int quantity = Quantity();
        // Such a loss takes what is there, even nothing, so it is playable without looking at the
        // board.
        if (quantity < 0 && LoseAsMuchAsPossible()) return true;
        if (!board) return false;
        // What is left to take from the resource itself after the modifier and substitutes. For a
        // loss of 8 heat with floaters worth 4, c is -4, and a stock of 5 leaves 1, so it is
        // playable.
        const int c = GetResourceQuantityModifierFromRulesException(OwnerPlayerID()) +
                      GetReductionFromAlternativeResource(OwnerPlayerID(), nullptr) + quantity;
        if (c >= 0) return true;
        const QV_PlayerProductionResourceData* record = board->ResourceBank->GetResourceByType(type);
        // Production may fall to its minimum, which needn't be zero, whereas stock stops at zero.
        // With production at -4 and a minimum of -5, a change of -2 gives -6 and is refused.
        return IsProduction() ? c + record->ProductionQuantity >= record->MinimumProduction
                              : c + record->Quantity() >= 0;
    }
    if (ResourcesHelperMethods::IsCardResource(type)) {
        if (IsCardResourceOnOwnCards()) return board && CheckPlayerCardCondition(*board, CardID());
        if (m_Service && m_Service->IsSoloGame()) return true;
        return CheckAllPlayersCondition();
    }
    return true;
}

// Reports the signed quantity as it is, so a loss shows up here as a negative income; the flag
// makes no difference.
ResourceMap BaseModifyResourceQuantityPlayerAction::GetResourcesIncome(bool /*onlyMandatory*/)
{
    return ResourceMap{{{ResourceType(), IsProduction()}, Quantity()}};
}

// Empty for gains, for targets other than the owner and for losses that take only what is there.
// Otherwise the resource's own entry is negative while it is still owed, and substitutes are
// listed with their positive worth: a loss of 8 heat with floaters worth 6 gives Floater 6 and
// Heat -2.
ResourceMap BaseModifyResourceQuantityPlayerAction::GetResourcesCost()
{
    ResourceMap cost;
    const int quantity = Quantity();
    if (Target() != ECardTarget::Self || quantity >= 0 || LoseAsMuchAsPossible()) return cost;
    // A loss that may fall on another player's card is not the owner's to pay; playability checks those cards.
    if (ResourcesHelperMethods::IsCardResource(ResourceType()) && !IsCardResourceOnOwnCards()) return cost;
    ResourceMap alternatives;
    const int worth = GetReductionFromAlternativeResource(OwnerPlayerID(), &alternatives);
    cost = alternatives;
    // Written after the substitutes are copied in, so this entry wins if one of them has the same
    // key.
    cost[{ResourceType(), IsProduction()}] =
        GetResourceQuantityModifierFromRulesException(OwnerPlayerID()) + worth + quantity;
    return cost;
}

// Fixes the quantity at the moment of creation, multiplier and condition included; tags gained
// later don't alter the recorded amount. The owner is the default target until a choice replaces
// it.
GameActionEventPtr BaseModifyResourceQuantityPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseResource);
    event->ResourceInfo = ResourceInformation(static_cast<int>(ResourceType()), IsProduction(), Quantity());
    event->TargetPlayerLocalID = OwnerPlayerID();
    return event;
}

// Applies the change and returns the amount afterwards: production, stock or units on the card. A
// card resource without a card, or a type of neither kind, changes nothing and returns 0.
int BaseModifyResourceQuantityPlayerAction::AddResourceToPlayer(QV_PlayerBoardData& board, EResourceType type,
                                                                int quantity, bool isProduction, int cardId)
{
    if (ResourcesHelperMethods::IsProductionResource(type)) {
        QV_PlayerProductionResourceData* record = board.ResourceBank->GetResourceByType(type);
        if (isProduction) {
            record->IncrementProductionQuantityValue(quantity);
            return record->ProductionQuantity;
        }
        record->IncrementQuantityValue(quantity);
        return record->Quantity();
    }
    if (ResourcesHelperMethods::IsCardResource(type)) {
        if (cardId == 0) return 0;
        const int held = board.CountResourceOnCard(cardId, type);
        // Limits the loss to what the card holds: -5 with 3 units removes 3 and leaves 0.
        if (quantity < 0 && LoseAsMuchAsPossible() && held < -quantity) {
            AddCardResource(m_Service, board, cardId, type, -held);
            return 0;
        }
        AddCardResource(m_Service, board, cardId, type, quantity);
        return board.CountResourceOnCard(cardId, type);
    }
    return 0;
}

// Resolves the event against the target player's board. Every path calls the callback exactly
// once, including those that change nothing, because the caller waits for it to go on. The order
// matters: card, then discounts, then modifier, then payment, then the cap on the loss, and only
// then the change itself.
void BaseModifyResourceQuantityPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                   PlayerActionCallback callback)
{
    if (!event->ResourceInfo) {
        Log::Error(Format("The resource info shouldn't be null while resolving {0}", ToString()), s_LogTag());
        callback();
        return;
    }
    const auto type = static_cast<EResourceType>(event->ResourceInfo->ResourceType);
    const int target = event->TargetPlayerLocalID;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Player IDs start above zero here; 0 or less means no player was chosen, and the action ends
    // without effect.
    QV_PlayerBoardData* board = data && target > 0 ? data->GetPlayerBoardData(target) : nullptr;
    if (type == EResourceType::None || !board) {
        callback();
        return;
    }
    int card = 0;
    if (ResourcesHelperMethods::IsCardResource(type)) {
        // The action's own card overrides whatever the event names, and is written into the event
        // so that it records the card really used.
        if (CardResourceTarget() == ECardResourceTarget::ThisCard &&
            (!event->Cards || event->Cards->empty() || event->Cards->front() != CardID()))
            event->Cards = std::vector<std::int32_t>{CardID()};
        if (!event->Cards || event->Cards->empty() || event->Cards->front() == 0) {
            Log::InfoLazy(
                [&] {
                    return Format("There is no card setuped for Card {0} skip the {1}", CardID(),
                                  "HandleGameActionEvent");
                },
                s_LogTag());
            callback();
            return;
        }
        card = event->Cards->front();
    }
    // The recorded payment stays as recorded: discounts apply to a working copy, so a replay pays the same.
    std::vector<ResourceInformation> toSpend = event->ResourcesToSpend.value_or(std::vector<ResourceInformation>{});
    if (board->PassiveValues) {
        for (ResourceInformation& entry : toSpend) {
            auto discount =
                board->PassiveValues->ConversionDiscounts.find(static_cast<EResourceType>(entry.ResourceType));
            // A discount can bring an entry to zero or below; the payment loop skips such entries.
            if (discount != board->PassiveValues->ConversionDiscounts.end()) entry.Quantity -= discount->second;
        }
    }
    int d = event->ResourceInfo->Quantity + GetResourceQuantityModifierFromRulesException(target);
    // Checked before any payment, so a loss cancelled by the modifier costs the player nothing.
    if (d == 0) {
        callback();
        return;
    }
    if (d < 0) {
        // No null check on the service is needed: a board was found, and that is only possible
        // through it.
        const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
        QV_PlayerBoardData* owner = PlayerBoardData();
        for (const ResourceInformation& entry : toSpend) {
            if (entry.Quantity < 1) continue;
            const auto paid = static_cast<EResourceType>(entry.ResourceType);
            if (ResourcesHelperMethods::IsProductionResource(paid)) {
                // The conversion rate comes from the game's data plus the bonus of the action's
                // owner, while the units leave the target's bank. With a loss of 10 and 2 units at
                // a rate of 3, d goes from -10 to -4.
                const int rate =
                    (dataSet ? dataSet->ConversionDataSet.GetMegaCreditConversionByResourceType(paid) : 0) +
                    (owner && owner->PassiveValues ? owner->PassiveValues->GetResourceBonusValue(paid) : 0);
                // Only what the bank actually took pays for the loss.
                if (board->ResourceBank->GetResourceByType(paid)->IncrementQuantityValue(-entry.Quantity))
                    d += entry.Quantity * rate;
            } else if (ResourcesHelperMethods::IsCardResource(paid) && event->Cards && !event->Cards->empty()) {
                const int from = event->Cards->front();
                const int held = board->CountResourceOnCard(from, paid);
                // Takes no more than the card holds, and only what was taken counts. Paying 3
                // floaters from a card with 2 removes 2 and covers 4 heat.
                const int taken = std::min(held, entry.Quantity);
                AddCardResource(m_Service, *board, from, paid, -taken);
                if (paid == EResourceType::Floater && type == EResourceType::Heat) d += 2 * taken;
            }
        }
        if (LoseAsMuchAsPossible()) {
            if (ResourcesHelperMethods::IsProductionResource(type)) {
                const QV_PlayerProductionResourceData* record = board->ResourceBank->GetResourceByType(ResourceType());
                // For production, what can be lost is the distance down to the minimum: production
                // 1 with a minimum of 0 turns a loss of 3 into a loss of 1. The cap at zero keeps
                // a negative distance from becoming a gain.
                const int available =
                    IsProduction()
                        ? record->ProductionQuantity - board->ResourceBank->GetResourceByType(type)->MinimumProduction
                        : record->Quantity();
                d = -std::min(std::max(available, 0), -event->ResourceInfo->Quantity);
            } else if (d < 0) {
                d = -std::min(board->CountResourceOnCard(card, type), -d);
            }
        }
        // The loss is fully paid, or there was nothing to lose. Overpayment isn't turned into a
        // gain, and no increase event is raised.
        if (d >= 0) {
            callback();
            return;
        }
    }
    AddResourceToPlayer(*board, type, d, event->ResourceInfo->IsProdResource, card);
    // The action is completed before listeners hear of the change, so effects they start come
    // after whatever the callback does. They receive d, the change left after payment and cap, not
    // the quantity in the event.
    callback();
    if (m_Service)
        m_Service->Events().OnIncreaseResourceAction.Raise(target, type, event->ResourceInfo->IsProdResource, d);
}

// --- ModifyResourceQuantityPlayerAction ---

void ModifyResourceQuantityPlayerAction::Init(const PlayerActionCreationArgs& args,
                                              const ResourceActionParameters& parameters)
{
    BaseModifyResourceQuantityPlayerAction::Init(args, parameters);
    m_Quantity = parameters.Value;
}

void ModifyResourceQuantityPlayerAction::Init(const PlayerActionCreationArgs& args,
                                              const ResourceActionParameters& parameters,
                                              const AdditionalCondition* condition)
{
    // Goes through the two-argument Init, which sets the base quantity. The condition is kept as a
    // pointer, so whatever holds it must outlive the action or its next Reset.
    Init(args, parameters);
    m_ConditionalQuantityChange = condition;
}

// Clears the condition pointer along with the values, so a reused action can't read the condition
// of its previous card.
void ModifyResourceQuantityPlayerAction::Reset()
{
    m_Quantity = 0;
    m_ConditionalQuantityChange = nullptr;
    BaseModifyResourceQuantityPlayerAction::Reset();
}

// The condition replaces the base value first, and the multiplier is applied to the result. With a
// base of 1, a new quantity of 3 at 3 tags, a player with 2 tags and 1 wild tag, and a multiplier
// of 2, the result is 3 * 2 = 6.
int ModifyResourceQuantityPlayerAction::Quantity()
{
    int quantity = m_Quantity;
    if (m_ConditionalQuantityChange && m_ConditionalQuantityChange->ConditionType == EConditionType::TagAmount &&
        m_Service) {
        IPlayerLiveState* live = m_Service->GetLiveState();
        const ETagType tag = m_ConditionalQuantityChange->TagRequired;
        const int count =
            live ? live->GetTagQuantity(OwnerPlayerID(), tag) + live->GetWildTagQuantity(OwnerPlayerID()) : 0;
        if (count >= m_ConditionalQuantityChange->QuantityRequired) quantity = m_ConditionalQuantityChange->NewQuantity;
    }
    const auto& multiplier = m_Parameters.MultiplierParameter;
    if (multiplier && multiplier->SourceType() != EMultiplierSourceType::None && m_Service)
        quantity *= PlayerActionQuantityCalculator::GetMultiplier(*multiplier, OwnerPlayerID(), *m_Service, CardID());
    return quantity;
}

void ModifyResourceQuantityPlayerAction::CopyFromModifyResource(const ResourceActionParameters& parameters,
                                                                int quantity)
{
    m_Parameters = parameters;
    m_Parameters.Value = quantity;
    // The given quantity is final. A multiplier or condition left in place would make Quantity()
    // scale or replace it again.
    m_Parameters.MultiplierParameter.reset();
    m_Quantity = quantity;
    m_ConditionalQuantityChange = nullptr;
    // Has to come before the quantity is written, since it makes sure the event has resource info.
    SetResourceType(parameters.ResourceType, parameters.IsProduction);
    GameActionEventPtr event = GetActionEvent();
    event->ResourceInfo->Quantity = quantity;
    event->TargetPlayerLocalID = OwnerPlayerID();
    // Playability worked out for the earlier parameters no longer applies.
    ResetCachedPlayabilityValues(false);
}

void ModifyResourceQuantityPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ModifyResourceQuantityAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast relies on the registry calling this factory only for definitions registered
            // under this class name.
            auto& modify = static_cast<ModifyResourceQuantityAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
            // Passes the address of a member of the definition, so the definition must stay alive
            // as long as the action uses it.
            action->Init(args, modify.Parameters, &modify.ConditionalQuantityChange);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
