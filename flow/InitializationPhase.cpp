/*
 * Prepares the boards before play. Begin refills the action banks, stores the game pointers that
 * the private helpers rely on, hands out ratings and one action per seat, then adds neutral tiles
 * for a solo game and the prepared position for a custom one; a game that is both takes both
 * branches. The custom branch writes the board values first and queues the actions of cards
 * already played. PlayNextCardAction then works through that queue by completion callbacks,
 * possibly after Begin has returned, and raises HasFinishedPlayingCardActions at its end. End
 * drops the borrowed pointers, which also stops the chain.
 */
#include "flow/InitializationPhase.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "actions/VictoryPointBank.h"
#include "flow/FlowStateContext.h"
#include "flow/IFlowGame.h"
#include "foundation/Format.h"
#include "foundation/ListExtension.h"
#include "foundation/Log.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_GridSlotTileData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "model/IServiceProvider.h"
#include "model/RandomGeneratorService.h"

namespace {

constexpr int kSoloStartingRating = 14;
constexpr int kStartingRating = 20;

// Slots that may take neither the neutral city nor its greenery: the one named VeyricCity and
// those with a Cost among their bonuses.
bool IsExcludedNeutralSlot(const QV_GridSlotTileData* slot)
{
    const auto& bonuses = slot->Infos->Bonuses;
    return slot->LocationName() == EGridTileLocationName::VeyricCity ||
           std::find(bonuses.begin(), bonuses.end(), EBonusType::Cost) != bonuses.end();
}

bool IsLandSlot(const QV_GridSlotTileData* slot)
{
    const auto& land = GridTileTypeHelper::LandSlotTypes();
    return std::find(land.begin(), land.end(), slot->TileType()) != land.end();
}

// Seat ids count from 1 while the list counts from 0: seat 1 reads entry 0, and with three entries
// seat 4 gets null. Callers treat null as a seat without custom data and leave its board as it is.
const QV_CustomPlayer* CustomPlayerOf(const QV_CustomSetupData& setup, int playerLocalId)
{
    if (playerLocalId < 1 || playerLocalId > static_cast<int>(setup.CustomPlayers.size())) return nullptr;
    return &setup.CustomPlayers[static_cast<std::size_t>(playerLocalId - 1)];
}

// Returns the first action in the seat's bank that belongs to the card, or null. The bank keeps
// the action, so the pointer is borrowed. The cast also gives null for an absent bank or one of
// another type, which reads as no action.
PlayerAction* FindCardAction(QV_PlayerBoardData& board, int cardId)
{
    auto* bank = dynamic_cast<PlayerActionBank*>(board.PlayerActionBank.get());
    if (!bank) return nullptr;
    for (PlayerAction* action : bank->AvailableActions)
        if (action && action->CardID() == cardId) return action;
    return nullptr;
}

}  // namespace

void InitializationPhase::Begin(IServiceProvider* provider)
{
    IFlowGame* game = FlowGameOf(provider);
    // This check comes before any member or board is touched, so a failed start leaves the phase
    // without new pointers and the game unchanged.
    if (!game || !game->GetGameData()) {
        Orvo::Log::Error("InitializationPhase begun without a running game", Orvo::GameLogTags::InitializationPhase);
        return;
    }
    QV_GameData* data = game->GetGameData();
    for (int player : game->GetGenerationPlayerOrder()) {
        QV_PlayerBoardData* board = data->GetPlayerBoardData(player);
        if (!board) continue;
        // The reset has to come before InitializeActionBank, which fills the bank for this seat;
        // the other way round would reset what was just set up.
        if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get())) bank->ResetActionBank();
        game->InitializeActionBank(player);
    }
    // These members must be set before the calls below: PlaceSoloNeutralTiles, PlaceTile and
    // InitializeCustomSetup read them instead of taking parameters.
    m_Provider = provider;
    m_Game = game;
    m_GameInfo = game;
    m_GameData = data;

    // A solo seat starts at 14 and a seat in any other game at 20. In a custom game this is only
    // the default: a seat with a custom entry gets its own rating later, and a seat without one
    // keeps this value.
    const bool solo = game->IsSoloModeGame();
    for (const auto& [player, board] : data->PlayerBoardData)
        board->SetVovavedavuroRating(solo ? kSoloStartingRating : kStartingRating, game->GetModelContext());
    if (solo) PlaceSoloNeutralTiles();
    for (int player : game->GetPlayersLocalIDs()) {
        // The running game's seats carry the count; a bare game takes it through its own hook.
        auto* context = game->GetFlowStateContext();
        if (IFlowSeat* seat = context ? context->GetSeat(player) : nullptr) seat->SetNbActionsLeft(1);
        else game->SetNbActionsLeft(player, 1);
    }

    if (game->IsCustomGame()) {
        m_AlreadyPlayedCardPlayerActions.clear();
        m_CustomSetupData = game->GetCustomSetupData();
        // Cleared before the set-up runs, because an empty card queue sets it to true within that
        // same call; clearing it afterwards would lose the signal.
        HasFinishedPlayingCardActions = false;
        InitializeCustomSetup();
    }
}

// With m_Game cleared, a completion callback that still arrives finds no game in
// PlayNextCardAction and returns without playing anything more. The queued actions are not owned
// here, so clearing the list only forgets them.
void InitializationPhase::End()
{
    m_CustomSetupData = nullptr;
    m_AlreadyPlayedCardPlayerActions.clear();
    HasFinishedPlayingCardActions = false;
    m_Provider = nullptr;
    m_Game = nullptr;
    m_GameInfo = nullptr;
    m_GameData = nullptr;
}

// Places two pairs, each a city with a greenery near it. The generator is shared state: the
// shuffle and the greenery pick use it in a fixed order, so an added, removed or moved draw
// changes the results that follow.
void InitializationPhase::PlaceSoloNeutralTiles()
{
    // Every draw comes from the synchronized generator, so a reload or a peer rebuilds the same board.
    RandomGeneratorService* generator = m_Provider ? m_Provider->GetRandomGeneratorService() : nullptr;
    QV_GameBoardData* board = m_GameData->BoardData.get();
    if (!board || !generator) {
        Orvo::Log::Error("Not available slot for neutral city, that is normaly an impossible behavior !",
                         Orvo::GameLogTags::InitializationPhase);
        return;
    }
    for (int city = 0; city < 2; ++city) {
        // The candidates are gathered again for each city, so the second search sees the board
        // with the first pair already on it.
        QV_GameBoardData::Slots candidates;
        for (QV_GridSlotTileData* slot : board->GetAvailableCitySlots(-1))
            if (!IsExcludedNeutralSlot(slot)) candidates.push_back(slot);
        QVD::ListExtension::ShuffleRandom(candidates, generator->SynchronizedRandom);
        if (candidates.empty()) {
            Orvo::Log::Error("Not available slot for neutral city, that is normaly an impossible behavior !",
                             Orvo::GameLogTags::InitializationPhase);
            continue;
        }
        QV_GridSlotTileData* citySlot = nullptr;
        QV_GridSlotTileData* greenerySlot = nullptr;
        // Takes the first city in shuffled order that has at least one usable land slot for a
        // greenery. If the first candidate has none and the second has three, the second wins and
        // the rest are not looked at.
        for (QV_GridSlotTileData* candidate : candidates) {
            QV_GameBoardData::Slots greeneries;
            for (QV_GridSlotTileData* slot : board->GetAvailableTilesInRange(candidate->TileID(), -1, 1, false))
                if (IsLandSlot(slot) && !IsExcludedNeutralSlot(slot)) greeneries.push_back(slot);
            if (greeneries.empty()) continue;
            citySlot = candidate;
            // The size is passed as the upper bound and must be exclusive for the index to stay in
            // range: three greeneries allow 0, 1 or 2. The list is known not to be empty here.
            greenerySlot = greeneries[static_cast<std::size_t>(
                generator->SynchronizedRandom.Next(0, static_cast<int>(greeneries.size())))];
            break;
        }
        // Without a greenery slot for any candidate the whole pair is dropped, so no city is
        // placed alone. The loop still tries the next pair.
        if (!citySlot) {
            Orvo::Log::Error("Not available slot for neutral city, that is normaly an impossible behavior !",
                             Orvo::GameLogTags::InitializationPhase);
            continue;
        }
        PlaceTile(EGridTileType::City, citySlot);
        PlaceTile(EGridTileType::Greenery, greenerySlot);
    }
}

void InitializationPhase::PlaceTile(EGridTileType type, QV_GridSlotTileData* slot)
{
    // A null slot or another tile type is ignored without a message.
    if (!slot || (type != EGridTileType::City && type != EGridTileType::Greenery)) return;
    if (m_Game)
        if (IFlowPresenter* presenter = m_Game->GetPresenter()) presenter->ShowNeutralTile(slot->TileID(), type);
    // The slot takes ownership of the new tile. The presenter was told before this point, so it
    // must not expect to find the tile on the slot yet.
    slot->PlaceTile(std::make_unique<QV_GridTileData>(type, -1));
}

// Runs step by step over all seats: resources, cards, ondrel cards, ratings, victory points and
// tags. Card actions start only after the last step, so their effects meet boards that are fully
// set.
void InitializationPhase::InitializeCustomSetup()
{
    Orvo::Log::Debug("InitializeCustomSetup");
    const QV_CustomSetupData& setup = *m_CustomSetupData;
    IGameModelContext* context = m_Game->GetModelContext();

    Orvo::Log::Info("SetupCustomGlobalParameters", Orvo::GameLogTags::CustomSetup);
    if (m_GameData->OxygenLevel) m_GameData->OxygenLevel->SetValue(setup.OxygenLevel, true, context);
    if (m_GameData->TemperatureLevel) m_GameData->TemperatureLevel->SetValue(setup.TemperatureLevel, true, context);
    if (m_GameData->DroviaScaleLevel) m_GameData->DroviaScaleLevel->SetValue(setup.DroviaScaleLevel, true, context);
    // The ocean level is counted from the tiles on the board rather than read from the set-up:
    // three placed oceans give level 3. It therefore needs the board to be filled beforehand.
    if (m_GameData->OceanLevel && m_GameData->BoardData)
        m_GameData->OceanLevel->SetValue(
            static_cast<int>(m_GameData->BoardData->GetPlacedTiles(EGridTileType::Ocean).size()), true, context);
    m_GameData->GenerationLevel = setup.GenerationLevel;
    // The display is refreshed once, after all the global values and the generation are in place.
    if (IFlowPresenter* presenter = m_Game->GetPresenter()) {
        presenter->RefreshGlobalParameters();
        presenter->RefreshGenerationCounter(false);
    }

    const auto& boards = m_GameData->PlayerBoardData;
    for (const auto& [player, board] : boards) SetupCustomPlayerResources(setup, *board);
    for (const auto& [player, board] : boards) {
        const QV_CustomPlayer* custom = CustomPlayerOf(setup, player);
        if (!custom || !context) continue;
        Orvo::Log::InfoLazy([&, player = player] { return Orvo::Format("Set Player {0} custom Custom cards", player); },
                            Orvo::GameLogTags::CustomSetup);
        board->AddCardsToHand(custom->CardIDs, *context);
        // Played cards go through the hand as well. Their actions are looked up only after this,
        // and a card with no action in the bank adds nothing to the queue.
        board->AddCardsToHand(custom->PlayedCardIDs, *context);
        for (int card : custom->PlayedCardIDs)
            if (PlayerAction* action = FindCardAction(*board, card)) m_AlreadyPlayedCardPlayerActions.push_back(action);
    }
    for (const auto& [player, board] : boards) {
        const QV_CustomPlayer* custom = CustomPlayerOf(setup, player);
        if (!custom || !context) continue;
        Orvo::Log::InfoLazy(
            [&, player = player] { return Orvo::Format("Set Player {0} custom ondrel phase cards", player); },
            Orvo::GameLogTags::CustomSetup);
        board->SetOndrelCardsToHand(custom->OndrelPhaseCardsPlayedIDs, false, *context);
        // The actions are built from the hand, so the cards must be set before this call and the
        // lookup below must follow it. This separate loop also puts ondrel actions behind those of
        // all played cards: two seats with one of each queue both played cards first, then both
        // ondrel cards.
        board->CreateActionsFromOndrelCardsInHand(*context);
        for (int card : custom->OndrelPhaseCardsPlayedIDs)
            if (PlayerAction* action = FindCardAction(*board, card)) m_AlreadyPlayedCardPlayerActions.push_back(action);
    }
    for (const auto& [player, board] : boards) {
        const QV_CustomPlayer* custom = CustomPlayerOf(setup, player);
        if (!custom) continue;
        Orvo::Log::InfoLazy(
            [&, player = player] { return Orvo::Format("Set Player {0} custom Vovavedavuro rating", player); },
            Orvo::GameLogTags::CustomSetup);
        board->SetVovavedavuroRating(custom->VovavedavuroRating, context);
    }
    for (const auto& [player, board] : boards) {
        const QV_CustomPlayer* custom = CustomPlayerOf(setup, player);
        if (!custom) continue;
        Orvo::Log::InfoLazy(
            [&, player = player] { return Orvo::Format("Set Player {0} custom Victory Points", player); },
            Orvo::GameLogTags::CustomSetup);
        // A bank that is absent or of another type is skipped, and the seat's points stay as they
        // were.
        if (auto* points = dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()))
            points->SetVictoryPoints(custom->VictoryPoints, m_GameData, m_Game->GetGameDataSet());
    }
    for (const auto& [player, board] : boards) SetupCustomPlayerTags(setup, *board);
    PlayNextCardAction();
}

void InitializationPhase::SetupCustomPlayerResources(const QV_CustomSetupData& setup, QV_PlayerBoardData& board)
{
    const QV_CustomPlayer* custom = CustomPlayerOf(setup, board.PlayerLocalID);
    if (!custom || !board.ResourceBank) return;
    Orvo::Log::InfoLazy([&] { return Orvo::Format("Set Player {0} custom player resources", board.PlayerLocalID); },
                        Orvo::GameLogTags::CustomSetup);
    // Amounts are added to what the record already holds, not assigned, so a second call for the
    // same seat would add them again. A type for which the bank has no record is skipped.
    for (const auto& [type, amount] : custom->GetResourceDictionary())
        if (auto* record = board.ResourceBank->GetResourceByType(type)) record->IncrementQuantityValue(amount, true);
    for (const auto& [type, amount] : custom->GetProductionResourceDictionary())
        if (auto* record = board.ResourceBank->GetResourceByType(type))
            record->IncrementProductionQuantityValue(amount, true);
}

void InitializationPhase::SetupCustomPlayerTags(const QV_CustomSetupData& setup, QV_PlayerBoardData& board)
{
    const QV_CustomPlayer* custom = CustomPlayerOf(setup, board.PlayerLocalID);
    if (!custom || !board.TagBank) return;
    Orvo::Log::InfoLazy([&] { return Orvo::Format("Set Player {0} custom player tags", board.PlayerLocalID); },
                        Orvo::GameLogTags::CustomSetup);
    for (const auto& tag : custom->TagQuantities) board.TagBank->IncreaseTagQuantity(tag.TagType, tag.Quantity);
}

// Plays one queued action and passes itself as the completion, so the next starts only when the
// previous has ended. Effects thus apply in queue order and do not overlap.
void InitializationPhase::PlayNextCardAction()
{
    if (!m_Game) return;
    GameActionEventPlayer* player = m_Game->GetEventPlayer();
    // Without an event player nothing could ever call back, so the queue is dropped and the phase
    // reports itself finished instead of waiting forever.
    if (m_AlreadyPlayedCardPlayerActions.empty() || !player) {
        m_AlreadyPlayedCardPlayerActions.clear();
        HasFinishedPlayingCardActions = true;
        return;
    }
    PlayerAction* action = m_AlreadyPlayedCardPlayerActions.front();
    // Removed before playing, since the completion may run before PlayAll returns and must then
    // find the next action at the front, not this one again.
    m_AlreadyPlayedCardPlayerActions.pop_front();
    player->PlayAll(action->GetActionEvent(), [this] { PlayNextCardAction(); });
}
