// The game messages the clients of one game exchange through the server's multicast: a client's whole log with
// its type, a seat ready in a simultaneous phase, a seat done with its final plant conversion; and what a client
// does with the messages it receives.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "model/GameState.h"
#include "online/server/ServerConnectionHandler.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;

namespace {

const Orvo::LogTag& kTag = Orvo::LogTags::Multiplayer;

void LogDebug(const std::string& text) { Orvo::Log::Message(Orvo::Log::Verbosity::DEBUG, text, &kTag, nullptr); }

std::string Describe(const IEvent& event)
{
    return Orvo::Format("{0} ProxyPlayerID: {1} Time: {2}", event.GetPlayerLocalID(), event.GetProxyPlayerLocalID(),
                        event.GetTime());
}

std::string ListText(const std::vector<std::int32_t>& seats)
{
    std::ostringstream text;
    for (std::size_t i = 0; i < seats.size(); ++i) text << (i ? ", " : "") << seats[i];
    return text.str();
}

// The index of the first event before the cursor that the other log does not hold as this one does (its seat,
// kind and time), or the size of this log when they all agree.
std::size_t FirstHandledEventDiffering(const std::vector<std::shared_ptr<IEvent>>& mine,
                                       const std::vector<std::shared_ptr<IEvent>>& theirs, int cursor)
{
    const std::size_t handled = std::min({mine.size(), theirs.size(), static_cast<std::size_t>(std::max(cursor, 0))});
    for (std::size_t i = 0; i < handled; ++i) {
        const IEvent* a = mine[i].get();
        const IEvent* b = theirs[i].get();
        if (!a || !b) {
            if (a != b) return i;
            continue;
        }
        if (a->GetPlayerLocalID() != b->GetPlayerLocalID() || a->GetTime() != b->GetTime() ||
            std::string_view(a->TypeName()) != b->TypeName())
            return i;
    }
    return mine.size();
}

}  // namespace

bool ServerConnectionHandler::MaySpeakForSeat(std::int32_t sender, std::int32_t seat, const char* what) const
{
    // A client speaks for its own seat, and for a seat the robot plays, which any client of the game plays on.
    if (seat == sender || (m_Table && m_Table->IsPlayerReplaced(seat))) return true;
    Orvo::Log::Error(Orvo::Format("Refused the {0} message of seat {1} for seat {2}", what, sender, seat), kTag);
    return false;
}

void ServerConnectionHandler::SendMessage(Pavlune::MessageType type, const std::vector<std::int32_t>& receivers)
{
    if (!m_Table || !m_Table->GameState) return;
    if (!m_CurrentGame) {
        // Offline the message loops back.
        ReceiveMessageType(type);
        return;
    }
    if (m_MySeat <= 0 || receivers.empty()) return;
    auto base = m_Table->GameState->Base() ? m_Table->GameState->Base() : std::make_shared<GameStateBase>();
    const Pavlune::Message message(base, type);
    LogDebug(Orvo::Format("{0} is sending {1} Events ...", m_MySeat, m_Table->GameState->EventsCount()));
    std::string bytes, error;
    if (!CorvaneNetSerializer::Serialize(bytes, message, &error)) {
        Orvo::Log::Error("The game message does not encode: " + error, kTag);
        return;
    }
    m_Games.MulticastData(*m_CurrentGame, bytes, receivers, nullptr);
}

void ServerConnectionHandler::MulticastToNextPlayers(const Pavlune::IMessage& message, const char* what)
{
    std::vector<std::int32_t> seats;
    if (m_Table && m_Table->GameState && m_Table->GameState->Base() && m_Table->GameState->Base()->NextPlayers)
        seats = *m_Table->GameState->Base()->NextPlayers;
    Orvo::Log::Info(std::string(what) + ListText(seats), kTag);
    if (m_MySeat <= 0 || seats.empty()) return;
    std::string bytes, error;
    if (!CorvaneNetSerializer::Serialize(bytes, message, &error)) {
        Orvo::Log::Error("The game message does not encode: " + error, kTag);
        return;
    }
    m_Games.MulticastData(*m_CurrentGame, bytes, seats, nullptr);
}

void ServerConnectionHandler::SendPlayerReadyMessage(const Pavlune::PlayerReadyMessage& message)
{
    if (!m_CurrentGame) {
        if (!PlayerReadyMessageReceived.Empty()) PlayerReadyMessageReceived.Raise(message);
        return;
    }
    MulticastToNextPlayers(message, "Sending Player ready message to other players: ");
}

void ServerConnectionHandler::SendPlayerFinalPlantConversion(const Pavlune::FinalPlantConversionMessage& message)
{
    if (!m_CurrentGame) return;
    MulticastToNextPlayers(message, "Sending Player final plant conversion completed to other players: ");
}

void ServerConnectionHandler::ReceiveMessageType(Pavlune::MessageType type)
{
    if (static_cast<int>(type) < 2 && m_Table) m_Table->ClearResumingSynchronousPlayers();
}

void ServerConnectionHandler::OnClientData(const async::ClientDataRequest& data)
{
    if (data.data().empty() || !m_CurrentGame || data.game_id() != *m_CurrentGame || !m_Table || !m_Table->GameState)
        return;
    // A server may hand a client its own multicast back: this client has it already.
    if (m_MySeat > 0 && data.sender().id() == m_MySeat) return;
    std::string error;
    const std::shared_ptr<Pavlune::IMessage> message = CorvaneNetSerializer::DeserializeMessage(data.data(), &error);
    if (!message) {
        Orvo::Log::Warning("A game message from another client does not decode: " + error, kTag);
        return;
    }
    const std::int32_t sender = data.sender().id();
    if (const auto* done = dynamic_cast<const Pavlune::FinalPlantConversionMessage*>(message.get())) {
        if (!MaySpeakForSeat(sender, done->PlayerLocalID, "final plant conversion")) return;
        if (auto* seat = dynamic_cast<QV_Player*>(m_Table->GetPlayerWithLocalId(done->PlayerLocalID)))
            seat->SetFinalPlantConversionCompleted(true);
        return;
    }
    if (const auto* ready = dynamic_cast<const Pavlune::PlayerReadyMessage*>(message.get())) {
        if (!MaySpeakForSeat(sender, ready->PlayerLocalID, "ready")) return;
        if (!PlayerReadyMessageReceived.Empty()) PlayerReadyMessageReceived.Raise(*ready);
        return;
    }
    const auto* log = dynamic_cast<const Pavlune::Message*>(message.get());
    if (!log) return;
    ::GameState& local = *m_Table->GameState;
    const std::vector<std::shared_ptr<IEvent>> none;
    const auto& mine = local.Base() && local.Base()->Events ? *local.Base()->Events : none;
    const auto& theirs = log->GameState && log->GameState->Events ? *log->GameState->Events : none;
    LogDebug(Orvo::Format("Multicast sent by {0}", data.sender().id()));
    LogDebug(Orvo::Format("Previous Event Size {0}", mine.size()));
    LogDebug(Orvo::Format("Receiving Event Size {0}", theirs.size()));
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (i >= mine.size()) {
            LogDebug("NEW EVENT : PlayerLocalID: " + Describe(*theirs[i]));
        } else if (mine[i]->GetTime() != theirs[i]->GetTime()) {
            LogDebug("CHANGED EVENT : OLD PlayerLocalID: " + Describe(*mine[i]));
            LogDebug("CHANGED EVENT : NEW PlayerLocalID: " + Describe(*theirs[i]));
        }
    }
    if (theirs.size() < mine.size()) {
        Orvo::Log::Warning("Multicast has less events than Gamestate => ignoring events in message", kTag);
    } else if (const std::size_t differs = FirstHandledEventDiffering(mine, theirs, local.CurrentEventIndex);
               differs < mine.size()) {
        // Moves already played here are not another client's to rewrite: such a log is refused whole.
        Orvo::Log::Error(Orvo::Format("Refused the game message of seat {0}: its event {1} rewrites a move "
                                      "already played here",
                                      sender, differs),
                         kTag);
    } else if (log->GameState) {
        // The sender's log takes the place of this one; the local next-player order stays. Its moves past the
        // cursor that this client did not make are played here as they were played there.
        const int cursor = local.CurrentEventIndex;
        for (std::size_t i = static_cast<std::size_t>(std::max(cursor, 0)); i < theirs.size(); ++i) {
            const bool ours = i < mine.size() && mine[i]->GetPlayerLocalID() == theirs[i]->GetPlayerLocalID() &&
                              mine[i]->GetTime() == theirs[i]->GetTime();
            if (auto* action = dynamic_cast<GameActionEvent*>(theirs[i].get()); action && !ours)
                GameActionEventExtension::ResetHasPlayedAction(*action);
        }
        local.SetBase(log->GameState);
    }
    ReceiveMessageType(log->MessageType);
}

}  // namespace CorvaneNet::Network::ScalableServer
