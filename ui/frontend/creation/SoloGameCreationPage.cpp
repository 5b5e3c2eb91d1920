/*
 * Sets up and starts a one-player game. InitializePage fills gaps in the settings record and binds
 * the panel to it, the widgets then edit that record in place, and CreateGame turns it into a
 * GameSetup, has a table created and passes the table to the launcher. The record is normally the
 * one in the application configuration, so choices carry over to the next visit. While the title
 * is being edited the create button is disabled.
 */
#include "ui/frontend/creation/SoloGameCreationPage.h"

#include <random>

#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "app/VersionConfig.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameCreation.h"
#include "flow/GameManager.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/GameLauncher.h"

namespace UI {

using Fennick::SaveModule::OnlineGameParameters;

SoloGameCreationPage* SoloGameCreationPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<SoloGameCreationPage>(parent, "GameCreationPageSolo");
    page->m_NeedBackground = true;
    constexpr float width = 720.f, height = 640.f;
    Transform* w = PageView::PageWindow(page, width, height)->GetTransform();
    PageView::PageHeading(w, "Menus/SoloGameTitle", 30.f, 14.f, 500.f);
    page->gameTitleManager = GameTitleManager::Build(w, 30.f, 64.f, width - 60.f);
    // The solo panel is 378 high and so ends at 498, clear of the error line at 540.
    page->settingsPanel = GameSettingsPanel::Build(w, GameSettingsPanel::EKind::Solo, 30.f, 120.f, width - 60.f);
    page->TxtError =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Error"), TextAnchor::MiddleRight);
    page->TxtError->GetGameObject()->SetName("TxtError");
    UiFactory::Place(page->TxtError->GetRectTransform(), 30.f, height - 100.f, width - 60.f, 30.f);
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), 30.f, height - 64.f, 150.f, 44.f);
    page->BackButton = back;
    page->historyButton = PageView::LocButton(w, "HistoryButton", "Menus/SoloHistory");
    UiFactory::Place(PageView::RectOf(page->historyButton), 200.f, height - 64.f, 200.f, 44.f);
    page->historyButton->OnClick().Subscribe([page] { page->OnGameHistoyClick(); });
    page->createButton = PageView::LocButton(w, "CreateButton", "Menus/CreateGame");
    UiFactory::Place(PageView::RectOf(page->createButton), width - 230.f, height - 64.f, 200.f, 44.f);
    page->createButton->OnClick().Subscribe([page] { page->CreateGame(); });
    page->m_TitleToken = page->gameTitleManager->OnModifyingName.Subscribe([page] { page->ChangeCreateButtonState(); });
    return page;
}

// Returns a reference, so the panel's edits land directly in the configuration. Without a
// configuration the page's own record stands in, and its values last only as long as the page.
OnlineGameParameters& SoloGameCreationPage::Settings()
{
    ApplicationManager* app = ApplicationManager::Instance();
    if (app && app->Configuration()) return app->Configuration()->OnlineGameParameters;
    return m_OwnRecord;
}

void SoloGameCreationPage::InitializePage()
{
    PageBase::InitializePage();
    if (QV_GameInfo* info = GameCreationSetting::SharedGameInfo()) {
        // The shared game info is reset and given a new ID only when no game exists; otherwise its
        // contents stay as they are.
        if (!(GameManager::Instance() && GameManager::Instance()->Game())) {
            info->Reset();
            info->GenerateGameID();
        }
    }
    // CreateGame leaves the title blocked, so a page shown again has to lift that.
    gameTitleManager->SetBlocked(false);
    gameTitleManager->SetDefaultName(LocalizationInterface::GetLocalizedText("Menus/Solo"));
    OnlineGameParameters& s = Settings();
    // Only values still at -1 are replaced; a 0 chosen earlier is kept. This happens before the
    // panel's Refresh so that the widgets show the filled-in values.
    if (s.GameTime == -1) s.GameTime = 0;
    if (s.UseBotSwap == -1) s.UseBotSwap = 1;
    if (s.IsRankedGame == -1) s.IsRankedGame = 1;
    if (!s.BoardType) s.BoardType = EBoardType::Oskarel;
    settingsPanel->Refresh(&s, true);
    TxtError->SetText("");
    ChangeCreateButtonState();
    // The history button pushes the leaderboard page, so it is enabled only when that page is
    // loaded.
    historyButton->SetInteractable(UIManager::Instance() &&
                                   UIManager::Instance()->IsLoaded(EPage::LeaderboardSoloPage));
}

void SoloGameCreationPage::ChangeCreateButtonState()
{
    createButton->SetInteractable(!gameTitleManager->ModifyingName);
}

void SoloGameCreationPage::OnGameHistoyClick()
{
    if (UIManager* pages = UIManager::Instance()) pages->Push(EPage::LeaderboardSoloPage, false, nullptr);
}

GameSetup SoloGameCreationPage::MakeSetup()
{
    // A copy on purpose: the draft option forced off below must not change the player's stored
    // settings.
    OnlineGameParameters s = Settings();
    GameSetup setup;
    setup.Players = 1;
    setup.Variant = EGameVariant::SoloMode;
    setup.HumanSeat = 1;
    setup.SeatNames = {PlayerNames::DefaultSeatName(1)};
    // A solo game never drafts and never deals the beginner corporations.
    s.IsDraftUsed = 0;
    setup.Parameters = s;
    // Covers a record whose board was never chosen, as when this runs without InitializePage.
    setup.Map = s.BoardType.value_or(EBoardType::Oskarel);
    setup.BeginnerCorporations = false;
    setup.Name = gameTitleManager->GameName;
    const auto* v = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    setup.Version = v ? v->GetVersionShortStr() : std::string();
    setup.TurnTimeout = OnlineGameParameters::GetTimeInt(s.GameTime);
    std::random_device entropy;
    // The mask clears the top bit, so the seed fits an int and is never negative: 0xFFFFFFFF
    // becomes 2147483647. A set SeedOverride wins over the random value.
    setup.Seed = GameLauncher::SeedOverride.value_or(static_cast<int>(entropy() & 0x7FFFFFFF));
    return setup;
}

// The callback works on local variables by reference, and started is read straight after the call,
// so this relies on the callback running before local.CreateGame returns.
void SoloGameCreationPage::CreateGame()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    GameManager* games = GameManager::Instance();
    LocalGameCreation local(games ? games->DataSet.get() : nullptr);
    bool started = false;
    local.CreateGame(MakeSetup(), [&](const GameCreationResult& result) {
        // On failure the reason goes to the page and started stays false, so the method leaves
        // below with the page open and the title still editable.
        if (!result.Ok) {
            TxtError->SetText(
                Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/CreateGameFailed"), result.Error));
            return;
        }
        // Takes ownership of the created table; the launch method has to be set before the table
        // is moved on to the launcher.
        std::unique_ptr<QV_GameInfo> table = local.TakeTable();
        table->LaunchMethod = ELaunchMethod::create;
        // PlayOfflineTable is a hook that may be unset; calling an empty one would throw, so it is
        // tested first and counts as not started.
        started = GameLauncher::PlayOfflineTable && GameLauncher::PlayOfflineTable(std::move(table));
    });
    if (!started) {
        Orvo::Log::Error("Solo game creation: the game could not be started", Orvo::LogTags::UI);
        return;
    }
    // Reached only once the game has started, so a failed attempt does not save the configuration
    // here.
    if (ApplicationManager* app = ApplicationManager::Instance()) app->SaveGameConfiguration();
    gameTitleManager->SetBlocked(true);
    if (UIManager* pages = UIManager::Instance()) pages->Pop(EPage::GameCreationPageSolo);
}

}  // namespace UI
