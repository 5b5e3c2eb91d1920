// The resume list with saves on disk and a game-server client that answers from plain fields: a delete confirmed
// after a new started-game list rebuilt the page, and the online entries' name, seats and setting icons.
#include "tests/ui/frontend/FrontendFixture.h"

#include <filesystem>
#include <unistd.h>

#include "app/ApplicationManager.h"
#include "app/VersionConfig.h"
#include "flow/FakeServerHandler.h"
#include "flow/QV_GameInfo.h"
#include "online/server/ServerConnectionHandler.h"
#include "saves/BaseConfiguration.h"
#include "saves/LocalGameSave.h"
#include "saves/SaveManager.h"
#include "support/ScopedHook.h"
#include "ui/common/GenericPopup.h"
#include "ui/frontend/ResumeGamePageGameInfo.h"
#include "ui/frontend/ResumeGamesPage.h"

namespace pagetest {
namespace {

namespace fs = std::filesystem;
using namespace Fennick::SaveModule;
using UI::ResumeGamePageGameInfo;
using UI::ResumeGamesPage;

// Each test gets a save folder of its own, a "Managers" object with the save managers and
// application manager, and a fake server handler registered as the shared instance. The tests put
// saves or server reports in place first and call Open afterwards, so the page finds them when it
// is pushed.
class ResumeListTest : public FrontendTest {
protected:
    void SetUp() override
    {
        FrontendTest::SetUp();
        // The process id in the name keeps two test processes that run at the same time out of
        // each other's folder. Clearing the folder first drops what an earlier run with the same
        // id may have left.
        dir = fs::temp_directory_path() / ("solwend-resume-list-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        ::setenv("SOLWEND_DATA_DIR", dir.c_str(), 1);
        // This comes after the variable names the new folder and before a SaveManager is added, so
        // the managers start without files held from an earlier test.
        SaveManager::ForgetHeldFiles();
        managers = engine::GameObject::Create("Managers");
        managers->AddComponent<SaveManager>();
        managers->AddComponent<SaveGameManager>();
        app = managers->AddComponent<ApplicationManager>();
        app->SetConfiguration(std::make_unique<BaseConfiguration>());
        version.SetFromString("0.1.0.0");
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(&version);
        handler.Connected = quillory::Player{};
        handler.Connected->w_w_w_id = 4200;
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(&handler);
        // The same builder goes into both resource tables, so the page is built in code whichever
        // table the page manager reads.
        manager->m_noAdressableResources[EPage::ResumeGamesPage] =
            manager->m_noAdressableMobileResources[EPage::ResumeGamesPage] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return ResumeGamesPage::Build(parent); };
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::GenericPopup::Build(parent); };
        LoadPages({EPage::ResumeGamesPage, EPage::GenericPopup});
    }
    void TearDown() override
    {
        // The shared handler and version pointers point at members of this fixture. They are
        // cleared here because those members die with the test object, and a later test would
        // otherwise reach a dead one.
        Fennick::CorvaneModule::IServerConnectionHandler::SetInstance(nullptr);
        Fennick::VersionModule::VersionManager::SetApplicationVersionNumber(nullptr);
        // The managers go while the data folder still exists; the variable and the folder are
        // dropped last.
        engine::Object::DestroyImmediate(managers);
        FrontendTest::TearDown();
        SaveManager::ForgetHeldFiles();
        ::unsetenv("SOLWEND_DATA_DIR");
        fs::remove_all(dir);
    }
    // Makes a two-seat game, with a human in seat 1 and an AI in seat 2. Tests give each game a
    // different seed and compare the returned pointer to tell the saves apart.
    std::shared_ptr<LocalGameSave> SaveGame(int seed)
    {
        LocalGameSettings game;
        game.GameSeed = seed;
        for (int seat : {1, 2}) {
            LocalGameSavePlayerInfo info;
            info.PlayerLocalID = seat;
            info.SetAgentType(seat == 1 ? Fennick::SaveModule::EAgentType::Human : Fennick::SaveModule::EAgentType::AI);
            game.Seats.push_back(info);
        }
        return SaveGameManager::Instance()->CreateLocalGame(game);
    }
    // Pushes the page and steps the driver three times before looking it up. The result is null
    // when the page is missing or of another type, so tests assert on it first.
    ResumeGamesPage* Open()
    {
        manager->Push(EPage::ResumeGamesPage, false, nullptr);
        driver->Step(3);
        return dynamic_cast<ResumeGamesPage*>(manager->GetPage(EPage::ResumeGamesPage));
    }
    // Matches on the identity of the shared save object, not on its content, and gives null when
    // no entry holds it.
    ResumeGamePageGameInfo* EntryOf(ResumeGamesPage* page, const std::shared_ptr<LocalGameSave>& save)
    {
        for (auto* entry : page->m_GameInfos)
            if (entry->m_LocalGameSave == save) return entry;
        return nullptr;
    }
    // Entries without a status report are skipped before the id is read, so a local entry in the
    // same list does no harm.
    ResumeGamePageGameInfo* EntryOf(ResumeGamesPage* page, std::int64_t gameId)
    {
        for (auto* entry : page->m_GameInfos)
            if (entry->m_StatusReport && entry->m_StatusReport->gameId == gameId) return entry;
        return nullptr;
    }
    UI::GenericPopup* Popup() { return dynamic_cast<UI::GenericPopup*>(manager->GetPage(EPage::GenericPopup)); }

    fs::path dir;
    engine::GameObject* managers = nullptr;
    ApplicationManager* app = nullptr;
    Fennick::VersionModule::VersionConfig version;
    FakeServerHandler handler;
};

// The delete pop-up is answered after a started-game list arrived and the page destroyed every local entry: the
// game the user chose is the one removed, and the page lists the other.
TEST_F(ResumeListTest, ADeleteConfirmedAfterANewStartedGameListRemovesTheChosenSave)
{
    // Two saves are needed: with one alone, deleting the wrong game could not be told from
    // deleting the right one.
    const auto kept = SaveGame(3);
    const auto chosen = SaveGame(4);
    ResumeGamesPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->LocalEntryCount(), 2);
    ResumeGamePageGameInfo* entry = EntryOf(page, chosen);
    ASSERT_NE(entry, nullptr);
    entry->m_ForfeitButton->Press();
    driver->Step(3);
    ASSERT_TRUE(manager->IsPageInStack(EPage::GenericPopup));

    // The list arrives while the pop-up is still open. From here on the old entry pointer serves
    // only for comparing addresses and must not be dereferenced.
    handler.StartedGameListReceived.Raise();
    driver->Step(2);
    EXPECT_NE(EntryOf(page, chosen), entry) << "the rebuild made new entries";
    ASSERT_NE(Popup(), nullptr);
    Popup()->DefaultYesButton->GetComponent<engine::Button>()->Press();
    driver->Step(3);

    // The save manager is checked as well as the page, so a row that vanished while its save
    // stayed would fail the test.
    const auto& left = SaveGameManager::Instance()->GetLocalGames();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front(), kept);
    EXPECT_EQ(page->LocalEntryCount(), 1);
    EXPECT_NE(EntryOf(page, kept), nullptr);
}

// An online entry is named by the server's configuration unless the settings carry a name, counts the game's
// seats rather than the players seated so far, and shows an expansion whose decks are on without its switch.
TEST_F(ResumeListTest, AnOnlineEntryTakesItsNameAndSeatsFromTheConfigurationAndItsIconsFromTheDecks)
{
    // Builds the configuration in two layers: the settings are encoded into the record's
    // GameInfoData, and the record is encoded into the configuration's data. The name, seat count
    // and rated flag stay outside those bytes.
    const auto configured = [](std::optional<std::string> settingsName, bool rated) {
        QV_GameInfo::QV_GameInfoData settings;
        settings.GameName = std::move(settingsName);
        settings.GameVersionCreated = "0.1.0.0";
        settings.ExtensionActionCards = std::vector<std::int32_t>{5};  // the Brennic deck, its switch off
        Fennick::CorvaneModule::GameConfigurationData record;
        record.FirstPlayer = 1;
        record.PlayerOrder = {1, 2};
        record.GameInfoData = QV_GameInfo::EncodeGameInfoData(settings);
        Fennick::CorvaneModule::GameConfiguration configuration;
        configuration.data =
            CorvaneNet::Network::ScalableServer::ServerConnectionHandler::EncodeGameConfigurationData(record);
        configuration.name = "Harbour table";
        // Four seats differ from the two ids in PlayerOrder and from the two or one players
        // reported below, so "Seats: 4" can come only from this field.
        configuration.maxPlayers = 4;
        configuration.rated = rated;
        return configuration;
    };
    // Calling Report again with the same id reaches the same report, so game 11 ends up with both
    // its configuration and its two players.
    handler.Report(11).configuration = configured(std::nullopt, true);
    handler.Report(11).players.resize(2);
    handler.Report(12).configuration = configured("Named in the settings", false);
    handler.Report(12).players.resize(1);
    ResumeGamesPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->OnlineEntryCount(), 2);

    const struct {
        std::int64_t id;
        const char* name;
        bool ranked;
    } cases[] = {{11, "Harbour table", true}, {12, "Named in the settings", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ResumeGamePageGameInfo* entry = EntryOf(page, c.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->m_GameName->GetText(), c.name);
        EXPECT_EQ(entry->m_PlayerCountText->GetText(), "Seats: 4");
        const auto icons = entry->ShownIcons();
        EXPECT_NE(std::find(icons.begin(), icons.end(), "BrennicIcon"), icons.end());
        // Comparing the search result with the flag checks both directions: game 11 must show the
        // ranked icon and game 12 must not.
        EXPECT_EQ(std::find(icons.begin(), icons.end(), "RankedIcon") != icons.end(), c.ranked);
    }
}

}  // namespace
}  // namespace pagetest
