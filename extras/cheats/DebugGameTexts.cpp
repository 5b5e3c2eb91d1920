/*
 * Writes lines of game state into text components. The fact components share one path: Refresh
 * asks the derived class for its string through Fact and leaves the text alone when there is none.
 * The seat line is driven by events instead: it subscribes to the running game's input requests,
 * checks each frame only whether the event source has changed, and redraws when a request names a
 * seat.
 */
#include "extras/cheats/DebugGameTexts.h"

#include "engine/core/GameObject.h"
#include "flow/FlowEvents.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "flow/RequestInputState.h"
#include "foundation/Format.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/QV_GameData.h"
#include "ui/common/HudLook.h"

namespace UI {

namespace {
QV_Game* RunningGame()
{
    GameManager* games = GameManager::Instance();
    return games ? games->Game() : nullptr;
}
}  // namespace

void DebugGameText::OnEnable()
{
    // The component is looked up only when none was assigned, so a text set from outside is kept.
    if (!text) text = GetComponent<engine::Text>();
    Refresh();
}

void DebugGameText::Refresh()
{
    if (!text) return;
    if (const auto fact = Fact(RunningGame())) text->SetText(*fact);
}

std::optional<std::string> DebugRemaingCards::Fact(const QV_Game* game) const
{
    if (!game || !game->GetGameData()) return NOT_IN_GAME;
    return Orvo::Format("Cards in deck : {0}", game->GetGameData()->ActionCardsDeck.size());
}

std::optional<std::string> DebugDiscardedCards::Fact(const QV_Game* game) const
{
    if (!game || !game->GetGameData()) return NOT_IN_GAME;
    return Orvo::Format("Discarded cards : {0}", game->GetGameData()->DiscardedCards.size());
}

std::optional<std::string> DebugMap::Fact(const QV_Game* game) const
{
    if (!game || !game->GameInfo) return std::nullopt;
    return Orvo::Format(" Map : {0}", Orvo::EnumInfo<EBoardType>::GetName(game->GameInfo->BoardType));
}

std::optional<std::string> DebugPlayersOrder::Fact(const QV_Game* game) const
{
    if (!game || !game->GetGameData() || !game->GameInfo) return NOT_IN_GAME;
    std::string order;
    // The comma goes in front of every seat but the first, so seats 2, 0 and 1 give "2,0,1" with
    // nothing trailing.
    for (int id : game->GameInfo->GenerationPlayerOrder) order += (order.empty() ? "" : ",") + std::to_string(id);
    return "PlayersOrder : " + order;
}

bool DebugYouText::ShowPlayer(int playerLocalId)
{
    QV_Game* game = RunningGame();
    const QV_Player* seat = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(playerLocalId) : nullptr;
    if (!seat || !text) return false;
    // The agent that plays the seat now: the one last asked, else its own.
    Fennick::CorvaneModule::BaseAgent* playing =
        seat->PlayingAgent ? seat->PlayingAgent : seat->GetPlayingAgent(playerLocalId);
    // The cast also yields null for a null agent, so a seat without an agent is refused like one
    // that is not played by a person.
    if (!dynamic_cast<QV_HumanAgent*>(playing)) return false;
    const QV_PlayerBoardData* board =
        game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(playerLocalId) : nullptr;
    const EPlayerColor color = board ? board->PlayerColor : EPlayerColor::None;
    const std::string colour = Orvo::EnumInfo<EPlayerColor>::GetName(color);
    const auto& online = seat->VyqPlayer();
    // Without an online name the colour stands in for it, so the line then shows the colour twice.
    const std::string name = online && online->name ? *online->name : colour;
    text->SetText(Orvo::Format("You are {0}-{1} : {2}", name, colour, playerLocalId));
    text->color = HudLook::PlayerMainColor(color);
    return true;
}

void DebugYouText::OnEnable()
{
    if (!text) text = GetComponent<engine::Text>();
    QV_Game* game = RunningGame();
    // The current player is shown at once, because the subscriptions report only later requests.
    // Subscribe takes a null game and then follows nothing.
    if (game) ShowPlayer(game->GetCurrentPlayerLocalId());
    Subscribe(game);
}

void DebugYouText::OnDisable() { Unsubscribe(); }

// A game started or left while the line is shown: the requests of the game now running are followed.
void DebugYouText::Update()
{
    QV_Game* game = RunningGame();
    const std::shared_ptr<FlowEvents> events = game ? game->FlowEventsHandle() : nullptr;
    // An expired weak pointer locks to null. With no game running that counts as equal and nothing
    // is done, while another game's handle differs and moves the subscriptions over.
    if (events != m_Followed.lock()) Subscribe(game);
}

void DebugYouText::Subscribe(QV_Game* game)
{
    // Dropping the old subscriptions first keeps a repeated call from registering the same
    // handlers twice.
    Unsubscribe();
    const std::shared_ptr<FlowEvents> events = game ? game->FlowEventsHandle() : nullptr;
    m_Followed = events;
    if (!events) return;
    // The handler holds a weak reference, so a request that arrives after this component is
    // destroyed is ignored.
    engine::WeakRef<DebugYouText> self(this);
    auto show = [self](const InputRequestedArgs& args) {
        if (self) self->ShowPlayer(args.PlayerID);
    };
    // Each pick chooses one typed event of the flow. The callback that undoes the subscription is
    // stored, and Unsubscribe depends on finding it here.
    auto follow = [&](auto pick) { m_Unsubscribers.push_back(SubscribeToFlowEvent(events, pick, show)); };
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<GameActionEvent>(); });
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<DraftCardEvent>(); });
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<FinalPlantConversionEvent>(); });
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<SelectResearchCardsEvent>(); });
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<StartingCardEvent>(); });
    follow([](FlowEvents & of) -> auto& { return of.InputRequested<StartingCorporationEvent>(); });
}

void DebugYouText::Unsubscribe()
{
    // The list is emptied after the callbacks have run, so a second call has nothing left to undo.
    for (auto& unsubscribe : m_Unsubscribers) unsubscribe();
    m_Unsubscribers.clear();
    m_Followed.reset();
}

}  // namespace UI
