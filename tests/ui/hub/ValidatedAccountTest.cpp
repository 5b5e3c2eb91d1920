// The validated-account pop-up against the loopback account service: who passes at once, the help messages, the
// e-mail change with its identical-address and error lines, and the re-check that lets the caller through.
#include <gtest/gtest.h>

#include <ctime>

#include <filesystem>

#include "HubFixture.h"
#include "engine/render/Display.h"
#include "ui/common/kit/UIDataSets.h"
#include "app/LocalizationInterface.h"
#include "foundation/Format.h"
#include "ui/common/SignInFlow.h"
#include "ui/hub/HubPages.h"

namespace hubtest {
namespace {

using SSO::ValidatedAccountPopUp;

// The tests share one pop-up, reached through ValidatedAccountPopUp::Current(), and one account
// record held by the loopback service. Editing that record changes nothing in the client until it
// is fetched, so the helper below ends in a sign-in or a details refresh.
class ValidatedAccountTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The expected texts come from GetLocalizedText, so the localization has to be set up
        // before a test body runs.
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT, or leaves the pop-up open on purpose, would hand
        // it to the next test, where Current() must start out null. It is destroyed before the
        // base fixture goes down.
        if (ValidatedAccountPopUp* p = ValidatedAccountPopUp::Current())
            engine::Object::DestroyImmediate(p->GetGameObject());
        HubTest::TearDown();
    }
    // Signs in an account that is not validated and joined the given number of days ago (none: no join date).
    void SignInUnvalidated(std::optional<double> joinedDaysAgo)
    {
        service.With([&](SolwendTest::WebServicePeer::State& s) {
            auto& me = s.Accounts[s.Me];
            me.Validated = false;
            me.JoinDate.clear();
            if (joinedDaysAgo) {
                // Days become whole seconds before now: 2.0 gives 172800. Time moves on before the
                // check runs, so that account is by then at least two days old, never slightly
                // younger.
                const std::time_t t = std::time(nullptr) - static_cast<std::time_t>(*joinedDaysAgo * 86400.0);
                std::tm utc{};
                // The text ends in Z, so the fields must be UTC; local time would shift the
                // account's age by the zone's offset.
                gmtime_r(&t, &utc);
                char text[32];
                std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
                me.JoinDate = text;
            }
        });
        // The first use in a test may still have to sign in, which fetches the edited record. With
        // a token already held, as in the loop over cases, the details are refreshed instead so
        // that the new join date reaches the client.
        if (!gate->HasPrivateToken()) {
            SignInSilently();
            return;
        }
        bool done = false;
        gate->UpdateUserDetails([&done] { done = true; }, false);
        ASSERT_TRUE(Pump([&] { return done; }));
    }
    // Returns the answer given during the call itself, or nullopt if none came. The completion
    // refers to a local variable, so this suits checks that answer at once; tests that open the
    // pop-up keep their own result instead.
    std::optional<bool> Check(int days = 2)
    {
        std::optional<bool> result;
        ValidatedAccountPopUp::CheckRequiredValidatedAccount([&result](bool ok) { result = ok; }, days);
        return result;
    }
    // Counts the e-mail requests seen by the service, which tells a press that sent something from
    // one that was stopped in the client.
    std::size_t EmailChanges() const { return Requests("PUT", "/main/v1/user/me/email"); }
};

TEST_F(ValidatedAccountTest, AValidatedOrYoungAccountPassesAtOnceAndAnOlderOneGetsThePopUp)
{
    SignInSilently();
    EXPECT_EQ(Check(), true);
    ValidatedAccountPopUp::CheckRequiredValidatedAccount(nullptr, 2);
    EXPECT_EQ(ValidatedAccountPopUp::Current(), nullptr) << "a validated account passes even without a completion";

    // With two days allowed, 1.9 days passes and 2.0 does not, so the limit itself is already too
    // old. A missing join date is treated like an old account.
    struct Case {
        std::optional<double> joined;
        bool passes;
    } cases[] = {{1.9, true}, {2.0, false}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SignInUnvalidated(c.joined);
        std::optional<bool> result;
        ValidatedAccountPopUp::CheckRequiredValidatedAccount([&result](bool ok) { result = ok; }, 2);
        if (c.passes) {
            EXPECT_EQ(result, true) << *c.joined;
            EXPECT_EQ(ValidatedAccountPopUp::Current(), nullptr);
            continue;
        }
        EXPECT_FALSE(result.has_value());
        ASSERT_NE(ValidatedAccountPopUp::Current(), nullptr);
        // One pop-up serves one caller. A second request while it is open is logged and its
        // completion dropped. The log count runs on through the loop: 1 in the 2.0 case, 2 in the
        // case without a date.
        bool second = false;
        ValidatedAccountPopUp::CheckRequiredValidatedAccount([&second](bool) { second = true; }, 2);
        EXPECT_EQ(LogCount("Try to ValidatedAccountPopUp twice"), c.joined ? 1 : 2);
        ValidatedAccountPopUp::Current()->OnCloseButtonClicked();
        // The wait covers the answer and the disappearance of the pop-up, because the next case
        // would otherwise find it still open and be refused.
        ASSERT_TRUE(Pump([&] { return result.has_value() && ValidatedAccountPopUp::Current() == nullptr; }));
        EXPECT_EQ(result, false) << "closed";
        EXPECT_FALSE(second) << "the refused caller is never called";
    }
}

TEST_F(ValidatedAccountTest, ThePopUpCyclesItsHelpChangesTheEmailAndLetsTheCallerThroughOnceValidated)
{
    SignInUnvalidated(30.0);
    std::optional<bool> result;
    ValidatedAccountPopUp::CheckRequiredValidatedAccount([&result](bool ok) { result = ok; }, 2);
    ValidatedAccountPopUp* popUp = ValidatedAccountPopUp::Current();
    ASSERT_NE(popUp, nullptr);
    Step();
    EXPECT_EQ(popUp->_message->GetText(),
              LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.Message"));
    popUp->OnMessageButtonClicked();
    popUp->OnMessageButtonClicked();
    // Two presses move from message 0 to message 2, the one that ends with the account's address.
    // The dot of the current message is opaque and the others fade to a quarter.
    EXPECT_EQ(popUp->_message->GetText(),
              LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.HelpMessage2") +
                  "ada@example.org");
    EXPECT_EQ(popUp->_messageIndexIndicator[2]->color.a, 1.f);
    EXPECT_EQ(popUp->_messageIndexIndicator[0]->color.a, 0.25f);
    popUp->OnMessageButtonClicked();
    popUp->OnMessageButtonClicked();
    EXPECT_EQ(popUp->CurrentHelpMessageIndex(), 0) << "four presses come back to the first message";

    popUp->OnSendAgainButtonClicked();
    // While the request is under way the button shows its activity and the try-again button is
    // locked; both must be undone when the answer arrives.
    EXPECT_TRUE(popUp->_sendAgainButton->GetWaiting());
    EXPECT_FALSE(popUp->_tryAgainButton->GetInteractable());
    ASSERT_TRUE(Pump([&] { return !popUp->_sendAgainButton->GetWaiting(); }));
    EXPECT_TRUE(popUp->_tryAgainButton->GetInteractable());
    EXPECT_EQ(EmailChanges(), 1u) << "the validation message is sent again to the same address";

    popUp->OnChangeEmailButtonClicked();
    EXPECT_TRUE(popUp->_changeEmailPanel->GetActiveSelf());
    EXPECT_FALSE(popUp->_confirmAccountPanel->GetActiveSelf());
    // The field starts with the current address, so confirming without typing is the
    // identical-address case. It is caught before a request is made, and the count stays at 1.
    EXPECT_EQ(popUp->_emailInputField->GetText(), "ada@example.org");
    popUp->OnConfirmEmailChangeClicked();
    EXPECT_TRUE(popUp->_errorIndicator->GetActiveSelf());
    EXPECT_EQ(popUp->_errorMessage->GetText(),
              LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.ChangeEmailIdentical"));
    EXPECT_EQ(EmailChanges(), 1u) << "the same address is not sent";
    popUp->_emailInputField->SetText("not an address");
    EXPECT_FALSE(popUp->_submitButton->GetInteractable());

    service.Fault("PUT", "/main/v1/user/me/email", 500, SolwendTest::WebServicePeer::Envelope(nullptr, 500));
    popUp->_emailInputField->SetText("ada.new@example.org");
    popUp->OnConfirmEmailChangeClicked();
    ASSERT_TRUE(Pump([&] { return popUp->_errorIndicator->GetActiveSelf(); }));
    EXPECT_NE(popUp->_errorMessage->GetText().find("[500]"), std::string::npos) << popUp->_errorMessage->GetText();
    // rfind with position 0 matches at the start of the text alone, so this checks that the
    // message begins with these words.
    EXPECT_EQ(popUp->_errorMessage->GetText().rfind("Something went wrong", 0), 0u) << popUp->_errorMessage->GetText();
    EXPECT_TRUE(popUp->_changeEmailPanel->GetActiveSelf()) << "an error keeps the pop-up open";
    service.ClearFaults();
    service.Fault("PUT", "/main/v1/user/me/email", 409, SolwendTest::WebServicePeer::Envelope(nullptr, 409));
    popUp->OnConfirmEmailChangeClicked();
    // The error line is already lit from the 500, so the end of this request is read from the
    // submit button's activity instead.
    ASSERT_TRUE(Pump([&] {
        return !popUp->_submitButton->GetComponent<CorvaneNet::Utils::ActivityIndicatorButton>()->GetWaiting();
    }));
    EXPECT_EQ(popUp->_errorMessage->GetText(),
              LocalizationInterface::GetLocalizedText("SSO.ValidatedAccountMessageBoxController.ChangeEmailIdentical"))
        << "a taken address reads as the same address";
    service.ClearFaults();

    // The flag changes at the service alone. The faults are cleared first so that the e-mail
    // change succeeds and leads to the re-check that fetches it.
    service.With([](SolwendTest::WebServicePeer::State& s) { s.Accounts[s.Me].Validated = true; });
    popUp->OnConfirmEmailChangeClicked();
    ASSERT_TRUE(Pump([&] { return result.has_value() && ValidatedAccountPopUp::Current() == nullptr; }));
    EXPECT_EQ(result, true) << "the change runs the re-check, which finds the account validated";
    service.With(
        [](SolwendTest::WebServicePeer::State& s) { EXPECT_EQ(s.Accounts[s.Me].Email, "ada.new@example.org"); });
}

TEST_F(ValidatedAccountTest, TheMenusReachTheCheckThroughTheSignInFlow)
{
    UI::RegisterHubPages();
    // The menus call through this hook, which must be filled once the hub pages are registered;
    // calling it empty would throw if it is a std::function.
    ASSERT_TRUE(static_cast<bool>(UI::SignInFlow::CheckValidatedAccount));
    SignInUnvalidated(5.0);
    std::optional<bool> result;
    UI::SignInFlow::CheckValidatedAccount([&result](bool ok) { result = ok; }, 2);
    ASSERT_NE(ValidatedAccountPopUp::Current(), nullptr);
    ValidatedAccountPopUp::Current()->OnCloseButtonClicked();
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_EQ(result, false);
    // Five days is below six, so the answer comes during the call and replaces the false left by
    // the closed pop-up.
    UI::SignInFlow::CheckValidatedAccount([&result](bool ok) { result = ok; }, 6);
    EXPECT_EQ(result, true) << "joined five days ago, six allowed";
}

// A picture of the pop-up for the review, drawn offscreen into $SOLWEND_SHOTS_DIR (else the test folder).
TEST_F(ValidatedAccountTest, APictureOfThePopUpIsDrawnOffscreen)
{
    const std::filesystem::path shots = SolwendTest::PicturesFolder("hub-shots");
    ASSERT_TRUE(OpenPicturesDisplay());
    SignInUnvalidated(10.0);
    // The completion does nothing and the pop-up is never closed here; TearDown removes it.
    ValidatedAccountPopUp::CheckRequiredValidatedAccount([](bool) {}, 2);
    ASSERT_NE(ValidatedAccountPopUp::Current(), nullptr);
    driver->StepSeconds(0.8);
    SolwendTest::SaveFramePicture(shots / "hub-validated-account.png");
    engine::Display::Close();
}

}  // namespace
}  // namespace hubtest
