#include "ui/hub/HubPages.h"

#include <memory>

#include "app/EventManager.h"
#include "online/hub/HubOnlineServices.h"
#include "online/services/UserCatalogue.h"
#include "ui/common/OnlineAvatars.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/SignInFlow.h"
#include "ui/hub/ChatPage.h"
#include "ui/hub/CommunityHub.h"
#include "ui/hub/CommunityHubPage.h"
#include "ui/hub/HubContentPages.h"
#include "ui/hub/InGameChatPage.h"
#include "ui/hub/SSOManager.h"
#include "ui/hub/ValidatedAccountPopUp.h"
#include "ui/hub/SignInPage.h"

namespace UI {

using CorvaneNet::UserInterface::HubOnlineServices;

// The program's online services, made from the settings on first use and kept to the end of the process: web
// requests may still answer while the application shuts down.
HubOnlineServices* EnsureHubServices()
{
    if (HubOnlineServices* services = HubOnlineServices::Current()) return services;
    CorvaneNet::Foundation::EventManager* events = CorvaneNet::Foundation::EventManager::Instance();
    if (!events) return nullptr;
    auto parameters = std::make_shared<CorvaneNet::Network::NetworkParameters>();
    parameters->ApplyWebApiSettings();
    auto gate = std::make_shared<CorvaneNet::Network::OAuthGate>(parameters);
    CorvaneNet::Network::RestApi::UserUserGetUserDetailsEndpoint::InstallAsUserDetailsFetcher(*gate);
    auto* services = new HubOnlineServices(parameters, gate, *events);
    HubOnlineServices::SetCurrent(services);
    return services;
}

namespace {

// The menus' sign-in: the account gate's token of the signed-in user, asked with the sign-in pop-up as its pages.
void StartSignIn(const std::string& connectPath, SignInFlow::Done onSuccess, SignInFlow::Done onFailure)
{
    HubOnlineServices* services = EnsureHubServices();
    if (!services) {
        if (onFailure) onFailure();
        return;
    }
    CorvaneNet::Network::OAuthGate& gate = services->Gate();
    CorvaneNet::UserInterface::SSO::SSOManager::InstallAsSignInHandler(gate);
    // Through the running hub's gate of a required private token: it checks the network first, and asks the
    // account gate for the token, with the sign-in pop-up, only when it is needed.
    CorvaneNet::UserInterface::CommunityHubLauncher* launcher =
        CorvaneNet::UserInterface::CommunityHubLauncher::Current();
    CorvaneNet::UserInterface::CommunityHub* hub = launcher ? launcher->GetCommunityHub() : nullptr;
    if (hub && hub->Sources().OAuthGate == &gate) {
        if (!gate.HasPrivateToken()) gate.ConnectPath = connectPath;
        hub->RequireOnlineStatus<CorvaneNet::UserInterface::InternetConnectionWithPrivateScopeTokenRequiredStatus>(
            onSuccess, onFailure);
        return;
    }
    if (gate.HasPrivateToken()) {
        if (onSuccess) onSuccess();
        return;
    }
    gate.ConnectPath = connectPath;
    gate.GetPrivateAccessToken(false,
                               [onSuccess, onFailure](std::shared_ptr<const CorvaneNet::Network::OAuthError> error) {
                                   if (!error && onSuccess) onSuccess();
                                   if (error && onFailure) onFailure();
                               });
}

}  // namespace

// Each page of this library adds its PageRegistry entry and its bridge view here.
void RegisterHubPages()
{
    PageRegistry::Entry signIn;
    signIn.Page = EPage::SignInPage;
    signIn.Builder = [](engine::Transform* parent) { return SignInPage::Build(parent); };
    signIn.ShowSample = &SignInPage::ShowSample;
    PageRegistry::Register(signIn);
    PageRegistry::Register(EPage::ChatPage, [](engine::Transform* parent) { return ChatPage::Build(parent); });
    PageRegistry::Register(EPage::CommunityHub,
                           [](engine::Transform* parent) { return CommunityHubPage::Build(parent); });
    PageRegistry::Register(
        EPage::InGameChat, [](engine::Transform* parent) { return InGameChatPage::Build(parent); }, false, true);
    InstallInGameChatButton();
    OnlinePages::ShowCommunityHub = &CommunityHubPage::ShowCommunityHub;
    OnlinePages::HideCommunityHub = &CommunityHubPage::HideCommunityHub;
    OnlinePages::AccountValidationPopupShown = [] {
        return CorvaneNet::UserInterface::SSO::ValidatedAccountPopUp::Current() != nullptr;
    };
    OnlineAvatars::Manager = []() -> CorvaneNet::Utils::AvatarManager* {
        HubOnlineServices* services = HubOnlineServices::Current();
        return services ? &services->Avatars() : nullptr;
    };
    SignInFlow::Start = &StartSignIn;
    SignInFlow::CheckValidatedAccount = [](std::function<void(bool)> completion, int days) {
        CorvaneNet::UserInterface::SSO::ValidatedAccountPopUp::CheckRequiredValidatedAccount(std::move(completion),
                                                                                             days);
    };
    SignInFlow::SignOut = [] {
        if (HubOnlineServices* services = HubOnlineServices::Current()) services->Host().LogOut();
    };
    SignInFlow::ResetPassword = [](PasswordReset::Done done) -> std::function<void()> {
        HubOnlineServices* services = HubOnlineServices::Current();
        if (!services) {
            done(-1);
            return [] {};
        }
        return PasswordReset::Send(services->Gate(), std::move(done));
    };
    SignInFlow::OpenAccountPage = [] {
        CorvaneNet::UserInterface::UserAccountContentController::OpenMyCorvaneProfileInExternalBrowser();
    };
}

}  // namespace UI
