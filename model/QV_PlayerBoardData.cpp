/*
 * Holds one player's board: hand, played cards, resources lying on cards, rating and the banks for
 * resources, tags, actions and effects. The full constructor builds the banks and hooks relays
 * onto the resource records, which pass changes on to m_Events together with the board; the
 * destructor and AssignCopyOf unhook them. Adding or removing a hand card updates the hand list
 * and the play action before the amount event is raised. The action, effect and victory point
 * banks come from a factory and may be null. PassiveValues bends the answers on payment, prices
 * and protection. Copy builds a second board, while AssignCopyOf refills an existing one.
 */
#include "model/QV_PlayerBoardData.h"

#include <algorithm>

#include "foundation/Format.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "foundation/StringExtensions.h"
#include "model/CopyOf.h"
#include "model/IGameModelContext.h"
#include "model/ModelEvents.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_Localization.h"

using Orvo::Format;
using Orvo::GameLogTags;
using Orvo::Log;

namespace {
// Joins a list with commas for logs and dumps, so 3 and 7 give "3,7". A null list prints as "null"
// and an empty one as nothing, which keeps the two apart in a log.
template <typename T>
std::string PrintList(const std::vector<T>* list)
{
    if (!list) return "null";
    std::string text;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i) text += ",";
        // Decided at compile time: std::to_string does not take a scoped enum, and the branch not
        // chosen is not instantiated, so number lists need no EnumName.
        if constexpr (std::is_enum_v<T>) {
            text += EnumName((*list)[i]);
        } else {
            text += std::to_string((*list)[i]);
        }
    }
    return text;
}

// Lets lists held by value share the printing code of those held by pointer.
template <typename T>
std::string PrintList(const std::vector<T>& list)
{
    return PrintList(&list);
}
}  // namespace

// Takes a zero-based index, while the constructor passes the player id minus 1: player 1 gets
// Green, player 5 gets Blue, and ids 0 or 6 fall outside the table and get None.
EPlayerColor QV_PlayerBoardData::GetPlayerColorTypeAt(int index)
{
    static const EPlayerColor s_Colors[] = {EPlayerColor::Green, EPlayerColor::Grey, EPlayerColor::Yellow,
                                            EPlayerColor::Red, EPlayerColor::Blue};
    if (index < 0 || index >= static_cast<int>(std::size(s_Colors))) return EPlayerColor::None;
    return s_Colors[index];
}

// The light constructor: it creates no banks and leaves them for the full constructor or Copy to
// fill. AvailableCards starts as an empty list rather than null. The data set is kept by pointer
// for later card lookups, so it has to outlive the board.
QV_PlayerBoardData::QV_PlayerBoardData(const QV_GameDataSet* dataSet)
    : AvailableCards(std::make_unique<std::vector<int>>()), m_GameDataSet(dataSet)
{}

// Builds a board ready for play. A null data set is accepted: the resource bank then gets no
// minimal production and the AI values are default ones.
QV_PlayerBoardData::QV_PlayerBoardData(int playerLocalId, EAILevel aiLevel, const QV_GameDataSet* dataSet,
                                       const AIValuesDataSet* tutorialAIValues)
    : QV_PlayerBoardData(dataSet)
{
    Corporation = ECorporationType::None;
    PlayerLocalID = playerLocalId;
    TagBank = std::make_unique<QV_TagDataBank>();
    m_BlueActionsTracker = std::make_unique<QV_BlueActionsTracker>(playerLocalId);
    ResourceBank = std::make_unique<QV_PlayerResourceDataBank>(dataSet ? &dataSet->MinimalProduction : nullptr);
    // Records made later are hooked up through this event. Those the bank already holds were
    // created before the subscription, so the loop below hooks them up itself.
    ResourceBank->OnNewResource.Subscribe(
        [this](EResourceType, QV_PlayerProductionResourceData* record) { SubscribeResourceRecord(record); });
    for (const auto& entry : ResourceBank->Resources()) {
        SubscribeResourceRecord(entry.second.get());
    }
    PassiveValues = std::make_unique<QV_PassiveValues>();
    const AIValuesDataSet* aiValues = dataSet && dataSet->AIDataSet
                                          ? dataSet->AIDataSet->GetAIValuesDataSetByAIType(aiLevel, tutorialAIValues)
                                          : nullptr;
    // The board gets its own copy of the AI values, so a change made during play does not reach
    // the data set.
    PlayerDynamicValues =
        aiValues ? AIPlayerDynamicValues::CreateCopy(aiValues->Values) : std::make_unique<AIPlayerDynamicValues>();
    // With no factory registered the three banks stay null, which is why later uses of the action
    // bank test it first.
    if (const IPlayerBanksFactory* factory = IPlayerBanksFactory::Get()) {
        PlayerActionBank = factory->CreateActionBank(playerLocalId);
        PassiveEffectBank = factory->CreatePassiveEffectBank(playerLocalId);
        VictoryPointBank = factory->CreateVictoryPointBank(playerLocalId);
    }
    LastVovavedavuroRatingGenerationIncrease = 0;
    PlayerColor = GetPlayerColorTypeAt(playerLocalId - 1);
}

// The relays capture this board, so they are taken off here. The body of a destructor runs before
// the members are destroyed, so the records owned by ResourceBank still exist at this point.
QV_PlayerBoardData::~QV_PlayerBoardData()
{
    for (auto& [record, tokens] : m_RelayTokens) {
        record->OnResourceChanged.Unsubscribe(tokens.first);
        record->OnProductionResourceChanged.Unsubscribe(tokens.second);
    }
}

// Hooks two relays onto a record, one for its stock and one for its production, and keeps their
// tokens for unsubscribing.
void QV_PlayerBoardData::SubscribeResourceRecord(QV_PlayerProductionResourceData* record)
{
    const engine::EventToken stock = record->OnResourceChanged.Subscribe([this](QV_PlayerResourceData* changed) {
        // m_Events is read when a change happens, not when subscribing, so it may be set after the
        // records are hooked up.
        if (m_Events) m_Events->OnResourceChanged.Raise(this, changed);
    });
    const engine::EventToken production =
        record->OnProductionResourceChanged.Subscribe([this](QV_PlayerResourceData* changed) {
            if (m_Events) m_Events->OnResourceProductionChanged.Raise(this, changed);
        });
    // The order inside the pair matters: the first token belongs to OnResourceChanged and the
    // second to OnProductionResourceChanged, and the unsubscribing loops rely on that.
    m_RelayTokens.push_back({record, {stock, production}});
}

// Takes over the set. Null clears the selection and logs nothing.
void QV_PlayerBoardData::SetSelectedDraftCards(std::unique_ptr<std::set<int>> cards)
{
    if (cards) {
        // The ids are written out before the move below, after which cards is null. A std::set
        // iterates in order, so 7 and 3 read "3, 7".
        std::string ids;
        for (int id : *cards) {
            if (!ids.empty()) ids += ", ";
            ids += std::to_string(id);
        }
        Log::DebugLazy([&] { return Format("SelectedDraftCards set to: [{0}] for player {1}", ids, PlayerLocalID); });
    }
    m_SelectedDraftCards = std::move(cards);
}

// Stores the new rating, notes the generation of a rise and then tells the listeners. The context
// may be null: the rating still changes and the event is still raised, but no generation is noted.
void QV_PlayerBoardData::SetVovavedavuroRating(int value, IGameModelContext* context)
{
    // An unchanged value ends here, with no log line and no event.
    if (value == VovavedavuroRating) {
        return;
    }
    Log::InfoLazy(
        [&] {
            return Format("Set vovavedavuro rating for player {0}, from {1} to {2}", PlayerLocalID, VovavedavuroRating,
                          value);
        },
        GameLogTags::BoardDatas);
    // Compared before the assignment below, which overwrites the old value.
    const bool rise = value > VovavedavuroRating;
    VovavedavuroRating = value;
    // Going from 20 to 22 in generation 3 during such a phase stores 3. A later drop to 21, or a
    // rise outside those phases, leaves that 3 in place.
    if (rise && context && context->IsInActionOrOndrelPhase()) {
        if (const QV_GameData* gameData = context->GetGameData()) {
            LastVovavedavuroRatingGenerationIncrease = gameData->GenerationLevel;
        }
    }
    // Raised last, so a listener that reads the board finds both the rating and the generation up
    // to date.
    OnVovavedavuroRatingChanged.Raise(VovavedavuroRating);
}

// Goes through the setter so that logging, generation and event are handled in one place. A
// negative amount lowers the rating, and 0 does nothing.
void QV_PlayerBoardData::IncreaseVovavedavuroRating(int amount, IGameModelContext* context)
{
    SetVovavedavuroRating(VovavedavuroRating + amount, context);
}

bool QV_PlayerBoardData::IsCorporationSet() const
{
    // Both None and Everything are treated as no corporation chosen.
    return Corporation != ECorporationType::None && Corporation != ECorporationType::Everything;
}

void QV_PlayerBoardData::SetAvailableCorporations(std::unique_ptr<std::vector<ECorporationType>> list)
{
    // Logged before the move, because afterwards list is null and would print as such.
    Log::DebugLazy([&] { return "SetAvailableCorporations(" + PrintList(list.get()) + ")"; });
    AvailableCorporations = std::move(list);
}

void QV_PlayerBoardData::SetAvailableOndrelCards(std::unique_ptr<std::vector<int>> list)
{
    Log::DebugLazy([&] { return "SetAvailableOndrelCards(" + PrintList(list.get()) + ")"; });
    AvailableOndrelCards = std::move(list);
}

// Unlike the setters for corporations and Ondrel cards, this one raises an event once the list is
// in place. That also happens when the list is null.
void QV_PlayerBoardData::SetAvailableCards(std::unique_ptr<std::vector<int>> list)
{
    Log::InfoLazy([&] {
        return Format("Player local id {0}, {1} ({2})", PlayerLocalID, "SetAvailableCards", PrintList(list.get()));
    });
    AvailableCards = std::move(list);
    OnCardsSet.Raise();
}

// The action is remembered on the board even when there is no action bank to receive it. The list
// holds plain pointers and does not check for duplicates.
void QV_PlayerBoardData::AddForcedCorporationAction(PlayerAction* action)
{
    ForcedCorporationActions.push_back(action);
    if (PlayerActionBank) PlayerActionBank->AddForcedAction(action);
}

void QV_PlayerBoardData::ResetTradeFleets()
{
    // Frees the slots that exist; the number of fleets stays as it was.
    for (std::size_t i = 0; i < m_TradeFleetsAvailable.size(); ++i) m_TradeFleetsAvailable[i] = true;
}

bool QV_PlayerBoardData::HaveTradeFleetAvailable() const
{
    // A player with no fleet slots gets false as well.
    return std::find(m_TradeFleetsAvailable.begin(), m_TradeFleetsAvailable.end(), true) !=
           m_TradeFleetsAvailable.end();
}

// Empties the stocks, then writes the starting production, then clears the tags. ResourceBank and
// TagBank must exist here, so this is not for a board fresh from the light constructor.
void QV_PlayerBoardData::ResetDataBanks(int startingProduction, const IQV_GameSettings* settings)
{
    ResourceBank->ResetAllQuantityValues();
    ResourceBank->SetAllStartingProductionResourceValue(startingProduction, settings);
    TagBank->ResetAllTagQuantities();
}

void QV_PlayerBoardData::ResetBoard()
{
    // Releases the actions alone. Hand, played cards and resources stay, and the banks are reset
    // by ResetDataBanks.
    if (PlayerActionBank) PlayerActionBank->ReleaseAllActions();
}

// --- Hand and play

void QV_PlayerBoardData::AddCardToHand(int cardId, IGameModelContext& context)
{
    // Adds to the hand without looking for duplicates. The play action and the draw order follow,
    // and the event comes last, so listeners see the finished state with the new hand size.
    HandCards.push_back(cardId);
    // The false separates this from an Ondrel card, for which CreateActionFromOndrelCard passes
    // true.
    if (PlayerActionBank) PlayerActionBank->AddCardPlayAction(cardId, false, context);
    AddCardToDrawCards(cardId);
    const IQV_GameSettings* settings = context.GetGameSettings();
    if (settings && settings->IsOnline()) {
        Log::InfoLazy([&] { return Format("Player {0} add cards to hand : {1}", PlayerLocalID, cardId); },
                      GameLogTags::Cards);
    }
    OnHandCardsAmountChanged.Raise(PlayerLocalID, static_cast<int>(HandCards.size()));
}

void QV_PlayerBoardData::AddCardsToHand(const std::vector<int>& cardIds, IGameModelContext& context)
{
    // Repeats the steps of AddCardToHand but raises one event for the whole batch: adding three
    // cards to a hand of four announces 7 once, not 5, 6 and 7. An empty batch still raises it.
    for (int cardId : cardIds) {
        HandCards.push_back(cardId);
        if (PlayerActionBank) PlayerActionBank->AddCardPlayAction(cardId, false, context);
        AddCardToDrawCards(cardId);
    }
    const IQV_GameSettings* settings = context.GetGameSettings();
    if (settings && settings->IsOnline()) {
        Log::InfoLazy([&] { return Format("Player {0} add cards to hand : {1}", PlayerLocalID, PrintList(cardIds)); },
                      GameLogTags::Cards);
    }
    OnHandCardsAmountChanged.Raise(PlayerLocalID, static_cast<int>(HandCards.size()));
}

void QV_PlayerBoardData::AddCardToDrawCards(int cardId)
{
    // Read before the insertion below, which may enlarge the map. The first card drawn therefore
    // gets 0, the second 1.
    const int order = static_cast<int>(m_DrawnCardOrders.size());
    m_DrawnCardOrders[cardId] = order;
}

// Returns -1 for a card that was not drawn, as 0 is a valid order.
int QV_PlayerBoardData::GetDrawnCardOrder(int cardId) const
{
    auto it = m_DrawnCardOrders.find(cardId);
    return it == m_DrawnCardOrders.end() ? -1 : it->second;
}

// A card played more than once has several entries; the front one is its earliest play. The order
// counts from 1, so -1 is free to mean not played.
int QV_PlayerBoardData::GetUsedCardOrder(int cardId) const
{
    auto it = m_UsedCardOrders.find(cardId);
    return it == m_UsedCardOrders.end() || it->second.empty() ? -1 : it->second.front().first;
}

// The play order wins once the card has been used. A card drawn third (order 2) and then played
// first (order 1) gives 2 before the play and 1 after it. The two orders run on separate counts,
// so a drawn order should not be compared with a played one.
int QV_PlayerBoardData::GetCardOrder(int cardId) const
{
    const int used = GetUsedCardOrder(cardId);
    return used != -1 ? used : GetDrawnCardOrder(cardId);
}

// Removes a card that sits either in the hand or under SRR, together with its play action. Returns
// the id, or -1 when the card is in neither place; in that case nothing changes and no event is
// raised.
int QV_PlayerBoardData::RemoveCardFromHand(int cardId)
{
    Log::DebugLazy([&] { return Format("Removing card id {0}", cardId); });
    auto it = std::find(HandCards.begin(), HandCards.end(), cardId);
    const bool inHand = it != HandCards.end();
    if (!inHand && !SelfReplicatingRobotContainCard(cardId)) {
        Log::Error(Format("Could not found {0} in the player {1} hand", cardId, PlayerLocalID), GameLogTags::Cards);
        return -1;
    }
    // The hand goes first: a card present in both places loses its hand entry and keeps its SRR
    // count. If the id is in the hand twice, one entry goes.
    if (inHand) {
        HandCards.erase(it);
    } else {
        RemoveAllSRRResourcesOfCard(cardId);
    }
    if (PlayerActionBank) PlayerActionBank->RemoveCardPlayAction(cardId);
    // Also raised when the card came from SRR, although the hand size is then the same as before.
    OnHandCardsAmountChanged.Raise(PlayerLocalID, static_cast<int>(HandCards.size()));
    return cardId;
}

// Raises one event per removed card, and an unknown id is logged without stopping the rest. Do not
// pass HandCards itself: the removal erases from that vector while this loop is walking it.
void QV_PlayerBoardData::RemoveCardsFromHand(const std::vector<int>& cardIds)
{
    for (int id : cardIds) RemoveCardFromHand(id);
}

void QV_PlayerBoardData::ClearCardsFromHand()
{
    // Walks from the back because each removal shortens the vector. The size is tested again at
    // each step, as a listener of the amount event may have taken out further cards.
    for (int i = static_cast<int>(HandCards.size()) - 1; i >= 0; --i) {
        if (i < static_cast<int>(HandCards.size())) RemoveCardFromHand(HandCards[static_cast<std::size_t>(i)]);
    }
}

// Records the play as position and generation. The fifth card played, in generation 3, is stored
// as (5, 3).
void QV_PlayerBoardData::AddCardToUsedCards(int cardId, IGameModelContext& context)
{
    UsedCards.push_back(cardId);
    // Taken after the push, so positions start at 1.
    const int n = static_cast<int>(UsedCards.size());
    const QV_GameData* gameData = context.GetGameData();
    // Appends rather than overwrites, so a card played again keeps its earlier entry. The
    // generation is 0 when there is no game data.
    m_UsedCardOrders[cardId].emplace_back(n, gameData ? gameData->GenerationLevel : 0);
    OnUsedCardsAmountChanged.Raise(n);
}

// Keeps a project once however often it is used, so the list tells which projects were used and
// not how many times.
void QV_PlayerBoardData::AddToUsedStandardProjects(EStandardProject project)
{
    if (std::find(UsedStandardProjects.begin(), UsedStandardProjects.end(), project) == UsedStandardProjects.end()) {
        UsedStandardProjects.push_back(project);
    }
}

// Counts played project cards that have requirements, optionally without those carrying the event
// tag. An id the data set does not know is logged and skipped; without a data set that goes for
// the whole list and the result is 0.
int QV_PlayerBoardData::GetPlayedCardWithRequirementsAmount(bool leaveOutEvents) const
{
    int count = 0;
    for (int id : UsedCards) {
        const QV_CardData* card = m_GameDataSet ? m_GameDataSet->GetCardById(id) : nullptr;
        if (!card) {
            Log::Error(Format("Card {0} not found in dataset.", id), GameLogTags::Cards);
            continue;
        }
        // Other kinds of card fail the cast and are not counted.
        const auto* project = dynamic_cast<const QV_ProjectCardData*>(card);
        if (!project || !project->HasRequirements()) continue;
        if (leaveOutEvents && project->HasEventTag()) continue;
        ++count;
    }
    return count;
}

// Searches the project cards first and then the Ondrel-phase ones, so an id present in both yields
// the project card. Null means neither holds it, or there is no data set.
const QV_CardData* QV_PlayerBoardData::FindCardData(int cardId) const
{
    if (!m_GameDataSet) return nullptr;
    if (const QV_CardData* card = m_GameDataSet->Cards.GetCardById(cardId)) return card;
    return m_GameDataSet->OndrelPhaseCardDataSet ? m_GameDataSet->OndrelPhaseCardDataSet->GetCardById(cardId) : nullptr;
}

int QV_PlayerBoardData::GetPlayedCardAmountByColor(const std::vector<ECardColor>& colors) const
{
    int count = 0;
    for (int id : UsedCards) {
        const QV_CardData* card = FindCardData(id);
        if (!card) {
            Log::Error(Format("Card {0} not found in dataset.", id), GameLogTags::Cards);
            continue;
        }
        // A card counts once even if its colour is listed twice, and an empty colour list gives 0.
        if (std::find(colors.begin(), colors.end(), card->Color) != colors.end()) ++count;
    }
    return count;
}

// --- Ondrel cards

void QV_PlayerBoardData::SetOndrelCardsToHand(const std::vector<int>& list, bool returningToSelection,
                                              IGameModelContext& context)
{
    // Replaces the Ondrel hand, at once or, when returning to the selection, two frames later.
    // Until then the old hand stays readable.
    if (!returningToSelection) {
        ResetOndrelCardsInHands(&list);
        return;
    }
    // The list is captured by value because the caller's vector may be gone when the callback
    // runs.
    context.RunAfterFrames(2, [this, list] { ResetOndrelCardsInHands(&list); });
}

// Null simply empties the hand. The list must not be HandOndrelCards itself, as the clear would
// empty it before it is copied. Play actions are not touched here;
// CreateActionsFromOndrelCardsInHand makes them.
void QV_PlayerBoardData::ResetOndrelCardsInHands(const std::vector<int>* list)
{
    HandOndrelCards.clear();
    if (list) HandOndrelCards.insert(HandOndrelCards.end(), list->begin(), list->end());
}

void QV_PlayerBoardData::CreateActionsFromOndrelCardsInHand(IGameModelContext& context)
{
    // Loops over a copy, so the loop stays valid if the hand changes while the actions are being
    // made.
    const std::vector<int> cards = HandOndrelCards;
    for (int id : cards) CreateActionFromOndrelCard(context, id);
}

void QV_PlayerBoardData::CreateActionFromOndrelCard(IGameModelContext& context, int cardId)
{
    if (PlayerActionBank) PlayerActionBank->AddCardPlayAction(cardId, true, context);
}

PlayerAction* QV_PlayerBoardData::GetDiscardOndrelAction() const
{
    return PlayerActionBank ? PlayerActionBank->GetDiscardOndrelAction() : nullptr;
}

void QV_PlayerBoardData::RemoveDiscardOndrelCardAction()
{
    // Asks first whether there is such an action, so calling this twice is harmless.
    if (PlayerActionBank && PlayerActionBank->GetDiscardOndrelAction()) PlayerActionBank->RemoveDiscardOndrelAction();
}

void QV_PlayerBoardData::RemoveAllOndrelCardsFromHand(int cardIdToKeep)
{
    // Goes backwards so that a removal does not move the entries still to be visited. With 4, 9, 6
    // in hand and 9 to keep, 6 goes first, then 4.
    for (int i = static_cast<int>(HandOndrelCards.size()) - 1; i >= 0; --i) {
        const int id = HandOndrelCards[static_cast<std::size_t>(i)];
        if (id != cardIdToKeep) RemoveOndrelCardFromHand(id);
    }
}

// Takes the card out of the hand and drops its play action. The two halves are also separate
// methods, for callers that need one without the other.
int QV_PlayerBoardData::RemoveOndrelCardFromHand(int cardId)
{
    Log::InfoLazy([&] { return Format("Removing ondrel card id {0}", cardId); }, GameLogTags::Cards);
    RemoveOndrelCardOnlyFromHand(cardId);
    RemoveOndrelCardAction(cardId);
    return cardId;
}

// Leaves the play action in place. The id is returned even when the card was not there, so the
// result does not tell whether something was removed; the warning in the log does.
int QV_PlayerBoardData::RemoveOndrelCardOnlyFromHand(int cardId)
{
    auto it = std::find(HandOndrelCards.begin(), HandOndrelCards.end(), cardId);
    if (it == HandOndrelCards.end()) {
        Log::Warning(Format("The ondrel card (cardID: {0}) does not exist in the player hand (playerID: {1})", cardId,
                            PlayerLocalID) +
                         PrintList(HandOndrelCards),
                     GameLogTags::Cards);
        return cardId;
    }
    HandOndrelCards.erase(it);
    return cardId;
}

bool QV_PlayerBoardData::RemoveOndrelCardAction(int cardId)
{
    // Without an action bank the answer is false.
    return PlayerActionBank ? PlayerActionBank->RemoveCardPlayAction(cardId) : false;
}

// --- Card resources

std::optional<EResourceType> QV_PlayerBoardData::AddResourceToCard(int cardId, EResourceType type, int amount)
{
    Log::InfoLazy([&] { return Format("Adding {0} {1} to {2}", amount, EnumName(type), cardId); },
                  GameLogTags::PlayerResources);
    const QV_CardData* card = nullptr;
    if (m_GameDataSet) {
        // Ids of 0 and below belong to corporation cards, which have a data set of their own.
        if (cardId <= 0) {
            card = m_GameDataSet->CorporationDataSet ? m_GameDataSet->CorporationDataSet->GetCardById(cardId) : nullptr;
        } else {
            card = m_GameDataSet->GetCardById(cardId);
        }
    }
    if (card && !card->CanHoldResource) {
        if (type == EResourceType::WildCard) {
            Log::InfoLazy(
                [&] {
                    return Format("Transform resource {0} into {1}", EnumName(EResourceType::WildCard),
                                  EnumName(card->HeldResource));
                },
                GameLogTags::PlayerResources);
            type = card->HeldResource;
        } else if (type != card->HeldResource) {
            Log::Error(
                Format("The card {0} cannot hold resource or not this one {1}", card->ToString(), EnumName(type)),
                GameLogTags::PlayerResources);
            return std::nullopt;
        }
    }
    int& count = m_ResourcesOnCards[cardId][type];
    // The count stops at 0: taking 5 from 3 leaves 0. The entry itself remains in the map, so
    // lookups that test for an entry, such as GetFirstCardWithResource, still find the card.
    count = count + amount < 0 ? 0 : count + amount;
    return type;
}

// Looks up without inserting, so asking about an unknown card or type gives 0 and leaves no empty
// entry behind.
int QV_PlayerBoardData::CountResourceOnCard(int cardId, EResourceType type) const
{
    auto card = m_ResourcesOnCards.find(cardId);
    if (card == m_ResourcesOnCards.end()) return 0;
    auto entry = card->second.find(type);
    return entry == card->second.end() ? 0 : entry->second;
}

int QV_PlayerBoardData::CountResourceOnAllCard(EResourceType type) const
{
    int sum = 0;
    for (const auto& card : m_ResourcesOnCards) sum += CountResourceOnCard(card.first, type);
    return sum;
}

// Adds up card resources of one type, or of the whole range when type is None. With 3 Microbe and
// 2 SRR on one card and 1 Floater on another, None gives 4 and Microbe gives 3.
int QV_PlayerBoardData::GetTotalNumberOfCardResources(EResourceType type) const
{
    int sum = 0;
    for (const auto& card : m_ResourcesOnCards) {
        for (const auto& entry : card.second) {
            // SRR is left out even when it is the type asked for; CountResourceOnAllCard does
            // count it.
            if (entry.first == EResourceType::SRR) continue;
            if (type != EResourceType::None && entry.first != type) continue;
            sum += entry.second;
        }
    }
    return sum;
}

// Lists the ids of cards with an entry for the type, WildCard accepting whatever type is there.
// The list comes from a pool, so the caller has to call Release on it once done.
Orvo::AList<int>* QV_PlayerBoardData::GetCardsThatHoldResources(EResourceType type, ETagType tagFilter) const
{
    Orvo::AList<int>* result =
        Orvo::PoolManager::AcquireListWithCapacity<int>(static_cast<int>(m_ResourcesOnCards.size()));
    for (const auto& card : m_ResourcesOnCards) {
        if (type != EResourceType::WildCard && !card.second.count(type)) continue;
        if (tagFilter != ETagType::None) {
            const QV_CardData* data = m_GameDataSet ? m_GameDataSet->GetCardById(card.first) : nullptr;
            // The tag has to equal one of the card's tags. With a filter set, a card missing from
            // the data set is dropped; without one it is listed.
            if (!data || std::find(data->Tags.begin(), data->Tags.end(), tagFilter) == data->Tags.end()) continue;
        }
        result->push_back(card.first);
    }
    return result;
}

bool QV_PlayerBoardData::SelfReplicatingRobotContainCard(int cardId) const
{
    Orvo::AList<int>* cards = SelfReplicatingRobotCards();
    const bool contains = std::find(cards->begin(), cards->end(), cardId) != cards->end();
    // The list goes back to the pool only after the search, since it must not be read once
    // released.
    cards->Release();
    return contains;
}

// Goes by the presence of an entry, not by its count. Returns -1 when no card has one.
int QV_PlayerBoardData::GetFirstCardWithResource(EResourceType type) const
{
    for (const auto& card : m_ResourcesOnCards) {
        if (card.second.count(type)) return card.first;
    }
    return -1;
}

bool QV_PlayerBoardData::HasAnyCardWithResource(int minimum) const
{
    for (const auto& card : m_ResourcesOnCards) {
        for (const auto& entry : card.second) {
            // Types are not added together: with a minimum of 3, a card holding 2 Microbe and 2
            // Floater does not qualify. SRR entries count here.
            if (entry.second >= minimum) return true;
        }
    }
    return false;
}

// Just two types can be converted, each from one particular card; for other types the result is 0.
int QV_PlayerBoardData::CardContainResourceToConvert(EResourceType type) const
{
    if (type == EResourceType::Floater) return CountResourceOnCard(DIRIGIBLES_CARDID, EResourceType::Floater);
    if (type == EResourceType::Microbe) return CountResourceOnCard(VEZEZIDEVORUZ_CARDID, EResourceType::Microbe);
    return 0;
}

void QV_PlayerBoardData::AddSRRResourceToCard(int cardId)
{
    // A card already under SRR is left alone, otherwise adding it again would set a doubled count
    // back to 2.
    if (SelfReplicatingRobotContainCard(cardId)) return;
    m_ResourcesOnCards[cardId][EResourceType::SRR] = 2;
}

// Expects the card to have an SRR entry; operator[] would otherwise create one holding 0. A count
// of 2 becomes 4, and HalveSRRQuantity brings it back to 2.
void QV_PlayerBoardData::DoubleSRRQuantity(int cardId) { m_ResourcesOnCards[cardId][EResourceType::SRR] *= 2; }

// Integer division, so an odd count rounds down: 5 becomes 2.
void QV_PlayerBoardData::HalveSRRQuantity(int cardId) { m_ResourcesOnCards[cardId][EResourceType::SRR] /= 2; }

void QV_PlayerBoardData::RemoveAllSRRResourcesOfCard(int cardId)
{
    auto card = m_ResourcesOnCards.find(cardId);
    if (card == m_ResourcesOnCards.end()) return;
    card->second.erase(EResourceType::SRR);
    // A card with nothing left on it is dropped, so loops over m_ResourcesOnCards do not meet it.
    // Other resources on the card keep it in the map.
    if (card->second.empty()) m_ResourcesOnCards.erase(card);
}

// Tells a card without SRR (no value) from one whose count is 0, a difference RestoreSRRQuantity
// needs.
std::optional<int> QV_PlayerBoardData::SRRQuantityOf(int cardId) const
{
    auto card = m_ResourcesOnCards.find(cardId);
    if (card == m_ResourcesOnCards.end()) return std::nullopt;
    auto srr = card->second.find(EResourceType::SRR);
    if (srr == card->second.end()) return std::nullopt;
    return srr->second;
}

// Counterpart of SRRQuantityOf: read the quantity before a change and pass it here to undo the
// change. A 4 is written back as 4, while no value removes the entry instead of leaving a 0.
void QV_PlayerBoardData::RestoreSRRQuantity(int cardId, std::optional<int> quantity)
{
    if (quantity) {
        m_ResourcesOnCards[cardId][EResourceType::SRR] = *quantity;
        return;
    }
    RemoveAllSRRResourcesOfCard(cardId);
}

// --- Protection

bool QV_PlayerBoardData::IsResourceProtected(EResourceType type, bool production, int stealerPlayerId) const
{
    // Protection works against other players; owners may always take from themselves.
    if (stealerPlayerId == PlayerLocalID) return false;
    return IsResourceProtected(type, production);
}

bool QV_PlayerBoardData::IsResourceProtected(EResourceType type, bool production) const
{
    // Stock and production are protected separately, so an entry for the stock of a resource does
    // not cover its production.
    const QV_ResourceData key{type, production};
    return std::find(PassiveValues->ProtectedResources.begin(), PassiveValues->ProtectedResources.end(), key) !=
           PassiveValues->ProtectedResources.end();
}

// Same test as above, but against a list kept per card. A card without a list is unprotected.
bool QV_PlayerBoardData::IsCardAndRessourceProtectedFromEveryone(int cardId, EResourceType type, bool production) const
{
    auto it = PassiveValues->ProtectedFromEveryoneCards.find(cardId);
    if (it == PassiveValues->ProtectedFromEveryoneCards.end()) return false;
    const QV_ResourceData key{type, production};
    return std::find(it->second.begin(), it->second.end(), key) != it->second.end();
}

// --- Payment and prices

bool QV_PlayerBoardData::CanPayCost(int cost, EResourceType resource,
                                    const std::map<QV_ResourceData, int>* bonusResources) const
{
    // Answered before the bank is looked at, so a free item is payable whatever the stock.
    if (cost == 0) return true;
    // Without bonuses the bank reads as its copy would: only bonuses are tried on a copy.
    const bool bonuses = bonusResources && !bonusResources->empty();
    std::unique_ptr<QV_PlayerResourceDataBank> copy = bonuses ? CopyOf(ResourceBank) : nullptr;
    const QV_PlayerResourceDataBank* bank = bonuses ? copy.get() : ResourceBank.get();
    if (bonuses) {
        std::vector<ResourceInformation> entries;
        for (const auto& [key, count] : *bonusResources) {
            // Types the bank does not hold are dropped here, because the loop below uses the
            // record without testing it for null.
            if (bank->ResourcesContains(key.ResourceType)) {
                entries.emplace_back(static_cast<std::int32_t>(key.ResourceType), key.IsProduction, count);
            }
        }
        // Checked on a copy: its production listeners are the source's, so production entries stay silent.
        for (ResourceInformation& entry : entries) {
            QV_PlayerProductionResourceData* record =
                copy->GetResourceByType(static_cast<EResourceType>(entry.ResourceType));
            if (entry.IsProdResource) {
                record->SetProductionQuantityValue(record->ProductionQuantity + entry.Quantity, false);
            } else if (record->Quantity() + entry.Quantity >= 0) {
                record->SetQuantityValue(record->Quantity() + entry.Quantity, false);
            }
        }
    }
    const QV_PlayerProductionResourceData* record = bank->GetResourceByType(resource);
    // A resource without a record counts as 0 in stock.
    int q = record ? record->Quantity() : 0;
    // With 10 MegaCredit, 4 Heat and this ability, q is 14, so a cost of 13 can be paid and one of
    // 15 cannot.
    if (resource == EResourceType::MegaCredit && PassiveValues->CanPayWithHeat) q += bank->Heat()->Quantity();
    if (resource == EResourceType::Heat && PassiveValues->CanTransformFloatersInHeat) {
        // Two floaters make one heat and the division rounds down, so 5 floaters add 2. This
        // applies when the cost is in Heat; the MegaCredit case above reads the Heat stock alone.
        q += CountResourceOnAllCard(EResourceType::Floater) / 2;
    }
    return q - cost >= 0;
}

int QV_PlayerBoardData::GetStandardProjectBaseCost(IGameModelContext& context, EStandardProject project) const
{
    // Free by rule and returned before the range check, so it is not logged as unhandled.
    if (project == EStandardProject::SellPatents) return 0;
    const int v = static_cast<int>(project);
    // Relies on the order of the enum: a priced project has to lie between PowerPlant and
    // PlaceHestrel.
    if (v < static_cast<int>(EStandardProject::PowerPlant) || v > static_cast<int>(EStandardProject::PlaceHestrel)) {
        Log::Error(Format("Asking cost for an unhandled Standard Project: {0}", EnumName(project)),
                   GameLogTags::PlayerResources);
        return 0;
    }
    const IQV_GameSettings* settings = context.GetGameSettings();
    // The data set of the context comes first and the board's own is the fallback. Without
    // settings the Oskarel board is assumed, and a gap further along the chain gives a price of 0.
    const QV_GameDataSet* dataSet = context.GetGameDataSet() ? context.GetGameDataSet() : m_GameDataSet;
    const EBoardType board = settings ? settings->GetBoardType() : EBoardType::Oskarel;
    const QV_StandardProjectDataSet* projects = dataSet ? dataSet->GetStandardProjectDataSet(board) : nullptr;
    const QV_StandardProjectDataInfo* info = projects ? projects->GetStandardProjectDataInfoByType(project) : nullptr;
    return info ? info->Price : 0;
}

int QV_PlayerBoardData::GetStandardProjectCost(IGameModelContext& context, EStandardProject project) const
{
    const int base = GetStandardProjectBaseCost(context, project);
    const int v = static_cast<int>(project);
    // Same range as in the base cost, so a project outside it gets no discount applied.
    if (v < static_cast<int>(EStandardProject::PowerPlant) || v > static_cast<int>(EStandardProject::PlaceHestrel)) {
        return base;
    }
    auto it = PassiveValues->StandardProjectDiscounts.find(project);
    // A base of 11 with a discount of 2 costs 9.
    return base - (it == PassiveValues->StandardProjectDiscounts.end() ? 0 : it->second);
}

// Base rate from the data set plus the player's own bonus: 2 + 1 makes each unit worth 3, so
// GetPlayerResourceToMegaCreditValue gives 12 for 4 units.
int QV_PlayerBoardData::GetPlayerResourceToMegaCreditRate(EResourceType type, const QV_GameDataSet& dataSet) const
{
    return dataSet.ConversionDataSet.GetMegaCreditConversionByResourceType(type) +
           PassiveValues->GetResourceBonusValue(type);
}

int QV_PlayerBoardData::GetPlayerResourceToMegaCreditValue(EResourceType type, int quantity,
                                                           const QV_GameDataSet& dataSet) const
{
    return quantity * GetPlayerResourceToMegaCreditRate(type, dataSet);
}

// Builds the label for a player. Offline, or when the name is unknown, it is the corporation
// alone, which is empty if none is chosen or found. Online it is the name and the corporation, or
// an AI text for a player who has been replaced.
std::string QV_PlayerBoardData::GetPlayerNameOrCorporation(int nbCharMAX, IGameModelContext* context) const
{
    std::string corporation;
    if (Corporation != ECorporationType::None && m_GameDataSet && m_GameDataSet->CorporationDataSet) {
        if (const QV_CorporationData* data = m_GameDataSet->CorporationDataSet->GetCardByType(Corporation)) {
            corporation = data->GetLocalizedName(false);
        }
    }
    const IQV_GameSettings* settings = context ? context->GetGameSettings() : nullptr;
    std::string name;
    // The order of the tests matters: settings is checked before it is used, and the last call
    // fills name.
    if (!settings || !settings->IsOnline() || !settings->TryGetPlayerName(PlayerLocalID, name)) return corporation;
    if (settings->IsPlayerReplaced(PlayerLocalID)) {
        return QV_Localization::GetLocalizedText("Menus/AI" + EnumName(settings->GetPlayerAILevel(PlayerLocalID))) +
               "\n[" + corporation + "]";
    }
    // Cut first, then escaped, so the limit counts the characters of the name itself and the cut
    // cannot split an escape.
    return Orvo::EscapeRichText(CutPlayerName(name, corporation, nbCharMAX)) + " - " + corporation;
}

std::string QV_PlayerBoardData::CutPlayerName(const std::string& name, const std::string& corporation, int limit)
{
    // Counted in characters: a name of accented or non-Latin letters is neither cut early nor inside a letter.
    const int corporationLength = Orvo::utf8::CodePointCount(corporation);
    // The 3 stands for the " - " that the caller puts between name and corporation.
    if (Orvo::utf8::CodePointCount(name) + corporationLength + 3 <= limit) return name;
    // The 6 is that separator plus the three dots. With limit 20 and a corporation of 8, a name of
    // 10 makes 21, so 20 - 6 - 8 = 6 characters are kept, and 6 + 3 + 3 + 8 is 20 again. If the
    // corporation leaves no room, just the dots remain.
    return Orvo::utf8::FirstCodePoints(name, std::max(0, limit - 6 - corporationLength)) + "...";
}

// Refills this board from another one without replacing the object, so pointers to the board stay
// valid. Source must be a different board, since the relays and the draft selection are dropped
// first.
void QV_PlayerBoardData::AssignCopyOf(const QV_PlayerBoardData& source)
{
    // As a board made from the data set holds them: no relays, no draft selection, nothing listening.
    for (auto& [record, tokens] : m_RelayTokens) {
        // Has to happen before ResourceBank is replaced further down, because the relay list
        // points at records the old bank owns.
        record->OnResourceChanged.Unsubscribe(tokens.first);
        record->OnProductionResourceChanged.Unsubscribe(tokens.second);
    }
    m_RelayTokens.clear();
    m_SelectedDraftCards.reset();
    // The listeners of this event are dropped, while the three events below take over the
    // source's.
    OnCardsSet = engine::Event<>();
    m_GameDataSet = source.m_GameDataSet;
    OnVovavedavuroRatingChanged = source.OnVovavedavuroRatingChanged;
    OnHandCardsAmountChanged = source.OnHandCardsAmountChanged;
    OnUsedCardsAmountChanged = source.OnUsedCardsAmountChanged;
    PlayerLocalID = source.PlayerLocalID;
    VovavedavuroRating = source.VovavedavuroRating;
    // Reuses the list already allocated here. A null source list ends up as an empty one, which
    // matches what Copy produces.
    auto assignList = [](auto& to, const auto& from) {
        using List = typename std::decay_t<decltype(to)>::element_type;
        if (!to) to = std::make_unique<List>();
        if (from) *to = *from;
        else to->clear();
    };
    assignList(AvailableCorporations, source.AvailableCorporations);
    assignList(AvailableOndrelCards, source.AvailableOndrelCards);
    assignList(AvailableCards, source.AvailableCards);
    Corporation = source.Corporation;
    PlayerColor = source.PlayerColor;
    m_TradeFleetsAvailable = source.m_TradeFleetsAvailable;
    // The pointers are copied and not the actions, so both boards refer to the same PlayerAction
    // objects.
    ForcedCorporationActions = source.ForcedCorporationActions;
    CardPlayerActionHistory = source.CardPlayerActionHistory;
    HandCards = source.HandCards;
    UsedCards = source.UsedCards;
    HandOndrelCards = source.HandOndrelCards;
    UsedOndrelCards = source.UsedOndrelCards;
    m_DrawnCardOrders = source.m_DrawnCardOrders;
    m_UsedCardOrders = source.m_UsedCardOrders;
    UsedStandardProjects = source.UsedStandardProjects;
    m_ResourcesOnCards = source.m_ResourcesOnCards;
    m_BlueActionsTracker = CopyOf(source.m_BlueActionsTracker);
    // The old bank and its records are destroyed here. SubscribeResourceRecord is not called for
    // the new bank, so the relay list stays empty.
    ResourceBank = CopyOf(source.ResourceBank);
    TagBank = CopyOf(source.TagBank);
    PassiveValues = CopyOf(source.PassiveValues);
    PlayerDynamicValues = CopyOf(source.PlayerDynamicValues);
    PlayerActionBank = CopyOfInterface(source.PlayerActionBank);
    PassiveEffectBank = CopyOfInterface(source.PassiveEffectBank);
    VictoryPointBank = CopyOfInterface(source.VictoryPointBank);
    LastVovavedavuroRatingGenerationIncrease = source.LastVovavedavuroRatingGenerationIncrease;
    ResourceRemovedThisGeneration = source.ResourceRemovedThisGeneration;
}

// Returns a separate board with its own banks, so a move can be tried on it. A field added to the
// board needs a line here and one in AssignCopyOf, or the two ways of copying drift apart.
std::unique_ptr<BaseData> QV_PlayerBoardData::Copy() const
{
    // Uses the light constructor, as the full one would create banks only for them to be replaced
    // below.
    auto copy = std::make_unique<QV_PlayerBoardData>(m_GameDataSet);
    copy->OnVovavedavuroRatingChanged = OnVovavedavuroRatingChanged;
    copy->OnHandCardsAmountChanged = OnHandCardsAmountChanged;
    copy->OnUsedCardsAmountChanged = OnUsedCardsAmountChanged;
    copy->PlayerLocalID = PlayerLocalID;
    copy->VovavedavuroRating = VovavedavuroRating;
    // A null list becomes an empty one in the copy, so a copy can print differently from its
    // source in ToString.
    copy->AvailableCorporations = std::make_unique<std::vector<ECorporationType>>(
        AvailableCorporations ? *AvailableCorporations : std::vector<ECorporationType>{});
    copy->AvailableOndrelCards =
        std::make_unique<std::vector<int>>(AvailableOndrelCards ? *AvailableOndrelCards : std::vector<int>{});
    copy->AvailableCards = std::make_unique<std::vector<int>>(AvailableCards ? *AvailableCards : std::vector<int>{});
    copy->Corporation = Corporation;
    copy->PlayerColor = PlayerColor;
    copy->m_TradeFleetsAvailable = m_TradeFleetsAvailable;
    copy->ForcedCorporationActions = ForcedCorporationActions;
    copy->CardPlayerActionHistory = CardPlayerActionHistory;
    copy->HandCards = HandCards;
    copy->UsedCards = UsedCards;
    copy->HandOndrelCards = HandOndrelCards;
    copy->UsedOndrelCards = UsedOndrelCards;
    copy->m_DrawnCardOrders = m_DrawnCardOrders;
    copy->m_UsedCardOrders = m_UsedCardOrders;
    copy->UsedStandardProjects = UsedStandardProjects;
    copy->m_ResourcesOnCards = m_ResourcesOnCards;
    copy->m_BlueActionsTracker = CopyOf(m_BlueActionsTracker);
    copy->ResourceBank = CopyOf(ResourceBank);
    copy->TagBank = CopyOf(TagBank);
    copy->PassiveValues = CopyOf(PassiveValues);
    copy->PlayerDynamicValues = CopyOf(PlayerDynamicValues);
    // The banks are implemented by the action layers: their copies are of the implementing type.
    copy->PlayerActionBank = CopyOfInterface(PlayerActionBank);
    copy->PassiveEffectBank = CopyOfInterface(PassiveEffectBank);
    copy->VictoryPointBank = CopyOfInterface(VictoryPointBank);
    copy->LastVovavedavuroRatingGenerationIncrease = LastVovavedavuroRatingGenerationIncrease;
    copy->ResourceRemovedThisGeneration = ResourceRemovedThisGeneration;
    return copy;
}

// Writes the board as text, one field per line, with "null" for an absent list or bank.
std::string QV_PlayerBoardData::ToString() const
{
    std::string text = Format("---- Player {0} -----", PlayerLocalID) + "\n";
    auto line = [&text](const std::string& name, const std::string& value) { text += name + " : " + value + "\n"; };
    line("VovavedavuroRating", std::to_string(VovavedavuroRating));
    line("AvailableCorporations", PrintList(AvailableCorporations.get()));
    line("AvailableOndrelCards", PrintList(AvailableOndrelCards.get()));
    line("AvailableCards", PrintList(AvailableCards.get()));
    line("Corporation", EnumName(Corporation));
    line("PlayerColor", EnumName(PlayerColor));
    // For the action lists only the number of entries is printed.
    line("ForcedCorporationActions", std::to_string(ForcedCorporationActions.size()));
    line("CardPlayerActionHistory", std::to_string(CardPlayerActionHistory.size()));
    std::string fleets;
    for (std::size_t i = 0; i < m_TradeFleetsAvailable.size(); ++i)
        fleets += (i ? "," : "") + std::string(m_TradeFleetsAvailable[i] ? "True" : "False");
    text += "m_TradeFleetsAvailable : " + fleets + "\n";
    line("HandCards", PrintList(HandCards));
    line("UsedCards", PrintList(UsedCards));
    line("HandOndrelCards", PrintList(HandOndrelCards));
    line("UsedOndrelCards", PrintList(UsedOndrelCards));
    std::string drawn;
    // Written as id:order, so card 12 drawn first reads "12:0".
    for (const auto& [id, order] : m_DrawnCardOrders)
        drawn += (drawn.empty() ? "" : ",") + Format("{0}:{1}", id, order);
    line("m_DrawnCardOrders", drawn);
    std::string used;
    for (const auto& [id, records] : m_UsedCardOrders) {
        // Written as id:(position,generation), once for each play: card 12 played fifth in
        // generation 3 reads "12:(5,3)".
        for (const auto& r : records)
            used += (used.empty() ? "" : ",") + Format("{0}:({1},{2})", id, r.first, r.second);
    }
    line("m_UsedCardOrders", used);
    line("UsedStandardProjects", PrintList(UsedStandardProjects));
    std::string onCards;
    for (const auto& [id, entries] : m_ResourcesOnCards) {
        // Written as id:count type, with entries at 0 included.
        for (const auto& [type, count] : entries)
            onCards += (onCards.empty() ? "" : ",") + Format("{0}:{1} {2}", id, count, EnumName(type));
    }
    line("m_ResourcesOnCards", onCards);
    // Starts on a line of its own, apart from its label, unlike the fields written through the
    // line helper.
    text += "ResourceBank : \n" + (ResourceBank ? ResourceBank->ToString() : std::string("null")) + "\n";
    line("TagBank", TagBank ? TagBank->ToString() : "null");
    line("PassiveValues", PassiveValues ? PassiveValues->ToString() : "null");
    // Tells only whether the values exist; their content is not printed.
    line("PlayerDynamicValues", PlayerDynamicValues ? "AIPlayerDynamicValues" : "null");
    line("PlayerActionBank", PlayerActionBank ? PlayerActionBank->ToString() : "null");
    line("PassiveEffectBank", PassiveEffectBank ? PassiveEffectBank->ToString() : "null");
    line("VictoryPointBank", VictoryPointBank ? VictoryPointBank->ToString() : "null");
    line("LastVovavedavuroRatingGenerationIncrease", std::to_string(LastVovavedavuroRatingGenerationIncrease));
    line("ResourceRemovedThisGeneration", std::to_string(ResourceRemovedThisGeneration.size()));
    return text;
}
