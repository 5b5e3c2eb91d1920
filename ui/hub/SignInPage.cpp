/*
 * Turns the appearance of a page into one sign-in attempt and reports its result. An existing
 * private token ends the attempt at once; otherwise the gate is asked, with the pop-up installed
 * beforehand as its sign-in handler. Every outcome goes through the same closing step, which pops
 * the page and raises the result.
 */
#include "ui/hub/SignInPage.h"

#include "online/hub/HubOnlineServices.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/hub/HubPages.h"
#include "ui/hub/SSOManager.h"

namespace UI {

SignInPage* SignInPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<SignInPage>(parent, "SignInPage");
    page->PageEnumValue = EPage::SignInPage;
    return page;
}

void SignInPage::ShowSample()
{
    using CorvaneNet::UserInterface::SSO::SSOManager;
    // The page itself stays out of the stack: on appearing it would ask the gate, which has no server here.
    SSOManager* popUp = SSOManager::Current();
    if (!popUp)
        popUp = SSOManager::InstantiateSSO([](const std::string&, const std::string&, auto) {}, {}, {}, "Sample");
    if (!popUp) return;
    popUp->DoYouHaveAnAccountPanel_Yes();
    if (popUp->loginPanel) popUp->loginPanel->SetText("ada.of.the.reach");
}

void SignInPage::OnPageStateChanged(PageState state)
{
    PageBase::OnPageStateChanged(state);
    // The page may appear again while the gate is still working; m_Asked prevents a second
    // request.
    if (state != PageState::APPEAR || m_Asked) return;
    m_Asked = true;
    engine::WeakRef<SignInPage> self(this);
    auto finish = [self](bool signedIn) {
        // Reset so that a later appearance asks again. The page may be gone by now, but the static
        // callback below still runs.
        if (self) self->m_Asked = false;
        if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::SignInPage))
            pages->Pop(EPage::SignInPage);
        if (OnSignInFinished) OnSignInFinished(signedIn);
    };
    auto* services = EnsureHubServices();
    if (!services) return finish(false);
    CorvaneNet::UserInterface::SSO::SSOManager::InstallAsSignInHandler(services->Gate());
    if (services->Gate().HasPrivateToken()) return finish(true);
    // A null error means signed in.
    services->Gate().GetPrivateAccessToken(
        false, [finish](std::shared_ptr<const CorvaneNet::Network::OAuthError> error) { finish(!error); });
}

}  // namespace UI
