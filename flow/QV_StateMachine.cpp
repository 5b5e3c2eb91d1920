/*
 * Hands a running game's services down a tree of nested states and stops that tree while the game
 * is paused. InitializeData copies the service pointers from the provider above and then names the
 * machine itself as ServiceProvider, so what lies below asks this machine. CleanData drops the
 * pointers again; they are borrowed, never owned. ReadCopy reads a separate graph for one run,
 * while a phase adds start and end announcements around the base calls.
 */
#include "flow/QV_StateMachine.h"

#include "flow/FlowGameLookup.h"
#include "flow/IFlowGame.h"
#include "foundation/CastByType.h"
#include "model/ContentDatabase.h"
#include "model/Game.h"

IFlowGame* FlowGameOf(IServiceProvider* provider)
{
    if (!provider) return nullptr;
    return CastByType<IFlowGame>(provider->GetCurrentGame());
}

IFlowGame* FlowGameLookup::Of(IServiceProvider* provider)
{
    Game* game = provider ? provider->GetCurrentGame() : nullptr;
    if (!game) return nullptr;
    const std::type_info& type = typeid(*game);
    // The cast is redone when the address or the dynamic type changes. The type is compared too
    // because a new game can be allocated where a destroyed one lay.
    if (game != m_Game || &type != m_Type) {
        m_Game = game;
        m_Type = &type;
        m_FlowGame = dynamic_cast<IFlowGame*>(game);
    }
    return m_FlowGame;
}

void QV_StateMachine::InitializeData(IServiceProvider* provider)
{
    if (provider) {
        _RandomService = provider->GetRandomGeneratorService();
        _EventHistory = provider->GetEventHistory();
        _EventProvider = provider->GetEventProvider();
        _SimultaneousTurnBuffer = provider->GetSimultaneousTurnBuffer();
        _RequestedPlayerToPlay = provider->GetRequestedPlayerToPlay();
        _StashGameDataService = provider->GetStashGameDataService();
        _OnlineSynchronizationService = provider->GetOnlineSynchronization();
        m_CurrentGame = provider->GetCurrentGame();
        m_Game = CastByType<IFlowGame>(m_CurrentGame);
    }
    // Set even for a null provider, in which case the getters return whatever pointers the machine
    // already held.
    ServiceProvider = this;
}

void QV_StateMachine::CleanData()
{
    SimpleStateMachine::CleanData();
    m_CurrentGame = nullptr;
    m_Game = nullptr;
    _RandomService = nullptr;
    _EventHistory = nullptr;
    _EventProvider = nullptr;
    _SimultaneousTurnBuffer = nullptr;
    _RequestedPlayerToPlay = nullptr;
    _StashGameDataService = nullptr;
    _OnlineSynchronizationService = nullptr;
}

std::shared_ptr<QV_StateMachine> QV_StateMachine::ReadCopy() const
{
    if (!Sources || ContentPath.empty()) return nullptr;
    std::shared_ptr<ContentDatabase> database = ContentDatabase::ReadAgain(Sources);
    std::shared_ptr<QV_StateMachine> copy = database ? database->Find<QV_StateMachine>(ContentPath) : nullptr;
    if (!copy) return nullptr;
    // Every copy has its states in the same places: the games run on this graph find them once between them.
    {
        // The first copy creates the table and later ones reuse it; the lock keeps two
        // simultaneous readers from each creating one.
        const std::lock_guard<std::mutex> lock(m_PathsOfCopies.Guard);
        if (!m_PathsOfCopies.Paths) m_PathsOfCopies.Paths = std::make_shared<StatePathTable>();
        copy->ShareStatePaths(m_PathsOfCopies.Paths);
    }
    return copy;
}

std::shared_ptr<FlowEvents> QV_StateMachine::FlowEventsOfGame() const
{
    return m_Game ? m_Game->FlowEventsHandle() : nullptr;
}

bool QV_StateMachine::CannotUpdate() const { return m_Game && m_Game->IsPaused(); }

void QV_StateMachine::Update()
{
    if (CannotUpdate()) return;
    SimpleStateMachine::Update();
}

void QV_Phase::BeginState(IServiceProvider* provider)
{
    QV_StateMachine::BeginState(provider);
    if (m_Game) m_Game->GameFlowEvents().PhaseStart.Raise(this);
}

void QV_Phase::EndState()
{
    QV_StateMachine::EndState();
    // Raised after the base has ended the phase, and it needs m_Game, so CleanData must not run
    // before this.
    if (m_Game) m_Game->GameFlowEvents().PhaseEnd.Raise(this);
}

EPhase PhaseOf(const IState* state)
{
    if (const auto* phase = CastByType<const QV_Phase>(state)) return phase->PhaseID();
    return EPhase::None;
}
