/*
 * Takes a game notification from its arrival to the join of that game, and applies the runtime
 * configuration and the game's language to the online layer. Enable subscribes to the
 * notifications; each one starts a road that signs in, checks the recipient and fetches the game's
 * information through callbacks. From there Update drives it by polling: it waits for the menus,
 * has another running game quit, and joins once the game is in the joinable list. m_Step holds the
 * stage reached, m_Pending the game id, and m_Road the number that lets callbacks of a replaced
 * road recognise themselves as outdated.
 */
#include "online/server/SolwendApplicationDelegate.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/LocalizationInterface.h"
#include "engine/render/Display.h"
#include "flow/QV_GameInfo.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/LogFile.h"
#include "online/server/OnlinePages.h"
#include "online/server/OnlineSession.h"
#include "online/services/LocalizationManager.h"
#include "online/services/NetworkParameters.h"
#include "online/services/OAuthGate.h"
#include "online/services/User.h"
#include "online/services/PushNotificationManager.h"

namespace CorvaneNet::Network::ScalableServer {

namespace async = com::quillory::async;
namespace Localization = CorvaneNet::Foundation::Localization;
using Localization::Language;
using Localization::LocalizationManager;

namespace {
void LogRoad(Orvo::Log::Verbosity verbosity, const std::string& text)
{
    Orvo::Log::Message(verbosity, text, &Orvo::GameLogTags::CoreApplication, nullptr);
}

std::string Hex(std::int64_t id)
{
    // An id of 255 gives "FF". A negative one prints as its unsigned 64-bit pattern, at most 16
    // digits, which fits the buffer.
    char text[24];
    std::snprintf(text, sizeof(text), "%llX", static_cast<unsigned long long>(id));
    return text;
}

QV_Game* RunningGame() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }
}  // namespace

SolwendApplicationDelegate::SolwendApplicationDelegate(Fennick::RuntimeConfig runtimeConfig, OnlineSession& session,
                                                       CorvaneNet::Foundation::NotificationCenter& notifications,
                                                       LocalizationManager* localization)
    : m_RuntimeConfig(std::move(runtimeConfig)),
      m_Session(session),
      m_Notifications(notifications),
      m_Localization(localization)
{}

SolwendApplicationDelegate::~SolwendApplicationDelegate()
{
    // The subscribed callback captures this object, so it must be gone before the object is; the
    // gate has to live at least until here.
    if (m_Gate && m_UserDetailsToken) m_Gate->OnUserDetailsUpdated.Unsubscribe(m_UserDetailsToken);
    Disable();
    DetachListeners();
}

void SolwendApplicationDelegate::Start(NetworkParameters& parameters, OAuthGate* gate)
{
    const Fennick::RuntimeConfig::Configuration configuration = Configuration();
    Orvo::Log::Preferences::Verbosity.SetRuntimeValue(configuration.logLevel);
    // The game bridge's lines (games joined, left, aborted, refused moves) are what a player's report of an online
    // game needs: with the online layer running they are written, at the configuration's level like every other.
    Orvo::LogTags::Multiplayer.SetRuntimeValue(true);
    // The value crosses between two enumerations by its number, so both must number their
    // environments alike.
    parameters.SetScalableServerEnvironment(
        static_cast<ScalableServerEnvironment>(static_cast<int>(configuration.scalableServerEnvironment)));
    // Cleared first, so that a later Start without debug tools does not keep the old settings.
    m_DebugTools.reset();
    if (configuration.hasDebugTools) {
        const auto& tools = configuration.debugToolsParameters;
        m_DebugTools = DebugToolsParameters{tools.enableScalableServerLog, tools.scalableServerLogSize,
                                            tools.showScalableServerLogOnError};
    }
    // The first gate given is kept; later calls neither replace it nor subscribe again.
    if (gate && !m_Gate) {
        m_Gate = gate;
        m_UserDetailsToken = gate->OnUserDetailsUpdated.Subscribe(
            [this](std::shared_ptr<const RestApi::User> user) { OnUserDetailUpdated(user.get()); });
    }
}

void SolwendApplicationDelegate::OnUserDetailUpdated(const RestApi::User* user)
{
    // A null user leaves the last id in the crash data.
    if (user) Orvo::LogFile::SetCrashMetadata("CorvaneID", std::to_string(user->UserId()));
}

void SolwendApplicationDelegate::Enable()
{
    // A second call would subscribe again and overwrite the token Disable needs.
    if (m_Enabled) return;
    m_Enabled = true;
    m_LanguageToken =
        LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) { UpdateCurrentLanguage(); });
    // The event tells only of later changes, so the language in force now is applied by hand.
    UpdateCurrentLanguage();
    // A game is watched for long stretches without a key pressed (the others' turns): the screen stays lit.
    engine::Display::SetScreenNeverDims(true);
    m_Notifications.AddObserver(
        this, ScalableServerNotification::Identifier, [this](const CorvaneNet::Foundation::Notification& notification) {
            if (const auto* game = dynamic_cast<const ScalableServerNotification*>(&notification))
                HandleRemoteGameNotification(game->GameNotification);
        });
}

void SolwendApplicationDelegate::Disable()
{
    if (!m_Enabled) return;
    m_Enabled = false;
    LocalizationInterface::OnLanguageChanged().Unsubscribe(m_LanguageToken);
    m_Notifications.RemoveObserver(this);
}

Language SolwendApplicationDelegate::LanguageOfCode(const std::string& code)
{
    // The first pass takes the first language whose name begins with the code, the second lets an
    // exact name override it. If the names were "pt-BR" and "pt", the code "pt" would first keep
    // "pt-BR" and then settle on "pt".
    Language kept = Language::unknown;
    for (Language language : Localization::AllLanguages()) {
        if (std::string(Localization::ToString(language)).rfind(code, 0) == 0) {
            kept = language;
            break;
        }
    }
    for (Language language : Localization::AllLanguages())
        if (code == Localization::ToString(language)) kept = language;
    // An empty code is a prefix of every name and would have picked the first language, so it is
    // turned into unknown here.
    return code.empty() ? Language::unknown : kept;
}

void SolwendApplicationDelegate::UpdateCurrentLanguage()
{
    if (!m_Localization) return;
    std::string code = LocalizationInterface::Language();
    // The game names its languages ("French"); the online layer knows those names by their code.
    const auto& names = m_Localization->SystemLanguageToIsoLanguage();
    // A name missing from the table is passed on unchanged and treated as a code itself.
    if (auto it = names.find(code); it != names.end()) code = LocalizationManager::GetLanguageCode(it->second);
    m_Localization->SetCurrentLanguage(LanguageOfCode(code));
}

void SolwendApplicationDelegate::HandleRemoteGameNotification(const async::GameNotification& notification)
{
    // No hub to wait for here: the road goes on at once.
    GoOnline(notification);
}

void SolwendApplicationDelegate::GoOnline(const async::GameNotification& notification)
{
    // Each notification gets a new number. If road 3 is still signing in when another arrives,
    // m_Road becomes 4, and road 3's callbacks see 3 != 4 and leave without touching the newer
    // road's state.
    const int road = ++m_Road;
    m_Step = Step::SigningIn;
    // Set early, but Update does nothing with it until the step reaches WaitingForMenus.
    m_Pending = notification.game_id();
    m_Session.Manager().Login(
        false,
        [this, road, notification] {
            if (road != m_Road) return;
            const auto event = notification.event();
            // Only the your-turn events lead to a game; for the others the road ends once the user
            // is signed in.
            if (event != async::GameNotification::YOUR_TURN && event != async::GameNotification::YOUR_TURN_INVITE &&
                event != async::GameNotification::YOUR_TURN_ROBOT) {
                m_Step = Step::Idle;
                m_Pending.reset();
                return;
            }
            // Checked after the login, when the signed-in player is known: the notification may be
            // meant for another account than the one in use here.
            const auto& player = m_Session.Server().GetAuthenticationWorkflow()->AuthenticatedPlayer();
            if (!player || player->w_w_w_id() != notification.recipientvyqid()) {
                LogRoad(Orvo::Log::Verbosity::WARNING,
                        Orvo::Format("Receive a notification not for the current user ({0})",
                                     notification.recipientvyqid()));
                m_Step = Step::Idle;
                m_Pending.reset();
                return;
            }
            m_Step = Step::Fetching;
            m_Session.General().GetGameInformation(
                [this, road, id = notification.game_id()](GeneralWorkflow::Error error,
                                                          const async::StatusReport* report) {
                    // Checked again, because a newer notification may have taken over while this
                    // request was out.
                    if (road != m_Road) return;
                    // The report's content is not used; getting one is what lets the road go on. A
                    // missing report without an error is logged as UNKNOWN_GAME.
                    if (error || !report) {
                        LogRoad(Orvo::Log::Verbosity::ERROR,
                                Orvo::Format("Failed to get information for game #{0} ({1})", Hex(id),
                                             ErrorName(error.value_or(ErrorCode::UNKNOWN_GAME))));
                        m_Step = Step::Idle;
                        m_Pending.reset();
                        return;
                    }
                    // The callbacks end here; the next Update takes over, with m_Pending still
                    // holding the id.
                    m_Step = Step::WaitingForMenus;
                },
                notification.game_id(), false);
        },
        [this, road] {
            if (road != m_Road) return;
            LogRoad(Orvo::Log::Verbosity::ERROR, "Failed to obtain online status");
            m_Step = Step::Idle;
            m_Pending.reset();
        });
}

void SolwendApplicationDelegate::Update() { WaitForMainPageThenDisplayGame(); }

void SolwendApplicationDelegate::WaitForMainPageThenDisplayGame()
{
    if (!m_Pending) return;
    const std::int64_t gameId = *m_Pending;
    if (m_Step == Step::WaitingForMenus) {
        IOnlinePages* pages = IOnlinePages::Instance();
        // The step stays as it is, so the next Update tries again.
        if (!pages || !pages->HasMainMenuBeenShown()) return;
        if (QV_Game* game = RunningGame()) {
            if (game->GetGameID() == gameId) {
                // The notified game is the one being played.
                m_Step = Step::Idle;
                m_Pending.reset();
                return;
            }
            // Quitting takes more than one Update: the IsQuitting test avoids asking twice, and
            // the road waits until no game is running.
            if (!game->IsQuitting()) game->QuitGame(false, -1, {});
            return;
        }
        // The step changes before the list is requested, and control falls through to the check
        // below. A list that already holds the game therefore leads to the join within this same
        // call.
        m_Step = Step::WaitingForGame;
        m_Session.Handler().GetStartedGameList();
    }
    if (m_Step != Step::WaitingForGame) return;
    // Only a game the user can enter now is taken: one still in the lobby or out of reach waits for a new list.
    const auto& joinable = m_Session.Handler().Started().StartedAndJoinableGameList();
    if (std::none_of(joinable.begin(), joinable.end(),
                     [gameId](const com::quillory::async::StatusReport& r) { return r.game_id() == gameId; })) {
        // Until the game turns up, each Update asks for the list again and leaves the step
        // unchanged.
        m_Session.Handler().GetStartedGameList();
        return;
    }
    // The road is closed before the join, so a refused join is not tried again by the next Update.
    m_Step = Step::Idle;
    m_Pending.reset();
    // Subscribed before the join is asked, so that an answer raised during the call is not missed.
    AttachListeners();
    if (!m_Session.Handler().Lifecycle().JoinStartedGame(gameId)) {
        // A false result is a refusal on the spot, reported here; detaching first keeps a later
        // denial event from showing a second popup.
        DetachListeners();
        LogRoad(Orvo::Log::Verbosity::WARNING, Orvo::Format("Join Game Denied {0}", gameId));
        if (IOnlinePages* pages = IOnlinePages::Instance())
            pages->ShowPopup(OnlinePopupButtons::YesOnly,
                             LocalizationInterface::GetLocalizedText("ErrorMsg/JoinDenied"));
        m_Session.Handler().LeaveGame(true);
    }
}

void SolwendApplicationDelegate::AttachListeners()
{
    // Drops what an earlier join left subscribed; otherwise its tokens would be overwritten and
    // its callbacks could no longer be removed.
    DetachListeners();
    ServerConnectionHandler& handler = m_Session.Handler();
    // Once a game starts, the denial can no longer concern this join, so both subscriptions end.
    m_StartedToken = handler.Lifecycle().GameStartEvent.Subscribe(
        [this](std::int64_t, const Fennick::CorvaneModule::GameConfigurationData&) { DetachListeners(); });
    m_DeniedToken = handler.Seating().JoinGameDenied.Subscribe(
        [this](LobbyWorkflow::JoinError error) { ServerConnectionHandlerOnJoinGameDenied(error); });
}

void SolwendApplicationDelegate::DetachListeners()
{
    // A token of 0 means not subscribed, which makes repeated calls harmless.
    if (!m_StartedToken && !m_DeniedToken) return;
    ServerConnectionHandler& handler = m_Session.Handler();
    if (m_StartedToken) handler.Lifecycle().GameStartEvent.Unsubscribe(m_StartedToken);
    if (m_DeniedToken) handler.Seating().JoinGameDenied.Unsubscribe(m_DeniedToken);
    m_StartedToken = m_DeniedToken = 0;
}

void SolwendApplicationDelegate::ServerConnectionHandlerOnJoinGameDenied(LobbyWorkflow::JoinError error)
{
    LogRoad(Orvo::Log::Verbosity::WARNING,
            "Join Game Denied " + com::quillory::async::LobbyJoinDeniedRequest::JoinError_Name(error));
    if (IOnlinePages* pages = IOnlinePages::Instance())
        pages->ShowPopup(
            OnlinePopupButtons::YesOnly,
            LocalizationInterface::GetLocalizedText("ErrorMsg/JoinDenied_" + std::to_string(static_cast<int>(error))));
    m_Session.Handler().LeaveGame(true);
    DetachListeners();
}

}  // namespace CorvaneNet::Network::ScalableServer
