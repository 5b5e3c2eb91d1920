/*
 * Builds the state of one game from a data set and settings, answers rule questions about it, and
 * deals, discards and reshuffles its cards. Action cards leave from the back of ActionCardsDeck,
 * wait in DiscardedCards, and return beneath the remaining deck through RebuildFromDiscard when a
 * draw or peek asks for more than is left. The deck methods take a context for the synchronized
 * generator, the custom setup and the presenter, which is reached while CopyCount is 0.
 * Evaluations work on copies: PooledCopyOf hands them out, AssignCopyOf fills reused storage, and
 * the released storage goes to a per-thread pool. Peek and Held read a part without taking it from
 * the source it is borrowed from.
 */
#include "model/QV_GameData.h"

#include <algorithm>
#include <type_traits>

#include "foundation/Format.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "model/CopyOf.h"
#include "model/DeckMap.h"
#include "model/IGameModelContext.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_EnumNames.h"
#include "model/QV_GameDataSet.h"

using Orvo::Format;
using Orvo::Log;

namespace {
template <typename T>
bool Contains(const std::vector<T>& list, T value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Shuffles in place with the context's synchronized generator. With no generator the list stays as
// it was and the caller goes on, so a deck is still produced, in its input order.
template <typename T>
void Shuffle(std::vector<T>& list, IGameModelContext& context)
{
    QVD::SeededRandom* random = context.GetSynchronizedRandom();
    if (!random) {
        Log::Error("Deck shuffle without a synchronized generator: the order is kept");
        return;
    }
    QVD::ListExtension::ShuffleRandom(list, *random);
}

// The ids once each, reversed, moved to the end of the list (the end is the top once pushed).
void MoveToTop(std::vector<int>& list, const std::vector<int>& topIds)
{
    // Example: list 1 2 3 4 with topIds 3 1 gives top 3 1, reversed to 1 3, and the list ends as 2
    // 4 1 3. Popping from the back then deals 3 first and 1 second, the order of topIds.
    std::vector<int> top;
    for (int id : topIds) {
        if (!Contains(top, id)) top.push_back(id);
    }
    std::reverse(top.begin(), top.end());
    // The ids leave their old places before being appended, so a card moved to the top is not also
    // left deeper in the deck. An id that the list did not hold is still added by the insert.
    list.erase(std::remove_if(list.begin(), list.end(), [&top](int id) { return Contains(top, id); }), list.end());
    list.insert(list.end(), top.begin(), top.end());
}

// Calls the visitor with each part's member pointer.
template <typename Visit>
void ForEachPart(Visit&& visit)
{
    // Copying, borrowing, rehoming and the cleaning of pooled storage all walk this list, so a
    // part missing here would be skipped by every one of them. The seats' boards are of another
    // type, SeatBoards, and the callers handle them separately.
    visit(&QV_GameData::OceanLevel);
    visit(&QV_GameData::OxygenLevel);
    visit(&QV_GameData::TemperatureLevel);
    visit(&QV_GameData::DroviaScaleLevel);
    visit(&QV_GameData::BoardData);
    visit(&QV_GameData::AwardsData);
    visit(&QV_GameData::MilestonesData);
    visit(&QV_GameData::HestrelsTiles);
}

}  // namespace

// Builds the four parameters, the board, the awards and milestones, then one player board per
// local id. HestrelsTiles stays empty here, which is why the methods that use it test it first.
QV_GameData::QV_GameData(const QV_GameDataSet& dataSet, const IQV_GameSettings& settings)
{
    GenerationLevel = dataSet.InitialGenerationLevel;
    MCreditEarnedPerAdjacentWaterTile = dataSet.MCEarnedPerAdjacentWaterTile;
    auto parameter = [&dataSet](EGlobalParameter type) {
        return std::make_unique<QV_GlobalParameterGameData>(type, dataSet.GlobalParameterResourceDatas[type]);
    };
    OceanLevel = parameter(EGlobalParameter::OceanLevel);
    OxygenLevel = parameter(EGlobalParameter::OxygenLevel);
    TemperatureLevel = parameter(EGlobalParameter::TemperatureLevel);
    DroviaScaleLevel = parameter(EGlobalParameter::DroviaScale);

    const EBoardType boardType = settings.GetBoardType();
    const auto boardIndex = static_cast<std::size_t>(boardType);
    // The enum value serves as an index, so it is checked against the list size before the slot is
    // read. A board type with no asset gets an empty grid, and BoardData is therefore set either
    // way.
    if (boardIndex < dataSet.BoardDataSets.size() && dataSet.BoardDataSets[boardIndex]) {
        BoardData = std::make_unique<QV_GameBoardData>(*dataSet.BoardDataSets[boardIndex]);
    } else {
        Log::Error(Format("No board asset for board {0}", EnumName(boardType)), Orvo::GameLogTags::BoardDatas);
        BoardData = std::make_unique<QV_GameBoardData>(HexagonalGridDataSet{});
    }
    BoardData->BoardType = boardType;

    const QV_AchievementDataInfo* rules = dataSet.GetAchievementsDataInfo(boardType);
    const QV_AchievementDataInfo empty;
    // With no rules for this board, the default-constructed info stands in, so both constructions
    // below read from one valid object.
    const QV_AchievementDataInfo& info = rules ? *rules : empty;
    AwardsData = std::make_unique<QV_AwardsData>(static_cast<int>(info.AwardCosts.size()), info.FirstAwardScoreValue,
                                                 info.SecondAwardScoreValue);
    MilestonesData = std::make_unique<QV_MilestonesData>(static_cast<int>(info.MilestoneCosts.size()),
                                                         info.MilestoneScoreValue, info.MilestonesRequirements);

    for (int id : settings.GetPlayersLocalIDs()) {
        PlayerBoardData.emplace_back(id,
                                     std::make_unique<QV_PlayerBoardData>(id, settings.GetPlayerAILevel(id), &dataSet,
                                                                          settings.GetTutorialAIValues()));
    }
    // Comes last because AttachEvents hands the events to the parameters and player boards that
    // exist at that moment; one created later would raise nothing until events are attached again.
    AttachEvents(std::make_shared<ModelEvents>());
}

void QV_GameData::AttachEvents(std::shared_ptr<ModelEvents> events)
{
    m_Events.Set(std::move(events));
    // The argument has been moved from, so the pointer is read back from m_Events. The parameters
    // and boards receive this raw pointer while m_Events keeps the ownership. Attaching null makes
    // them silent.
    ModelEvents* raised = m_Events.Get().get();
    for (QV_GlobalParameterGameData* parameter :
         {OceanLevel.get(), OxygenLevel.get(), TemperatureLevel.get(), DroviaScaleLevel.get()})
        if (parameter) parameter->SetEvents(raised);
    for (auto& entry : PlayerBoardData)
        if (entry.second) entry.second->SetEvents(raised);
}

QV_PlayerBoardData* QV_GameData::GetPlayerBoardData(int playerLocalId) const
{
    // Only the board asked for is taken from what a copy borrows.
    for (std::size_t i = 0; i < PlayerBoardData.size(); ++i) {
        if (PlayerBoardData.SeatAt(i) == playerLocalId) return PlayerBoardData[i].second.get();
    }
    return nullptr;
}

QV_PlayerBoardData* QV_GameData::GetCurrentPlayerBoardData(IGameModelContext& context) const
{
    const IQV_GameSettings* settings = context.GetGameSettings();
    return settings ? GetPlayerBoardData(settings->GetCurrentPlayerLocalId()) : nullptr;
}

// Returns the first seat with this corporation, or null. The search uses Peek so that the seats
// passed over stay borrowed; indexing then takes just the matching board, which the caller may
// change.
QV_PlayerBoardData* QV_GameData::GetCorporationPlayerBoardData(ECorporationType corporation) const
{
    for (std::size_t i = 0; i < PlayerBoardData.size(); ++i) {
        const QV_PlayerBoardData* board = PlayerBoardData.Peek(i);
        if (board && board->Corporation == corporation) return PlayerBoardData[i].second.get();
    }
    return nullptr;
}

QV_GlobalParameterGameData* QV_GameData::GetGlobalParameterData(EGlobalParameter parameter) const
{
    switch (parameter) {
    case EGlobalParameter::TemperatureLevel: return TemperatureLevel.get();
    case EGlobalParameter::OxygenLevel: return OxygenLevel.get();
    case EGlobalParameter::OceanLevel: return OceanLevel.get();
    case EGlobalParameter::DroviaScale: return DroviaScaleLevel.get();
    default:
        Log::Error("Global parameter of type " + EnumName(parameter) +
                   " is not handled in function GetGlobalParameterData of QV_GameData.");
        return nullptr;
    }
}

void QV_GameData::IncrementGenerationLevel(int amount)
{
    // A zero amount is no change, so it neither logs nor raises the event.
    if (amount == 0) return;
    GenerationLevel += amount;
    Log::InfoLazy([&] { return Format("Increment Generation to {0}", GenerationLevel); });
    // Raised after the level is updated, with the new total and not the amount. Data without
    // events, such as a copy, changes its level silently.
    if (ModelEvents* events = Events()) events->OnGenerationLevelChanged.Raise(GenerationLevel);
}

// A missing parameter counts as not reached, so the answer is false until all three exist and
// stand at their maximum. Peek keeps the question from copying borrowed parts.
bool QV_GameData::IsFullyTerraformed() const
{
    return OceanLevel && TemperatureLevel && OxygenLevel && OceanLevel.Peek()->HasReachedMaxValue() &&
           TemperatureLevel.Peek()->HasReachedMaxValue() && OxygenLevel.Peek()->HasReachedMaxValue();
}

bool QV_GameData::IsFullyTerraformedDrovia() const
{
    return IsFullyTerraformed() && DroviaScaleLevel && DroviaScaleLevel.Peek()->HasReachedMaxValue();
}

bool QV_GameData::IsSoloWinner(const IQV_GameSettings& settings) const
{
    // This setting replaces the parameter goal altogether: the rating of the board with local id 1
    // decides, whatever the parameters show, and no such board means no win.
    if (settings.UseTR63()) {
        const QV_PlayerBoardData* board = GetPlayerBoardData(1);
        return board && settings.IsVovavedavuroRateReached(board->VovavedavuroRating);
    }
    return settings.UseDrovia() ? IsFullyTerraformedDrovia() : IsFullyTerraformed();
}

// Pools the steps of the three parameters instead of averaging their percentages, so a longer
// track weighs more. Example: 2 of 4, 3 of 6 and 0 of 10 give 5 / 20 = 0.25. The result is a
// fraction, not a number out of 100.
float QV_GameData::GetGlobalParameterCompletionPercentage() const
{
    int done = 0;
    int total = 0;
    for (const auto* p : {OceanLevel.Peek(), TemperatureLevel.Peek(), OxygenLevel.Peek()}) {
        if (!p) continue;
        done += p->GetNumberOfIncreases();
        total += p->GetMaxNumberOfIncreases();
    }
    // Keeps the division defined when no parameter is present or none has steps; the result is
    // then 0 / 1.
    if (total < 1) total = 1;
    return static_cast<float>(done) / static_cast<float>(total);
}

int QV_GameData::GetMCBonusFromAdjacentWaterTiles(int boardTileId) const
{
    if (!BoardData) return 0;
    // Counts the water tiles within range 1 of the slot and pays the fixed amount for each: 3 such
    // tiles at 2 credits give 6.
    return static_cast<int>(BoardData.Peek()
                                ->GetTileSlotsInRange(boardTileId, GridTileTypeHelper::WaterTileTypes(), 1, false)
                                .size()) *
           MCreditEarnedPerAdjacentWaterTile;
}

void QV_GameData::ResetTrade()
{
    if (!HestrelsTiles) return;
    for (const auto& tile : HestrelsTiles->Tiles) {
        // A value of 1 or more is the local id of the trading player; lower values mean that the
        // tile has no fleet to send back.
        if (tile->PlayerTrading() >= 1) {
            // The player's fleets are reset while the tile still names the player. If no board has
            // that id, the tile is cleared all the same.
            if (QV_PlayerBoardData* board = GetPlayerBoardData(tile->PlayerTrading())) board->ResetTradeFleets();
            tile->RemoveTradeFleet();
        }
    }
}

// Adds to the caller's set without clearing it, so types already there stay. Null types or a game
// without these tiles leaves everything as it is.
void QV_GameData::GetUsedHestrelsTypes(std::set<EHestrelType>* types) const
{
    if (!types || !HestrelsTiles) return;
    for (const auto& tile : HestrelsTiles.Peek()->Tiles) types->insert(tile->HestrelTileType());
}

void QV_GameData::GetUnusedHestrelsTilesData(IGameModelContext& context,
                                             std::vector<const QV_HestrelsTileData*>& definitions) const
{
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    if (!dataSet || !dataSet->HestrelsTiles) return;
    std::set<EHestrelType> used;
    GetUsedHestrelsTypes(&used);
    for (const auto& definition : dataSet->HestrelsTiles->Cards) {
        // Any is a wildcard and not a tile that can be put into play, so it is never offered as
        // unused.
        if (definition && definition->HestrelType() != EHestrelType::Any && !used.count(definition->HestrelType())) {
            // The pointers still belong to the data set; the caller must not delete them or keep
            // them longer than the data set. Results are appended to what the vector already
            // holds.
            definitions.push_back(definition.get());
        }
    }
}

// --- Decks

IGameModelPresenter* QV_GameData::LivePresenter(IGameModelContext& context) const
{
    // A copy gets null here even though the context has a presenter, so draws and reshuffles tried
    // out during an evaluation do not show up in the game's display or log.
    return CopyCount > 0 ? nullptr : context.GetPresenter();
}

void QV_GameData::UpdateDeckCounter(IGameModelContext& context) const
{
    if (IGameModelPresenter* presenter = LivePresenter(context)) {
        presenter->SetCardNumberLeftInDeck(static_cast<int>(ActionCardsDeck.size()),
                                           static_cast<int>(DiscardedCards.size()));
    }
}

// Replaces the action deck. The order of steps matters: join the decks, remove replaced cards,
// shuffle, apply the custom setup, then filter out cardsToAvoid. The discard pile is not touched.
void QV_GameData::SetActionCards(const std::vector<const CardDeck*>& decks, const std::vector<int>* cardsToAvoid,
                                 IGameModelContext& context)
{
    std::vector<int> list;
    for (const CardDeck* deck : decks) {
        if (deck) list.insert(list.end(), deck->CardIds.begin(), deck->CardIds.end());
    }
    if (const QV_GameDataSet* dataSet = context.GetGameDataSet())
        list = CheckForCardsReplacement(std::move(list), *dataSet);
    Shuffle(list, context);
    // Applied after the shuffle, since shuffling later would scatter the chosen order.
    // OverrideCards discards the joined list entirely; otherwise the chosen cards are lifted to
    // the top and the rest keeps its shuffled order.
    if (const QV_CustomSetupData* custom = context.GetCustomSetup()) {
        if (custom->OverrideCards) {
            list = custom->OverridedCardsDeck;
        } else {
            MoveToTop(list, custom->InitialTopDeckCards);
        }
    }
    ActionCardsDeck.clear();
    ActionCardsDeck.reserve(list.size());
    for (int id : list) {
        // Filters while filling the deck, so an avoided card stays out even when the custom setup
        // put it there. The order of the remaining cards is unchanged.
        if (cardsToAvoid && Contains(*cardsToAvoid, id)) continue;
        ActionCardsDeck.push_back(id);
    }
}

// When a card and the one it replaces are both in the list, the replaced one is removed. A
// replacement whose counterpart is absent simply stays, and ids unknown to the data set are left
// alone.
std::vector<int> QV_GameData::CheckForCardsReplacement(std::vector<int> cards, const QV_GameDataSet& dataSet) const
{
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const QV_ProjectCardData* card = dataSet.Cards.GetCardById(cards[i]);
        if (!card || card->ReplacedCardId < 1) continue;
        auto replaced = std::find(cards.begin(), cards.end(), card->ReplacedCardId);
        if (replaced == cards.end()) continue;
        const auto index = static_cast<std::size_t>(replaced - cards.begin());
        cards.erase(replaced);
        // Erasing an earlier entry shifts the current card down by one, so the index follows it.
        // Example: in 10 20 30, where 30 replaces 10, i is 2; after the erase 30 sits at 1, i
        // becomes 1, and the loop moves on to 2. Without the step back the card after 30 would be
        // skipped.
        if (index < i) --i;
    }
    return cards;
}

// Returns the cards a draw would give, top first, and leaves them in the deck. It is not a pure
// read: when the deck is too short it reshuffles the discard pile into it, which also uses the
// generator.
std::vector<int> QV_GameData::PeekActionCards(int amount, IGameModelContext& context)
{
    if (static_cast<int>(ActionCardsDeck.size()) < amount) RebuildFromDiscard(context);
    std::vector<int> result;
    for (auto it = ActionCardsDeck.rbegin(); it != ActionCardsDeck.rend() && static_cast<int>(result.size()) < amount;
         ++it) {
        result.push_back(*it);
    }
    return result;
}

std::vector<int> QV_GameData::DrawActionCards(int amount, IGameModelContext& context)
{
    // Refills before drawing, so that one request can run from the old deck into the reshuffled
    // discards. If both together hold fewer than amount cards, the result is shorter.
    if (static_cast<int>(ActionCardsDeck.size()) < amount) RebuildFromDiscard(context);
    std::vector<int> result = DrawActionCards(amount, ActionCardsDeck);
    // Reported once, after both the possible refill and the draw, so the presenter gets the final
    // sizes.
    UpdateDeckCounter(context);
    return result;
}

std::vector<int> QV_GameData::DrawActionCards(int amount, std::vector<int>& deck)
{
    // Caps the draw at the deck's size, so a short deck gives what it has and a zero or negative
    // amount gives nothing. This overload never refills, which is how DrawOndrelCards behaves too.
    const int count = std::min(amount, static_cast<int>(deck.size()));
    std::vector<int> result;
    for (int i = 0; i < count; ++i) {
        result.push_back(deck.back());
        deck.pop_back();
    }
    return result;
}

// Places the shuffled discards beneath the cards still in the deck, so the known top cards are
// dealt first. Example: deck 5 9 with 9 on top and discards shuffled to 7 3 become 7 3 5 9, and
// drawing three gives 9, 5, 3.
void QV_GameData::RebuildFromDiscard(IGameModelContext& context)
{
    if (IGameModelPresenter* presenter = LivePresenter(context)) {
        presenter->LogCardsShuffle();
        presenter->DisplayReshuffleNotification();
    }
    std::vector<int> discards = DiscardedCards;
    // Sorting first makes the new order depend on which cards were discarded and on the generator,
    // not on the sequence in which they were discarded. Without it, two equal piles filled in
    // different orders would shuffle differently.
    std::sort(discards.begin(), discards.end());
    Shuffle(discards, context);
    std::vector<int> deck;
    deck.reserve(discards.size() + ActionCardsDeck.size());
    for (int id : discards) {
        // A duplicate is reported but still pushed, here and in the loop below, so the number of
        // cards is preserved.
        if (Contains(deck, id)) {
            Log::Error("A card pushed in the new deck from discarded cards is already in it.(Card " +
                       std::to_string(id) + ")");
        }
        deck.push_back(id);
    }
    for (int id : ActionCardsDeck) {
        if (Contains(deck, id)) {
            Log::Error("A card pushed in the new deck from old deck is already in it.(Card " + std::to_string(id) +
                       ")");
        }
        deck.push_back(id);
    }
    // The new deck is built aside because the old one is still being read above; the discard pile
    // is emptied once its cards have been moved.
    ActionCardsDeck = std::move(deck);
    DiscardedCards.clear();
}

void QV_GameData::DiscardActionCards(const std::vector<int>& cardIds, IGameModelContext& context)
{
    for (int id : cardIds) {
        // Both checks in this loop only report. The card is added to the pile in either case, so
        // the pile grows by the length of cardIds.
        if (Contains(DiscardedCards, id)) {
            Log::Error("A card discarded has already been discarded in this game.(Card " + std::to_string(id) + ")");
        }
        if (Contains(ActionCardsDeck, id)) {
            Log::Error("A card discarded is still in the deck.(Card " + std::to_string(id) + ")");
        }
        DiscardedCards.push_back(id);
    }
    UpdateDeckCounter(context);
}

void QV_GameData::SetCorporations(const std::vector<const CorporationDeck*>& decks,
                                  const std::vector<ECorporationDeckId>& highlightedDeckIds, bool shuffle,
                                  IGameModelContext& context)
{
    Corporations.clear();
    const QV_CustomSetupData* custom = context.GetCustomSetup();
    // A custom list is taken exactly as written: no shuffle, no filtering, no removal of
    // duplicates, and the drawn counter is not reset.
    if (custom && !custom->OverridedCorporationsDeck.empty()) {
        Corporations.insert(Corporations.end(), custom->OverridedCorporationsDeck.begin(),
                            custom->OverridedCorporationsDeck.end());
        return;
    }
    const QV_GameDataSet* dataSet = context.GetGameDataSet();
    // List 0 takes the ordinary decks and list 1 the highlighted ones. They stay apart so that
    // each is shuffled on its own and they can be dealt alternately below.
    std::vector<std::vector<ECorporationType>> lists(2);
    for (const CorporationDeck* deck : decks) {
        if (!deck) continue;
        auto& target = Contains(highlightedDeckIds, deck->DeckId) ? lists[1] : lists[0];
        const std::vector<ECorporationType> corporations = dataSet && dataSet->CorporationDataSet
                                                               ? dataSet->CorporationDataSet->GetCorporations({deck})
                                                               : deck->Corporations;
        for (ECorporationType corporation : corporations) {
            // Decks may overlap, so a corporation enters the same list once, at its first
            // position.
            if (!Contains(target, corporation)) target.push_back(corporation);
        }
    }
    // Without highlighted corporations one list remains, and the alternation below then just keeps
    // its order.
    if (lists[1].empty()) lists.pop_back();
    if (custom) {
        // DrawCorporations uses this counter as an index into InitialTopDeckCorporations, so a new
        // setup starts it at 0. Those corporations are taken out of the lists because they are
        // dealt from the custom setup and would otherwise come up twice.
        if (int* counter = context.GetCorporationDrawnCounter()) *counter = 0;
        for (auto& list : lists) {
            list.erase(std::remove_if(
                           list.begin(), list.end(),
                           [custom](ECorporationType c) { return Contains(custom->InitialTopDeckCorporations, c); }),
                       list.end());
        }
    }
    if (shuffle) {
        for (auto& list : lists) Shuffle(list, context);
    }
    // Takes one entry from each list in turn until all are used up: A B C and X give A X B C. A
    // corporation skipped by the checks below still uses its list's turn.
    std::vector<std::size_t> cursor(lists.size(), 0);
    bool any = true;
    while (any) {
        any = false;
        for (std::size_t l = 0; l < lists.size(); ++l) {
            if (cursor[l] >= lists[l].size()) continue;
            any = true;
            const ECorporationType corporation = lists[l][cursor[l]++];
            if (corporation == ECorporationType::None || corporation == ECorporationType::Everything) continue;
            const QV_CorporationData* definition = dataSet && dataSet->CorporationDataSet
                                                       ? dataSet->CorporationDataSet->GetCardByType(corporation)
                                                       : nullptr;
            if (definition && definition->ReplacedCardId != 0) continue;
            Corporations.push_back(corporation);
        }
    }
}

// Deals from the front of Corporations, unlike the card decks, whose top is the back. May return
// fewer than amount when the deque runs out.
std::vector<ECorporationType> QV_GameData::DrawCorporations(int amount, IGameModelContext& context)
{
    std::vector<ECorporationType> result;
    const QV_CustomSetupData* custom = context.GetCustomSetup();
    int* counter = context.GetCorporationDrawnCounter();
    if (custom && counter) {
        // A call gives at most one corporation from the custom setup, and the rest come from the
        // deque. Example: amount 2 with the counter at 0 gives the first custom entry and then one
        // from the front.
        if (*counter < static_cast<int>(custom->InitialTopDeckCorporations.size())) {
            const ECorporationType entry = custom->InitialTopDeckCorporations[static_cast<std::size_t>(*counter)];
            // An entry whose numeric value is 0 or 1 adds nothing, and the deque supplies the full
            // amount instead.
            if (amount >= 1 && static_cast<std::uint32_t>(entry) >= 2u) {
                result.push_back(entry);
                --amount;
            }
        }
        // Advances on every call, even when no custom entry was given, so the position in the
        // custom list follows the number of draws and not the number of corporations handed out.
        ++*counter;
    }
    for (int i = 0; i < amount; ++i) {
        if (Corporations.empty()) break;
        result.push_back(Corporations.front());
        Corporations.pop_front();
    }
    return result;
}

// Works like SetActionCards without the replacement, override and avoid steps. The chosen cards
// are moved to the top after the shuffle so that their order holds.
void QV_GameData::SetOndrelCards(const std::vector<const CardDeck*>& decks, IGameModelContext& context)
{
    std::vector<int> list;
    for (const CardDeck* deck : decks) {
        if (deck) list.insert(list.end(), deck->CardIds.begin(), deck->CardIds.end());
    }
    Shuffle(list, context);
    if (const QV_CustomSetupData* custom = context.GetCustomSetup()) MoveToTop(list, custom->InitialTopDeckOndrelCards);
    OndrelCardsDeck = std::move(list);
}

namespace {

// Storage of released shared copies, taken again by the next ones (one game plays on one thread).
struct CopyPool {
    // Upper limit of the storages one thread keeps; a copy released when 8 are already waiting is
    // deleted.
    static constexpr std::size_t kKept = 8;
    std::vector<std::unique_ptr<QV_GameData>> Free;
    ~CopyPool();
};
thread_local CopyPool t_CopyPool;
// Set once the thread's pool is gone: a copy released later, while the program exits, is deleted.
thread_local bool t_CopyPoolGone = false;
// The flag is set in the destructor's body, before Free is destroyed. Copies released from then on
// find no pool and do not push into a vector that is going away.
CopyPool::~CopyPool() { t_CopyPoolGone = true; }

// Callers go through this function and not the variable itself, and must handle null, which means
// that the thread's pool has been destroyed.
CopyPool* Pool() { return t_CopyPoolGone ? nullptr : &t_CopyPool; }

thread_local long long t_SharedCopiesMade = 0;

}  // namespace

long long QV_GameData::SharedCopiesMade() { return t_SharedCopiesMade; }

namespace {

std::shared_ptr<QV_GameData> PooledCopyOf(const QV_GameData& source, bool borrowBoards)
{
    // Counts both full and borrowing copies, whether the storage is new or reused. Direct calls to
    // Copy are not counted.
    ++t_SharedCopiesMade;
    CopyPool* pool = Pool();
    std::unique_ptr<QV_GameData> copy;
    if (pool && !pool->Free.empty()) {
        // Reused storage still holds the values of an earlier copy; AssignCopyOf overwrites them
        // before the copy is handed out.
        copy = std::move(pool->Free.back());
        pool->Free.pop_back();
        copy->AssignCopyOf(source, borrowBoards);
    } else if (borrowBoards) {
        copy = std::make_unique<QV_GameData>();
        copy->AssignCopyOf(source, true);
    } else {
        // Copy returns its result as BaseData but creates a QV_GameData, so the static cast holds.
        // Ownership passes from one unique_ptr to the other through release.
        copy.reset(static_cast<QV_GameData*>(source.Copy().release()));
    }
    // The deleter runs when the last holder lets go and asks for the pool at that moment, so the
    // storage goes to the pool of the releasing thread.
    return std::shared_ptr<QV_GameData>(copy.release(), [](QV_GameData* released) {
        CopyPool* kept = Pool();
        if (!kept || kept->Free.size() >= CopyPool::kKept) {
            delete released;
            return;
        }
        // The pool keeps storage only. The passive effects are the game's own objects shared with its copies: held
        // here they would outlive their bank and their game, still listening to the class-wide events. The next
        // copy makes its banks anew. A board also held elsewhere (borrowed by a copy, or from another data) is
        // let go instead: it is not this storage's to change.
        ForEachPart([released](auto member) { (released->*member).KeepOwnStorageOnly(); });
        SeatBoards& boards = released->PlayerBoardData;
        // Must come before the loop: once boards held elsewhere are dropped, resetting a passive
        // effect bank changes this storage's own boards and no one else's.
        boards.KeepOwnBoardsOnly();
        for (std::size_t i = 0; i < boards.size(); ++i)
            if (QV_PlayerBoardData* board = boards.Held(i).second.get()) board->PassiveEffectBank.reset();
        kept->Free.emplace_back(released);
    });
}

}  // namespace

std::shared_ptr<QV_GameData> QV_GameData::SharedCopyOf(const QV_GameData& source)
{
    return PooledCopyOf(source, false);
}

std::shared_ptr<QV_GameData> QV_GameData::SharedCopyBorrowingBoardsOf(const QV_GameData& source)
{
    return PooledCopyOf(source, true);
}

bool QV_GameData::BorrowsAny() const
{
    bool any = PlayerBoardData.BorrowsAny();
    ForEachPart([&](auto member) { any = any || (this->*member).IsBorrowed(); });
    return any;
}

void QV_GameData::AcceptSourceAsItIs()
{
    PlayerBoardData.AcceptSourceAsItIs();
    ForEachPart([this](auto member) { (this->*member).AcceptSourceAsItIs(); });
}

void QV_GameData::Rehome(const std::vector<QV_GameData*>& borrowers, const QV_GameData& source)
{
    // Null borrowers are skipped here and in the visitor below. The seats' boards are rehomed
    // first, then the other parts one member at a time.
    std::vector<SeatBoards*> lists;
    for (QV_GameData* copy : borrowers)
        if (copy) lists.push_back(&copy->PlayerBoardData);
    SeatBoards::Rehome(lists, source.PlayerBoardData);
    ForEachPart([&](auto member) {
        using Part = std::remove_cvref_t<decltype(source.*member)>;
        // The parts have different types, so the visitor is instantiated for each and collects the
        // same member of all borrowers into a list of that type.
        std::vector<Part*> parts;
        for (QV_GameData* copy : borrowers)
            if (copy) parts.push_back(&(copy->*member));
        Part::Rehome(parts.data(), parts.size(), source.*member);
    });
}

// Overwrites this data with the source's state, reusing what storage it can. m_Events is not
// assigned, so this data keeps the handle it had, while its parts may need AttachEvents again.
void QV_GameData::AssignCopyOf(const QV_GameData& source, bool borrowBoards)
{
    GenerationLevel = source.GenerationLevel;
    MCreditEarnedPerAdjacentWaterTile = source.MCreditEarnedPerAdjacentWaterTile;
    ForEachPart([&](auto member) {
        if (borrowBoards) (this->*member).Borrow(source.*member);
        else (this->*member).AssignCopyOf(source.*member);
    });
    ActionCardsDeck = source.ActionCardsDeck;
    OndrelCardsDeck = source.OndrelCardsDeck;
    Corporations = source.Corporations;
    DiscardedCards = source.DiscardedCards;
    if (borrowBoards) {
        PlayerBoardData.Borrow(source.PlayerBoardData);
    } else {
        // The boards are kept by position: a game's seats stay the same from one copy to the next. A board held
        // elsewhere too (or borrowed) is not written over: it is replaced by a copy of its own.
        PlayerBoardData.resize(source.PlayerBoardData.size());
        // Three cases for a seat: no source board clears it; a board owned by this data alone is
        // overwritten in place; any other board is replaced by a fresh copy, since writing into it
        // would change what another holder sees.
        for (std::size_t i = 0; i < PlayerBoardData.size(); ++i) {
            auto& [id, board] = PlayerBoardData.Held(i);
            const auto& [sourceId, sourceBoard] = source.PlayerBoardData.Held(i);
            id = sourceId;
            if (!sourceBoard) board.reset();
            else if (board && !PlayerBoardData.IsBorrowed(i) && board.use_count() == 1)
                board->AssignCopyOf(*sourceBoard);
            else board = CopyOf(sourceBoard.get());
            // Marks the seat as this data's own once its board no longer comes from a source, so
            // that later use does not treat it as borrowed.
            PlayerBoardData.SetOwned(i);
        }
    }
    // Live data has count 0, its copy 1, and a copy of that copy 2. Anything above 0 cuts the data
    // off from the presenter in LivePresenter.
    CopyCount = source.CopyCount + 1;
}

// Builds a full copy in new storage. It must carry the same fields as AssignCopyOf: a field added
// to one and not the other would make fresh and reused copies differ.
std::unique_ptr<BaseData> QV_GameData::Copy() const
{
    auto copy = std::make_unique<QV_GameData>();
    copy->GenerationLevel = GenerationLevel;
    copy->MCreditEarnedPerAdjacentWaterTile = MCreditEarnedPerAdjacentWaterTile;
    ForEachPart([&](auto member) { (*copy).*member = CopyOf(this->*member); });
    copy->ActionCardsDeck = ActionCardsDeck;
    copy->OndrelCardsDeck = OndrelCardsDeck;
    copy->Corporations = Corporations;
    copy->DiscardedCards = DiscardedCards;
    for (std::size_t i = 0; i < PlayerBoardData.size(); ++i) {
        // Held reads the seat without taking it, so copying data that itself borrows boards does
        // not force that data to copy them first.
        const auto& [id, board] = PlayerBoardData.Held(i);
        copy->PlayerBoardData.emplace_back(id, CopyOf(board.get()));
    }
    copy->CopyCount = CopyCount + 1;
    return copy;
}

std::string QV_GameData::ToString(const QV_GameDataSet* dataSet) const
{
    std::string text;
    auto line = [&text](const std::string& s) { text += s + "\n"; };
    auto field = [&line](const char* name, const std::string& value) { line(Format("{0} : {1}", name, value)); };
    auto card = [dataSet](int id) {
        const QV_CardData* data = dataSet ? dataSet->GetCardById(id) : nullptr;
        // Without a data set, or for an id it does not know, the bare number is printed, so the
        // text can always be produced.
        return data ? data->ToString() : std::to_string(id);
    };
    line("----- Game Data -----");
    line("# General");
    field("GenerationLevel", std::to_string(GenerationLevel));
    field("MCreditEarnedPerAdjacentWaterTile", std::to_string(MCreditEarnedPerAdjacentWaterTile));
    line("# Global Parameters");
    // The qualified call bypasses virtual dispatch and prints the base class's text in place of
    // the part's own override; a missing part prints as null.
    auto record = [](const BaseData* data) { return data ? data->BaseData::ToString() : std::string("null"); };
    field("OceanLevel", record(OceanLevel.Peek()));
    field("OxygenLevel", record(OxygenLevel.Peek()));
    field("TemperatureLevel", record(TemperatureLevel.Peek()));
    field("DroviaScaleLevel", record(DroviaScaleLevel.Peek()));
    field("BoardData", record(BoardData.Peek()));
    field("AwardsData", record(AwardsData.Peek()));
    field("MilestonesData", record(MilestonesData.Peek()));
    line("# Action Cards Deck");
    // Walks from the back so that the listing reads from the top card down, in the order the cards
    // would be drawn. The discard pile below is listed in the order it was filled.
    for (auto it = ActionCardsDeck.rbegin(); it != ActionCardsDeck.rend(); ++it) line(card(*it));
    line("# Corporations");
    for (ECorporationType c : Corporations) line(EnumName(c));
    line("# Discarded Cards");
    for (int id : DiscardedCards) line(card(id));
    for (const auto& entry : PlayerBoardData) line(entry.second->ToString());
    if (HestrelsTiles) {
        line("# Hestrels");
        for (const auto& tile : HestrelsTiles.Peek()->Tiles) line(tile->ToString());
    }
    line("---------------------");
    return text;
}
