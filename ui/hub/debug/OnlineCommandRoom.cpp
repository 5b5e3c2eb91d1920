/*
 * Builds and runs a hub tab that shows the live state of the network, the OAuth tokens and the
 * game-server link, and lets a developer pick another server, send a request or tell the
 * connection that the app is paused. Build creates and wires the widgets, Start fills the list of
 * environments, and Update then polls the services while the hub is launched and repaints the
 * lights and texts. The handlers write to the shared HubOnlineServices and leave the lights to the
 * next Refresh. The services are looked up anew on each call and may be absent.
 */
#include "ui/hub/debug/OnlineCommandRoom.h"

#include "ui/hub/kit/TextHyperlink.h"

#include <chrono>
#include <cstdio>

#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/OnlineSession.h"
#include "online/server/HeartbeatWorkflow.h"
#include "online/services/WebChecker.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/CommunityHubSkin.h"
#include "ui/hub/HubWidgets.h"
#include "ui/common/kit/OnOffToggler.h"

namespace CorvaneNet::UserInterface {

using Orvo::Log;
using UI::UIDataSets;
namespace F = engine::UiFactory;
namespace W = HubWidgets;
namespace SS = Network::ScalableServer;

namespace {

// Gives one digit after the point, so 1.26 becomes "1.3". The heartbeat texts add the unit
// themselves.
std::string TwoDecimals(double seconds)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", seconds);
    return buffer;
}

// Formats the time left as hours, minutes and seconds: 3725 s gives "01:02:05". A time already
// past counts as zero, so an expired token shows "00:00:00". The hours wrap at 24, so 90061 s
// gives "01:01:01".
std::string Clock(std::chrono::seconds left)
{
    const long long s = std::max<long long>(0, left.count());
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (s / 3600) % 24, (s / 60) % 60, s % 60);
    return buffer;
}

}  // namespace

// Creates the page under the parent and returns its controller, with the widget fields set and the
// handlers subscribed. The widgets belong to the panel's hierarchy; the controller refers to them
// and checks most references before use.
OnlineCommandRoomContentController* OnlineCommandRoomContentController::Build(engine::Transform* parent)
{
    engine::Image* panel = F::CreatePanel(parent, "OnlineCommandRoomContent", UIDataSets::Color("Surface/Panel"), 0.f);
    engine::RectTransform* r = panel->GetRectTransform();
    r->Stretch();
    // The panel stays inactive while it is put together and is switched on as the last step, so
    // the controller does not run on half-filled fields.
    panel->GetGameObject()->SetActive(false);
    auto* c = panel->GetGameObject()->AddComponent<OnlineCommandRoomContentController>();
    c->_availableColor = engine::Color::FromBytes(70, 200, 110);
    c->_inProgressColor = engine::Color::FromBytes(240, 180, 60);
    c->_unavailableColor = engine::Color::FromBytes(220, 70, 60);
    // One column as wide as the tab: each link's title and lights, its state on the line below; then the server's
    // choice and the actions, a line each.
    float y = 16.f;
    // Stretches a widget over its parent's width, less 16 units on either side, with its upper
    // edge the given distance below the parent's top. Offsets grow upwards while y counts
    // downwards, hence the minus signs: top 100 and height 36 give a lower edge at -136 and an
    // upper one at -100.
    auto across = [](engine::Component* widget, float top, float height) {
        engine::RectTransform* rect = UI::PageView::RectOf(widget);
        rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetOffsetMin({16.f, -(top + height)});
        rect->SetOffsetMax({-16.f, -top});
        return rect;
    };
    // Adds one state entry and moves y past it by 24 + height + 8, which is 52 at the default
    // height and 68 at height 36. The order of the calls is therefore the order on screen. The
    // label is passed by reference because it is a controller field that Refresh writes to later.
    auto row = [&](const char* key, engine::WeakRef<engine::Image>* a, engine::WeakRef<engine::Image>* b,
                   engine::WeakRef<engine::Text>& label, float height = 20.f) {
        // The object's name is the last part of the key plus "Title": "Hub.CommandRoom.Network"
        // gives "NetworkTitle". A key without a dot would be used whole, since npos + 1 is 0.
        W::LocLabel(r, std::string(key).substr(std::string(key).rfind('.') + 1) + "Title", key, 14, 16.f, y, 150.f,
                    24.f);
        float x = 170.f;
        // An entry has one or two lights; a null second pointer is skipped. The first light stands
        // at x 170, the second at 190.
        for (auto* indicator : {a, b}) {
            if (!indicator) continue;
            engine::Image* dot = F::CreatePanel(r, "Indicator", c->_unavailableColor, 7.f);
            dot->shape = engine::Image::Shape::Circle;
            F::Place(dot->GetRectTransform(), x, y + 5.f, 14.f, 14.f);
            *indicator = dot;
            x += 20.f;
        }
        // The width of 300 is provisional: the call to across below ties the label to the panel's
        // width instead.
        label = W::Label(r, "StatusLabel", "", 13, 16.f, y + 24.f, 300.f, height);
        label->color = UIDataSets::Color("Text/Muted");
        across(label.Get(), y + 24.f, height);
        y += 24.f + height + 8.f;
    };
    // Starting from y = 16, the six entries begin at 16, 68, 136, 188, 240 and 308, which leaves y
    // at 360 for the controls below.
    row("Hub.CommandRoom.Network", &c->_networkIndicator, nullptr, c->_networkStatusLabel);
    // The two tokens share an entry, the public one's light first. The text needs the taller label
    // because it has two lines, scope and expiration.
    row("Hub.CommandRoom.Tokens", &c->_publicScopeTokenIndicator, &c->_privateScopeTokenIndicator, c->_oauthStatusLabel,
        36.f);
    row("Hub.CommandRoom.Connection", &c->_serverConnectionIndicator, nullptr, c->_serverConnectionStatusLabel);
    row("Hub.CommandRoom.Authentication", &c->_serverAuthenticationIndicator, nullptr,
        c->_serverAuthenticationStatusLabel);
    // Taller as well, since the text of an unstable heartbeat carries three timings and may wrap.
    row("Hub.CommandRoom.Heartbeat", &c->_serverHeartbeatIndicator, nullptr, c->_serverHeartbeatStatusLabel, 36.f);
    row("Hub.CommandRoom.Lobby", &c->_serverLobbyIndicator, nullptr, c->_serverLobbyStatusLabel);
    // Refresh puts link and underline tags into this label, so it has to read its text as markup.
    c->_serverConnectionStatusLabel->supportRichText = true;
    // The remote address in the connection label is a link: a click copies it.
    c->_serverConnectionStatusLabel->raycastTarget = true;
    auto* link = c->_serverConnectionStatusLabel->GetGameObject()->AddComponent<TextHyperlink>();
    // The callback holds a weak reference, so a click that arrives after the page is destroyed
    // does nothing.
    engine::WeakRef<OnlineCommandRoomContentController> controller(c);
    link->OnHyperlinkClicked.Subscribe([controller](const std::string& id) {
        if (controller) controller->OnHyperlinkClicked(id);
    });
    y += 4.f;
    W::LocLabel(r, "EnvironmentTitle", "Hub.CommandRoom.Environment", 14, 16.f, y, 150.f, 24.f);
    y += 28.f;
    engine::Dropdown* environments = F::CreateDropdown(r, {});
    environments->GetGameObject()->SetName("EnvironmentDropDown");
    across(environments, y, 36.f);
    c->_scalableServerEnvironmentDropDown = environments;
    y += 44.f;
    // The standard and the custom container take up the same strip, which is why y does not move
    // between them. Only one is meant to be visible: ShowCurrentHost shows the button with the
    // current host, and a click on it swaps in the input field.
    engine::RectTransform* standard = F::CreateRect("StandardContainer", r);
    across(standard, y, 36.f);
    engine::Button* host = W::Button(standard, "HostButton", "", 0.f, 0.f, 300.f, 36.f);
    UI::PageView::RectOf(host)->Stretch();
    c->_scalableServerEnvironmentStandardHostLabel = W::Label(UI::PageView::RectOf(host), "HostLabel", "", 14, 8.f, 0.f,
                                                              284.f, 36.f, engine::TextAnchor::MiddleCenter);
    UI::PageView::RectOf(c->_scalableServerEnvironmentStandardHostLabel.Get())->Stretch();
    c->_scalableServerEnvironmentStandardContainer = standard->GetGameObject();
    engine::RectTransform* custom = F::CreateRect("CustomContainer", r);
    across(custom, y, 36.f);
    c->_scalableServerEnvironmentCustomHostInputField =
        W::Field(custom, "HostInputField", "Hub.CommandRoom.HostPlaceholder", 0.f, 0.f, 300.f, 36.f);
    UI::PageView::RectOf(c->_scalableServerEnvironmentCustomHostInputField.Get())->Stretch();
    c->_scalableServerEnvironmentCustomContainer = custom->GetGameObject();
    y += 52.f;
    // Buttons in this list are enabled by Refresh only while the link is connected. Another
    // request button needs to be added to the list to get the same treatment.
    engine::Button* whatsNew = W::Button(r, "SendWhatsNewButton", "Hub.CommandRoom.SendRequest", 16.f, y, 220.f, 36.f);
    across(whatsNew, y, 36.f);
    c->_sendRequestButtons.emplace_back(whatsNew);
    y += 44.f;
    // The pause switch: its label on the left, the state it is in on the right.
    engine::Button* pause = W::Button(r, "PauseToggleButton", "Hub.CommandRoom.Pause", 16.f, y, 220.f, 36.f);
    across(pause, y, 36.f);
    if (auto* label = pause->GetTransform()->Find("Text"))
        if (auto* text = label->GetGameObject()->GetComponent<engine::Text>()) {
            text->alignment = engine::TextAnchor::MiddleLeft;
            UI::PageView::RectOf(text)->SetOffsetMin({12.f, 0.f});
        }
    // Creates one of the two state texts. Both fill the whole button and so overlap; they become
    // the toggler's on and off layers, with "Paused" as the on layer to match the flag passed to
    // SetIsOn.
    auto state = [&](const char* name, const char* key) {
        engine::Text* t = W::LocLabel(UI::PageView::RectOf(pause), name, key, 13, 0.f, 0.f, 120.f, 36.f);
        t->alignment = engine::TextAnchor::MiddleRight;
        engine::RectTransform* tr = UI::PageView::RectOf(t);
        tr->Stretch();
        tr->SetOffsetMax({-12.f, 0.f});
        return t;
    };
    engine::Text* on = state("On", "Hub.CommandRoom.Paused");
    engine::Text* off = state("Off", "Hub.CommandRoom.Running");
    auto* toggler = pause->GetGameObject()->AddComponent<OnOffToggler>();
    toggler->_ui.onLayer = on->GetGameObject();
    toggler->_ui.offLayer = off->GetGameObject();
    c->_onApplicationPauseToggleButton = toggler;
    // The subscriptions below are not undone anywhere in this class; the weak reference is what
    // keeps a late event from reaching a destroyed controller.
    engine::WeakRef<OnlineCommandRoomContentController> self(c);
    // The index passed with the event is ignored, as the handler reads the drop-down itself. The
    // input field's handler further down works the same way.
    environments->onValueChanged.Subscribe([self](int) {
        if (self) self->OnScalableServerEnvironmentChanged();
    });
    host->OnClick().Subscribe([self] {
        if (self) self->OnScalableServerEnvironmentHostClicked();
    });
    c->_scalableServerEnvironmentCustomHostInputField->onEndEdit.Subscribe([self](const std::string&) {
        if (self) self->OnScalableServerCustomHostChanged();
    });
    whatsNew->OnClick().Subscribe([self] {
        if (self) self->OnSendWhatsNewPussycatRequestClicked();
    });
    pause->OnClick().Subscribe([self] {
        if (self) self->OnApplicationPauseToggled();
    });
    panel->GetGameObject()->SetActive(true);
    return c;
}

// Puts the page into its first state: lights at unavailable until a Refresh finds services, the
// drop-down filled, the host button shown. Without services the list of environments stays empty.
void OnlineCommandRoomContentController::Start()
{
    for (auto* dot :
         {&_networkIndicator, &_publicScopeTokenIndicator, &_privateScopeTokenIndicator, &_serverConnectionIndicator,
          &_serverAuthenticationIndicator, &_serverHeartbeatIndicator, &_serverLobbyIndicator})
        if (*dot) (*dot)->color = _unavailableColor;
    // This vector and the drop-down's options are filled in step, so option i stands for entry i.
    // OnScalableServerEnvironmentChanged relies on that, so a sorted or filtered list must change
    // both.
    _scalableServerEnvironments.clear();
    std::vector<std::string> names;
    if (HubOnlineServices* services = HubOnlineServices::Current())
        for (const auto& entry : services->Parameters().AllScalableServerCredentials()) {
            _scalableServerEnvironments.push_back(entry.scalableServerEnvironment);
            names.push_back(Network::ToString(entry.scalableServerEnvironment));
        }
    if (_scalableServerEnvironmentDropDown) {
        _scalableServerEnvironmentDropDown->ClearOptions();
        _scalableServerEnvironmentDropDown->AddOptions(names);
        if (HubOnlineServices* services = HubOnlineServices::Current())
            for (std::size_t i = 0; i < _scalableServerEnvironments.size(); ++i)
                if (_scalableServerEnvironments[i] == services->Parameters().GetScalableServerEnvironment()) {
                    // Set without notifying, because this only displays the current choice; an
                    // event here would run the handler for a user's change.
                    _scalableServerEnvironmentDropDown->SetValueWithoutNotify(static_cast<int>(i));
                    break;
                }
    }
    ShowCurrentHost();
    if (_onApplicationPauseToggleButton) _onApplicationPauseToggleButton->SetIsOn(_onApplicationPause);
}

// Leaves host editing: writes the current host and port on the button and shows it in place of the
// input field. Without services the old text stays, but the containers are still switched.
void OnlineCommandRoomContentController::ShowCurrentHost()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (services && _scalableServerEnvironmentStandardHostLabel)
        _scalableServerEnvironmentStandardHostLabel->SetText(
            Orvo::Format("{0}:{1}", services->Parameters().HostName(), services->Parameters().HostPort()));
    if (_scalableServerEnvironmentStandardContainer) _scalableServerEnvironmentStandardContainer->SetActive(true);
    if (_scalableServerEnvironmentCustomContainer) _scalableServerEnvironmentCustomContainer->SetActive(false);
}

// The page subscribes to no state changes of the services. It reads them afresh on each update,
// and does no work while the hub is not launched.
void OnlineCommandRoomContentController::Update()
{
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    if (launcher && launcher->IsCommunityHubLaunched()) Refresh();
}

// Repaints the lights and status texts from the current state. Without services it returns early
// and leaves what was last shown.
void OnlineCommandRoomContentController::Refresh()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    CommunityHub* hub = launcher ? launcher->GetCommunityHub() : nullptr;
    if (!services) return;
    auto paint = [](const engine::WeakRef<engine::Image>& dot, engine::Color colour) {
        if (dot) dot->color = colour;
    };
    auto say = [](const engine::WeakRef<engine::Text>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    // The light follows the hub's own flag, while the text below comes from WebChecker, so the two
    // are separate readings. Without a hub the light shows unavailable.
    const bool reachable = hub ? hub->IsNetworkReachable() : false;
    paint(_networkIndicator, reachable ? _availableColor : _unavailableColor);
    using Reach = Utils::WebChecker::NetworkReachability;
    switch (Utils::WebChecker::Reachability()) {
    case Reach::ReachableViaLocalAreaNetwork:
        say(_networkStatusLabel, "Internet reachable via local area network");
        break;
    case Reach::ReachableViaCarrierDataNetwork:
        say(_networkStatusLabel, "Internet reachable via carrier data network");
        break;
    default: say(_networkStatusLabel, "Internet not reachable"); break;
    }

    Network::OAuthGate& gate = services->Gate();
    // Holding a token wins over fetching one, so the light stays at available while a replacement
    // is retrieved.
    paint(_publicScopeTokenIndicator, gate.HasPublicToken()            ? _availableColor
                                      : gate.IsRetrievingPublicToken() ? _inProgressColor
                                                                       : _unavailableColor);
    paint(_privateScopeTokenIndicator, gate.HasPrivateToken()            ? _availableColor
                                       : gate.IsRetrievingPrivateToken() ? _inProgressColor
                                                                         : _unavailableColor);
    // One expiration date is shown for both tokens, as soon as either is held. The cast drops the
    // fraction, so 59.9 s left shows "00:00:59".
    if (gate.HasPublicToken() || gate.HasPrivateToken()) {
        const auto left = std::chrono::duration_cast<std::chrono::seconds>(gate.TokenExpirationDate() -
                                                                           Network::AuthenticationTokens::Clock::now());
        say(_oauthStatusLabel,
            Orvo::Format("{0}\nexpiration: {1}", gate.TokenScope().value_or(std::string()), Clock(left)));
    } else {
        say(_oauthStatusLabel, "");
    }

    SS::ServerConnection& link = *services->Server().GetServerConnection();
    // Read once and used for the light, the text and the request buttons, so that the three agree
    // within one pass.
    const SS::ConnectionState state = link.GetConnectionState();
    paint(_serverConnectionIndicator,
          state == SS::ConnectionState::Connected                                              ? _availableColor
          : state == SS::ConnectionState::Connecting || state == SS::ConnectionState::Securing ? _inProgressColor
                                                                                               : _unavailableColor);
    switch (state) {
    case SS::ConnectionState::Connecting: say(_serverConnectionStatusLabel, "Connecting"); break;
    case SS::ConnectionState::Securing: say(_serverConnectionStatusLabel, "Securing"); break;
    case SS::ConnectionState::Connected: {
        // Escaped because the label reads markup and the address goes into a tag. It appears
        // twice, as the link's id, which the click handler receives, and as the visible text. With
        // no address known, both are empty.
        const std::string remote = W::Escape(link.RemoteIP().value_or(std::string()));
        say(_serverConnectionStatusLabel, "Connected - <link=" + remote + "><u>" + remote + "</u></link>");
        break;
    }
    case SS::ConnectionState::FailedToConnect: say(_serverConnectionStatusLabel, "Failed to connect"); break;
    default: say(_serverConnectionStatusLabel, "Not connected"); break;
    }

    SS::AuthenticationWorkflow& auth = *services->Server().GetAuthenticationWorkflow();
    switch (auth.GetAuthenticationState()) {
    case SS::AuthenticationState::Authenticating:
        paint(_serverAuthenticationIndicator, _inProgressColor);
        say(_serverAuthenticationStatusLabel, "Authenticating");
        break;
    case SS::AuthenticationState::Authenticated: {
        paint(_serverAuthenticationIndicator, _availableColor);
        const auto& player = auth.AuthenticatedPlayer();
        const auto& push = auth.PushNotificationToken();
        // A push token made up only of white space counts as none, so "[PUSH NOTIF]" needs at
        // least one other character.
        const bool hasPush = push && push->find_first_not_of(" \t\r\n") != std::string::npos;
        say(_serverAuthenticationStatusLabel,
            Orvo::Format("Authenticated as {0} ({1}){2}", player ? player->name() : std::string(),
                         player ? player->w_w_w_id() : 0, hasPush ? " [PUSH NOTIF]" : ""));
        break;
    }
    default:
        paint(_serverAuthenticationIndicator, _unavailableColor);
        say(_serverAuthenticationStatusLabel, "Not authenticated");
        break;
    }

    SS::HeartbeatWorkflow& heartbeat = *services->Server().GetHeartbeatWorkflow();
    // There is no default case: a state added to the enum would leave the previous light and text
    // standing until it gets a case here.
    switch (heartbeat.GetHeartbeatState()) {
    case SS::HeartbeatState::Stable:
        paint(_serverHeartbeatIndicator, _availableColor);
        say(_serverHeartbeatStatusLabel,
            "Stable - Request round trip time: " + TwoDecimals(heartbeat.RequestRoundTripTime()) +
                "s / Last Ping : " + TwoDecimals(heartbeat.LastPingRoundTripTime()) + "s");
        break;
    case SS::HeartbeatState::Unstable:
        paint(_serverHeartbeatIndicator, _inProgressColor);
        say(_serverHeartbeatStatusLabel,
            "Unstable - Average request round trip time: " + TwoDecimals(heartbeat.RequestRoundTripTime()) +
                "s / Last Ping : " + TwoDecimals(heartbeat.LastPingRoundTripTime()) +
                "s / Last news from server : " + TwoDecimals(heartbeat.LastNewsFromServer()) + "s");
        break;
    case SS::HeartbeatState::Failure:
        paint(_serverHeartbeatIndicator, _unavailableColor);
        say(_serverHeartbeatStatusLabel, "Failure - Failed Ping");
        break;
    case SS::HeartbeatState::Disabled:
        paint(_serverHeartbeatIndicator, _unavailableColor);
        say(_serverHeartbeatStatusLabel, "");
        break;
    }

    SS::LobbyWorkflow& lobby = services->Lobby();
    switch (lobby.GetLobbyState()) {
    case SS::LobbyState::EnteringLobby:
        paint(_serverLobbyIndicator, _inProgressColor);
        say(_serverLobbyStatusLabel, "Entering Lobby");
        break;
    case SS::LobbyState::ExitingLobby:
        paint(_serverLobbyIndicator, _inProgressColor);
        say(_serverLobbyStatusLabel, "Exiting Lobby");
        break;
    case SS::LobbyState::InLobby:
        paint(_serverLobbyIndicator, _availableColor);
        say(_serverLobbyStatusLabel,
            Orvo::Format("In Lobby - Players:{0} - Games:{1}", lobby.LobbyPlayers().size(), lobby.Games().size()));
        break;
    default:
        paint(_serverLobbyIndicator, _unavailableColor);
        say(_serverLobbyStatusLabel, "Not in Lobby");
        break;
    }

    // Disabled in every state but Connected, including while connecting or securing.
    for (auto& button : _sendRequestButtons)
        if (button) button->SetInteractable(state == SS::ConnectionState::Connected);
}

// Swaps the button for the input field, prefilled in the "host:port" form that
// OnScalableServerCustomHostChanged parses. Ending the edit without a change thus yields the same
// values and does not disconnect. The text is set without notifying because it is not the user's
// input.
void OnlineCommandRoomContentController::OnScalableServerEnvironmentHostClicked()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (_scalableServerEnvironmentStandardContainer) _scalableServerEnvironmentStandardContainer->SetActive(false);
    if (_scalableServerEnvironmentCustomContainer) _scalableServerEnvironmentCustomContainer->SetActive(true);
    if (services && _scalableServerEnvironmentCustomHostInputField)
        _scalableServerEnvironmentCustomHostInputField->SetTextWithoutNotify(
            Orvo::Format("{0}:{1}", services->Parameters().HostName(), services->Parameters().HostPort()));
}

// Drops the link after a change of server, but only when it is fully connected; one that is still
// connecting or securing is left to go on.
void OnlineCommandRoomContentController::DisconnectConnectedServer()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services) return;
    SS::ServerConnection& link = *services->Server().GetServerConnection();
    if (link.GetConnectionState() == SS::ConnectionState::Connected) link.Disconnect(false);
}

void OnlineCommandRoomContentController::OnScalableServerEnvironmentChanged()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services || !_scalableServerEnvironmentDropDown) return;
    const int index = _scalableServerEnvironmentDropDown->GetValue();
    // An index outside the list is ignored, and choosing the environment already in use does not
    // drop the link. Either way ShowCurrentHost runs and closes an open host field.
    if (index >= 0 && index < static_cast<int>(_scalableServerEnvironments.size())) {
        const auto chosen = _scalableServerEnvironments[static_cast<std::size_t>(index)];
        if (chosen != services->Parameters().GetScalableServerEnvironment()) {
            // Stored before the disconnect, so that code reacting to the dropped link already
            // finds the new choice in the parameters.
            services->Parameters().SetScalableServerEnvironment(chosen);
            DisconnectConnectedServer();
        }
    }
    ShowCurrentHost();
}

// Takes text of the form "host:port": "host:443" gives "host" and 443. Text that does not parse
// returns early, with nothing changed and the input field still open for correction.
void OnlineCommandRoomContentController::OnScalableServerCustomHostChanged()
{
    HubOnlineServices* services = HubOnlineServices::Current();
    if (!services || !_scalableServerEnvironmentCustomHostInputField) return;
    const std::string text = _scalableServerEnvironmentCustomHostInputField->GetText();
    const std::size_t colon = text.find(':');
    // Exactly one colon is required, so a numeric IPv6 host, which has colons of its own, is not
    // accepted.
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return;
    const std::string host = text.substr(0, colon), portText = text.substr(colon + 1);
    int port = 0;
    std::size_t used = 0;
    // stoi throws when there is no number to read, as with an empty port, and when the number does
    // not fit an int. It also stops quietly at the first odd character, so "443x" reads as 443
    // with used = 3; the length check below rejects that.
    try {
        port = std::stoi(portText, &used);
    } catch (...) {
        return;
    }
    if (used != portText.size() || portText.empty()) return;
    // The entry is edited in place through the pointer. Values equal to the present ones are
    // skipped, so an unchanged edit keeps the connection.
    Network::ScalableServerCredentials* entry = services->Parameters().GetScalableServerCredentials();
    if (entry && (entry->HostName != host || entry->HostPort != port)) {
        entry->HostName = host;
        entry->HostPort = port;
        DisconnectConnectedServer();
    }
    ShowCurrentHost();
}

// Does not check the connection itself; it relies on Refresh keeping the button disabled while the
// link is not connected.
void OnlineCommandRoomContentController::OnSendWhatsNewPussycatRequestClicked()
{
    if (HubOnlineServices* services = HubOnlineServices::Current())
        services->Server().GetServerConnection()->Requests().SendWhatsNewPussycatRequest(std::nullopt, false);
}

// Flips the page's own flag and passes it to the server connection only; no other part of the app
// is told here. Without services the flag and the switch still change.
void OnlineCommandRoomContentController::OnApplicationPauseToggled()
{
    _onApplicationPause = !_onApplicationPause;
    if (HubOnlineServices* services = HubOnlineServices::Current())
        services->Server().GetServerConnection()->OnApplicationPause(_onApplicationPause);
    if (_onApplicationPauseToggleButton) _onApplicationPauseToggleButton->SetIsOn(_onApplicationPause);
}

// The id is the text placed in the link tag by Refresh, that is, the escaped remote address.
void OnlineCommandRoomContentController::OnHyperlinkClicked(const std::string& linkId)
{
    engine::Clipboard::Set(linkId);
}

// Does nothing when the page is already loaded, so repeated calls do not build a second one. If
// the skin yields no controller, the dispose call clears any root left behind, which lets a later
// call try again.
void OnlineCommandRoomContent::LoadDisplayedContent(DisplayMode mode)
{
    if (_root || _controller) return;
    auto* controller = LoadFromSkin<OnlineCommandRoomContentController>(
        &CommunityHubSkin::onlineCommandRoomContentPrefabs, &CommunityHubSkin::onlineCommandRoomContentIcons, mode,
        "Incomplete OnlineCommandRoomContent Prefab");
    if (!controller) return DisposeDisplayedContent();
    _controller = controller;
}

// Can be called when nothing is loaded. Both references are reset explicitly because
// LoadDisplayedContent returns early while either is set.
void OnlineCommandRoomContent::DisposeDisplayedContent()
{
    if (_root) engine::Object::Destroy(_root.Get());
    _root.Reset();
    _controller.Reset();
}

}  // namespace CorvaneNet::UserInterface
