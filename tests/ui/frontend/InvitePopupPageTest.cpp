// The invitation pop-up: the inviter and the game's name and settings read from the configuration bytes, the
// answers it sends (a refusal after a version mismatch), and when it closes: the user's own answer, another
// player's refusal (with the cancellation message), never an answer for another game.
#include "tests/ui/frontend/FrontendFixture.h"

#include "app/VersionConfig.h"
#include "flow/QV_GameInfo.h"
#include "online/server/ServerConnectionHandler.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/OnlinePages.h"
#include "ui/common/kit/RichText.h"
#include "ui/frontend/InvitePopupPage.h"
#include "ui/frontend/creation/GameCreationPage.h"

namespace pagetest {
namespace {

using UI::InvitePopupPage;

class InvitePopupPageTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        version.SetFromString("1.4.0.0");
        // The manager gets the address of the fixture's member, not a temporary, so the version
        // has to live until TearDown passes nullptr.
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(&version);
        manager->m_noAdressableResources[EPage::InvitePopupPage] =
            manager->m_noAdressableMobileResources[EPage::InvitePopupPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return InvitePopupPage::Build(parent); };
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        LoadPages({EPage::InvitePopupPage, EPage::GenericPopup});
        // Each answer is stored as a pair of game id and choice, in order, so comparing the whole
        // list also catches a missing or repeated answer.
        InvitePopupPage::AnswerInvite = [this](std::int64_t id, bool accept) { answers.emplace_back(id, accept); };
    }
    void TearDown() override
    {
        // The lambda captured this fixture, so it is dropped before the fixture is destroyed; a
        // later call would otherwise reach a dead object.
        InvitePopupPage::AnswerInvite = nullptr;
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(nullptr);
        FrontendTest::TearDown();
    }
    // An invitation from "<i>Ada</i>" to the game "Friday", created by the given version (none when empty).
    Fennick::CorvaneModule::StatusReport Invitation(const std::string& createdBy)
    {
        QV_GameInfo settings(nullptr);
        settings.GameName = "Friday";
        // An empty argument leaves the field as the constructor set it, which is how the mismatch
        // test gets a game without a version.
        if (!createdBy.empty()) settings.GameVersionCreated = createdBy;
        settings.BoardType = EBoardType::Vantis;
        settings.IsDraftUsed = true;
        Fennick::CorvaneModule::GameConfigurationData record;
        // The settings are wrapped twice: their bytes go into GameInfoData, and the whole record
        // is then encoded into configuration.data. The page must undo both layers to show
        // "Friday". If the settings give no bytes, the record carries an empty string and the text
        // checks fail.
        record.GameInfoData = settings.GetGameInfoByteData().value_or("");
        record.hasBotSwawp = true;
        Fennick::CorvaneModule::StatusReport report;
        report.gameId = 5001;
        report.status = 8;
        Fennick::CorvaneModule::GameConfiguration configuration;
        configuration.data =
            CorvaneNet::Network::ScalableServer::ServerConnectionHandler::EncodeGameConfigurationData(record);
        configuration.minKarma = 40;
        // One day in seconds, 24 * 60 * 60 = 86400, which the first test expects to read as "1"
        // followed by the abbreviation for days.
        configuration.timeout = 86400;
        report.configuration = configuration;
        quillory::Player ada, me;
        // The markup in the name is there to show that the page escapes what a player chose before
        // putting it in a rich text.
        ada.name = "<i>Ada</i>";
        ada.w_w_w_id = 101;
        report.players = {ada, me};
        return report;
    }
    InvitePopupPage* Show(const Fennick::CorvaneModule::StatusReport& report)
    {
        manager->Push(EPage::InvitePopupPage, false, nullptr);
        auto* page = dynamic_cast<InvitePopupPage*>(manager->GetPage(EPage::InvitePopupPage));
        // The page exists only once it has been pushed, so the report is handed over here, and one
        // step runs before the caller reads the page.
        page->Initialize(report);
        driver->Step();
        return page;
    }
    // Gives an empty string when there is no pop-up, when it is no longer in the stack or when it
    // has no text, so a closed pop-up never counts as a shown message.
    std::string PopupMessage() const
    {
        auto* popup = dynamic_cast<UI::GenericPopup*>(manager->GetPage(EPage::GenericPopup));
        return popup && manager->IsPageInStack(EPage::GenericPopup) && popup->Message ? popup->Message->GetText()
                                                                                      : std::string();
    }

    Fennick::VersionModule::VersionConfig version;
    std::vector<std::pair<std::int64_t, bool>> answers;
};

TEST_F(InvitePopupPageTest, ShowsTheInviterTheNameAndTheSettingsOfTheGame)
{
    InvitePopupPage* page = Show(Invitation("1.4"));
    EXPECT_EQ(page->Inviter().w_w_w_id, 101) << "the first player who is not the user";
    EXPECT_EQ(
        page->PlayerInviteText->GetText(),
        Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Invitation"), UI::RichText::Escape("<i>Ada</i>")) +
            "\n\nFriday")
        << "the inviter's name is escaped";
    // The page shows a level, not the raw value: the report's minimum of 40 appears as level 3.
    EXPECT_EQ(page->KarmaText->GetText(), Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Karma"), "3"));
    EXPECT_EQ(page->TimeText->GetText(),
              Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Time"),
                           "1" + LocalizationInterface::GetLocalizedText("Menus/DaysAbbreviation")));
    EXPECT_EQ(page->MapText->GetText(), Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Map"),
                                                     LocalizationInterface::GetLocalizedText("Menus/VantisMap")));
    EXPECT_EQ(page->DraftVariantText->GetText(), UI::GameCreationPage::GetLocalizedDraftVariantText(true));
    // Only the word for "on" is searched for, because it stands inside a longer text; it comes
    // from hasBotSwawp in the record.
    EXPECT_NE(page->AIHotSwapText->GetText().find(LocalizationInterface::GetLocalizedText("Menus/On")),
              std::string::npos);
    EXPECT_EQ(page->NumbPeopleGameText->GetText(),
              Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Players"), "2"));
}

// Accepting only sends the answer. The calls that must change nothing come before the one that
// closes the page, because after that there would be no open page to check.
TEST_F(InvitePopupPageTest, AnswersAndClosesOnTheServersWordOnly)
{
    InvitePopupPage* page = Show(Invitation("1.4"));
    page->AcceptButton->Press();
    ASSERT_EQ(answers, (std::vector<std::pair<std::int64_t, bool>>{{5001, true}}));
    EXPECT_TRUE(manager->IsPageInStack(EPage::InvitePopupPage)) << "the page waits for the server's answer";
    quillory::Player other;
    other.w_w_w_id = 102;
    // This is a refusal, which would close the page if the id were 5001, so only the differing id
    // can keep it open.
    page->OnInviteAnswerReceived(7777, other, false);
    EXPECT_TRUE(manager->IsPageInStack(EPage::InvitePopupPage)) << "an answer for another game changes nothing";
    page->OnInviteAnswerReceived(5001, other, true);
    EXPECT_TRUE(manager->IsPageInStack(EPage::InvitePopupPage)) << "another player's acceptance changes nothing";
    page->OnInviteAnswerReceived(5001, other, false);
    EXPECT_FALSE(manager->IsPageInStack(EPage::InvitePopupPage));
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("Menu/Invitation_GameCancelled"));
}

TEST_F(InvitePopupPageTest, AGameOfAnotherMajorMinorIsDeclinedWithTheMismatchMessage)
{
    InvitePopupPage* page = Show(Invitation("1.3"));
    page->AcceptButton->Press();
    EXPECT_EQ(answers, (std::vector<std::pair<std::int64_t, bool>>{{5001, false}}));
    EXPECT_FALSE(PopupMessage().empty()) << "the version-mismatch pop-up";
    manager->Pop(EPage::GenericPopup);
    page = Show(Invitation(""));
    // Drops the refusal from the first half, so the next comparison sees only the answer to the
    // second invitation.
    answers.clear();
    page->AcceptButton->Press();
    EXPECT_EQ(answers, (std::vector<std::pair<std::int64_t, bool>>{{5001, true}}))
        << "a game without a version is accepted";
}

TEST_F(InvitePopupPageTest, TheOnlineLayersPagesShowTheInvitationHereAndCancelIt)
{
    UI::OnlinePages pages;
    pages.ShowInvitation(Invitation("1.4"));
    driver->Step();
    ASSERT_TRUE(manager->IsPageInStack(EPage::InvitePopupPage)) << "the menus' page, not the fallback pop-up";
    EXPECT_EQ(pages.ShownInvitation(), std::optional<std::int64_t>(5001));
    auto* page = dynamic_cast<InvitePopupPage*>(manager->GetPage(EPage::InvitePopupPage));
    EXPECT_NE(page->PlayerInviteText->GetText().find("Friday"), std::string::npos);
    // The id is that of the invitation on screen, so the page closes with the same message as
    // after another player's refusal.
    pages.CancelShownInvitation(5001);
    EXPECT_FALSE(manager->IsPageInStack(EPage::InvitePopupPage));
    EXPECT_EQ(PopupMessage(), LocalizationInterface::GetLocalizedText("Menu/Invitation_GameCancelled"));
    EXPECT_TRUE(answers.empty()) << "a cancellation sends no answer";
}

}  // namespace
}  // namespace pagetest
