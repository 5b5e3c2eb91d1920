// The card pages of a real running game, driven as a player would: a new solo game is started from a seed in
// the real program's scenes, drawn offscreen, and the human seat's card decisions are made by clicks on the
// pages. After each step the rules model must hold the choice made.
#include <gtest/gtest.h>

#include "tests/main/RunningGameFixture.h"
#include "tests/support/ScopedHook.h"

#include <algorithm>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "actions/BlueCardPlayerAction.h"
#include "actions/CopyProductionPlayerAction.h"
#include "actions/IResourceChoicePages.h"
#include "actions/PlayerActionBank.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/render/UiDriver.h"
#include "engine/render/UiScript.h"
#include "engine/ui/Tween.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/FoundationTypes.h"
#include "foundation/ThreadManager.h"
#include "main/LocalGameLauncher.h"
#include "main/Startup.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/LocalSoloGameSave.h"
#include "saves/SaveManager.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/cardview/CardActionChoiceController.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardHoverPreview.h"
#include "ui/common/cardview/CardPreview.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/board/results/ResultPage.h"
#include "ui/cards/CardSelectionPage.h"
#include "ui/cards/DecisionPages.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/common/HudWidgets.h"
#include "ui/cards/OpponentCardResourcePage.h"
#include "ui/cards/PlayerCardResourcePage.h"
#include "ui/cards/SellPatentPopupPage.h"
#include "ui/hud/HUDPage.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/hud/HUD_PhaseLine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/hud/HUD_HamburgerPage.h"
#include "app/ApplicationManager.h"
#include "extras/debug/DebugInitGameCheats.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace {
namespace fs = std::filesystem;

class CardPagesGameTest : public RunningGameFixture {
protected:
    CardPagesGameTest() : RunningGameFixture("solwend-cards", false) {}

    // From the boot scene to the corporation choice of a new game.
    void StartGame(int seats, int seed)
    {
        WaitForMainMenu();
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForPage(EPage::CorporationSelectionPopup)) << "no corporation choice";
    }
    static QV_HumanAgent* Agent()
    {
        QV_Player* seat = Game() ? Game()->GameInfo->GetPlayerWithLocalId(1) : nullptr;
        return seat ? dynamic_cast<QV_HumanAgent*>(seat->PlayingAgent) : nullptr;
    }
    template <typename T>
    static T* Page(EPage page)
    {
        UI::UIManager* pages = UI::UIManager::Instance();
        return pages ? dynamic_cast<T*>(pages->GetPage(page)) : nullptr;
    }
    static bool IsOpen(EPage page)
    {
        return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(page);
    }
    bool WaitForPage(EPage page, int frames = 2000)
    {
        return ui->WaitUntil([page] { return IsOpen(page); }, frames);
    }
    // The human seat is asked for an action and nothing is being played.
    bool WaitForMyAction(int frames = 3000)
    {
        return ui->WaitUntil(
            [] {
                QV_HumanAgent* agent = Agent();
                return agent && agent->HasPendingActionRequest() && Game()->GetCurrentPlayerLocalId() == 1 &&
                       !Game()->GetGameFlow()->IsPaused && !IsOpen(EPage::GenericPopup);
            },
            frames);
    }
    // A one-seat game of seed 8 begun as Ferazil, keeping the project cards given, up to the seat's first action.
    void StartAsFerazil(std::initializer_list<int> kept = {})
    {
        ASSERT_NO_FATAL_FAILURE(StartGame(1, 8));
        Click(CardTarget(QV_CorporationDataSet::GetCardID(ECorporationType::Ferazil), "SelectButton"));
        ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
        for (int card : kept) Click(CardTarget(card, "SelectButton"));
        Click("DoneButton");
        Click("YesButton");
        ASSERT_TRUE(WaitForMyAction());
    }
    // The seat has played the card and may use its action.
    static void GiveCardAction(int cardId)
    {
        QV_GameModelContext context(*Game());
        Me()->AddCardToUsedCards(cardId, context);
        auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
        auto* blue = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
        blue->Init(PlayerActionCreationArgs{1, cardId, ActionContextOf(Game())});
        ASSERT_TRUE(bank->AddAction(blue, PlayerActionBank::EPlayerActionCategory::AvailableActions));
    }
    // Uses the card's action of two alternatives from the tray's actions, up to its choice page with both shown.
    void OpenCardActionChoice(int cardId, UI::ChooseCardActionCardPage*& page)
    {
        ui->Wait(5);
        Click("HUDPage/PlayerTray/CardActions");
        ASSERT_TRUE(WaitForPage(EPage::CardActionsPopup));
        Click("Action_" + std::to_string(cardId) + "/UseButton");
        ASSERT_TRUE(ui->WaitUntil(
            [this] {
                if (IsOpen(EPage::ChooseCardActionCardPage)) return true;
                if (IsOpen(EPage::GenericPopup)) ui->Click("YesButton");
                return false;
            },
            600))
            << "no choice page";
        page = Page<UI::ChooseCardActionCardPage>(EPage::ChooseCardActionCardPage);
        ASSERT_TRUE(ui->WaitUntil([page] { return page->ChoiceController()->Choices().size() == 2u; }, 60));
    }
    static int Stock(EResourceType type) { return (*Me()->ResourceBank)[type]->Quantity(); }
    static bool Played(int cardId)
    {
        return std::find(Me()->UsedCards.begin(), Me()->UsedCards.end(), cardId) != Me()->UsedCards.end();
    }
    static bool InHand(int cardId)
    {
        return std::find(Me()->HandCards.begin(), Me()->HandCards.end(), cardId) != Me()->HandCards.end();
    }
    static int HudGameDataSellCost() { return Game()->DataSet()->SellPatentCost; }
    static std::string CardTarget(int cardId, const char* button)
    {
        return "Card_" + std::to_string(cardId) + "/" + button;
    }
};

// The horizontal middle of a widget and of the page window it sits in.
float MiddleOf(engine::GameObject* object)
{
    const engine::Rect r = dynamic_cast<engine::RectTransform*>(object->GetTransform())->GetScreenRect();
    return r.x + r.width / 2.f;
}

TEST_F(CardPagesGameTest, SoloSetUpThroughTheCorporationAndResearchPages)
{
    StartGame(1, 5);
    auto* corporations = Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup);
    ASSERT_NE(corporations, nullptr);
    const std::vector<ECorporationType> offer = corporations->Offer();
    ASSERT_GE(offer.size(), 2u);
    ASSERT_NE(std::find(offer.begin(), offer.end(), ECorporationType::Beginner), offer.end())
        << "seed 5 offers the beginner corporation";
    std::vector<ECorporationType> others;
    for (ECorporationType type : offer)
        if (type != ECorporationType::Beginner) others.push_back(type);
    ASSERT_GE(others.size(), 2u);

    // The beginner corporation asks first; declining keeps the same offer open.
    Click(CardTarget(QV_CorporationDataSet::GetCardID(ECorporationType::Beginner), "SelectButton"));
    Click("NoButton");
    EXPECT_TRUE(IsOpen(EPage::CorporationSelectionPopup));
    EXPECT_EQ(corporations->Offer(), offer);
    EXPECT_EQ(Agent()->SelectedCorporationID, 0);

    Click(CardTarget(QV_CorporationDataSet::GetCardID(others[0]), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    EXPECT_FALSE(IsOpen(EPage::CorporationSelectionPopup));
    auto* research = Page<UI::CardSelectionPage>(EPage::CardSelectionPage);
    ASSERT_NE(research, nullptr);
    const std::vector<int> offered = research->GetCardIDsList();
    ASSERT_GE(offered.size(), 3u);
    Click(CardTarget(offered[0], "SelectButton"));
    Click(CardTarget(offered[2], "SelectButton"));
    Click(CardTarget(offered[1], "SelectButton"));
    // A selected card shows its deselect button, which takes it out again.
    Click(CardTarget(offered[1], "DeselectButton"));
    EXPECT_EQ(Agent()->SelectedCardIDs, (std::vector<int>{offered[0], offered[2]}));
    EXPECT_EQ(research->FinalCost(), research->BaseCost());
    EXPECT_GT(research->BaseCost(), 0);
    EXPECT_NE(research->TotalCostText->GetText().find(std::to_string(research->FinalCost())), std::string::npos);

    // Back to the corporation: the beginner one is no longer offered, and the research choice comes back.
    Click("BackToSelectionButton");
    ASSERT_TRUE(WaitForPage(EPage::CorporationSelectionPopup));
    const std::vector<ECorporationType> second = corporations->Offer();
    EXPECT_EQ(std::find(second.begin(), second.end(), ECorporationType::Beginner), second.end());
    // The corporation taken before is marked on its own view, and stays the player's to change.
    for (UI::Cards::CorporationCard* card : corporations->CorporationCards())
        EXPECT_EQ(card->IsSelected(), card->CorporationType() == others[0])
            << static_cast<int>(card->CorporationType());
    EXPECT_TRUE(IsOpen(EPage::CorporationSelectionPopup)) << "marking the current corporation does not choose it";
    Click(CardTarget(QV_CorporationDataSet::GetCardID(others[1]), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    EXPECT_EQ(Agent()->SelectedCardIDs, (std::vector<int>{offered[0], offered[2]}));

    Click("DoneButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Me()->IsCorporationSet() && Me()->HandCards.size() == 2; }, 2000));
    EXPECT_EQ(Me()->Corporation, others[1]);
    EXPECT_NE(std::find(Me()->HandCards.begin(), Me()->HandCards.end(), offered[0]), Me()->HandCards.end());
    EXPECT_NE(std::find(Me()->HandCards.begin(), Me()->HandCards.end(), offered[2]), Me()->HandCards.end());
    EXPECT_FALSE(IsOpen(EPage::CardSelectionPage));
    // The look at the game stood for the corporation choice, then the research: it goes with them.
    ui->Wait(2);
    EXPECT_FALSE(UI::HUDPage::Current()->CheckGameStateToggle()->IsCheckGameStateToggleActive())
        << "the toggle stays with no page under it";
}

// The research page's confirmation waits its turn behind another message. The back key in the frame before it
// shows must not take the seat back to the corporation choice and leave the question to come up over it: its "yes"
// would then confirm the research for a seat with no corporation, which cannot pay for its cards.
TEST_F(CardPagesGameTest, TheResearchPageStaysWhileItsConfirmationWaitsBehindAMessage)
{
    ASSERT_NO_FATAL_FAILURE(StartGame(1, 8));
    Click(CardTarget(QV_CorporationDataSet::GetCardID(ECorporationType::Ferazil), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    auto* research = Page<UI::CardSelectionPage>(EPage::CardSelectionPage);
    ASSERT_NE(research, nullptr);
    const std::vector<int> offered = research->GetCardIDsList();
    ASSERT_GE(offered.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) Click(CardTarget(offered[i], "SelectButton"));

    UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "GameMessage/BeginnerCorpConfirm");
    ASSERT_TRUE(WaitForPage(EPage::GenericPopup));
    research->OnConfirmSelected();  // as Return on the focused done button does under the message
    ASSERT_EQ(UI::GenericPopup::QueuedCount(), 1u) << "the confirmation waits behind the message";
    UI::UIManager::Instance()->Pop(EPage::GenericPopup);
    EXPECT_TRUE(research->OnBackButtonClick());  // the back key, before the confirmation shows
    ASSERT_TRUE(WaitForPage(EPage::GenericPopup)) << "the confirmation shows";
    ui->Wait(10);
    EXPECT_TRUE(IsOpen(EPage::CardSelectionPage));
    EXPECT_FALSE(IsOpen(EPage::CorporationSelectionPopup));
    ASSERT_TRUE(Click("YesButton"));
    ASSERT_TRUE(ui->WaitUntil([] { return Me()->IsCorporationSet() && Me()->HandCards.size() == 4; }, 2000));
    EXPECT_EQ(Me()->Corporation, ECorporationType::Ferazil);
    EXPECT_FALSE(IsOpen(EPage::CorporationSelectionPopup));
}

// Over the research and the big card, the inspection toggle stands whole above the page, clear of its controls, and
// over the research the phase line too, clear of the window; a question over the page covers them.
TEST_F(CardPagesGameTest, TheLookAtTheGameToggleAndThePhaseLineStandWholeAboveTheResearchAndTheBigCard)
{
    constexpr int Mirror = 181;  // paid partly with steel: the payment row shows
    auto rectOf = [](engine::GameObject* object) {
        return dynamic_cast<engine::RectTransform*>(object->GetTransform())->GetScreenRect();
    };
    auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    auto expectAbove = [&](EPage page, const std::string& what, bool lineOver) {
        ui->Wait(2);
        UI::HUD_CheckGameStateToggle* toggle = UI::HUDPage::Current()->CheckGameStateToggle();
        ASSERT_TRUE(toggle->IsCheckGameStateToggleActive()) << what;
        Orvo::UIPageBase* instance = UI::UIManager::Instance()->GetPage(page);
        EXPECT_GT(toggle->GetGameObject()->GetComponent<engine::Canvas>()->sortingOrder,
                  instance->GetComponent<engine::Canvas>()->sortingOrder)
            << what << ": the page's window draws over the toggle";
        const engine::Rect button = rectOf(toggle->GetGameObject());
        EXPECT_LE(button.y + button.height, static_cast<float>(engine::Screen::Height())) << what;
        std::vector<engine::Button*> controls;
        instance->GetGameObject()->GetComponentsInChildren<engine::Button>(controls, false);
        for (engine::Button* control : controls)
            EXPECT_FALSE(overlap(button, rectOf(control->GetGameObject())))
                << what << ": the toggle covers " << control->GetGameObject()->GetName();
        // The phase line: over the page at the screen's foot, beside the toggle, off the window and its controls.
        UI::HUD_PhaseLine* line = UI::HUDPage::Current()->PhaseLine();
        const engine::Rect lineRect = rectOf(line->GetGameObject());
        EXPECT_EQ(line->IsOverPage(), lineOver) << what;
        if (!lineOver) return;
        EXPECT_TRUE(line->Label()->GetGameObject()->IsActiveInHierarchy()) << what;
        EXPECT_FALSE(line->Shown().empty()) << what;
        EXPECT_GT(line->GetGameObject()->GetComponent<engine::Canvas>()->sortingOrder,
                  instance->GetComponent<engine::Canvas>()->sortingOrder)
            << what << ": the page's window draws over the phase line";
        auto* window = dynamic_cast<UI::PageBase*>(instance)->m_WindowTransform;
        EXPECT_FALSE(overlap(lineRect, window->GetScreenRect())) << what << ": the window covers the phase line";
        EXPECT_FALSE(overlap(lineRect, button)) << what << ": the phase line meets the toggle";
        EXPECT_LE(lineRect.y + lineRect.height, static_cast<float>(engine::Screen::Height())) << what;
        for (engine::Button* control : controls)
            EXPECT_FALSE(overlap(lineRect, rectOf(control->GetGameObject())))
                << what << ": the phase line covers " << control->GetGameObject()->GetName();
    };
    StartGame(1, 8);
    Click(CardTarget(QV_CorporationDataSet::GetCardID(ECorporationType::Ferazil), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    ui->Wait(30);
    expectAbove(EPage::CardSelectionPage, "the research", true);
    // A bottom-row card's preview opens above the line at the foot, not over it.
    {
        UI::CardSelectionPage* research = Page<UI::CardSelectionPage>(EPage::CardSelectionPage);
        ASSERT_NE(research, nullptr);
        std::vector<UI::Cards::CardPreview*> cards;
        research->GetGameObject()->GetComponentsInChildren<UI::Cards::CardPreview>(cards, false);
        UI::Cards::CardPreview* low = nullptr;
        for (UI::Cards::CardPreview* card : cards)
            if (!low || rectOf(card->GetGameObject()).y > rectOf(low->GetGameObject()).y) low = card;
        ASSERT_NE(low, nullptr);
        ASSERT_TRUE(ui->Hover(low->GetGameObject()->GetName()));
        auto shown = [] {
            UI::Cards::CardHoverPreview* hover = UI::Cards::CardHoverPreview::Current();
            return hover && hover->Shown();
        };
        ASSERT_TRUE(ui->WaitUntil(shown, 120)) << "no preview over the held card";
        const engine::Rect preview = rectOf(UI::Cards::CardHoverPreview::Current()->Shown()->GetGameObject());
        const engine::Rect line = rectOf(UI::HUDPage::Current()->PhaseLine()->GetGameObject());
        EXPECT_LE(preview.yMax(), line.y) << "the preview covers the phase line";
        UI::Cards::CardHoverPreview::Current()->Hide();
        ui->Wait(2);
    }
    Click("DoneButton");
    Click("YesButton");
    ASSERT_TRUE(WaitForMyAction());

    Me()->AddCardToHand(Mirror, *Game()->GetModelContext());
    Give(EResourceType::Steel, 3);
    ui->Wait(5);
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(WaitForPage(EPage::ViewPlayerCardsPage));
    Click(CardTarget(Mirror, "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::ExpandPlayerCardsPage));
    ui->Wait(30);
    expectAbove(EPage::ExpandPlayerCardsPage, "the big card", true);
    // The shorter window keeps the card, its page number, the payment row and the Play button apart.
    {
        const std::string window = "ExpandPlayerCardsPage/Window/";
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (const char* name : {"Cards", "PageNumber", "CardCostDecreaseController", "UseButton"}) {
            engine::GameObject* part = ui->Find(window + name);
            ASSERT_NE(part, nullptr) << name;
            parts.emplace_back(name, rectOf(part));
        }
        const engine::Rect frame = rectOf(ui->Find("ExpandPlayerCardsPage/Window"));
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_LE(parts[i].second.yMax(), frame.yMax() + 0.5f) << parts[i].first << " leaves the window";
            for (std::size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(parts[i].second, parts[j].second))
                    << parts[i].first << " meets " << parts[j].first;
        }
    }
    // A question over the page covers the toggle and the phase line as it covers the page; the line stays at the
    // foot rather than going back up over the page's top.
    UI::GenericPopup::Show(UI::EGenericPopupPreset::YesOnly, "Popup/NoMoreActions");
    ASSERT_TRUE(WaitForPage(EPage::GenericPopup));
    ui->Wait(2);
    EXPECT_TRUE(UI::HUDPage::Current()->PhaseLine()->IsOverPage()) << "a question sends the line over the page";
    EXPECT_LT(
        UI::HUDPage::Current()->CheckGameStateToggle()->GetGameObject()->GetComponent<engine::Canvas>()->sortingOrder,
        UI::UIManager::Instance()->GetPage(EPage::GenericPopup)->GetComponent<engine::Canvas>()->sortingOrder);
    EXPECT_LT(UI::HUDPage::Current()->PhaseLine()->GetGameObject()->GetComponent<engine::Canvas>()->sortingOrder,
              UI::UIManager::Instance()->GetPage(EPage::GenericPopup)->GetComponent<engine::Canvas>()->sortingOrder);
}

// A tutorial with its own corporations offers them in place of the game's offer.

TEST_F(CardPagesGameTest, ATutorialsOwnCorporationsReplaceTheGamesOffer)
{
    WaitForMainMenu();
    UI::TutorialCardRules::CorporationOffer = [] {
        return std::vector<ECorporationType>{ECorporationType::Ziduzu, ECorporationType::Ferazil};
    };
    std::string error;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 5, error)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForPage(EPage::CorporationSelectionPopup)) << "no corporation choice";
    auto* corporations = Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup);
    EXPECT_EQ(corporations->Offer(),
              (std::vector<ECorporationType>{ECorporationType::Ziduzu, ECorporationType::Ferazil}));
    EXPECT_EQ(corporations->CorporationCards().size(), 2u);
    UI::TutorialCardRules::CorporationOffer = nullptr;
}

TEST_F(CardPagesGameTest, TheFirstChoiceOfOndrelCardsOffersTheOndrelIntroductionOnce)
{
    WaitForMainMenu();
    std::string error;
    AppStartup::NewGameExpansions expansions;
    expansions.Ondrel = true;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 5, error, expansions)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    ASSERT_TRUE(WaitForPage(EPage::CorporationSelectionPopup));
    auto* corporations = Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup);
    ASSERT_NE(corporations, nullptr);
    ECorporationType chosen = ECorporationType::Beginner;
    for (ECorporationType type : corporations->Offer())
        if (type != ECorporationType::Beginner) chosen = type;
    Click(CardTarget(QV_CorporationDataSet::GetCardID(chosen), "SelectButton"));
    // The research of the starting cards may come first: nothing bought, then the Ondrel choice.
    for (int round = 0; round < 3 && !IsOpen(EPage::TutorialOndrelPage); ++round) {
        ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
        if (ui->WaitUntil([] { return IsOpen(EPage::TutorialOndrelPage); }, 60)) break;
        Click("DoneButton");
        if (ui->WaitFor("YesButton", 120)) Click("YesButton");
    }
    ASSERT_TRUE(WaitForPage(EPage::TutorialOndrelPage)) << "the Ondrel choice offers its introduction";
    EXPECT_TRUE(IsOpen(EPage::CardSelectionPage));
    EXPECT_TRUE(Game()->GetGameFlow()->IsPaused) << "the game waits for the introduction";
    // It shows over the game: the HUD and the Ondrel choice stay in view, the phase line at the foot, off the
    // choice's title.
    ui->Wait(2);
    UI::UIManager* pages = UI::UIManager::Instance();
    EXPECT_TRUE(pages->IsPageVisible(EPage::HUDPage)) << "the introduction hides the HUD";
    EXPECT_TRUE(pages->IsPageVisible(EPage::CardSelectionPage)) << "the introduction hides the Ondrel choice";
    UI::HUD_PhaseLine* line = UI::HUDPage::Current()->PhaseLine();
    EXPECT_TRUE(line->Label()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_NE(line->Shown().find("Set-up"), std::string::npos) << line->Shown();
    EXPECT_TRUE(line->IsOverPage()) << "the phase line goes back up over the choice's title";
    // One row of Ondrel cards: the window ends under it with its button, keeping no empty row below.
    {
        auto rectOf = [](engine::GameObject* object) {
            return dynamic_cast<engine::RectTransform*>(object->GetTransform())->GetScreenRect();
        };
        auto* choice = Page<UI::CardSelectionPage>(EPage::CardSelectionPage);
        ASSERT_FALSE(choice->CardViews().empty());
        ASSERT_LE(choice->CardViews().size(), 5u);
        float lowest = 0.f;
        for (UI::Cards::BaseCardPreview* card : choice->CardViews())
            lowest = std::max(lowest, rectOf(card->GetGameObject()).yMax());
        engine::GameObject* done = ui->Find("CardSelectionPage/Window/Bottom/DoneButton");
        ASSERT_NE(done, nullptr);
        const engine::Rect window = choice->m_WindowTransform->GetScreenRect();
        EXPECT_GT(rectOf(done).y, lowest) << "the button meets the cards";
        EXPECT_LT(rectOf(done).y - lowest, 100.f) << "an empty row stands between the cards and the button";
        EXPECT_LE(rectOf(done).yMax(), window.yMax() + 0.5f) << "the button leaves the window";
    }
    const auto* configuration = ApplicationManager::Instance()->Configuration();
    ASSERT_NE(configuration, nullptr);
    EXPECT_TRUE(configuration->Settings.OndrelDone);
    Click("TutorialOndrelPage/Window/OkButton");
    EXPECT_FALSE(IsOpen(EPage::TutorialOndrelPage));
    EXPECT_FALSE(Game()->GetGameFlow()->IsPaused);
}

TEST_F(CardPagesGameTest, ResearchBeyondTheMoneyCannotBeConfirmedAndLeavingTheGameAnswersOnce)
{
    StartGame(1, 5);
    auto* corporations = Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup);
    ECorporationType chosen = ECorporationType::None;
    for (ECorporationType type : corporations->Offer())
        if (type != ECorporationType::Beginner) chosen = type;
    Click(CardTarget(QV_CorporationDataSet::GetCardID(chosen), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    auto* research = Page<UI::CardSelectionPage>(EPage::CardSelectionPage);
    const std::vector<int> offered = research->GetCardIDsList();

    // The player holds less than two cards cost: the total turns red and done is disabled; the selection stays.
    Me()->ResourceBank->MegaCredits()->SetQuantityValue(5, true);
    Click(CardTarget(offered[0], "SelectButton"));
    Click(CardTarget(offered[1], "SelectButton"));
    ASSERT_GT(research->FinalCost(), 5);
    EXPECT_FALSE(research->DoneButton->IsInteractable());
    EXPECT_EQ(Agent()->SelectedCardIDs.size(), 2u);
    Click(CardTarget(offered[1], "DeselectButton"));
    EXPECT_TRUE(research->DoneButton->IsInteractable());
    Click(CardTarget(offered[1], "SelectButton"));

    // Leaving the game with the page open answers the request with what the player can pay, once.
    Game()->OnBeforeGameLeft.Raise();
    ui->Wait(5);
    EXPECT_FALSE(IsOpen(EPage::CardSelectionPage));
    ASSERT_TRUE(ui->WaitUntil([] { return Me()->IsCorporationSet(); }, 2000));
    EXPECT_TRUE(Me()->HandCards.empty()) << "an unaffordable selection is not bought";
    Game()->OnBeforeGameLeft.Raise();
    ui->Wait(5);
    EXPECT_TRUE(Me()->HandCards.empty());
}

// Seed 8 offers the corporation with 5 steel worth 3 each, and research with a building card whose action gains heat.
TEST_F(CardPagesGameTest, ACardPaidPartlyWithSteelItsActionAndASaleOfPatents)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil({Mirror, Settlement, Landslide}));
    ASSERT_EQ(Me()->Corporation, ECorporationType::Ferazil);
    const int money = Stock(EResourceType::MegaCredit), steel = Stock(EResourceType::Steel);
    ASSERT_GE(steel, 2);

    // The hand, sorted by tag: the choice is kept on the seat and in the user's data.
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(WaitForPage(EPage::ViewPlayerCardsPage));
    auto* hand = Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage);
    EXPECT_EQ(hand->ShownOrder().size(), 3u);
    Click("SortByTag");
    EXPECT_EQ(hand->Sorter().GetCurrentSortingMethod(), ESortingMethod::Tags);
    QV_Player* seat = Game()->GameInfo->GetPlayerWithLocalId(1);
    EXPECT_EQ(seat->CardSortingMethod, ESortingMethod::Tags);
    EXPECT_EQ(static_cast<int>(ApplicationManager::Instance()->Configuration()->UserData.CardSortingMethod),
              static_cast<int>(ESortingMethod::Tags));

    // The big card: two steel lower the cost by their value, and the card is played with them.
    Click(CardTarget(Mirror, "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::ExpandPlayerCardsPage));
    auto* big = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    EXPECT_EQ(big->CurrentCardId(), Mirror);
    const int fullCost = big->ShownCost();
    Click("Conversion_Steel/Up");
    Click("Conversion_Steel/Up");
    const int steelValue = (fullCost - big->ShownCost()) / 2;
    EXPECT_GE(steelValue, 2);
    // The button names the price left in credits, as the cards write prices.
    EXPECT_EQ(UI::HudWidgets::ButtonLabel(big->UseButton)->GetText(),
              "Play \u2013 " + std::to_string(big->ShownCost()) + " credits");
    {
        // A tutorial step that restricts the cards to another one does not let this one be played.
        ScopedHook<std::function<std::optional<UI::TutorialCardSelection>()>> step(
            UI::TutorialCardRules::RestrictingSelection, []() -> std::optional<UI::TutorialCardSelection> {
                return UI::TutorialCardSelection{{Settlement}, {}};
            });
        Click("UseButton");
        ui->Wait(5);
        EXPECT_FALSE(IsOpen(EPage::GenericPopup)) << "the step's other card is neither played nor explained";
        EXPECT_FALSE(Played(Mirror));
        EXPECT_TRUE(IsOpen(EPage::ExpandPlayerCardsPage));
    }
    // The big card's Play is the decision: no second question follows.
    Click("UseButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Played(Mirror); }, 600)) << "the card was not played";
    EXPECT_FALSE(IsOpen(EPage::GenericPopup)) << "the play was asked about again";
    EXPECT_EQ(Stock(EResourceType::Steel), steel - 2);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), money - (fullCost - 2 * steelValue));
    EXPECT_FALSE(IsOpen(EPage::ExpandPlayerCardsPage));
    EXPECT_FALSE(IsOpen(EPage::ViewPlayerCardsPage));

    // Its action, from the card actions pop-up.
    ASSERT_TRUE(WaitForMyAction());
    const int heat = Stock(EResourceType::Heat);
    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(WaitForPage(EPage::CardActionsPopup));
    Click("Action_" + std::to_string(Mirror) + "/UseButton");
    Click("YesButton");
    ASSERT_TRUE(ui->WaitUntil([heat] { return Stock(EResourceType::Heat) > heat; }, 600)) << "the action gave no heat";

    // Selling a patent: the standard project opens the sell page; the card leaves the hand for money.
    ASSERT_TRUE(WaitForMyAction());
    const int before = Stock(EResourceType::MegaCredit);
    Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton");
    Click("StandardProject_SellPatents/UseButton");
    ASSERT_TRUE(WaitForPage(EPage::SellPatentPopupPage));
    auto* sell = Page<UI::SellPatentPopupPage>(EPage::SellPatentPopupPage);
    EXPECT_FALSE(sell->SellButton->IsInteractable());
    // The sale covers the parameters, the tabs and the action buttons while it shows.
    for (EHudPageElements element : UI::SellPatentPopupPage::CoveredHudElements())
        EXPECT_FALSE(UI::HUDPage::Current()->IsHudElementShown(element)) << static_cast<int>(element);
    Click(CardTarget(Landslide, "SelectButton"));
    EXPECT_TRUE(sell->SellButton->IsInteractable());
    Click("SellButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !InHand(Landslide); }, 600)) << "the patent was not sold";
    for (EHudPageElements element : UI::SellPatentPopupPage::CoveredHudElements())
        EXPECT_TRUE(UI::HUDPage::Current()->IsHudElementShown(element)) << static_cast<int>(element);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), before + HudGameDataSellCost());
    EXPECT_FALSE(IsOpen(EPage::SellPatentPopupPage));
    EXPECT_TRUE(InHand(Settlement));
}

// A card's choice with a spend-to-gain alternative paid in money, for a seat that may pay money with heat: the
// choice that cannot be played is dimmed and the other selected, its cost panel takes heat, and confirming
// spends the heat chosen and only the rest in money.
TEST_F(CardPagesGameTest, AChoiceOfACardActionPaidPartlyWithHeatSpendsTheHeatChosen)
{
    constexpr int ChoiceCard = 227;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());

    // The card's choice as this test needs it: lose three titanium, or spend five money for two steel.
    QV_ProjectCardData* card = Game()->DataSet()->Cards.GetCardById(ChoiceCard);
    ASSERT_NE(card, nullptr);
    auto* choice = dynamic_cast<ActionChoiceAction*>(card->Actions.at(0).get());
    ASSERT_TRUE(choice && choice->ChoiceActions.size() == 2u);
    auto* lose = dynamic_cast<ModifyResourceQuantityAction*>(choice->ChoiceActions[0].get());
    auto* spend = dynamic_cast<SpendToGainAction*>(choice->ChoiceActions[1].get());
    ASSERT_TRUE(lose && spend);
    lose->Parameters = ResourceActionParameters(EResourceType::Titanium, -3, false);
    auto* cost = dynamic_cast<ModifyResourceQuantityAction*>(spend->SpendingActions.at(0).get());
    auto* gain = dynamic_cast<ModifyResourceQuantityAction*>(spend->ResultingActions.at(0).get());
    ASSERT_TRUE(cost && gain);
    cost->Parameters = ResourceActionParameters(EResourceType::MegaCredit, -5, false);
    gain->Parameters = ResourceActionParameters(EResourceType::Steel, 2, false);
    ASSERT_NO_FATAL_FAILURE(GiveCardAction(ChoiceCard));
    Me()->PassiveValues->CanPayWithHeat = true;
    Give(EResourceType::MegaCredit, 10);
    Give(EResourceType::Heat, 4);
    Give(EResourceType::Titanium, 0);
    Give(EResourceType::Steel, 0);
    UI::ChooseCardActionCardPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCardActionChoice(ChoiceCard, page));
    UI::Cards::CardActionChoiceController* controller = page->ChoiceController();
    const auto& choices = controller->Choices();
    EXPECT_FALSE(choices[0]->IsInteractable()) << "the titanium the seat lacks";
    EXPECT_TRUE(choices[1]->IsInteractable());
    EXPECT_EQ(controller->SelectedAction, 1) << "the first choice that can be taken";
    EXPECT_TRUE(controller->IsDecreaseCostEnabled()) << "heat may pay the money";
    EXPECT_FALSE(page->CancelButton()->GetGameObject()->GetActiveSelf()) << "the choice must be made";
    ui->Wait(2);
    EXPECT_NEAR(MiddleOf(page->ConfirmButton()->GetGameObject()), MiddleOf(ui->Find("ChooseCardActionCardPage/Window")),
                1.f)
        << "a lone confirm stands in the middle";
    ASSERT_NE(page->CardPreview(), nullptr) << "the card is drawn big with its alternatives on it";
    EXPECT_TRUE(page->CardPreview()->IsActionChoicePanelShown());
    // The choice stands in place of the card's body: nothing of the body shows at the panel's corners.
    engine::Transform* body = page->CardPreview()->GetTransform()->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->GetGameObject()->IsActiveInHierarchy()) << "the body under the in-card choice";
    engine::Transform* info = page->CardPreview()->GetTransform()->Find("InfoButton");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->GetGameObject()->GetActiveSelf()) << "the information button gives way to the choice";
    EXPECT_EQ(controller, page->CardPreview()->ActionChoiceController());
    Click("ChooseCardActionCardPage/Window/CardContainer/Card/ActionChoicePanel/Entries/Choice_0");
    EXPECT_EQ(controller->SelectedAction, 1) << "a dimmed choice cannot be selected";
    Click("ChooseCardActionCardPage/Window/CardCostDecreaseController/Conversion_Heat/Up");
    Click("ChooseCardActionCardPage/Window/CardCostDecreaseController/Conversion_Heat/Up");
    ui->Wait(5);
    // The page at both screen sizes: the big card, its alternatives and the heat control stay on the screen and
    // clear of each other (pictures for a look when SOLWEND_TEST_SHOTS names a folder).
    const char* shots = std::getenv("SOLWEND_TEST_SHOTS");
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        engine::Display::ResizeOffscreen(w, h);
        ui->Wait(5);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        ui->Screenshot(
            ((shots ? std::filesystem::path(shots) : dataDir) / ("big-card-in-card-choice-" + size + ".png")).string());
        const engine::Rect screen{0.f, 0.f, static_cast<float>(w), static_cast<float>(h)};
        auto rectOf = [this](const std::string& path) {
            engine::GameObject* go = ui->Find("ChooseCardActionCardPage/Window/" + path);
            auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
            return rect ? rect->GetScreenRect() : engine::Rect{-1.f, -1.f, 0.f, 0.f};
        };
        const engine::Rect card = rectOf("CardContainer/Card");
        const engine::Rect heat = rectOf("CardCostDecreaseController");
        const engine::Rect confirm = rectOf("ConfirmButton");
        for (const auto& [name, r] :
             {std::pair{"card", card}, std::pair{"heat control", heat}, std::pair{"confirm", confirm}}) {
            EXPECT_GE(r.x, screen.x) << size << " " << name;
            EXPECT_GE(r.y, screen.y) << size << " " << name;
            EXPECT_LE(r.xMax(), screen.xMax() + 0.5f) << size << " " << name;
            EXPECT_LE(r.yMax(), screen.yMax() + 0.5f) << size << " " << name;
        }
        EXPECT_FALSE(card.Overlaps(heat)) << size << ": the heat control over the card";
        EXPECT_FALSE(card.Overlaps(confirm)) << size << ": the confirm button over the card";
    }
    Click("ChooseCardActionCardPage/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil(
        [this] {
            if (IsOpen(EPage::GenericPopup)) ui->Click("YesButton");
            return Stock(EResourceType::Steel) == 2;
        },
        600))
        << "the choice was not played";
    ui->Wait(10);
    EXPECT_EQ(Stock(EResourceType::Heat), 2) << "the two heat chosen";
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 7) << "money paid only what the heat left";
    EXPECT_EQ(Stock(EResourceType::Titanium), 0);
}

// The spend-to-gain alternative comes first and is playable: the card is already built with it selected when the
// page lends it its cost panel, and the panel must still offer the heat. The page's card then goes back to the card
// pool, which outlives the game: after leaving and starting another game, the next big card taken from the pool
// must not reach the left page's cancel button or panel.
TEST_F(CardPagesGameTest, AFirstPlayableSpendToGainChoiceOffersItsHeatAndItsPooledCardOutlivesThePage)
{
    constexpr int ChoiceCard = 227;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());
    QV_ProjectCardData* card = Game()->DataSet()->Cards.GetCardById(ChoiceCard);
    ASSERT_NE(card, nullptr);
    auto* choice = dynamic_cast<ActionChoiceAction*>(card->Actions.at(0).get());
    ASSERT_TRUE(choice && choice->ChoiceActions.size() == 2u);
    std::swap(choice->ChoiceActions[0], choice->ChoiceActions[1]);
    auto* spend = dynamic_cast<SpendToGainAction*>(choice->ChoiceActions[0].get());
    auto* lose = dynamic_cast<ModifyResourceQuantityAction*>(choice->ChoiceActions[1].get());
    ASSERT_TRUE(lose && spend);
    lose->Parameters = ResourceActionParameters(EResourceType::Titanium, -3, false);
    auto* cost = dynamic_cast<ModifyResourceQuantityAction*>(spend->SpendingActions.at(0).get());
    auto* gain = dynamic_cast<ModifyResourceQuantityAction*>(spend->ResultingActions.at(0).get());
    ASSERT_TRUE(cost && gain);
    cost->Parameters = ResourceActionParameters(EResourceType::MegaCredit, -5, false);
    gain->Parameters = ResourceActionParameters(EResourceType::Steel, 2, false);
    ASSERT_NO_FATAL_FAILURE(GiveCardAction(ChoiceCard));
    Me()->PassiveValues->CanPayWithHeat = true;
    Give(EResourceType::MegaCredit, 10);
    Give(EResourceType::Heat, 4);
    Give(EResourceType::Titanium, 3);
    Give(EResourceType::Steel, 0);
    UI::ChooseCardActionCardPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCardActionChoice(ChoiceCard, page));
    UI::Cards::BigCardPreview* shown = page->CardPreview();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(page->ChoiceController()->SelectedAction, 0);
    EXPECT_TRUE(page->ChoiceController()->IsDecreaseCostEnabled()) << "heat may pay the money";
    // The other alternative spends nothing: the payment goes while it is selected and comes back with the first.
    const std::string choices = "ChooseCardActionCardPage/Window/CardContainer/Card/ActionChoicePanel/Entries/";
    const std::string heatPanel = "ChooseCardActionCardPage/Window/CardCostDecreaseController";
    ASSERT_TRUE(Click(choices + "Choice_1"));
    EXPECT_EQ(page->ChoiceController()->SelectedAction, 1);
    EXPECT_FALSE(page->ChoiceController()->IsDecreaseCostEnabled());
    EXPECT_EQ(ui->Find(heatPanel), nullptr) << "a payment the answer would not carry";
    ASSERT_TRUE(Click(choices + "Choice_0"));
    EXPECT_TRUE(page->ChoiceController()->IsDecreaseCostEnabled());
    EXPECT_NE(ui->Find(heatPanel), nullptr);
    ASSERT_TRUE(Click("ChooseCardActionCardPage/Window/CardCostDecreaseController/Conversion_Heat/Up"));
    ASSERT_TRUE(Click("ChooseCardActionCardPage/Window/CardCostDecreaseController/Conversion_Heat/Up"));
    Click("ChooseCardActionCardPage/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil(
        [this] {
            if (IsOpen(EPage::GenericPopup)) ui->Click("YesButton");
            return Stock(EResourceType::Steel) == 2;
        },
        600))
        << "the choice was not played";
    ui->Wait(10);
    EXPECT_EQ(Stock(EResourceType::Heat), 2) << "the two heat chosen";
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 7) << "money paid only what the heat left";

    Game()->QuitGame(false, static_cast<int>(EPage::MainMenuPage), nullptr);
    ASSERT_TRUE(ui->WaitUntil([] { return Game() == nullptr; }, 600));
    EXPECT_TRUE(shown->ActionChoiceController()->m_cancelButton == nullptr) << "the left page's cancel button is kept";
    EXPECT_TRUE(shown->ActionChoiceController()->m_decreaseCostController == nullptr)
        << "the left page's panel is kept";
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());
    auto* parameters = UI::Cards::BaseCardPreview::Parameters::Create();
    parameters->CardID = ChoiceCard;
    parameters->PlayerID = 1;
    UI::Cards::BigCardPreview* next = UI::Cards::CardPool::Instance()->GetCard<UI::Cards::BigCardPreview>(parameters);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->ActionChoiceController()->IsDecreaseCostEnabled());
    UI::Cards::CardPool::Instance()->ResetCard(next);
}

// The steal page opens on its first target that can be chosen, another player's before the seat's own (the no-one
// entry counting as another's), the seat's own last when nothing else can be chosen; with none at all nothing is
// chosen and confirm waits. The opponent-card page opens on the first card that can be chosen, here the no-one row.
TEST_F(CardPagesGameTest, TheStealAndOpponentCardPagesStartOnTheirFirstChoosableEntry)
{
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());
    auto* pages = UI::PresenterBridge::View<IResourceChoicePages>();
    ASSERT_NE(pages, nullptr);
    (*Me()->ResourceBank)[EResourceType::Plant]->ProductionQuantity = 0;
    const struct {
        std::vector<int> Players;
        EResourceType Resource;
        bool Production;
        int Chosen;  // 0: nothing chosen
    } cases[] = {
        {{-1, 1}, EResourceType::MegaCredit, false, -1},
        {{1}, EResourceType::MegaCredit, false, UI::StealResourcePage::NO_STEAL_PLAYER_ID},
        {{1}, EResourceType::MegaCredit, true, 1},
        {{1}, EResourceType::Plant, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Players.size() * 100 + static_cast<int>(c.Resource) * 10 + c.Production);
        int answered = 0;
        ASSERT_TRUE(pages->ShowStealResource(c.Players, c.Resource, c.Production, 1, true,
                                             [&answered](int id) { answered = id; }));
        ASSERT_TRUE(WaitForPage(EPage::StealResourcePage, 120));
        auto* shown = Page<UI::StealResourcePage>(EPage::StealResourcePage);
        EXPECT_EQ(shown->HasSelection(), c.Chosen != 0);
        EXPECT_EQ(shown->ConfirmButton()->IsInteractable(), c.Chosen != 0);
        if (c.Chosen != 0) {
            EXPECT_EQ(shown->SelectedPlayerId(), c.Chosen);
            ui->Wait(10);
            ASSERT_TRUE(Click("StealResourcePage/Window/ConfirmButton"));
            ASSERT_TRUE(ui->WaitUntil([&answered] { return answered != 0; }, 60));
            EXPECT_EQ(answered, c.Chosen);
        } else {
            UI::UIManager::Instance()->Pop(EPage::StealResourcePage);
        }
        ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::StealResourcePage); }, 120));
    }

    std::pair<int, int> chosen{0, 0};
    pages->ShowOpponentCardResource({1}, EResourceType::Microbe, -1, 1, ETagType::None, -1, false,
                                    [&chosen](int player, int card) {
                                        chosen = {player, card};
                                    });
    ASSERT_TRUE(WaitForPage(EPage::OpponentCardResourcePage, 120));
    auto* opponent = Page<UI::OpponentCardResourcePage>(EPage::OpponentCardResourcePage);
    EXPECT_EQ(opponent->SelectedPlayerId(), -1);
    EXPECT_TRUE(opponent->ConfirmButton()->IsInteractable());
    ui->Wait(10);
    ASSERT_TRUE(Click("OpponentCardResourcePage/Window/ConfirmButton"));
    ASSERT_TRUE(ui->WaitUntil([&chosen] { return chosen.first != 0; }, 60));
    EXPECT_EQ(chosen, (std::pair<int, int>{-1, -1}));
}

// The copy-production page opens on the first card that can be copied, chosen: a confirm at once copies it. With
// none copyable, nothing is chosen and confirm waits.
TEST_F(CardPagesGameTest, TheCopyProductionPageStartsOnTheFirstCopyableCard)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());
    auto* page = UI::PresenterBridge::View<ICopyProductionPage>();
    ASSERT_NE(page, nullptr);
    struct Case {
        std::vector<bool> Copyable;
        int Chosen;
    };
    const std::vector<int> cards{Mirror, Settlement, Landslide};
    for (const Case& c : {Case{{false, true, true}, Settlement}, Case{{false, false, false}, 0}}) {
        std::vector<CopyProductionCardData> candidates;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            CopyProductionCardData candidate;
            candidate.CardId = cards[i];
            candidate.IsCopyable = c.Copyable[i];
            candidates.push_back(candidate);
        }
        int answered = -1;
        page->Show(candidates, [&answered](int id) { answered = id; });
        ASSERT_TRUE(WaitForPage(EPage::CopyProductionPage, 120));
        auto* shown = Page<UI::CopyProductionPage>(EPage::CopyProductionPage);
        EXPECT_EQ(shown->SelectedCard(), c.Chosen);
        EXPECT_EQ(shown->ConfirmButton()->IsInteractable(), c.Chosen != 0);
        if (c.Chosen != 0) {
            ui->Wait(10);
            ASSERT_TRUE(Click("CopyProductionPage/Window/ConfirmButton"));
            ASSERT_TRUE(ui->WaitUntil([&answered] { return answered != -1; }, 60));
            EXPECT_EQ(answered, c.Chosen);
        } else {
            UI::UIManager::Instance()->Pop(EPage::CopyProductionPage);
        }
        ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::CopyProductionPage); }, 120));
    }
}

// A card's choice that may be declined shows its cancel button; cancelling closes the page, takes nothing and
// gives nothing.
TEST_F(CardPagesGameTest, AChoiceThatMayBeDeclinedIsCancelledForNothing)
{
    constexpr int ChoiceCard = 227;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());

    // The card's first alternative as this test needs it: two steel for nothing, which the player may decline.
    QV_ProjectCardData* card = Game()->DataSet()->Cards.GetCardById(ChoiceCard);
    ASSERT_NE(card, nullptr);
    auto* choice = dynamic_cast<ActionChoiceAction*>(card->Actions.at(0).get());
    ASSERT_TRUE(choice && choice->ChoiceActions.size() == 2u);
    auto steel = std::make_shared<ModifyResourceQuantityAction>();
    steel->Parameters = ResourceActionParameters(EResourceType::Steel, 2, false);
    auto optional = std::make_shared<ActionsListAction>();
    optional->Actions = {steel};
    optional->IsMandatory = false;
    choice->ChoiceActions[0] = optional;
    ASSERT_NO_FATAL_FAILURE(GiveCardAction(ChoiceCard));
    Give(EResourceType::MegaCredit, 10);
    Give(EResourceType::Steel, 0);
    Give(EResourceType::Titanium, 0);
    UI::ChooseCardActionCardPage* page = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCardActionChoice(ChoiceCard, page));
    EXPECT_TRUE(page->CancelButton()->GetGameObject()->GetActiveSelf()) << "the steel may be declined";
    ui->Wait(2);
    EXPECT_NEAR(MiddleOf(page->ConfirmButton()->GetGameObject()) + MiddleOf(page->CancelButton()->GetGameObject()),
                2.f * MiddleOf(ui->Find("ChooseCardActionCardPage/Window")), 1.f)
        << "the pair stands about the middle";
    Click("ChooseCardActionCardPage/Window/CancelButton");
    ASSERT_TRUE(ui->WaitUntil(
        [this] {
            if (IsOpen(EPage::GenericPopup)) ui->Click("YesButton");
            return !IsOpen(EPage::ChooseCardActionCardPage);
        },
        600))
        << "the cancel did not close the choice";
    ui->Wait(10);
    EXPECT_EQ(Stock(EResourceType::Steel), 0) << "nothing gained";
    EXPECT_EQ(Stock(EResourceType::Titanium), 0);
    EXPECT_EQ(Stock(EResourceType::MegaCredit), 10) << "nothing spent";
}

// The scoreboard button of a solo leaderboard entry shows that game's own score, straight on the scoreboard and
// without the board button; back closes the page with no question.
TEST_F(CardPagesGameTest, TheSoloLeaderboardsScoreboardButtonShowsThatGamesScore)
{
    WaitForMainMenu();
    auto settings = LocalSeats(1, 5);
    settings.Variant = EGameVariant::SoloMode;
    Fennick::SaveModule::PlayerScoreData score(1);
    score.FinalScore = 71;
    score.CitiesScore = 9;
    score.Credits = 12;
    auto* solo = Fennick::SaveModule::SaveGamesSoloManager::Instance();
    ASSERT_TRUE(
        solo->SaveSoloSave(settings, score, QV_CorporationDataSet::GetCardID(ECorporationType::Ferazil), "Ione"));
    UI::UIManager::Instance()->Push(EPage::LeaderboardSoloPage);
    Click("LeaderBoardSoloGameInfo/ScoreboardButton");
    ASSERT_TRUE(WaitForPage(EPage::ResultPage, 120));
    auto* result = Page<UI::ResultPage>(EPage::ResultPage);
    ASSERT_TRUE(ui->WaitUntil([result] { return result->State() == UI::EPlayerResultState::ScoreBoard; }, 120))
        << "no race from the leaderboard";
    ASSERT_EQ(result->Scores().size(), 1u) << "the entry's own score";
    EXPECT_EQ(result->Scores().front().FinalScore, 71);
    EXPECT_EQ(result->Scores().front().CitiesScore, 9);
    EXPECT_TRUE(result->IsFromSoloLeaderBoard());
    EXPECT_FALSE(result->ShowBoardButton->GetGameObject()->GetActiveSelf()) << "no board to show outside a game";
    ui->Wait(10);
    ui->Screenshot((dataDir / "leaderboard-result.png").string());
    Click("ResultPage/Window/DoneButton");
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ResultPage); }, 120)) << "back asked instead of closing";
    EXPECT_TRUE(IsOpen(EPage::LeaderboardSoloPage));
}

// The hand marks the cards its player cannot play now (grey band, still readable at full opacity) and not those it can.
TEST_F(CardPagesGameTest, TheHandDimsTheCardsThePlayerCannotPlayNow)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil({Mirror, Settlement, Landslide}));
    auto view = [this](int card) {
        auto* hand = Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage);
        return hand ? dynamic_cast<UI::Cards::CardPreview*>(hand->FindCardView(card)) : nullptr;
    };
    for (const auto& [money, unplayable] : {std::pair{0, true}, std::pair{80, false}}) {
        SCOPED_TRACE(money);
        Give(EResourceType::MegaCredit, money);
        Give(EResourceType::Steel, 0);
        ui->Wait(3);
        Click("HUDPage/PlayerTray/HandCards");
        ASSERT_TRUE(WaitForPage(EPage::ViewPlayerCardsPage));
        ui->Wait(3);
        UI::Cards::CardPreview* mirror = view(Mirror);
        ASSERT_NE(mirror, nullptr);
        EXPECT_EQ(mirror->IsShownUnplayable(), unplayable);
        EXPECT_FLOAT_EQ(mirror->Opacity(), 1.f) << "a card that cannot be played now is still read";
        if (money == 0) ui->Screenshot((dataDir / "hand-dimmed.png").string());
        UI::UIManager::Instance()->Pop(EPage::ViewPlayerCardsPage);
        ui->Wait(3);
    }
}

// A hand card's preview, opened by the pointer held over it, closes when its Play button opens the card in full:
// the pointer still lies where the card was, under the page that covers it.
TEST_F(CardPagesGameTest, AHandCardsPreviewClosesWhenItsPlayButtonOpensTheCard)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil({Mirror, Settlement, Landslide}));
    Give(EResourceType::MegaCredit, 80);
    ui->Wait(3);
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(WaitForPage(EPage::ViewPlayerCardsPage));
    ui->Wait(3);
    auto shown = [] {
        UI::Cards::CardHoverPreview* hover = UI::Cards::CardHoverPreview::Current();
        return hover && hover->Shown();
    };
    ASSERT_TRUE(ui->Hover("Card_181/SelectButton"));
    ASSERT_TRUE(ui->WaitUntil(shown, 120)) << "no preview over the held card";
    Click("Card_181/SelectButton");
    ASSERT_TRUE(WaitForPage(EPage::ExpandPlayerCardsPage));
    ui->Wait(3);
    EXPECT_FALSE(shown()) << "the preview stays over the card opened in full";
}

// A card that adds microbes to one of the player's cards asks on the player card page, which answers the card chosen.
TEST_F(CardPagesGameTest, AResourceTargetIsChosenOnThePlayerCardPage)
{
    constexpr int Other = 26, Holder = 92, SporeCloud = 160;
    ASSERT_NO_FATAL_FAILURE(StartAsFerazil());
    // The test's own set-up, as earlier plays would leave it: two microbe cards in play (one alone is taken without
    // asking), the spore card in hand.
    for (int card : {Other, Holder}) {
        Me()->AddCardToUsedCards(card, *Game()->GetModelContext());
        Me()->m_ResourcesOnCards[card][EResourceType::Microbe] = 0;
    }
    Me()->AddCardToHand(SporeCloud, *Game()->GetModelContext());
    if (auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get())) bank->ResetAllActionCachedValues();
    ui->Wait(5);
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(WaitForPage(EPage::ViewPlayerCardsPage));
    Click(CardTarget(SporeCloud, "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::ExpandPlayerCardsPage));
    Click("UseButton");
    ASSERT_TRUE(WaitForPage(EPage::PlayerCardResourcePage)) << "no target page";
    auto* page = Page<UI::PlayerCardResourcePage>(EPage::PlayerCardResourcePage);
    EXPECT_EQ(page->SelectedCardId(), Other) << "the first card that holds microbes is preselected";
    Click("PlayerCardResourcePage/Window/Entries/CardResource_" + std::to_string(Holder));
    EXPECT_EQ(page->SelectedCardId(), Holder);
    ui->Screenshot((dataDir / "resource-target.png").string());
    Click("PlayerCardResourcePage/Window/ConfirmButton");
    ASSERT_TRUE(ui->WaitUntil([] { return Me()->CountResourceOnCard(Holder, EResourceType::Microbe) == 3; }, 600));
    EXPECT_EQ(Me()->CountResourceOnCard(Other, EResourceType::Microbe), 0);
    EXPECT_FALSE(IsOpen(EPage::PlayerCardResourcePage));
}

// The fixture script that `solwend --new-game 1 8 --script` runs: its steps are run one by one through the same
// driver, and after each the rules model must hold the choice made.
TEST_F(CardPagesGameTest, TheSoloScriptPlaysEveryCardDecisionToTheSavedResult)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    const auto steps = ScriptSteps(fs::path(root) / "tests/main/fixtures/solo_card_decisions.script", dataDir);
    ASSERT_EQ(steps.size(), 11u);
    ASSERT_TRUE(ui->WaitUntil(
        [] { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(EPage::MainMenuPage); },
        900));
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    std::string error;
    AppStartup::NewGameExpansions hestrels;
    hestrels.Hestrel = true;
    ASSERT_TRUE(AppStartup::CreateNewLocalGame(1, 8, error, hestrels)) << error;
    ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
    int money = 0, steel = 0, heat = 0, titanium = 0;
    for (const auto& [name, text] : steps) {
        engine::UiScript script;
        ASSERT_TRUE(script.Parse(text)) << name << ": " << script.Error();
        ASSERT_TRUE(script.Run(*ui)) << name << ": " << script.Error();
        if (name == "corporation") {
            EXPECT_EQ(Agent()->SelectedCorporationID, QV_CorporationDataSet::GetCardID(ECorporationType::Ferazil));
        } else if (name == "hestrel-tiles") {
            // The set-up choice of the board, not the first tiles offered.
            std::vector<EHestrelType> inPlay;
            for (const auto& tile : *Game()->GetGameData()->HestrelsTiles) inPlay.push_back(tile->HestrelTileType());
            EXPECT_EQ(inPlay,
                      (std::vector<EHestrelType>{EHestrelType::Nyssal, EHestrelType::Harvek, EHestrelType::Zevrin}));
        } else if (name == "research") {
            EXPECT_EQ(Me()->Corporation, ECorporationType::Ferazil);
            EXPECT_EQ(Me()->HandCards.size(), 3u);
            for (int card : {Mirror, Settlement, Landslide}) EXPECT_TRUE(InHand(card)) << card;
            money = Stock(EResourceType::MegaCredit);
            steel = Stock(EResourceType::Steel);
        } else if (name == "sort") {
            EXPECT_EQ(Game()->GameInfo->GetPlayerWithLocalId(1)->CardSortingMethod, ESortingMethod::Tags);
        } else if (name == "play-with-steel") {
            EXPECT_TRUE(Played(Mirror));
            EXPECT_EQ(Stock(EResourceType::Steel), steel - 2);
            EXPECT_LT(money - Stock(EResourceType::MegaCredit), 9) << "the steel paid part of the cost";
            heat = Stock(EResourceType::Heat);
        } else if (name == "card-action") {
            EXPECT_GT(Stock(EResourceType::Heat), heat);
        } else if (name == "sell-patents") {
            EXPECT_FALSE(InHand(Landslide));
            EXPECT_TRUE(InHand(Settlement));
            money = Stock(EResourceType::MegaCredit);
            titanium = Stock(EResourceType::Titanium);
        } else if (name == "hestrel-trade") {
            // The trade on the enlarged tile, paid once with money, brings the tile's titanium.
            EXPECT_EQ((*Game()->GetGameData()->HestrelsTiles)[EHestrelType::Zevrin]->PlayerTrading(), 1);
            EXPECT_EQ(Stock(EResourceType::MegaCredit), money - 10);
            EXPECT_EQ(Stock(EResourceType::Titanium), titanium + 1);
            EXPECT_EQ(std::count(Me()->m_TradeFleetsAvailable.begin(), Me()->m_TradeFleetsAvailable.end(), false), 1)
                << "one fleet used";
        } else if (name == "result") {
            auto* result = Page<UI::ResultPage>(EPage::ResultPage);
            ASSERT_NE(result, nullptr);
            EXPECT_TRUE(
                ui->WaitUntil([result] { return result->State() == UI::EPlayerResultState::ScoreBoard; }, 1200));
            ASSERT_EQ(result->Scores().size(), 1u);
            EXPECT_EQ(result->Scores().front().PlayerLocalId(), 1);
            EXPECT_FALSE(result->Scores().front().IsWinner) << "a solo game marks no winner in the race order";
        } else if (name == "leave") {
            auto* solo = Fennick::SaveModule::SaveGamesSoloManager::Instance();
            ASSERT_TRUE(solo && solo->GetLocalSoloGameSave());
            EXPECT_EQ(solo->GetLocalSoloGameSave()->localSoloGameDatas.size(), 1u) << "the solo score was saved";
            EXPECT_EQ(Game(), nullptr) << "the game was left";
        }
    }
}

}  // namespace

namespace {

// A card page open when its game is left: the game's seats (and their agents) are freed before the main menu
// closes the page, so the page must not reach the agent it was opened with. The page is then opened again in a
// new game, which releases what the first one held.
TEST_F(CardPagesGameTest, ACardPageOpenWhenTheGameIsForfeitedLetsItsFreedSeatGo)
{
    constexpr int Mirror = 181, Settlement = 186, Landslide = 51;
    struct Case {
        const char* name;
        EPage page;
    };
    for (const Case& c : {Case{"the big card page", EPage::ExpandPlayerCardsPage},
                          Case{"the sell patents page", EPage::SellPatentPopupPage},
                          Case{"the big card page again", EPage::ExpandPlayerCardsPage}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartAsFerazil({Mirror, Settlement, Landslide}));
        if (c.page == EPage::ExpandPlayerCardsPage) {
            Click("HUDPage/PlayerTray/HandCards");
            Click(CardTarget(Mirror, "SelectButton"));
        } else {
            Click("HUDPage/TopBar/TopActionButtons/StandardProjectsButton");
            Click("StandardProject_SellPatents/UseButton");
        }
        ASSERT_TRUE(WaitForPage(c.page));
        // The sell page follows the seat's selection.
        if (c.page == EPage::SellPatentPopupPage) Click(CardTarget(Landslide, "SelectButton"));
        const std::weak_ptr<QV_HumanAgent*> seat = Agent()->Handle();

        UI::HUD_HamburgerPage::ToggleHamburgerMenu();
        Click("HamburgerMenu/Window/ForfeitButton");
        Click("YesButton");
        ASSERT_TRUE(ui->WaitUntil([] { return Game() == nullptr && IsOpen(EPage::MainMenuPage); }, 600))
            << "the game was not left";
        EXPECT_FALSE(IsOpen(c.page));
        EXPECT_TRUE(seat.expired()) << "the left game's seat is freed";
    }
}

// A game freed while its research page is open, as the custom game's start freed the game it was started from:
// the seats outlive it with the settings, and the answer then given on the page finds no game and is dropped (it
// wrote into the freed game's event). Started from the running game, the custom game now ends that game first.
TEST_F(CardPagesGameTest, AResearchAnswerGivenAfterItsGameIsFreedIsDropped)
{
    StartGame(1, 5);
    ECorporationType chosen = ECorporationType::None;
    for (ECorporationType type : Page<UI::CorporationSelectionPopup>(EPage::CorporationSelectionPopup)->Offer())
        if (type != ECorporationType::Beginner) chosen = type;
    Click(CardTarget(QV_CorporationDataSet::GetCardID(chosen), "SelectButton"));
    ASSERT_TRUE(WaitForPage(EPage::CardSelectionPage));
    const std::vector<int> offered = Page<UI::CardSelectionPage>(EPage::CardSelectionPage)->GetCardIDsList();
    ASSERT_FALSE(offered.empty());
    Click(CardTarget(offered[0], "SelectButton"));
    QV_Player* seat = Game()->GameInfo->GetPlayerWithLocalId(1);
    const std::weak_ptr<QV_HumanAgent*> agent = Agent()->Handle();

    GameManager::Instance()->SetCurrentGame(nullptr);
    ASSERT_FALSE(agent.expired()) << "the seat lives on with the settings";
    EXPECT_EQ(seat->Game(), nullptr);
    EXPECT_EQ(seat->GetEventProvider(), nullptr);
    ASSERT_TRUE(IsOpen(EPage::CardSelectionPage));
    Click("DoneButton");
    EXPECT_FALSE(IsOpen(EPage::CardSelectionPage));
    EXPECT_TRUE((*agent.lock())->SelectedCardIDs.empty()) << "the answer was taken and dropped";
    GameManager::Instance()->EndCurrentGame(static_cast<int>(EPage::MainMenuPage), nullptr);

    // The custom game started in a running game: the game ends, and the custom game loads and asks its seat
    // (the game was freed in place, and the scene already loaded refused to load the custom game).
    StartGame(1, 6);
    const std::weak_ptr<QV_Game*> running = Game()->Handle();
    DebugInitGameCheats::ToggleUseCustomGame(true);
    const bool started = DebugInitGameCheats::StartGame() != nullptr;
    DebugInitGameCheats::Clear();
    ASSERT_TRUE(started);
    ASSERT_TRUE(ui->WaitUntil([&running] { return running.expired() && Game() != nullptr; }, 1200))
        << "no custom game loaded";
    EXPECT_EQ(Game()->GameInfo->GameName, "DebugGame");
    EXPECT_TRUE(WaitForPage(EPage::CorporationSelectionPopup)) << "the custom game's seat was not asked";
}

}  // namespace
