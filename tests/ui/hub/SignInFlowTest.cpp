// The sign-in pop-up against the loopback account service, opened by the account gate when it needs the user's
// token: a known login, a new account, a wrong password and a cancelled sign-in, each asserted on the panels shown
// and on the requests the service received; answers to cancelled calls move no panel.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "app/LocalizationInterface.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/SignInFlow.h"
#include "ui/hub/HubPages.h"

namespace hubtest {
namespace {

using SSO::SSOManager;

// Drives the pop-up as a user would, through its buttons and fields, and keeps what the gate
// finally answers. Most steps have the same shape: press, pump frames until the panel or the
// request count changes, then assert. Nothing that depends on the service can be asserted directly
// after a press, because its reply needs frames to arrive.
class SignInFlowTest : public HubTest {
protected:
    // Asks the gate for the user's token, which opens the pop-up.
    SSOManager* Open()
    {
        gate->GetPrivateAccessToken(false, [this](std::shared_ptr<const CorvaneNet::Network::OAuthError> e) {
            answered = true;
            error = e;
        });
        EXPECT_TRUE(Pump([] { return SSOManager::Current() != nullptr; }));
        return SSOManager::Current();
    }
    // Raising OnClick directly would also reach a disabled button, so the interactable state is
    // asserted first. A failed ASSERT leaves only this helper; the test itself carries on.
    static void Press(engine::Button* b)
    {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->GetInteractable()) << b->GetGameObject()->GetName() << " is not interactable";
        b->OnClick().Raise();
    }
    // Replaces the whole content instead of appending, so each call counts as one edit of the
    // field.
    static void Type(engine::InputField* field, const std::string& text) { field->SetText(text); }
    // Expected messages are looked up by key, so the assertions hold in whatever language is
    // loaded.
    static std::string Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }
    bool answered = false;
    // Null means success, but it is also null before the gate has answered, so it says something
    // only once answered is true.
    std::shared_ptr<const CorvaneNet::Network::OAuthError> error;
};

TEST_F(SignInFlowTest, AKnownLoginSignsInAfterAWrongPassword)
{
    SSOManager* sso = Open();
    ASSERT_NE(sso, nullptr);
    EXPECT_EQ(sso->VisiblePanel(), sso->doYouHaveAnAccountPanel.Get());
    // Button 1 is the affirmative one and leads to the login panel; button 0 leads to the form for
    // a new account. The later panels confirm with button 1 as well.
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(1));
    ASSERT_EQ(sso->VisiblePanel(), sso->loginPanel.Get());
    EXPECT_FALSE(sso->loginPanel->ButtonAt(1)->GetInteractable()) << "nothing typed yet";
    Type(sso->loginPanel->_ui.inputField.Get(), "AdaLove");
    Press(sso->loginPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); }));
    EXPECT_EQ(Requests("GET", "/main/v1/users"), 1u);
    // Read directly after the panel has changed, while the search is still the last request the
    // service received.
    EXPECT_NE(web.Requests().back().Target.find("login=AdaLove"), std::string::npos);

    Type(sso->passwordPanel->_ui.inputField.Get(), "wrong horse");
    Press(sso->passwordPanel->ButtonAt(1));
    // The panel does not change after a wrong password, so the wait is for the error indicator
    // instead.
    ASSERT_TRUE(Pump([&] { return sso->passwordPanel->_ui.errorIndicator->GetActiveSelf(); }));
    EXPECT_EQ(sso->VisiblePanel(), sso->passwordPanel.Get());
    EXPECT_EQ(sso->passwordPanel->_ui.errorMessage->GetText(), Text("SSO.Error.BadLoginPasswordCombination"));
    EXPECT_EQ(sso->LastError(), "wrong_password");
    EXPECT_FALSE(answered) << "errors keep the user inside the flow";

    Type(sso->passwordPanel->_ui.inputField.Get(), "correct horse");
    Press(sso->passwordPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(error, nullptr);
    EXPECT_TRUE(gate->HasPrivateToken());
    // The wrong attempt and the right one each cost a token request; nothing was repeated behind
    // the user's back.
    EXPECT_EQ(TokenRequests("password"), 2u);
    ASSERT_TRUE(Pump([] { return SSOManager::Current() == nullptr; })) << "faded out and destroyed";
    // The account's details come after the token, so having the token is not enough and they get a
    // wait of their own.
    ASSERT_TRUE(Pump([&] { return gate->UserDetails() != nullptr; }));
    EXPECT_EQ(gate->UserDetails()->LoginName().value_or(""), "AdaLove");
}

TEST_F(SignInFlowTest, ASignInWithAnAddressTheServiceCouldNotValidateAsksForAnotherOne)
{
    bool known = false;
    // The count is checked before indexing because operator[] would silently create a missing
    // account. The result is asserted outside, since an ASSERT inside the lambda would leave only
    // the lambda.
    service.With([&](SolwendTest::WebServicePeer::State& s) {
        known = s.Accounts.count(s.Me) > 0;
        if (known) s.Accounts[s.Me].EmailValid = false;
    });
    ASSERT_TRUE(known);
    SSOManager* sso = Open();
    ASSERT_NE(sso, nullptr);
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(1));
    Type(sso->loginPanel->_ui.inputField.Get(), "AdaLove");
    Press(sso->loginPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); }));
    Type(sso->passwordPanel->_ui.inputField.Get(), "correct horse");
    Press(sso->passwordPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([] { return SSO::UpdateEmailPopUp::Current() != nullptr; })) << "the update pop-up opens";
    SSO::UpdateEmailPopUp::Current()->SetEmail("ada.new@example.org");
    SSO::UpdateEmailPopUp::Current()->_ui.submitButton->OnClick().Raise();
    // Waits for both effects together: the pop-up has closed and exactly one change of address was
    // sent. Either alone could be true before the other.
    ASSERT_TRUE(Pump([&] {
        return SSO::UpdateEmailPopUp::Current() == nullptr && Requests("PUT", "/main/v1/user/me/email") == 1u;
    }));
    // The sign-in had been held open by the second pop-up; the gate gets its answer only after the
    // new address has been submitted.
    EXPECT_TRUE(Pump([&] { return answered; }));
}

TEST_F(SignInFlowTest, ANewAccountIsCreatedAfterTheNameCheckAndSignedIn)
{
    SSOManager* sso = Open();
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(0));
    ASSERT_EQ(sso->VisiblePanel(), sso->welcomePanel.Get());
    Type(sso->welcomePanel->_ui.emailInputField.Get(), "not an address");
    EXPECT_FALSE(sso->welcomePanel->ButtonAt(1)->GetInteractable());
    Type(sso->welcomePanel->_ui.emailInputField.Get(), "pilot@example.org");
    // Set on the first panel but sent only with the account at the end; the newsletter field of
    // the request body below checks that it survives the change of panel.
    sso->welcomePanel->SetSubscribeToNewsletter(true);
    Press(sso->welcomePanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->chooseALoginNamePanel.Get(); }));

    auto* panel = sso->chooseALoginNamePanel.Get();
    // No frame is pumped before the assertion: a name this short is refused at once, without
    // asking the service.
    Type(panel->_ui.loginNameInputField.Get(), "New");
    EXPECT_EQ(panel->State(), SSO::SSOChooseALoginNamePanel::LoginNameState::Unavailable) << "three letters";
    // Searches are counted from here, so whatever was sent earlier does not disturb the
    // comparison.
    const std::size_t searches = Requests("GET", "/main/v1/users");
    // Two edits with no frame between them. The first must be replaced by the second before its
    // search goes out, which is why only one more request is expected.
    Type(panel->_ui.loginNameInputField.Get(), "NewPilo");
    Type(panel->_ui.loginNameInputField.Get(), "NewPilot");
    EXPECT_EQ(panel->State(), SSO::SSOChooseALoginNamePanel::LoginNameState::Searching);
    ASSERT_TRUE(Pump([&] { return panel->State() == SSO::SSOChooseALoginNamePanel::LoginNameState::Available; }));
    EXPECT_EQ(Requests("GET", "/main/v1/users"), searches + 1) << "edits within the wait send one search";
    EXPECT_EQ(panel->_ui.loginNameMessage->GetText(), Text("SSO.ChooseALoginPanel.LoginNameAvailable"));
    // An available name alone does not complete the form; the button waits for the password too.
    EXPECT_FALSE(panel->ButtonAt(1)->GetInteractable()) << "no password yet";
    Type(panel->_ui.passwordInputField.Get(), "first flight");
    EXPECT_FALSE(panel->_ui.passwordStrengthMessage->GetGameObject()->GetActiveSelf()) << "no strength label";
    Press(panel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->okPanel.Get(); }));
    EXPECT_EQ(sso->okPanel->title->GetText(), Text("SSO.AccountCreationSuccess.Title"));
    EXPECT_EQ(sso->okPanel->message->GetText(), Text("SSO.AccountCreationSuccess.Message"));
    // Kept in one local copy because begin and end have to belong to the same container.
    const auto signUps = web.Requests();
    auto created =
        std::find_if(signUps.begin(), signUps.end(), [](const auto& r) { return r.Path == "/main/v2/user"; });
    ASSERT_NE(created, signUps.end());
    const auto body = nlohmann::json::parse(created->Body);
    // The value() calls supply a default for an absent field, so a missing one fails its
    // comparison instead of throwing.
    EXPECT_EQ(body.value("login_name", ""), "NewPilot");
    EXPECT_EQ(body.value("email", ""), "pilot@example.org");
    EXPECT_EQ(body.value("newsletter", false), true);
    EXPECT_FALSE(answered) << "success waits for OK";
    Press(sso->okPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return answered; }));
    EXPECT_EQ(error, nullptr);
    EXPECT_TRUE(gate->HasPrivateToken());
}

TEST_F(SignInFlowTest, TheNewAccountFormTakesTabThroughItsFieldsAndEnterToCreate)
{
    SSOManager* sso = Open();
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(0));
    Type(sso->welcomePanel->_ui.emailInputField.Get(), "pilot@example.org");
    Press(sso->welcomePanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->chooseALoginNamePanel.Get(); }));
    auto* panel = sso->chooseALoginNamePanel.Get();
    engine::InputField* login = panel->_ui.loginNameInputField.Get();
    engine::InputField* password = panel->_ui.passwordInputField.Get();
    auto* es = engine::EventSystem::GetCurrent();
    ASSERT_NE(es, nullptr);
    // Pressing and releasing each get a frame of their own, so a key counts as a single press and
    // the same key can be sent again straight away, as with the two Tabs below.
    auto key = [this](engine::KeyCode k) {
        engine::Input::SimulateKey(k, true);
        Step();
        engine::Input::SimulateKey(k, false);
        Step();
    };

    // The name field is selected by hand to give Tab a defined place to start from.
    es->SetSelectedGameObject(login->GetGameObject());
    Type(login, "NewPilot");
    // The name is settled before Enter is tried, so the missing password is the only thing that
    // can hold the form back.
    ASSERT_TRUE(Pump([&] { return panel->State() == SSO::SSOChooseALoginNamePanel::LoginNameState::Available; }));
    key(engine::KeyCode::Tab);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), password->GetGameObject()) << "the password after the name";
    EXPECT_TRUE(password->IsFocused());
    key(engine::KeyCode::Return);
    EXPECT_EQ(sso->VisiblePanel(), panel) << "Enter creates nothing while the form lacks a password";
    EXPECT_FALSE(answered);
    Type(password, "first flight");
    key(engine::KeyCode::Tab);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), login->GetGameObject()) << "Tab comes round to the name";
    // Goes back to the password field, so the final Enter is pressed from the last field of the
    // form.
    key(engine::KeyCode::Tab);
    EXPECT_EQ(es->GetCurrentSelectedGameObject(), password->GetGameObject());

    key(engine::KeyCode::Return);
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->okPanel.Get(); }));
    EXPECT_EQ(sso->okPanel->title->GetText(), Text("SSO.AccountCreationSuccess.Title"));
    // The focused field and the panel could both react to the same key, so the number of accounts
    // requested is checked as well as the panel.
    EXPECT_EQ(Requests("POST", "/main/v2/user"), 1u) << "one account for one Enter";
}

TEST_F(SignInFlowTest, ClosingThePopUpCancelsTheSignInAndALateAnswerMovesNoPanel)
{
    // The reply names a known account, which would normally lead to the password panel, and it is
    // held back for 0.3 seconds. That leaves time to cancel while the search is still under way.
    web.Route("GET", "/main/v1/users",
              SolwendTest::HttpReply{200,
                                     SolwendTest::WebServicePeer::Envelope(
                                         {{"total", 1}, {"users", {{{"user_id", 1001}, {"login_name", "AdaLove"}}}}}),
                                     "application/json", 0.3});
    SSOManager* sso = Open();
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(1));
    Type(sso->loginPanel->_ui.inputField.Get(), "AdaLove");
    Press(sso->loginPanel->ButtonAt(1));
    // Waits only until the request has arrived, not for its answer, so the following lines run
    // with the search pending.
    ASSERT_TRUE(Pump([&] { return Requests("GET", "/main/v1/users") == 1; }));
    EXPECT_FALSE(sso->loginPanel->ButtonAt(0)->GetInteractable()) << "the panel waits";
    // Called directly because the panel's buttons are disabled while it waits, and Press would
    // fail on them.
    sso->LoginPanel_No();
    EXPECT_EQ(sso->VisiblePanel(), sso->doYouHaveAnAccountPanel.Get());
    // Twice the delay of the reply, so the late answer has certainly had its chance to move a
    // panel.
    PumpFor(0.6);
    EXPECT_EQ(sso->VisiblePanel(), sso->doYouHaveAnAccountPanel.Get()) << "the cancelled search's answer is dropped";
    // The button is also disabled when nothing is typed, so a disabled button counts as a leftover
    // of the waiting state only if the field still holds text.
    EXPECT_TRUE(sso->loginPanel->ButtonAt(1)->GetInteractable() || sso->loginPanel->Text().empty())
        << "no spinner left behind";

    engine::GameObject* close = Find(sso->GetGameObject(), "CloseButton");
    ASSERT_NE(close, nullptr);
    close->GetComponent<engine::Button>()->OnClick().Raise();
    ASSERT_TRUE(Pump([&] { return answered; }));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->error, "aborted_by_user");
    EXPECT_FALSE(gate->HasPrivateToken());
    // Cancelled before the password panel, so no password was ever exchanged for a token.
    EXPECT_EQ(TokenRequests("password"), 0u);
    ASSERT_TRUE(Pump([] { return SSOManager::Current() == nullptr; }));
    SSOManager* again = SSOManager::InstantiateSSO({}, {}, {}, "");
    ASSERT_NE(again, nullptr) << "a new pop-up opens once the old one is gone";
    // The open pop-up is a single shared instance, so it is closed here and not left for the next
    // test.
    again->Abort();
}

TEST_F(SignInFlowTest, AnUnknownOrMalformedLoginShowsTheInlineErrorAndASecondPopUpIsRefused)
{
    SSOManager* sso = Open();
    // Only one pop-up can exist: the second call returns null and logs once, and the first stays
    // usable for the rest of the test.
    EXPECT_EQ(SSOManager::InstantiateSSO({}, {}, {}, ""), nullptr);
    EXPECT_EQ(LogCount("Try to InstantiateSSO twice"), 1);
    Press(sso->doYouHaveAnAccountPanel->ButtonAt(1));
    // The exclamation mark makes the login malformed. This is decided locally, so the request
    // count stays at zero.
    Type(sso->loginPanel->_ui.inputField.Get(), "ab!");
    Press(sso->loginPanel->ButtonAt(1));
    ASSERT_TRUE(Pump([&] { return sso->loginPanel->_ui.errorIndicator->GetActiveSelf(); }));
    EXPECT_EQ(sso->loginPanel->_ui.errorMessage->GetText(), Text("SSO.LoginPanel.LoginEmailInvalidMessage"));
    EXPECT_EQ(Requests("GET", "/main/v1/users"), 0u) << "refused before any request";
    Type(sso->loginPanel->_ui.inputField.Get(), "NobodyHere");
    Press(sso->loginPanel->ButtonAt(1));
    // The indicator was already lit by the first attempt, so the wait also asks for the request
    // that belongs to the second.
    ASSERT_TRUE(Pump([&] {
        return Requests("GET", "/main/v1/users") == 1 && sso->loginPanel->_ui.errorIndicator->GetActiveSelf();
    }));
    EXPECT_EQ(sso->loginPanel->_ui.errorMessage->GetText(), Text("SSO.Error.LoginOrEmailNotFound"));
    EXPECT_EQ(sso->VisiblePanel(), sso->loginPanel.Get());
    // Aborting still answers the gate. The test waits for that because the callback writes into
    // this fixture, which must outlive it.
    sso->Abort();
    ASSERT_TRUE(Pump([&] { return answered; }));
}

TEST_F(SignInFlowTest, TheMenusSignInOpensThePopUpAndEndsOnceWithSuccessOrFailure)
{
    // Registering the pages also installs SignInFlow::Start, which the next line relies on.
    UI::RegisterHubPages();
    ASSERT_TRUE(UI::SignInFlow::Start);
    EXPECT_NE(UI::PageRegistry::Find(EPage::SignInPage), nullptr) << "the front end opens it through the page manager";
    EXPECT_EQ(UI::EnsureHubServices(), services.get()) << "the services in place are used";
    // Counters and not flags, so that a callback called twice would show.
    int ok = 0, ko = 0;
    UI::SignInFlow::Start(
        "enter_online", [&] { ++ok; }, [&] { ++ko; });
    ASSERT_TRUE(Pump([] { return SSOManager::Current() != nullptr; }));
    SSOManager::Current()->Abort();
    ASSERT_TRUE(Pump([&] { return ko == 1; }));
    UI::SignInFlow::Start(
        "enter_online", [&] { ++ok; }, [&] { ++ko; });
    ASSERT_TRUE(Pump([] { return SSOManager::Current() != nullptr; }));
    SSOManager* sso = SSOManager::Current();
    // The panel's handlers are called directly here, without going through the buttons and their
    // interactable state.
    sso->DoYouHaveAnAccountPanel_Yes();
    sso->loginPanel->_ui.inputField->SetText("ada@example.org");
    sso->LoginPanel_Yes();
    ASSERT_TRUE(Pump([&] { return sso->VisiblePanel() == sso->passwordPanel.Get(); }));
    // The @ is percent-encoded as %40 in the query, and the parameter is email where a plain login
    // name is sent as login.
    EXPECT_NE(web.Requests().back().Target.find("email=ada%40example.org"), std::string::npos)
        << "searched as an e-mail";
    sso->passwordPanel->_ui.inputField->SetText("correct horse");
    sso->PasswordPanel_Yes();
    ASSERT_TRUE(Pump([&] { return ok == 1; }));
    // Still the one failure from the aborted attempt; the successful one did not report both
    // outcomes.
    EXPECT_EQ(ko, 1);
    UI::SignInFlow::Start(
        "enter_online", [&] { ++ok; }, [&] { ++ko; });
    // No frame is pumped: with a token already held, the success callback runs inside Start and no
    // pop-up is needed.
    EXPECT_EQ(ok, 2) << "signed in: at once";
    // Start and the page registry are static and would outlast this test, so both are emptied
    // before the next one.
    UI::SignInFlow::Start = nullptr;
    UI::PageRegistry::Clear();
}

}  // namespace
}  // namespace hubtest
