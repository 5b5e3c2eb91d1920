/*
 * Links a game's decision flow to the agent behind a seat. A request picks the deciding agent,
 * which later answers through a callback or fills the event it was given. Corporation, card and
 * tile answers are written into the fields of the provider's CurrentEvent, while a chosen action
 * replaces that event with its own. A human's action is played out before it becomes the answer;
 * an AI's goes in directly. PlayingAgent, set when an agent is asked, decides between those two
 * routes. Begin must have stored the game handle first, because without it the lookups give null
 * and the answers are dropped.
 */
#include "flow/QV_Player.h"

#include "actions/GameActionEventPlayer.h"
#include "actions/EndTurnPlayerAction.h"
#include "actions/IncreaseGlobalParameterPlayerAction.h"
#include "actions/LastPlantConversionPlayerAction.h"
#include "actions/PlaceTilePlayerActions.h"
#include "actions/PlayerActionFactory.h"
#include "actions/PlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/IServiceProvider.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using namespace Fennick::CorvaneModule;

// Null has two causes here: the shared cell has expired, or it is alive but holds a null pointer.
// The lock protects the cell just while it is read, so the caller gets a plain pointer with no
// ownership and should ask again rather than keep it.
QV_Game* QV_Player::Game() const
{
    const std::shared_ptr<QV_Game*> game = m_Game.lock();
    return game ? *game : nullptr;
}

EventProvider* QV_Player::GetEventProvider() const
{
    QV_Game* game = Game();
    return game ? game->GetEventProvider() : nullptr;
}

IQV_PlayerPresenter* QV_Player::Presenter() const
{
    QV_Game* game = Game();
    return game ? game->Views().Player : nullptr;
}

void QV_Player::RaiseEndTurn(void* sender, const EndTurnArgs& args)
{
    QV_Player* seat = args.Player;
    if (!seat) return;
    QV_Game* game = seat->Game();
    // The shared handle is taken before the seat reacts, so the event object stays alive for the
    // Raise below even if the seat's own handling lets go of the game.
    const std::shared_ptr<FlowEvents> events = game ? game->FlowEventsHandle() : nullptr;
    // The seat first (unless disposed), as its own turn ends; then whoever listens to its game.
    if (!seat->m_IsDisposed) seat->OnEndTurn(sender, args);
    if (events) events->EndTurn.Raise(sender, args);
}

QV_Player::QV_Player(std::optional<quillory::Player> record, EPresence presence, std::string name)
    : Player(std::move(record), presence, std::move(name))
{}

QV_Player::~QV_Player() { Dispose(true); }

void QV_Player::SetFinalPlantConversionCompleted(bool value)
{
    m_FinalPlantConversionCompleted = value;
    Orvo::Log::InfoLazy([&] { return "FinalPlantConversion finshed for player " + std::to_string(LocalID()); },
                        Orvo::GameLogTags::GameWorkflow);
}

// The callback runs even when the value is unchanged, and after the assignment, so a listener that
// reads NbActionsLeft sees the new count.
void QV_Player::SetNbActionsLeft(int value)
{
    nbActionLeft = value;
    if (OnNbActionPerTurnReset) OnNbActionPerTurnReset();
}

// Without a table the result is -1, the same number as NEUTRAL_PLAYER_ID, so a caller that uses
// the id as an index has to check it first.
int QV_Player::LocalID() const { return Table() ? Table()->GetLocalIDWithPlayer(this) : -1; }

// Tests for AiAgent, while TryGetAgentAsAI asks for QV_AIAgent, so true here does not by itself
// promise that the narrower cast succeeds.
bool QV_Player::IsAI() const { return dynamic_cast<AiAgent*>(Agent()) != nullptr; }

bool QV_Player::IsHuman() const { return dynamic_cast<QV_HumanAgent*>(Agent()) != nullptr; }

// A seat that is not mine counts as an opponent whatever its agent. My own seat counts as one
// while an AI plays it, and does not with a human agent or with none.
bool QV_Player::IsOpponent() const { return IsMe() ? IsAI() : true; }

// The out parameter is overwritten in both cases: on failure it becomes null and does not keep the
// caller's earlier value.
bool QV_Player::TryGetAgentAsHuman(QV_HumanAgent*& agent) const
{
    agent = dynamic_cast<QV_HumanAgent*>(Agent());
    return agent != nullptr;
}

bool QV_Player::TryGetAgentAsAI(QV_AIAgent*& agent) const
{
    agent = dynamic_cast<QV_AIAgent*>(Agent());
    return agent != nullptr;
}

// For an AI seat this is the agent itself, for a human seat the helper AI that the human agent
// holds. The result can be null, as AILevel expects.
QV_AIAgent* QV_Player::AIAgent() const
{
    if (auto* ai = dynamic_cast<QV_AIAgent*>(Agent())) return ai;
    if (auto* human = dynamic_cast<QV_HumanAgent*>(Agent())) return human->AIAgent();
    return nullptr;
}

EAILevel QV_Player::AILevel() const
{
    QV_AIAgent* ai = AIAgent();
    return ai ? ai->AILevel : static_cast<EAILevel>(0);
}

// If seat 2 is human and the playing id is 0, its helper AI decides; with playing id 2 the human
// decides. An AI seat gets its own agent in both cases. The helper is returned as it is, so a null
// helper does not fall back to the human.
BaseAgent* QV_Player::GetPlayingAgent(int playingPlayerLocalId) const
{
    if (playingPlayerLocalId != LocalID()) {
        if (auto* human = dynamic_cast<QV_HumanAgent*>(Agent())) return human->AIAgent();
    }
    return Agent();
}

ISolwendAgent* QV_Player::AskAgent(int playingPlayerLocalId)
{
    // Stored before the cast, so PlayingAgent reflects the latest request even when that agent
    // cannot decide and the caller gets null. AnswerWithAction depends on this value.
    PlayingAgent = GetPlayingAgent(playingPlayerLocalId);
    auto* agent = dynamic_cast<ISolwendAgent*>(PlayingAgent);
    if (!agent) {
        Orvo::Log::Error(Orvo::Format("Player {0} has no agent to decide.", LocalID()),
                         Orvo::GameLogTags::GameWorkflow);
    }
    return agent;
}

// Decision requests -------------------------------------------------------------------------------------------

EFlowAgentKind QV_Player::AgentKind() const
{
    if (IsAI()) return EFlowAgentKind::AI;
    // Looks for HumanAgent, whereas IsHuman looks for QV_HumanAgent, so the two can disagree for a
    // human agent of another type.
    if (dynamic_cast<HumanAgent*>(Agent()) != nullptr) return EFlowAgentKind::Human;
    return EFlowAgentKind::None;
}

void QV_Player::SelectCorporation(const std::vector<ECorporationType>& offered, int playingPlayerLocalId)
{
    if (ISolwendAgent* agent = AskAgent(playingPlayerLocalId)) {
        // The agent works on a local copy, which leaves the caller's list untouched and ends with
        // this block.
        std::vector<ECorporationType> list = offered;
        // The callback holds a raw this, as do the other requests' callbacks, so the seat must
        // still be alive when the agent answers.
        agent->SelectCorporation(list, [this](ECorporationType corporation) { OnCorporationSelected(corporation); });
    }
}

void QV_Player::SelectOndrelCards(const std::vector<int>& offered, int playingPlayerLocalId)
{
    if (ISolwendAgent* agent = AskAgent(playingPlayerLocalId)) {
        agent->SelectOndrelCardsToKeep(offered,
                                       [this](const std::vector<int>& cards) { OnOndrelCardsSelected(cards); });
    }
}

void QV_Player::SelectCardsToPurchase(const std::vector<int>& offered, int playingPlayerLocalId)
{
    if (ISolwendAgent* agent = AskAgent(playingPlayerLocalId)) {
        agent->SelectCardsToKeep(offered, [this](const std::vector<int>& cards) { OnCardsSelected(cards); });
    }
}

// PlayingAgent is read when the answer arrives, not when the request was made, so it must still be
// the agent that was asked. A human seat whose helper AI was asked takes the AI route, since the
// agent counts here and not the seat.
void QV_Player::AnswerWithAction(PlayerAction* action)
{
    if (dynamic_cast<AiAgent*>(PlayingAgent) != nullptr) {
        OnGameActionEventInput(action);
    } else {
        OnActionSelected(action);
    }
}

void QV_Player::SelectOndrelAction(int playingPlayerLocalId)
{
    if (ISolwendAgent* agent = AskAgent(playingPlayerLocalId)) {
        agent->SelectOndrelAction([this](PlayerAction* action) { AnswerWithAction(action); });
    }
}

void QV_Player::SelectAction(int playingPlayerLocalId)
{
    ISolwendAgent* agent = AskAgent(playingPlayerLocalId);
    if (!agent) return;
    agent->SelectAction([this](PlayerAction* action) { AnswerWithAction(action); });
    // Raised after the agent was asked, so an agent that answers at once has done so before
    // listeners hear of the phase. If no agent could be asked, the early return above means
    // nothing is raised. SelectOndrelAction does not raise this event.
    if (QV_Game* game = Game())
        game->GameFlowEvents().PlayerStartActionPhase.Raise(this, PlayerStartActionPhaseArgs{this});
}

// The playing player comes from the draft event's ProxyPlayerLocalID instead of a parameter. No
// callback is passed either: the agent receives the event itself, so the request makes sense just
// while a DraftCardEvent is current.
void QV_Player::SelectDraftCard(int countToSelect)
{
    auto* draft = GetEventProvider() ? dynamic_cast<DraftCardEvent*>(GetEventProvider()->CurrentEvent.get()) : nullptr;
    if (!draft) {
        Orvo::Log::Error(
            Orvo::Format("Can't select draft card if the current provided event isn't a {0}", "DraftCardEvent"),
            Orvo::LogTags::Code);
        return;
    }
    if (ISolwendAgent* agent = AskAgent(draft->ProxyPlayerLocalID)) agent->SelectDraftCard(*draft, countToSelect);
}

void QV_Player::RequestLastPlantConversion(int playingPlayerLocalId)
{
    if (ISolwendAgent* agent = AskAgent(playingPlayerLocalId)) {
        agent->SelectPlantConversion([this](const std::vector<int>& tiles) { OnLastPlantConvertionSelected(tiles); });
    }
}

void QV_Player::SelectSolarPhaseGlobalParameter(bool useHelperAI, std::function<void(int)> callback)
{
    // When a helper is wanted but the seat has no AI agent, the seat's own agent is asked instead.
    // This path bypasses AskAgent, so an agent that cannot decide is not logged and the callback
    // is not called.
    PlayingAgent = useHelperAI && AIAgent() ? AIAgent() : Agent();
    if (auto* agent = dynamic_cast<ISolwendAgent*>(PlayingAgent))
        agent->SelectSolarPhaseGlobalParameter(std::move(callback));
}

// Builds the action for the chosen tiles, registers it in the player's bank and returns its event.
// Null means that no bank was found, which is logged, or that the action produced no event, which
// is not.
GameActionEventPtr QV_Player::CreateLastPlantConversionAction(const std::vector<int>& tileIds)
{
    QV_PlayerBoardData* board =
        Game() && Game()->GetGameData() ? Game()->GetGameData()->GetPlayerBoardData(LocalID()) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) {
        Orvo::Log::Error(Orvo::Format("Player {0}: no action bank for the final plant conversion.", LocalID()),
                         Orvo::GameLogTags::PlayerAction);
        return nullptr;
    }
    auto* action = Orvo::PoolManager::Acquire<LastPlantConversionPlayerAction>();
    action->Init(PlayerActionCreationArgs{LocalID(), 0, ActionContextOf(Game())}, tileIds);
    bank->AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    GameActionEventPtr event = action->GetActionEvent();
    if (!event) return nullptr;
    // The tile ids travel inside the action through Init. The event's single placement just marks
    // the tile type as greenery and leaves the location at 0.
    TilePlacementInfo placement;
    placement.TileType = static_cast<std::int32_t>(EGridTileType::Greenery);
    placement.TileLocationName = 0;
    event->TilePlacement = placement;
    return event;
}

// Answers -----------------------------------------------------------------------------------------------------

void QV_Player::OnCorporationSelected(ECorporationType corporation)
{
    auto* event =
        GetEventProvider() ? dynamic_cast<StartingCorporationEvent*>(GetEventProvider()->CurrentEvent.get()) : nullptr;
    if (!event) {
        Orvo::Log::Error("OnCorporationSelected needs a provided StartingCorporationEvent.", Orvo::LogTags::Code);
        return;
    }
    event->Corporation = static_cast<std::int32_t>(corporation);
    // The tray moves just for the human seat that the game info names as the local one, so a
    // corporation picked by another seat does not change the HUD. The event has already been
    // filled, so the answer stands without a presenter.
    const bool localHuman = IsHuman() && IsMe() && Game() && Game()->GameInfo &&
                            Game()->GameInfo->GetLocalHumanPlayerLocalId() == LocalID();
    if (IQV_PlayerPresenter* presenter = Presenter(); localHuman && presenter) presenter->SetPlayerTray(LocalID());
}

void QV_Player::OnOndrelCardsSelected(const std::vector<int>& cards)
{
    // A StartingCardEvent has separate lists for these cards and for the ones OnCardsSelected
    // writes, so the two answers can come in either order. With another kind of event, or none,
    // the answer is dropped without a log entry.
    IEvent* current = GetEventProvider() ? GetEventProvider()->CurrentEvent.get() : nullptr;
    if (auto* starting = dynamic_cast<StartingCardEvent*>(current)) {
        starting->SelectedOndrelCards = cards;
    } else if (auto* ondrel = dynamic_cast<SelectOndrelCardsEvent*>(current)) {
        ondrel->SelectedOndrelCards = cards;
    }
}

void QV_Player::OnCardsSelected(const std::vector<int>& cards)
{
    IEvent* current = GetEventProvider() ? GetEventProvider()->CurrentEvent.get() : nullptr;
    if (auto* starting = dynamic_cast<StartingCardEvent*>(current)) {
        starting->SelectedCards = cards;
    } else if (auto* research = dynamic_cast<SelectResearchCardsEvent*>(current)) {
        research->SelectedCards = cards;
    }
}

void QV_Player::OnLastPlantConvertionSelected(const std::vector<int>& tiles)
{
    auto* event =
        GetEventProvider() ? dynamic_cast<FinalPlantConversionEvent*>(GetEventProvider()->CurrentEvent.get()) : nullptr;
    if (!event) {
        Orvo::Log::Error("OnLastPlantConvertionSelected needs a provided FinalPlantConversionEvent.",
                         Orvo::LogTags::Code);
        return;
    }
    // An empty list is stored like any other and replaces what was there.
    event->GreeneryTilePositions = tiles;
}

// The answer is delayed until playback completes: CurrentEvent changes in the callback, not when
// this method returns. Without an event player, the action becomes the answer at once. Null is
// ignored.
void QV_Player::OnActionSelected(PlayerAction* action)
{
    if (!action) return;
    GameActionEventPlayer* player = Game() ? Game()->GetGameActionEventPlayer() : nullptr;
    if (!player) {
        OnGameActionEventInput(action);
        return;
    }
    player->PlayAll(action->GetActionEvent(), [this, action] { OnGameActionEventInput(action); });
}

void QV_Player::OnGameActionEventInput(PlayerAction* action)
{
    // The provider is looked up again here because playback may finish after the game has gone;
    // GetEventProvider then gives null and the late answer is dropped.
    if (!action || !GetEventProvider()) return;
    GetEventProvider()->CurrentEvent = action->GetActionEvent();
}

// The human's choices ----------------------------------------------------------------------------------------

std::string ActionSelection::ToString() const
{
    // CardId 0 means no card. Ints of 3 and 5 with CardId 12 and nothing else give "3, 5, card
    // 12".
    std::string text;
    for (int value : Ints) text += (text.empty() ? "" : ", ") + std::to_string(value);
    if (CardId != 0) text += (text.empty() ? "card " : ", card ") + std::to_string(CardId);
    if (CardAction) text += (text.empty() ? "" : ", ") + CardAction->PlayerActionName();
    for (const auto& [type, amount] : ResourcesToConvert) {
        text += Orvo::Format(", {0} x{1}", Orvo::EnumInfo<EResourceType>::GetName(type), amount);
    }
    return text;
}

void QV_Player::HandleSelectActionSelection(EActionType type, const ActionSelection& selection)
{
    Orvo::Log::InfoLazy(
        [&] {
            return "HandleSelectActionSelection(" + std::string(::ToString(type)) + ", " + selection.ToString() + ")";
        },
        Orvo::GameLogTags::PlayerAction);
    // A choice counts just while a GameActionEvent is current. One that comes at another time has
    // already been logged above but has no further effect.
    if (!GetEventProvider() || dynamic_cast<GameActionEvent*>(GetEventProvider()->CurrentEvent.get()) == nullptr)
        return;
    QV_HumanAgent* human = nullptr;
    if (!TryGetAgentAsHuman(human)) {
        Orvo::Log::Error("In HandleSelectActionSelection agent isn't an QV_HumanAgent",
                         Orvo::GameLogTags::PlayerAction);
        return;
    }
    // A missing integer reads as 0 instead of running past the end. For a standard project with
    // Ints holding just 4, the project is 4 and the second argument is 0. The first integer
    // selects the project, achievement or resource, depending on the type.
    auto at = [&selection](std::size_t index) { return index < selection.Ints.size() ? selection.Ints[index] : 0; };
    switch (type) {
    case EActionType::StandardProject:
        human->HandleSelectStandardProjectSelection(static_cast<EStandardProject>(at(0)), at(1), EHestrelType::Any);
        break;
    case EActionType::Milestone:
        human->HandleSelectAchievementSelection(EAchievementCategory::Milestone, at(0), at(1));
        break;
    case EActionType::Award: human->HandleSelectAchievementSelection(EAchievementCategory::Award, at(0), at(1)); break;
    case EActionType::Conversion: human->HandleSelectConversionSelection(static_cast<EResourceType>(at(0))); break;
    case EActionType::PlayCard: human->HandlePlayCard(selection.CardId, selection.ResourcesToConvert); break;
    case EActionType::BlueCard:
        human->HandlePlayBlueCardAction(selection.CardAction, selection.ResourcesToConvert, 0, true);
        break;
    default:
        Orvo::Log::Warning("Unsupported Action Type on switch case Handle", Orvo::GameLogTags::PlayerAction);
        break;
    }
}

// Plays one conversion outside the answer path: CurrentEvent is not touched, and the action stays
// in the bank just for the length of the playback.
void QV_Player::ConvertPlantOnTile(int tileId, std::function<void()> done)
{
    QV_PlayerBoardData* board =
        Game() && Game()->GetGameData() ? Game()->GetGameData()->GetPlayerBoardData(LocalID()) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    GameActionEventPlayer* player = Game() ? Game()->GetGameActionEventPlayer() : nullptr;
    // The action is created after both the bank and the event player are known to exist, so the
    // failure branch has nothing to give back to the pool.
    PlayerAction* action = bank && player ? PlayerActionFactory::CreateConversionPlayerAction(
                                                PlayerActionCreationArgs{LocalID(), 0, ActionContextOf(Game())},
                                                EResourceType::Plant, tileId)
                                          : nullptr;
    if (!action) {
        Orvo::Log::Error(Orvo::Format("Player {0}: no plant conversion to play on tile {1}.", LocalID(), tileId),
                         Orvo::GameLogTags::PlayerAction);
        // The caller is told on failure too, so a sequence waiting on done can go on.
        if (done) done();
        return;
    }
    // The final conversion raises no oxygen.
    if (auto* greenery = action->GetChildAction<PlaceGreeneryTilePlayerAction>()) {
        // The oxygen step is a child of the greenery step, hence the two lookups. It is detached
        // before it is released, otherwise the greenery action would still point to an object the
        // pool can hand out again.
        if (auto* oxygen = greenery->GetChildAction<IncreaseGlobalParameterPlayerAction>()) {
            greenery->RemoveChildAction(oxygen);
            Orvo::PoolManager::Release(oxygen);
        }
    }
    bank->AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    GameActionEventPtr event = action->GetActionEvent();
    // The placement has to be set before PlayAll, because the playback receives this event.
    if (event) event->TilePlacement = TilePlacementInfo(tileId, static_cast<std::int32_t>(EGridTileType::Greenery));
    // The caller's callback runs first, while the action is still in the bank; the removal
    // follows. The bank is captured as a raw pointer and must outlive the playback.
    player->PlayAll(event, [bank, action, done = std::move(done)] {
        if (done) done();
        bank->RemoveAction(action);
    });
}

// End of turn -------------------------------------------------------------------------------------------------

void QV_Player::OnEndTurn(void* /*sender*/, const EndTurnArgs& args)
{
    if (args.Player != this || !GetEventProvider() || !GetEventProvider()->CurrentEvent) return;
    IEvent* current = GetEventProvider()->CurrentEvent.get();
    QV_PlayerBoardData* board =
        Game() && Game()->GetGameData() ? Game()->GetGameData()->GetPlayerBoardData(LocalID()) : nullptr;

    // Ending the turn during an action request is itself an action: the bank's EndTurnPlayerAction
    // goes through OnActionSelected like any other human choice. If the bank has none, the request
    // stays open.
    if (dynamic_cast<GameActionEvent*>(current) != nullptr) {
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        EndTurnPlayerAction* endTurn = bank ? bank->GetSpecificPlayerAction<EndTurnPlayerAction>() : nullptr;
        if (endTurn) OnActionSelected(endTurn);
        return;
    }
    if (dynamic_cast<FinalPlantConversionEvent*>(current) != nullptr) {
        auto* agent = dynamic_cast<ISolwendAgent*>(Agent());
        if (!agent) return;
        const int plants = board ? board->ResourceBank->GetResourceByType(EResourceType::Plant)->Quantity() : 0;
        const int cost = Game() ? Game()->GetPlayerConversionCost(LocalID(), EResourceType::Plant) : 0;
        // A non-null board proves that Game() and its data exist, since the board was reached
        // through them. That is why they are used here without another check.
        const bool hasSlot = board && Game()->GetGameData()->BoardData &&
                             !Game()->GetGameData()->BoardData->GetAvailableGreenerySlots(LocalID()).empty();
        IQV_PlayerPresenter* presenter = Presenter();
        if (plants > cost && hasSlot && presenter) {
            // Yes hands the conversion to the agent. No runs an empty callback, so the final
            // conversion request stays current and the player can go on placing. Without a
            // presenter there is nobody to ask and the branch below finishes directly.
            presenter->ShowYesNo(
                "Menus/Confirm", "GameMessage/EndPlantConversionConfirm",
                [agent] { agent->HandleLastPlantConversion(); }, [] {});
        } else {
            agent->HandleLastPlantConversion();
        }
    }
}

void QV_Player::EndTurnReplayPopup()
{
    IQV_PlayerPresenter* presenter = Presenter();
    // A missing presenter counts as showing the opponents' turns, so a headless game does not
    // wait. It also guarantees that the presenter is non-null in the else branch.
    const bool showOpponentEndTurn = presenter == nullptr || presenter->DoShowOpponentEndTurn();
    if (m_SkipNextReplayPopup || showOpponentEndTurn) {
        m_WaitToStartReplay = false;
    } else {
        // Set before the pop-up opens, so that a callback that runs immediately still has the last
        // word and clears the wait.
        m_WaitToStartReplay = true;
        presenter->ShowYesOnly("GameMessage/PlayerTurnDone", [this] { m_WaitToStartReplay = false; });
    }
    // The skip request is good for one call: it is cleared whether or not it made a difference,
    // and the next turn's end decides afresh.
    m_SkipNextReplayPopup = false;
}

void QV_Player::ClearSelectedCards()
{
    QV_HumanAgent* human = nullptr;
    if (TryGetAgentAsHuman(human)) human->ClearSelectedCards();
}

// Lifecycle ---------------------------------------------------------------------------------------------------

void QV_Player::Begin(IServiceProvider* serviceProvider)
{
    // A null provider or a game of another type leaves the handle empty, which also detaches the
    // seat from a game it was begun in earlier. The handle is weak, so the seat does not keep its
    // game alive.
    auto* game = serviceProvider ? dynamic_cast<QV_Game*>(serviceProvider->GetCurrentGame()) : nullptr;
    m_Game = game ? game->Handle() : std::weak_ptr<QV_Game*>();
}

void QV_Player::End() { m_Game.reset(); }

// Repeated calls do nothing, so an explicit Dispose followed by the destructor is fine. Afterwards
// RaiseEndTurn skips the seat's own handling but still informs the game's listeners, because the
// game handle is left in place; End is what clears it.
void QV_Player::Dispose(bool /*disposing*/)
{
    if (m_IsDisposed) return;
    PlayingAgent = nullptr;
    m_IsDisposed = true;
}
