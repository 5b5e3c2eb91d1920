/*
 * Shows a player's presence as one lit mark out of several, and the number of players in the lobby
 * as a line of text. A presence widget follows either a global id through the lobby's presences or
 * a seat of the current game through the game's presence event; setting one id clears the other.
 * Both widgets subscribe when enabled and remember the services they subscribed to, so that they
 * unsubscribe only while those are still the current ones.
 */
#include "ui/hub/PresenceWidgets.h"

#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/LocalizedText.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

namespace SS = Network::ScalableServer;

void PresenceUI::InitWithPlayerGlobalId(std::int32_t globalId)
{
    if (!HubOnlineServices::Current()) return;
    // The old subscription has to end before the ids change, because StopListening uses the stored
    // id to find what to unsubscribe. Without current services the call returns earlier and the
    // widget keeps following whom it followed.
    StopListening();
    _localId.reset();
    _globalId = globalId;
    if (IsActiveAndEnabled()) StartListening();
}

void PresenceUI::InitWithPlayerLocalId(std::int32_t localId)
{
    if (!HubOnlineServices::Current()) return;
    StopListening();
    _globalId.reset();
    // Seats are keyed from 1, so local id 0 is stored as 1.
    _localId = localId + 1;
    if (IsActiveAndEnabled()) StartListening();
}

// Also picks up an id that was set while the widget was disabled.
void PresenceUI::OnEnable() { StartListening(); }

void PresenceUI::OnDisable()
{
    if (!DisplayPreferences::IsQuitting()) StopListening();
}

void PresenceUI::OnDestroy() { StopListening(); }

void PresenceUI::StartListening()
{
    // Both the Init methods and OnEnable come here; the flag prevents a second subscription, which
    // would overwrite the token of the first.
    if (m_Listening || (!_globalId && !_localId)) return;
    m_Services = HubOnlineServices::Current();
    if (!m_Services) return;
    m_Listening = true;
    if (_globalId) {
        m_Services->Presences().Subscribe(*_globalId, this);
        // The present status is shown at once, without waiting for a change.
        Show(m_Services->Presences().GetPresenceStatus(*_globalId));
        return;
    }
    m_GameToken = m_Services->Games().PresenceDidChange.Subscribe(
        [this](const std::map<std::int32_t, SS::GameWorkflow::Presence>& changes) { ShowInGame(changes); });
    // Goes through the same path as a change, as a map with this one seat.
    ShowInGame({{*_localId, m_Services->Games().PlayerInGamePresence(*_localId)}});
}

void PresenceUI::StopListening()
{
    if (!m_Listening) return;
    m_Listening = false;
    // The stored pointer is only compared before use, so services that have been replaced are not
    // touched.
    if (!m_Services || HubOnlineServices::Current() != m_Services) return;
    if (_globalId) m_Services->Presences().Unsubscribe(*_globalId, this);
    else if (_localId) m_Services->Games().PresenceDidChange.Unsubscribe(m_GameToken);
}

// Translates a seat's state into a mark, and the names do not line up: present in the game's terms
// shows as Away, and only inGame shows as Present. Changes that do not mention this seat leave the
// mark as it is.
void PresenceUI::ShowInGame(const std::map<std::int32_t, SS::GameWorkflow::Presence>& changes)
{
    using Presence = SS::GameWorkflow::Presence;
    auto it = _localId ? changes.find(*_localId) : changes.end();
    if (it == changes.end()) return;
    switch (it->second) {
    case Presence::absent: Show(Status::Absent); break;
    case Presence::present: Show(Status::Away); break;
    case Presence::inGame: Show(Status::Present); break;
    default: Show(Status::Unknown); break;
    }
}

void PresenceUI::UpdatePresence(std::int32_t playerId, Status status)
{
    if (_globalId && playerId == *_globalId) Show(status);
}

void PresenceUI::Show(Status status)
{
    m_Shown = status;
    // Switching off is a pass of its own, so that a target used for two states is not put out
    // again after being lit. A status without an item leaves the marks dark.
    for (const Item& item : _items)
        if (item.Target) item.Target->SetActive(false);
    for (const Item& item : _items)
        if (item.PresenceStatus == status && item.Target) {
            item.Target->SetActive(true);
            break;
        }
}

PresenceUI* PresenceUI::Build(engine::Transform* parent)
{
    engine::RectTransform* r = engine::UiFactory::CreateRect("Presence", parent);
    r->SetSizeDelta({14.f, 14.f});
    // Inactive while the component and its marks are added, and active again once _items is
    // complete.
    r->GetGameObject()->SetActive(false);
    auto* presence = r->GetGameObject()->AddComponent<PresenceUI>();
    const std::pair<Status, engine::Color> looks[] = {{Status::Unknown, engine::Color(0.55f, 0.58f, 0.65f, 1.f)},
                                                      {Status::Absent, engine::Color(0.9f, 0.3f, 0.3f, 1.f)},
                                                      {Status::Away, engine::Color(1.f, 0.75f, 0.2f, 1.f)},
                                                      {Status::Present, engine::Color(0.3f, 0.85f, 0.45f, 1.f)}};
    for (const auto& [status, colour] : looks) {
        engine::Image* dot = engine::UiFactory::CreatePanel(
            r, std::string("Status") + std::to_string(static_cast<int>(status)), colour, 0.f);
        dot->shape = engine::Image::Shape::Circle;
        dot->GetRectTransform()->Stretch();
        dot->GetGameObject()->SetActive(false);
        presence->_items.push_back({status, dot->GetGameObject()});
    }
    r->GetGameObject()->SetActive(true);
    return presence;
}

void ServerStatisticsDisplay::OnEnable()
{
    m_Services = HubOnlineServices::Current();
    if (m_Services) {
        // The weak reference turns a late callback into nothing once the widget is gone.
        auto refresh = [self = engine::WeakRef<ServerStatisticsDisplay>(this)] {
            if (self) self->Refresh();
        };
        m_Entered = m_Services->Lobby().EnteredLobby.Subscribe(refresh);
        m_Exited = m_Services->Lobby().ExitedLobby.Subscribe(refresh);
        // The players passed along are ignored, as Refresh reads the list from the lobby itself.
        m_Updated = m_Services->Lobby().LobbyPlayersUpdated.Subscribe([refresh](const auto&) { refresh(); });
    }
    Refresh();
}

void ServerStatisticsDisplay::OnDisable()
{
    if (DisplayPreferences::IsQuitting() || !m_Services || HubOnlineServices::Current() != m_Services) return;
    m_Services->Lobby().EnteredLobby.Unsubscribe(m_Entered);
    m_Services->Lobby().ExitedLobby.Unsubscribe(m_Exited);
    m_Services->Lobby().LobbyPlayersUpdated.Unsubscribe(m_Updated);
    m_Services = nullptr;
}

// Outside the lobby the line is emptied, so no old number stays on screen.
void ServerStatisticsDisplay::Refresh()
{
    if (!_text) return;
    if (!m_Services || m_Services->Lobby().GetLobbyState() != SS::LobbyState::InLobby) {
        _text->SetText({});
        return;
    }
    const std::size_t n = m_Services->Lobby().LobbyPlayers().size();
    // Counts 0 and 1 take the Single text, 2 and above the Plural one.
    const std::string key =
        n < 2 ? "ServerStatisticsDisplay.PlayersInLobby.Single" : "ServerStatisticsDisplay.PlayersInLobby.Plural";
    _text->SetText(Orvo::Format(Foundation::Localization::LocalizedText::Text(key), n));
}

}  // namespace CorvaneNet::UserInterface
