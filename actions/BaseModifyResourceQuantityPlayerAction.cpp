// The choices of a resource change: whether its event still needs input, the human's pages, the AI's choice of a
// card with its value, and the AI's cost of a loss with its choice of another resource to pay it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "actions/ActionContext.h"
#include "actions/IResourceChoicePages.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_CardEffect.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

namespace {
// Marks a card that must not be chosen, and is compared for equality below. It is -FLT_MAX because
// FLT_MIN is the smallest positive normal float, not the most negative one.
constexpr float kLowest = -FLT_MAX;
constexpr float kLargest = FLT_MAX;

// ETagType::None means no tag is asked for, so it matches any card, even an unknown one. With a
// real tag, a card that cannot be looked up does not match.
bool CardHasTag(const QV_GameDataSet* dataSet, int cardId, ETagType tag)
{
    if (tag == ETagType::None) return true;
    const QV_CardData* card = dataSet ? dataSet->GetCardById(cardId) : nullptr;
    return card && std::find(card->Tags.begin(), card->Tags.end(), tag) != card->Tags.end();
}
}  // namespace

GameActionEvent* BaseModifyResourceQuantityPlayerAction::WritableEvent(const GameActionEvent& event)
{
    // Choices go into the action's own event only: a recorded event or a blank query stays as it is.
    SyncCaches();
    // The test is on the address, not the contents: an event with equal values that is a different
    // object still yields null. Callers get a writable pointer to what they hold as const, and
    // must skip their writes when it is null.
    return m_ActionEvent.IsSet && m_ActionEvent.Value.get() == &event ? m_ActionEvent.Value.get() : nullptr;
}

// Settles the action on one card and one player, replacing any earlier card list. The resource
// written is the one the card holds, if it has one, so a wildcard change ends up with a concrete
// type; otherwise the action's own type stays. The quantity keeps its sign, negative for a loss.
void BaseModifyResourceQuantityPlayerAction::ConfigureActionEvent(int cardId, int targetPlayerId)
{
    GameActionEventPtr event = GetActionEvent();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const QV_CardData* card = dataSet ? dataSet->GetCardById(cardId) : nullptr;
    const EResourceType held = card && card->HeldResource != EResourceType::None ? card->HeldResource : ResourceType();
    event->ResourceInfo = ResourceInformation(static_cast<int>(held), false, Quantity());
    event->Cards = std::vector<std::int32_t>{cardId};
    event->TargetPlayerLocalID = targetPlayerId;
}

// Looks at the type alone; an entry with a quantity of 0 counts as well.
bool BaseModifyResourceQuantityPlayerAction::NeedToSpendSpecificResource(EResourceType type,
                                                                         const std::vector<ResourceInformation>& list)
{
    return std::any_of(list.begin(), list.end(), [type](const ResourceInformation& entry) {
        return entry.ResourceType == static_cast<int>(type);
    });
}

// Lists the cards the change could go to and, when there is exactly one, writes it into the
// action's own event. The list comes from a pool and passes to the caller, who must release it
// whatever the result, as RequireInputToCompleteAction does.
bool BaseModifyResourceQuantityPlayerAction::CheckForOnlyOnePossibility(const GameActionEvent& event,
                                                                        Orvo::AList<int>*& cards)
{
    cards = Orvo::PoolManager::AcquireListWithCapacity<int>(4);
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    int player = 0;
    auto addCardsOf = [&](int playerId, bool skipOwnCard) {
        QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
        if (!board) return;
        Orvo::AList<int>* held = board->GetCardsThatHoldResources(ResourceType(), m_Parameters.CardWithSpecificTag);
        bool added = false;
        for (int card : *held) {
            // AnotherOfYourCard excludes the card this action belongs to.
            if (skipOwnCard && card == CardID()) continue;
            cards->push_back(card);
            added = true;
        }
        held->Release();
        // Remembers the last player who contributed a card. When the whole list ends with one
        // card, that is its holder: if the first player has none and the second has one, the
        // second is kept.
        if (added) player = playerId;
    };
    switch (CardResourceTarget()) {
    case ECardResourceTarget::ThisCard:
        cards->push_back(CardID());
        player = OwnerPlayerID();
        break;
    case ECardResourceTarget::AnyOfYourCard:
    case ECardResourceTarget::AnotherOfYourCard:
        addCardsOf(OwnerPlayerID(), CardResourceTarget() == ECardResourceTarget::AnotherOfYourCard);
        player = OwnerPlayerID();
        break;
    case ECardResourceTarget::AnyOpponentCard:
    case ECardResourceTarget::AnyCard:
        // Cards of all targeted players go into one list, so two players with one card each make
        // two possibilities and a choice is still needed.
        for (int id : GetPlayersByTarget()) addCardsOf(id, false);
        break;
    default: break;
    }
    if (cards->size() != 1) return false;
    if (GameActionEvent* writable = WritableEvent(event)) {
        writable->Cards = std::vector<std::int32_t>(cards->begin(), cards->end());
        writable->TargetPlayerLocalID = player;
        ConfigureActionEvent(cards->front(), player);
    }
    return true;
}

// Decides whether a human has to choose before the event can be played. It may also complete the
// event on the way, when the choice is forced, but only if the event passed in is the action's
// own.
bool BaseModifyResourceQuantityPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    if (ResourcesHelperMethods::IsProductionResource(ResourceType())) {
        const QV_PassiveValues* passive = PlayerPassiveValues();
        // Among these resources only a loss of heat can need input, and only from a player who may
        // pay heat with floaters.
        if (!passive || !passive->CanTransformFloatersInHeat || IsProduction() || ResourceType() != EResourceType::Heat)
            return false;
        if (!m_Service || m_Service->IsPlayerAI(m_Service->GetCurrentPlayerLocalId())) return false;
        // A floater entry in the spending shows that the payment was already settled, so the
        // question is not put twice.
        if (event.ResourcesToSpend && NeedToSpendSpecificResource(EResourceType::Floater, *event.ResourcesToSpend))
            return false;
        return Quantity() < 0;
    }
    if (!ResourcesHelperMethods::IsCardResource(ResourceType())) return false;

    Orvo::AList<int>* candidates = nullptr;
    const bool single = CheckForOnlyOnePossibility(event, candidates);
    const bool none = candidates->empty();
    // The list is pooled, so the one fact still needed from it is read first, and it is released
    // ahead of the returns below.
    candidates->Release();
    if (single) return false;
    if (!event.Cards || event.Cards->empty()) {
        // With no card to pick from there is nothing to ask, and the event is left without a
        // target player. ThisCard is kept out of this shortcut.
        if (none && CardResourceTarget() != ECardResourceTarget::ThisCard) {
            if (GameActionEvent* writable = WritableEvent(event)) writable->TargetPlayerLocalID = 0;
            return false;
        }
        return true;
    }
    const std::vector<std::int32_t>& cards = *event.Cards;
    // Card 0 is the placeholder EvaluateAIValueSpecific writes when it finds no card. For a gain
    // it is accepted as it stands, so no page opens for it.
    if (cards.front() == 0 && Quantity() >= 1) {
        Log::Warning(
            "AI choose to play a add resource action with no cards to put the resource on. might exist better "
            "choices.");
        return false;
    }
    // A single card is settled if it is this action's card on the owner's board, or if both the
    // card and its player are already known.
    if (cards.size() == 1) {
        if (cards.front() == CardID() && event.TargetPlayerLocalID == OwnerPlayerID()) return false;
        if (cards.front() != 0 && event.TargetPlayerLocalID != 0) return false;
    }
    // Several cards are still candidates, not a choice.
    if (cards.size() > 1) return true;
    // One card and no player yet: the owner's own card is taken as it is; an opponent's card needs a choice.
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board || !board->m_ResourcesOnCards.count(cards.front()) ||
        CardResourceTarget() == ECardResourceTarget::AnyOpponentCard ||
        CardResourceTarget() == ECardResourceTarget::AnyCard)
        return true;
    if (WritableEvent(event)) ConfigureActionEvent(cards.front(), OwnerPlayerID());
    return false;
}

// Returning true means the callback has been stored and will be run once the choice is made, or
// has been run already when there was nothing to choose. Returning false means no page could be
// opened, and the callback is not kept.
bool BaseModifyResourceQuantityPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages;
    const EResourceType type = ResourceType();
    if (ResourcesHelperMethods::IsProductionResource(type)) {
        if (!pages) return false;
        // Stored before the page opens, because the handlers behind the page finish by consuming
        // it.
        SetEndOfPlayCallback(std::move(callback));
        GameActionEventPtr event = GetActionEvent();
        if (!event->Cards) event->Cards.emplace();
        event->Cards->push_back(QV_PlayerBoardData::VIVOVIDIDA_CARDID);
        // The quantity is a loss and so negative; the page gets the amount to pay, 5 for a
        // quantity of -5. The lambda holds a bare this pointer, so the action has to stay alive
        // until the page answers.
        pages->ShowResourcePayment(type, EResourceType::Floater, -Quantity(), event, -1, "Popup/VivovIdidaPaymentTitle",
                                   [this](int cost, int reductionAmount) { OnResourcePayed(cost, reductionAmount); });
        return true;
    }
    // The card is fixed, so no page is needed and the stored callback is consumed at once.
    if (CardResourceTarget() == ECardResourceTarget::ThisCard) {
        SetEndOfPlayCallback(std::move(callback));
        ConfigureActionEvent(CardID(), OwnerPlayerID());
        ConsumeEndOfPlayCallback();
        return true;
    }
    const int quantity = Quantity();
    // A forced loss must be met in full: a quantity of -2 gives a minimum of 2. A gain, or a loss
    // of as much as possible, gives 0.
    const int minimum = quantity < 0 && !LoseAsMuchAsPossible() ? std::abs(quantity) : 0;
    switch (CardResourceTarget()) {
    case ECardResourceTarget::AnyOpponentCard:
    case ECardResourceTarget::AnyCard:
    case ECardResourceTarget::AnyCardExceptThisCard:
        // If the condition on the players fails, no page is shown; the action ends right away with
        // its event left as it was.
        if (!CheckAllPlayersCondition()) {
            SetEndOfPlayCallback(std::move(callback));
            ConsumeEndOfPlayCallback();
            return true;
        }
        if (!pages) return false;
        SetEndOfPlayCallback(std::move(callback));
        pages->ShowOpponentCardResource(
            GetPlayersByTarget(), type, quantity, minimum, m_Parameters.CardWithSpecificTag, CardID(),
            CardResourceTarget() == ECardResourceTarget::AnyCardExceptThisCard,
            [this](int playerId, int cardId) { OnConfirmRemoveResource(playerId, cardId); });
        return true;
    case ECardResourceTarget::AnyOfYourCard:
    case ECardResourceTarget::AnotherOfYourCard:
        if (!pages) return false;
        SetEndOfPlayCallback(std::move(callback));
        // The third argument is the card to leave out: this action's card for AnotherOfYourCard,
        // otherwise -1 for none.
        pages->ShowPlayerCardResource(
            OwnerPlayerID(), -1, CardResourceTarget() == ECardResourceTarget::AnotherOfYourCard ? CardID() : -1, type,
            quantity, minimum, m_Parameters.CardWithSpecificTag, [this](int cardId) { OnConfirmAddResource(cardId); });
        return true;
    default: return false;
    }
}

// Receives the split the player chose: cost is what is paid in the resource itself,
// reductionAmount is what floaters cover, measured in heat.
void BaseModifyResourceQuantityPlayerAction::OnResourcePayed(int cost, int reductionAmount)
{
    if (IResourceChoicePages* pages = ViewsOf(m_Service).ResourceChoicePages) pages->UnhighlightAllTiles();
    GameActionEventPtr event = GetActionEvent();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const int floaterToHeat = dataSet ? dataSet->ConversionDataSet.FloaterToHeat : 0;
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, ResourceType(), false, cost);
    // Turns the heat covered back into floaters: at a rate of 2, a reduction of 4 is 2 floaters.
    // The division drops any remainder, and the test for 0 avoids dividing by a missing rate.
    ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, EResourceType::Floater, false,
                                        floaterToHeat == 0 ? 0 : reductionAmount / floaterToHeat);
    // The event is set before the callback is consumed, so what follows works with the chosen
    // payment.
    RecursiveForceSetActionEvent(event);
    ConsumeEndOfPlayCallback();
}

void BaseModifyResourceQuantityPlayerAction::OnConfirmAddResource(int cardId)
{
    ConfigureActionEvent(cardId, OwnerPlayerID());
    ConsumeEndOfPlayCallback();
}

// Ends the choice of a card on any player's board. Unlike ConfigureActionEvent, it also accepts an
// answer that names no player or no card.
void BaseModifyResourceQuantityPlayerAction::OnConfirmRemoveResource(int playerId, int cardId)
{
    GameActionEventPtr event = GetActionEvent();
    EResourceType type = ResourceType();
    if (playerId >= 1) {
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        const QV_CardData* card = dataSet ? dataSet->GetCardById(cardId) : nullptr;
        if (card && card->HeldResource != EResourceType::None) type = card->HeldResource;
    }
    event->ResourceInfo = ResourceInformation(static_cast<int>(type), false, Quantity());
    // Card 0 becomes an empty list, so it cannot be confused with the placeholder the AI
    // evaluation writes.
    event->Cards = cardId != 0 ? std::vector<std::int32_t>{cardId} : std::vector<std::int32_t>{};
    // No player is stored as -1, because RequireInputToCompleteAction reads 0 as a target not yet
    // known.
    event->TargetPlayerLocalID = playerId == 0 ? -1 : playerId;
    ConsumeEndOfPlayCallback();
}

// --- AI ---

float BaseModifyResourceQuantityPlayerAction::EvaluateCardValue(int cardId,
                                                                const std::map<EResourceType, int>& cardResources,
                                                                bool isOwnCard, const QV_PlayerBoardData& board)
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!weights) return kLowest;
    const QV_CardData* definition = dataSet ? dataSet->GetCardById(cardId) : nullptr;
    EResourceType resource = ResourceType();
    // An action without a fixed type is judged by what this card holds; a card with no known
    // definition then ends up with None.
    if (resource == EResourceType::None || resource == EResourceType::WildCard)
        resource = definition ? definition->HeldResource : EResourceType::None;
    const int quantity = Quantity();
    const bool loss = quantity < 0;
    auto entry = cardResources.find(resource);
    // A card that has no entry for the resource, or has none left to lose, is not a candidate. An
    // entry of 0 is still fine for a gain.
    if (entry == cardResources.end() || (loss && entry->second == 0)) return kLowest;
    if (CardResourceTarget() == ECardResourceTarget::AnyCard && isOwnCard && cardId == CardID()) return 0.0f;
    // Protection matters for losses only. The first test applies to the owner's cards too, the
    // second just to other players'.
    if (loss && (board.IsCardAndRessourceProtectedFromEveryone(cardId, resource, false) ||
                 (!isOwnCard && board.IsResourceProtected(resource, false, OwnerPlayerID()))))
        return kLowest;
    const int held = entry->second;
    // Limits a loss to what the card holds. The sign depends on the branch: holding 1 and losing 3
    // gives 1, holding 5 gives -3. That is why n is used through an absolute value below.
    const int n = loss && held < std::abs(quantity) ? held : quantity;
    const float resourceValue = weights->GetResourceValueByType(resource, false);
    float points = 0.0f;
    const IncreaseVictoryPointEffect* rule = definition ? definition->VictoryPointEffect.get() : nullptr;
    // Points matter only when the card scores by the same resource that is being changed.
    if (rule && rule->VPEffect == ECardVPEffect::ByCardResource && definition->HeldResource == resource) {
        if (loss && isOwnCard) {
            // The points the card gives before and after the loss, weighted: a lower score is the card's value.
            const int per = std::max(1, rule->CardResourceAmount);
            const int after = std::max(0, held - std::abs(n));
            // Both divisions are whole, so a point is lost only when a full group breaks. With 1
            // point per 2 resources, going from 5 to 3 drops 2 points to 1, while going from 5 to
            // 4 costs nothing.
            const float change = weights->VictoryPointValue *
                                 static_cast<float>(rule->Value * (after / per) - rule->Value * (held / per));
            if (change <= 0.0f) return change;
        }
        points = weights->VictoryPointValue;
    }
    if (quantity <= 0) {
        // Taking from another player counts half the resource's value on top. With points at 5, a
        // resource value of 2 and 2 units taken, the result is (5 + 1 + 2) * 2 = 16.
        const float extra = isOwnCard ? 0.0f : resourceValue / 2.0f;
        return std::fabs((points + extra + resourceValue) * static_cast<float>(n));
    }
    // For a gain the points weight is added once, not per unit: 5 points and a resource value of 2
    // give 5 + 2 * 2 = 9 for two units on an own card. On another player's card only the resource
    // counts.
    return (isOwnCard ? points : 0.0f) + resourceValue * static_cast<float>(quantity);
}

// Walks the cards of the given players and keeps the one with the highest value. When nothing
// qualifies it returns card 0 and player 0 with the value kLowest, and callers test for these.
int BaseModifyResourceQuantityPlayerAction::EvaluateBestCard(const std::vector<int>& playerIds, float& value,
                                                             int& targetPlayerId)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const bool skipOwnCard = CardResourceTarget() == ECardResourceTarget::AnotherOfYourCard ||
                             CardResourceTarget() == ECardResourceTarget::AnyCardExceptThisCard;
    float best = kLowest;
    int bestCard = 0;
    targetPlayerId = 0;
    for (int id : playerIds) {
        QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(id) : nullptr;
        if (!board) continue;
        for (const auto& [card, resources] : board->m_ResourcesOnCards) {
            if (skipOwnCard && card == CardID()) continue;
            // A card must already carry an entry for the wanted type, unless the action leaves the
            // type open.
            if (!resources.count(ResourceType()) && ResourceType() != EResourceType::None &&
                ResourceType() != EResourceType::WildCard)
                continue;
            if (!CardHasTag(dataSet, card, m_Parameters.CardWithSpecificTag)) continue;
            const float v = EvaluateCardValue(card, resources, id == OwnerPlayerID(), *board);
            // The comparison is strict, so among equal cards the first one met stays, and the
            // order of playerIds decides ties between players. A card valued at kLowest is never
            // taken.
            if ((bestCard == 0 && v > kLowest) || v > best) {
                best = v;
                bestCard = card;
                targetPlayerId = id;
            }
        }
    }
    value = best;
    return bestCard;
}

// Besides returning a value, this writes the chosen card, resource and player into the action's
// event, which is how RequireInputToCompleteAction later finds the choice made.
float BaseModifyResourceQuantityPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    const EResourceType type = ResourceType();
    if (ResourcesHelperMethods::IsProductionResource(type)) {
        const int quantity = Quantity();
        // Losses of these resources are worth 0 here; EvaluateAICostSpecific prices them.
        if (!weights || quantity < 1) return 0.0f;
        float value = weights->GetResourceValueByType(type, IsProduction()) * static_cast<float>(quantity);
        if (IsProduction() && m_Service) value *= weights->GetGenLeftMultiplier(*m_Service);
        return value;
    }
    if (!ResourcesHelperMethods::IsCardResource(type)) return 0.0f;

    float value = kLowest;
    int card = 0;
    int player = 0;
    std::vector<int> players = GetPlayersByTarget();
    switch (CardResourceTarget()) {
    case ECardResourceTarget::AnyOfYourCard:
    case ECardResourceTarget::AnyOpponentCard:
    case ECardResourceTarget::AnotherOfYourCard: card = EvaluateBestCard(players, value, player); break;
    case ECardResourceTarget::AnyCard:
    case ECardResourceTarget::AnyCardExceptThisCard: {
        // Other players' cards are tried first. The owner's own are a fallback, used when no other
        // card qualifies.
        players.erase(std::remove(players.begin(), players.end(), OwnerPlayerID()), players.end());
        card = EvaluateBestCard(players, value, player);
        if (card == 0 || value == kLowest) card = EvaluateBestCard({OwnerPlayerID()}, value, player);
        break;
    }
    case ECardResourceTarget::ThisCard: {
        QV_PlayerBoardData* board = PlayerBoardData();
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        const QV_CardData* definition = dataSet ? dataSet->GetCardById(CardID()) : nullptr;
        // The card must be able to hold this very type. If not, the method returns before it
        // touches the event.
        if (!board || !definition || !definition->CanHoldResource || definition->HeldResource != type) {
            Log::Error(Format("{0} tried to add {1} to itself but can't hold it.", CardID(), EnumName(type)));
            return 0.0f;
        }
        auto entry = board->m_ResourcesOnCards.find(CardID());
        // A card with no entry yet is treated as holding 0 of the type. Without this,
        // EvaluateCardValue would find no entry and reject a gain onto an empty card.
        const std::map<EResourceType, int> resources =
            entry != board->m_ResourcesOnCards.end() ? entry->second : std::map<EResourceType, int>{{type, 0}};
        card = CardID();
        player = OwnerPlayerID();
        value = EvaluateCardValue(card, resources, true, *board);
        break;
    }
    default: value = 0.0f; break;
    }
    GameActionEventPtr event = GetActionEvent();
    if (card != 0 && player != 0) {
        const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        const QV_CardData* definition = dataSet ? dataSet->GetCardById(card) : nullptr;
        const EResourceType held =
            definition && definition->HeldResource != EResourceType::None ? definition->HeldResource : type;
        event->Cards = std::vector<std::int32_t>{card};
        event->ResourceInfo = ResourceInformation(static_cast<int>(held), false, Quantity());
        Log::DebugLazy([&] {
            return Format("Chosen card in Evaluate AI Value choose {0} in player {1} board for {2}", card, player,
                          ToString());
        });
        event->TargetPlayerLocalID = player;
        return value;
    }
    Log::Warning(Format("Chosen card in Evaluate AI Value didn't chose a card for {0} (card:{1}/player:{2})",
                        ToString(), card, player),
                 s_LogTag());
    // Card 0 marks that the search came up empty. Cards already in the event are left in place.
    if (!event->Cards || event->Cards->empty()) event->Cards = std::vector<std::int32_t>{0};
    event->TargetPlayerLocalID = player;
    return value;
}

// Gives how much one unit of a substitute is worth: money for the production resources, heat for
// floaters. Other types give 0, which the cost calculation reads as unusable.
int BaseModifyResourceQuantityPlayerAction::GetConversionRateResource(EResourceType type)
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!dataSet) return 0;
    if (ResourcesHelperMethods::IsProductionResource(type)) {
        QV_PlayerBoardData* board = PlayerBoardData();
        return board ? board->GetPlayerResourceToMegaCreditRate(type, *dataSet) : 0;
    }
    return type == EResourceType::Floater ? dataSet->ConversionDataSet.FloaterToHeat : 0;
}

float BaseModifyResourceQuantityPlayerAction::EvaluateAICostSpecific()
{
    const int quantity = Quantity();
    if (quantity < 0 && LoseAsMuchAsPossible()) return 0.0f;
    const EResourceType type = ResourceType();
    QV_PlayerBoardData* board = PlayerBoardData();
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!board || !weights) return 0.0f;
    int b = GetResourceQuantityModifierFromRulesException(OwnerPlayerID());
    if (ResourcesHelperMethods::IsProductionResource(type))
        b += board->ResourceBank->GetResourceByType(type)->Quantity();
    // Covered in full means no cost. With 3 in stock, no modifier and a loss of 5, the balance is
    // -2 and the shortfall computed below is 2.
    if (b + quantity >= 0) return 0.0f;
    ResourceMap alternatives;
    GetReductionFromAlternativeResource(OwnerPlayerID(), &alternatives);
    const float ownValue = weights->GetResourceValueByType(type, IsProduction());
    if (alternatives.empty()) return ownValue * static_cast<float>(quantity);
    const int need = -(b + quantity);
    float bestPrice = kLargest;
    EResourceType winner = EResourceType::None;
    int units = 0;
    int winnerRate = 0;
    for (const auto& [key, worth] : alternatives) {
        // One substitute has to cover the whole shortfall alone; two smaller ones are not
        // combined.
        if (worth < need) continue;
        const int rate = GetConversionRateResource(key.ResourceType);
        // Also keeps the division below from running on a rate of 0.
        if (rate < 1) continue;
        // Rounded up, since units cannot be split: a shortfall of 5 at a rate of 2 takes 3 units.
        const int count = static_cast<int>(std::ceil(static_cast<float>(need) / static_cast<float>(rate)));
        const float price = weights->GetResourceValueByType(key.ResourceType, false) * static_cast<float>(count);
        if (price < bestPrice) {
            bestPrice = price;
            winner = key.ResourceType;
            units = count;
            winnerRate = rate;
        }
    }
    GameActionEventPtr event = GetActionEvent();
    if (winner == EResourceType::Floater) {
        if (!event->Cards) event->Cards.emplace();
        // The evaluation can run more than once on the same event, so the card is added only if it
        // is not yet listed.
        if (std::find(event->Cards->begin(), event->Cards->end(), QV_PlayerBoardData::VIVOVIDIDA_CARDID) ==
            event->Cards->end())
            event->Cards->push_back(QV_PlayerBoardData::VIVOVIDIDA_CARDID);
    }
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, winner, false,
                                        winner == EResourceType::None ? 0 : units);
    // When rounding up overpays, the surplus is credited at the resource's own value: 3 units at a
    // rate of 2 for a shortfall of 5 leave 5 - 6 = -1, so one unit's value comes off the price. If
    // no substitute fits, bestPrice is still kLargest.
    return bestPrice + ownValue * static_cast<float>(need - units * winnerRate);
}
