// The pages that tell what cards give and what other players did, in a real running game drawn offscreen: the
// collection pop-ups of the seat's effects, card resources, tags, victory points and card actions (with the trade
// row when Hestrel tiles are in play), the corporation view, and the self-closing page that shows an opponent's
// cards. Their widget trees are checked against the rules model after the set-up the test gives the seat.
#include "tests/main/RunningGameFixture.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "actions/CardPagePresenter.h"
#include "ui/hud/HUD_GlobalParameterBar.h"
#include "ui/hud/HUD_GlobalParameters.h"
#include "ui/hud/HUDPage.h"
#include "flow/QV_StateMachine.h"
#include "ui/frontend/compendium/CompendiumFilter.h"
#include "model/QV_Localization.h"
#include "model/BaseCardComparer.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hud/HUD_CheckGameStateToggle.h"
#include "ui/hud/HUD_PlayerTab.h"
#include "ui/hud/HUD_PlayerTabResourceController.h"
#include "ui/hud/HUD_PlayerTabs.h"
#include "foundation/PoolManager.h"
#include "actions/PlayerActionBank.h"
#include "actions/BlueCardPlayerAction.h"
#include "actions/ICardActionViews.h"
#include "actions/VictoryPointBank.h"
#include "app/LocalizationInterface.h"
#include "main/LocalGameLauncher.h"
#include "ui/common/cardview/ExpandCardPageParameters.h"
#include "flow/GameFlow.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_TagDataBank.h"
#include "saves/LocalGameSave.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/cards/CardActionElement.h"
#include "ui/cards/CardSelectionPage.h"
#include "ui/cards/CardActionsPopup.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "model/QV_PlayerBoardData.h"
#include "actions/SelfReplicatingRobotPlayerActions.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/TutorialCardRules.h"
#include "extras/tutorial/TutorialDependencies.h"
#include "flow/QV_HumanAgent.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/cards/SellPatentPopupPage.h"
#include "ui/cards/CardCollectionPopups.h"
#include "ui/cards/ShowOpponentCardPage.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/cards/ShowPlayerLogCardPage.h"
#include "ui/cards/TradeActionElement.h"
#include "ui/cards/ViewCorporationCardPage.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/frontend/compendium/CompendiumHestrelTileUI.h"
#include "ui/frontend/compendium/CompendiumPage.h"
#include "ui/common/CardPageViews.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardChoiceFactory.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardHighlightController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardPreview.h"
#include "ui/hud/HUD_PlayerLogger.h"
#include "ui/hud/HUD_PlayerTabResource.h"
#include "ui/hud/HUD_PlayerTray.h"
#include "model/QV_CardAction.h"
#include "ui/common/kit/CardResourceElement.h"
#include "ui/common/kit/CardTagElement.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/HudLook.h"
#include "engine/ui/Graphics.h"

namespace {

// The usual pattern is that StartGame brings up a running game, the test writes the state it wants
// straight into the model behind Me() and Game(), opens a page, and compares the page's widgets
// with that same model. The collection pop-up tests close a pop-up and open it again after
// changing the model, so what they compare is a pop-up built from the new state.
class CardInfoPagesTest : public RunningGameFixture {
protected:
    CardInfoPagesTest() : RunningGameFixture("solwend-cardinfo") {}

    // Brings the app from its main menu into a running local game in which the human seat is being
    // asked for an action. It returns void because the ASSERT macros leave the enclosing function
    // with a bare return; such a failure ends this helper, not the test that called it.
    void StartGame(int seats, int seed)
    {
        WaitForMainMenu();
        std::string error;
        ASSERT_TRUE(AppStartup::CreateNewLocalGame(seats, seed, error)) << error;
        // Creating a game and entering it are two steps: the game made above is the latest local
        // one, so resuming the latest enters it. The order therefore matters, and no other game
        // may be created in between.
        ASSERT_TRUE(AppStartup::ResumeLatestLocalGame());
        ASSERT_TRUE(WaitForMyAction()) << "the human seat was never asked for an action";
        // The request state clears the pages over the HUD as it starts.
        ui->Wait(10);
    }
    static UI::UIManager& Pages() { return *UI::UIManager::Instance(); }
    // Asks whether the page is in the stack, not whether it is on top or fully drawn. A page
    // covered by another one counts as open, and so does one whose window is still shrinking away,
    // which the closing checks further down rely on.
    static bool IsOpen(EPage page) { return Pages().IsPageInStack(page); }
    // Gives the page object whether or not it is open: one test fetches the log's pop-up before
    // anything has opened it, and several go on reading a page after it left the stack. The
    // dynamic_cast yields null when the page behind the value is of another type, so a wrong
    // pairing of T and value shows up as a null pointer.
    template <typename T>
    static T* Page(EPage page)
    {
        return dynamic_cast<T*>(Pages().GetPage(page));
    }
    // Opens a pop-up as the player tray does: the page value with the tray player's local id.
    template <typename T>
    T* Open(EPage page, int player = 1)
    {
        Pages().Push(page, true, UI::IntValuePageParameters::Create(player));
        ui->Wait(2);
        // An EXPECT and not an ASSERT, because this function returns a pointer and the ASSERT
        // macros compile only in functions that return void. After a failure the page object is
        // still returned and the caller runs on.
        EXPECT_TRUE(IsOpen(page));
        return Page<T>(page);
    }
    // The first project card of the data set that the test holds for.
    static const QV_ProjectCardData* FindCard(const std::function<bool(const QV_ProjectCardData&)>& wanted,
                                              const std::vector<int>& except = {})
    {
        // Walks the data set in its own order, so the same condition gives the same card again as
        // long as the seat's cards stay the same. A test that needs two different cards passes the
        // ids it already has in except. Cards the seat has played or holds are passed over, but
        // those of the other seats are not. The condition runs before these exclusions, so it is
        // also called for cards that are then passed over.
        for (const QV_ProjectCardData* card : Game()->DataSet()->Cards.Cards())
            if (card && card->CardId > 0 && wanted(*card) &&
                std::find(except.begin(), except.end(), card->CardId) == except.end() &&
                std::find(Me()->UsedCards.begin(), Me()->UsedCards.end(), card->CardId) == Me()->UsedCards.end() &&
                std::find(Me()->HandCards.begin(), Me()->HandCards.end(), card->CardId) == Me()->HandCards.end())
                return card;
        // No card fits. The callers assert on the result where the test cannot go on without the
        // card, and guard it with an if where the card is an extra.
        return nullptr;
    }
    static const QV_CorporationData* MyCorporation()
    {
        return Game()->DataSet()->CorporationDataSet->GetCardByType(Me()->Corporation);
    }
};

// Takes three of the pop-ups in turn, effects, resources and tags, over one prepared seat. The
// expected rows and totals are worked out from the seat's model and not written down as fixed
// numbers, so the test does not depend on which cards the searches find.
TEST_F(CardInfoPagesTest, EachCollectionPopupListsTheSeatsCardsWithTheirTotalAndClosesOnTheOverlay)
{
    StartGame(2, 9);
    // The seat has played two action cards with passive effects and a card holding resources, and keeps one card in
    // hand.
    const QV_ProjectCardData* effects1 = FindCard(
        [](const QV_ProjectCardData& c) { return c.Color == ECardColor::Action && !c.PassiveEffects.empty(); });
    ASSERT_NE(effects1, nullptr);
    // The cards are all searched for before any of them is played, so FindCard cannot yet tell the
    // first one apart by the seat's played cards. Without the first id in the exclusion list this
    // search would return the same card again.
    const QV_ProjectCardData* effects2 =
        FindCard([](const QV_ProjectCardData& c) { return c.Color == ECardColor::Action && !c.PassiveEffects.empty(); },
                 {effects1->CardId});
    ASSERT_NE(effects2, nullptr);
    // This one may be null, as it only strengthens the check: if the data set has such a card it
    // is played too, and the effects pop-up must still leave it out.
    const QV_ProjectCardData* instant = FindCard(
        [](const QV_ProjectCardData& c) { return c.Color != ECardColor::Action && !c.PassiveEffects.empty(); });
    const QV_ProjectCardData* holder =
        FindCard([](const QV_ProjectCardData& c) { return c.CanHoldResource; }, {effects1->CardId, effects2->CardId});
    ASSERT_NE(holder, nullptr);
    // The order of this list is the play order, and the expected rows below follow it: effects1
    // before effects2.
    for (const QV_ProjectCardData* card : {effects1, effects2, holder})
        Me()->AddCardToUsedCards(card->CardId, *Game()->GetModelContext());
    if (instant) Me()->AddCardToUsedCards(instant->CardId, *Game()->GetModelContext());
    // The resource is stocked under the kind the card names, or as microbes when it names none.
    // Indexing creates the entries that are absent, so the card need not have held anything
    // before.
    Me()->m_ResourcesOnCards[holder->CardId][holder->HeldResource == EResourceType::None ? EResourceType::Microbe
                                                                                         : holder->HeldResource] = 3;
    // Robots' held cards are never listed as resources.
    Me()->m_ResourcesOnCards[holder->CardId][EResourceType::SRR] = 5;

    // Effects: the corporation first, counted once per effect, then the action cards in play order.
    auto* effects = Open<UI::CardEffectsPopup>(EPage::CardEffectsPopup);
    ASSERT_NE(effects, nullptr);
    const QV_CorporationData* corporation = MyCorporation();
    ASSERT_NE(corporation, nullptr);
    // The expected rows and the expected total are built side by side because they count
    // differently: a corporation takes one row but adds one to the total for each of its effects.
    std::vector<int> expected;
    // Starts at 2 for the two action cards, which count once each. With a corporation that has two
    // effects the list has three rows and the total is 2 + 2 = 4; with a corporation without
    // effects there are two rows and the total stays 2.
    int total = 2;
    if (!corporation->Effects.empty()) {
        expected.push_back(corporation->CardId);
        total += static_cast<int>(corporation->Effects.size());
    }
    expected.push_back(effects1->CardId);
    expected.push_back(effects2->CardId);
    // The ids are collected in row order and compared as whole vectors, so a missing row, an extra
    // row and a wrong order all fail the same check.
    std::vector<int> shown;
    for (UI::CardEffectElement* row : effects->Rows()) shown.push_back(row->CardId());
    EXPECT_EQ(shown, expected) << "an instant card with effects is no effect card";
    EXPECT_EQ(effects->TotalText()->GetText(), std::to_string(total));
    EXPECT_FALSE(effects->NothingAvailable()->GetActiveSelf());
    EXPECT_FALSE(effects->Rows().back()->EffectController()->Views().empty()) << "the row draws the card's effects";
    EXPECT_TRUE(effects->IsListeningToOverlay());
    ui->Screenshot((dataDir / "effects.png").string());
    // Raises the event that a click on the dark overlay behind the pop-up raises. The pop-up has
    // to be subscribed to it, which the line before the screenshot checked.
    UI::HudBlackOverlayClicked().Raise();
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::CardEffectsPopup));
    // Read from the page object after it has left the stack. A subscription left behind would let
    // a later overlay click reach a pop-up that is no longer open.
    EXPECT_FALSE(effects->IsListeningToOverlay());

    // Resources: the held resource alone, not the robots' cards.
    auto* resources = Open<UI::CardResourcesPopup>(EPage::CardResourcesPopup);
    // listed counts the rows that belong to the holder, and it must come to 1 although that card
    // now has two kinds in stock, since its robots' cards get no row.
    int listed = 0, sum = 0;
    for (UI::CardResourceElement* row : resources->Rows()) {
        EXPECT_NE(row->ResourceType, EResourceType::SRR);
        listed += row->CardID() == holder->CardId;
        sum += row->DefaultAmount();
    }
    EXPECT_EQ(listed, 1);
    // The expected sum comes from the model over all the seat's cards, because other cards may
    // hold resources as well. If the holder is the only one, its stock of 3 microbes and 5 SRR
    // gives 3, not 8.
    int held = 0;
    for (const auto& [card, stock] : Me()->m_ResourcesOnCards)
        for (const auto& [type, amount] : stock)
            if (type != EResourceType::SRR) held += amount;
    EXPECT_EQ(sum, held);
    EXPECT_GE(sum, 3);
    EXPECT_EQ(resources->TotalText()->GetText(), std::to_string(held));
    EXPECT_FALSE(resources->NothingAvailable()->GetActiveSelf());
    Pages().Pop(EPage::CardResourcesPopup);
    ui->Wait(2);

    // Tags: the played cards' bank and the hand's tags apart; an empty hand shows its marker and total 0.
    Me()->HandCards.clear();
    auto* tags = Open<UI::CardTagsPopup>(EPage::CardTagsPopup);
    // Adds up the bank's quantity for each tag kind except Any, which is left out of the sum. The
    // pop-up's total must equal this figure, taken from the played cards alone while the hand is
    // empty.
    int bankTotal = 0;
    for (ETagType tag : TagsHelperMethods::AllTags())
        if (tag != ETagType::Any) bankTotal += Me()->TagBank->GetTagQuantity(tag, false);
    EXPECT_EQ(tags->TotalText()->GetText(), std::to_string(bankTotal));
    // A tag kind the seat has none of is expected to have no row at all, rather than a row reading
    // 0.
    for (UI::CardTagElement* row : tags->PlayedRows()) EXPECT_NE(row->m_TagQuantityText->GetText(), "0");
    EXPECT_TRUE(tags->HandRows().empty());
    EXPECT_EQ(tags->HandTotalText()->GetText(), "0");
    EXPECT_TRUE(tags->HandEmptyMarker()->GetActiveSelf());
    Pages().Pop(EPage::CardTagsPopup);
    ui->Wait(2);
    // The hand is assigned directly, so it holds exactly one card and the hand's total can be told
    // from that card alone. That the same card has also been played does not matter here, as the
    // two totals are compared separately.
    Me()->HandCards = {effects1->CardId};
    tags = Open<UI::CardTagsPopup>(EPage::CardTagsPopup);
    // A card without tags is expected to count as one in the hand's total. So a card with no tags
    // gives "1", one with a single tag also gives "1", and one with three gives "3".
    EXPECT_EQ(tags->HandTotalText()->GetText(), std::to_string(std::max<std::size_t>(1, effects1->Tags.size())));
    EXPECT_FALSE(tags->HandEmptyMarker()->GetActiveSelf());
    ui->Screenshot((dataDir / "tags.png").string());
    // Opened twice in a row, the pop-up listens to the overlay once: one click closes it and nothing else.
    Pages().Pop(EPage::CardTagsPopup);
    // There is no wait between the pop and this push, so the pop-up is opened again before the
    // interface has moved on. This is the case in which an old subscription could survive beside
    // the new one.
    tags = Open<UI::CardTagsPopup>(EPage::CardTagsPopup);
    UI::HudBlackOverlayClicked().Raise();
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::CardTagsPopup));
}

// Opens the pop-up twice, before and after rules are added to the seat's bank. The first opening
// also covers a seat that may have no rules yet, in which case the pop-up has to say so.
TEST_F(CardInfoPagesTest, TheVictoryPointPopupListsTheRulesAndTotalsThePointsOnTheBoard)
{
    StartGame(2, 9);
    // The player board holds the bank through a more general type. The two lists of rules and the
    // call that adds one are reached here through the concrete class, so a bank of another class
    // ends the test at once.
    auto* bank = dynamic_cast<VictoryPointBank*>(Me()->VictoryPointBank.get());
    ASSERT_NE(bank, nullptr);
    auto* popup = Open<UI::CardVictoryPointsPopup>(EPage::CardVictoryPointsPopup);
    // The bank keeps the red rules in a list of their own, while the pop-up shows both lists. The
    // expected number of rows is therefore the sum of the two sizes, here and after the cards are
    // played.
    const std::size_t before = bank->VictoryPointEffects().size() + bank->RedVictoryPointEffects().size();
    EXPECT_EQ(popup->Rows().size(), before);
    // Ties the marker to the count in both directions: it has to show when there are no rules and
    // be hidden as soon as there is one.
    EXPECT_EQ(popup->NothingAvailable()->GetActiveSelf(), before == 0);
    Pages().Pop(EPage::CardVictoryPointsPopup);
    ui->Wait(2);

    // Two cards with victory-point rules are played: one fixed, one event card (kept apart as a red row).
    const QV_ProjectCardData* fixed = FindCard([](const QV_ProjectCardData& c) {
        return c.VictoryPointEffect && c.Color != ECardColor::Events && !c.HasEventTag();
    });
    // This card is optional. Only the fixed one is asserted, and the loop below skips a null
    // entry, so without an event card the test still runs with one added rule.
    const QV_ProjectCardData* event = FindCard([](const QV_ProjectCardData& c) {
        return c.VictoryPointEffect && (c.Color == ECardColor::Events || c.HasEventTag());
    });
    ASSERT_NE(fixed, nullptr);
    for (const QV_ProjectCardData* card : {fixed, event}) {
        if (!card) continue;
        Me()->AddCardToUsedCards(card->CardId, *Game()->GetModelContext());
        // Playing the card and registering its rule are separate calls here. The id given with the
        // rule is the one the pop-up's rows are searched for further down.
        bank->AddVictoryPointEffect(Game()->ActionContext(), card->VictoryPointEffect, card->CardId);
    }
    popup = Open<UI::CardVictoryPointsPopup>(EPage::CardVictoryPointsPopup);
    const std::size_t rules = bank->VictoryPointEffects().size() + bank->RedVictoryPointEffects().size();
    // Makes sure the rules really reached the bank. Otherwise the row count below could match the
    // old number and prove nothing.
    ASSERT_GT(rules, before);
    EXPECT_EQ(popup->Rows().size(), rules);
    EXPECT_FALSE(popup->NothingAvailable()->GetActiveSelf());
    // The total is the number of points the bank works out from the game's state, not the number
    // of rows. A single rule can thus add several points to the text while adding one row.
    EXPECT_EQ(popup->TotalText()->GetText(),
              std::to_string(bank->CalculateVictoryPoints(*Game()->GetGameData(), *Game()->DataSet())));
    bool listed = false;
    for (UI::Cards::CardVictoryPointsElement* row : popup->Rows()) listed |= row->CardId() == fixed->CardId;
    EXPECT_TRUE(listed);
    ui->Screenshot((dataDir / "victory-points.png").string());
    // The back key closes it.
    EXPECT_TRUE(popup->OnBackButtonClick());
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::CardVictoryPointsPopup));
}

TEST_F(CardInfoPagesTest, TheCorporationViewShowsTheSeatsCorporationAndTheBackKeyClosesIt)
{
    StartGame(2, 9);
    // This page is pushed without parameters and gets its corporation from the Initialize call
    // that follows, so the order is push, fetch, initialise, and only then read the card.
    Pages().Push(EPage::ViewCorporationCardPage, true);
    auto* view = dynamic_cast<UI::ICorporationCardView*>(Pages().GetPage(EPage::ViewCorporationCardPage));
    ASSERT_NE(view, nullptr) << "other libraries reach the page through its interface";
    view->Initialize(Me()->Corporation);
    ui->Wait(3);
    auto* page = Page<UI::ViewCorporationCardPage>(EPage::ViewCorporationCardPage);
    ASSERT_NE(page->CardInstance(), nullptr);
    EXPECT_EQ(page->CardInstance()->CorporationType(), Me()->Corporation);
    // The card's object is named after its card id. Other tests in this class build on the same
    // naming when they click paths such as "Card_<id>/SelectButton".
    EXPECT_EQ(page->CardInstance()->GetGameObject()->GetName(),
              "Card_" + std::to_string(QV_CorporationDataSet::GetCardID(Me()->Corporation)));
    EXPECT_FALSE(page->CardInstance()->m_BtnSelect->GetGameObject()->GetActiveSelf()) << "a view only";
    EXPECT_FALSE(page->CardInstance()->m_TxtCorporationName->GetText().empty());
    ui->Screenshot((dataDir / "corporation.png").string());
    EXPECT_TRUE(page->OnBackButtonClick());
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::ViewCorporationCardPage));
    // The page object outlives its time in the stack and may not keep a pointer to the view it
    // gave up, as the pool can hand that view to another user.
    EXPECT_EQ(page->CardInstance(), nullptr) << "the card view went back to the pool";
}

// Follows the page through its phases: it waits, exposes a card, sends it off, moves on to the
// next and leaves after the last. The same page object is then reused for an empty list, for
// skipped animations, and for a used card action that is popped from outside. In every run the
// callback has to fire exactly once.
TEST_F(CardInfoPagesTest, TheOpponentCardPageShowsEachCardInTurnClosesItselfAndCallsBackOnce)
{
    StartGame(2, 9);
    // Makes the page play its animations, without which the phases between two cards would pass
    // too quickly to be checked. The hook is shared state outside the test, so the tests that
    // depend on it set it themselves.
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    const std::vector<int> cards = {Me()->HandCards.empty() ? 1 : Me()->HandCards.front(), 2};
    int completed = 0;
    // The arguments are the seat whose cards are shown, the card ids, whether a used card action
    // is meant, the localisation key of the title, and the callback. The callback counts in a
    // local variable by reference, so the page must have finished with it before the test returns.
    Pages().Push(EPage::ShowOpponentCardPage, true,
                 UI::ShowOpponentCardPage::PageParameters::Create(2, cards, false, "Board/drawn",
                                                                  [&completed] { ++completed; }));
    auto* page = Page<UI::ShowOpponentCardPage>(EPage::ShowOpponentCardPage);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->TitleContainer()->GetActiveSelf());
    EXPECT_FALSE(page->TitleText()->GetText().empty());
    // A click before the first card appeared does nothing.
    EXPECT_FALSE(page->CanClose());
    page->OnPointerClick();
    // The early click must leave the page waiting. Had it been stored or acted on, the first card
    // could be sent off before anyone saw it.
    EXPECT_EQ(page->Phase(), UI::ShowOpponentCardPage::EShowPhase::Waiting);
    ASSERT_TRUE(ui->WaitUntil([page] { return page->Phase() == UI::ShowOpponentCardPage::EShowPhase::Exposed; }, 60));
    EXPECT_EQ(page->ShownCardId(), cards[0]);
    ASSERT_NE(page->CardView(), nullptr);
    EXPECT_EQ(page->CardView()->CardId(), cards[0]);
    EXPECT_NEAR(page->ExposureSeconds(), 3.4f, 0.01f) << "3 s at speed 1, and 0.4 s more";
    ui->Screenshot((dataDir / "opponent-card.png").string());
    // Counts how often a sound was asked for, from the record the null audio device keeps. The
    // counts are totals over the whole record and not differences, so a later expectation includes
    // the earlier plays: the close sound goes 0, 1, and still 1 after the second click.
    auto plays = [](const std::string& id) {
        auto* device = dynamic_cast<engine::NullAudioDevice*>(engine::AudioController::GetDevice());
        int n = 0;
        for (const auto& play : device->plays) n += play.id == id;
        return n;
    };
    EXPECT_EQ(plays("SFX_INGAME_CARDOPEN"), 1) << "the card came into view with its sound";
    EXPECT_EQ(plays("SFX_INGAME_CARDCLOSE"), 0);
    // A click sends the first card off; the second follows, and a click in its first moments already closes it.
    page->OnPointerClick();
    EXPECT_EQ(plays("SFX_INGAME_CARDCLOSE"), 1);
    page->OnPointerClick();
    EXPECT_EQ(plays("SFX_INGAME_CARDCLOSE"), 1) << "a card already leaving takes no second click";
    ASSERT_TRUE(ui->WaitUntil([page, &cards] { return page->ShownCardId() == cards[1]; }, 60));
    // The second card can be closed as soon as it is the one shown, without waiting for the
    // Exposed phase as was done for the first. A card's opening moments are closed to clicks only
    // before the first card has appeared.
    EXPECT_TRUE(page->CanClose());
    page->OnPointerClick();
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ShowOpponentCardPage); }, 60));
    EXPECT_EQ(completed, 1);
    // A further wait after the page has gone, so that a late second call would be caught as well.
    ui->Wait(3);
    EXPECT_EQ(completed, 1);

    // Without cards the page leaves at once and still calls back; with animations skipped it takes no time.
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    // The first round has no cards at all and the second has both, with animations skipped. Both
    // must end within a wait of 10, where the animated page was allowed 60 for a single step. The
    // list's size is printed on failure to tell the rounds apart.
    for (const std::vector<int>& shown : {std::vector<int>{}, cards}) {
        completed = 0;
        Pages().Push(
            EPage::ShowOpponentCardPage, true,
            UI::ShowOpponentCardPage::PageParameters::Create(2, shown, false, "", [&completed] { ++completed; }));
        // An empty title key hides the whole title container; the first run, with a key, had it
        // showing. The page object is the same one, so this also shows that the old title does not
        // linger.
        EXPECT_FALSE(page->TitleContainer()->GetActiveSelf());
        ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ShowOpponentCardPage); }, 10)) << shown.size();
        EXPECT_EQ(completed, 1);
    }

    // Popped by someone else (leaving the game), it calls back too.
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    completed = 0;
    // Looks for a card with at least one action the player can use from a played card. The list
    // may contain null entries, hence the check before the flag is read.
    const QV_ProjectCardData* actionCard = FindCard([](const QV_ProjectCardData& c) {
        return std::any_of(c.Actions.begin(), c.Actions.end(),
                           [](const auto& a) { return a && a->IsBluePlayerAction; });
    });
    ASSERT_NE(actionCard, nullptr);
    Pages().Push(EPage::ShowOpponentCardPage, true,
                 UI::ShowOpponentCardPage::PageParameters::Create(2, actionCard->CardId, true, "",
                                                                  [&completed] { ++completed; }));
    ASSERT_TRUE(ui->WaitUntil([page] { return page->Phase() == UI::ShowOpponentCardPage::EShowPhase::Exposed; }, 60));
    EXPECT_TRUE(page->IsShowingBlueAction());
    // With the action flag set the page fills its action view and leaves the card view null, so
    // code that reads CardView() has to reckon with null while a card is exposed.
    EXPECT_EQ(page->CardView(), nullptr) << "a used action shows its name and text, not the whole card";
    ASSERT_TRUE(page->BlueActionView()->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(page->BlueActionView()->CardId(), actionCard->CardId);
    EXPECT_EQ(page->BlueActionView()->m_TitleText->GetText(), actionCard->GetLocalizedName(false));
    EXPECT_EQ(page->BlueActionView()->m_DescriptionText->GetText(), actionCard->GetLocalizedAction());
    // Beside the name, the card's picture: without one drawn, the card mark in the colour of the card's kind.
    engine::Image* picture = page->BlueActionView()->m_CardImage;
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetGameObject()->GetActiveSelf());
    // A sprite has to be there even when the card has no picture of its own, because the mark
    // takes its place. The colour checks below compare red, green and blue and leave the alpha
    // out.
    EXPECT_NE(picture->sprite, nullptr);
    const engine::Color kind = UI::Cards::CardArt::CardColor(actionCard->Color);
    EXPECT_FLOAT_EQ(picture->color.r, kind.r);
    EXPECT_FLOAT_EQ(picture->color.g, kind.g);
    EXPECT_FLOAT_EQ(picture->color.b, kind.b);
    ui->Screenshot((dataDir / "opponent-action.png").string());
    Pages().Pop(EPage::ShowOpponentCardPage);
    // There is no wait after the pop: leaving the stack itself has to run the callback, since
    // whoever waits for it might otherwise be stuck when the page is removed from outside.
    EXPECT_EQ(completed, 1);
}

// A logged action with cards opens its first card beside the log; the log closes it: another element, back (which
// keeps the log open), or the log itself closing. The pop-up leaves the log clickable below it.
TEST_F(CardInfoPagesTest, ClickingALoggedActionShowsItsCardUntilTheLogClosesIt)
{
    // Three seats give two other players whose moves fill the log between two turns of the human
    // seat.
    StartGame(3, 9);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    // The AI seats' turns log their plays.
    std::vector<UI::LoggerGameActionEvent*> withCards;
    // Ends up to four turns, stopping as soon as the log offers two actions with cards. How many
    // turns that takes depends on what the other seats do, and the assertion after the loop
    // settles whether it was enough.
    for (int turn = 0; turn < 4 && withCards.size() < 2; ++turn) {
        ui->Click("Tab_Player_1/EndTurnButton");
        ui->Wait(3);
        // Ending a turn may ask for confirmation. The pop-up is answered only if it is there, as
        // clicking a button that does not exist would tell nothing.
        if (IsOpen(EPage::GenericPopup)) ui->Click("YesButton");
        ASSERT_TRUE(WaitForMyAction()) << "turn " << turn;
        // The log's entries are gone through from the start after each turn, so the list is
        // emptied first. Without that an action from the first turn would be added again in the
        // second, and one element could pass for two.
        withCards.clear();
        for (UI::LoggerEntryUI* entry : UI::HUD_PlayerLogger::Current()->Entries())
            if (auto* actions = dynamic_cast<UI::LoggerActionEntryUI*>(entry))
                for (UI::LoggerGameActionEvent* element : actions->Elements())
                    if (element->Event() && element->Event()->Cards && !element->Event()->Cards->empty() &&
                        element->ActionType() != EActionType::DrawCardWithTag &&
                        Game()->DataSet()->GetCardById(element->Event()->Cards->front()))
                        withCards.push_back(element);
    }
    // Two distinct elements are needed because the test later replaces the pop-up of the first
    // with that of the second.
    ASSERT_GE(withCards.size(), 2u) << "no two logged actions with cards";
    UI::HUD_PlayerLogger::ToggleLogger();
    ui->Wait(2);
    ASSERT_TRUE(IsOpen(EPage::PlayerLoggerMenu));
    UI::HUD_PlayerLogger* log = UI::HUD_PlayerLogger::Current();
    // The pop-up's object exists before it is opened, so one pointer serves for the whole test,
    // through several openings and closings.
    auto* popup = Page<UI::ShowPlayerLogCardPage>(EPage::ShowPlayerLogCardPage);
    ASSERT_NE(popup, nullptr);
    // An element's lines mark it as the one whose card is beside the log. The checks below follow
    // this mark together with the log's CardPopupElement(), and the two have to change together.
    auto linesShown = [](UI::LoggerGameActionEvent* element) {
        return element->m_Lines->GetGameObject()->GetActiveSelf();
    };

    UI::LoggerGameActionEvent* first = withCards[0];
    // The click event is raised on the element's own hitbox, which picks out exactly this element
    // without having to build a path to it. The pop-up is expected in the stack straight away,
    // with no wait.
    first->m_Hitbox->OnClick().Raise();
    ASSERT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_EQ(log->CardPopupElement(), first);
    EXPECT_TRUE(linesShown(first));
    ASSERT_NE(popup->CardView(), nullptr);
    EXPECT_EQ(popup->CardView()->CardId(), first->Event()->Cards->front());
    EXPECT_EQ(popup->CardView()->CurrentState(), UI::Cards::ECardState::PlayerLog);
    EXPECT_TRUE(popup->IsSliding()) << "it slides in";
    ui->Wait(60);
    EXPECT_FALSE(popup->IsSliding());
    // The phases are those of the self-closing opponent page. Here Exposed is a resting state:
    // after the slide the card stays in it until the log ends it, which the long wait below
    // checks.
    EXPECT_EQ(popup->Phase(), UI::ShowOpponentCardPage::EShowPhase::Exposed);
    ui->Wait(300);
    EXPECT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage)) << "it stays until the log closes it";
    ui->Screenshot((dataDir / "log-card.png").string());
    // Clicks on the pop-up do nothing; the same element again changes nothing.
    popup->OnPointerClick();
    // Repeating the click on the same element must not act as a switch. The pop-up stays open with
    // the same card, and the element remains the log's current one.
    first->m_Hitbox->OnClick().Raise();
    ui->Wait(30);
    EXPECT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_EQ(popup->CardView()->CardId(), first->Event()->Cards->front());

    // Another element replaces it.
    UI::LoggerGameActionEvent* second = withCards[1];
    second->m_Hitbox->OnClick().Raise();
    ui->Wait(3);
    ASSERT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_EQ(log->CardPopupElement(), second);
    EXPECT_FALSE(linesShown(first));
    EXPECT_TRUE(linesShown(second));
    EXPECT_EQ(popup->CardView()->CardId(), second->Event()->Cards->front());

    // Back closes the pop-up and keeps the log.
    EXPECT_FALSE(log->OnBackButtonClick());
    // The back key's handler returned false here, and the log stayed open. On the pages of this
    // class that close themselves on back the same call returns true.
    ui->Wait(3);
    EXPECT_FALSE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_TRUE(IsOpen(EPage::PlayerLoggerMenu));
    // The log has to forget the element as well as close the pop-up. If it kept the pointer, a new
    // click on that element would look like a repeat and change nothing.
    EXPECT_EQ(log->CardPopupElement(), nullptr);
    EXPECT_FALSE(linesShown(second));

    // The log button, like back, first closes the pop-up; the log's close button closes both.
    first->m_Hitbox->OnClick().Raise();
    ui->Wait(3);
    ASSERT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage));
    UI::HUD_PlayerLogger::ToggleLogger();
    ui->Wait(3);
    EXPECT_FALSE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_TRUE(IsOpen(EPage::PlayerLoggerMenu));
    // Opened once more, because the toggle above closed the pop-up and left the log. This time
    // both are open when the window's own close button is used.
    first->m_Hitbox->OnClick().Raise();
    ui->Wait(3);
    ASSERT_TRUE(IsOpen(EPage::ShowPlayerLogCardPage));
    ui->Click("PlayerLoggerMenu/Window/CloseButton");
    ui->Wait(3);
    EXPECT_FALSE(IsOpen(EPage::PlayerLoggerMenu));
    EXPECT_FALSE(IsOpen(EPage::ShowPlayerLogCardPage));
    EXPECT_FALSE(linesShown(first));
}

// The view the card plays and card actions ask (the game's card page presenter): a play asked again from the
// closing page's own call back (the flow going on at once into the next play) is shown after it, not lost.
TEST_F(CardInfoPagesTest, ThePlaysShownThroughTheGamesCardPagePresenterFollowEachOtherAndEachCallsBackOnce)
{
    StartGame(2, 9);
    // The hook is told whether the play is an opponent's. For an opponent it receives true and
    // returns false, so the animation runs; for the seat's own plays it returns true and they are
    // skipped.
    UI::PresenterBridge::SkipAnimationSetting = [](bool opponent) { return !opponent; };
    ICardPagePresenter* presenter = UI::PresenterBridge::View<ICardPagePresenter>();
    ASSERT_NE(presenter, nullptr);
    auto* page = Page<UI::ShowOpponentCardPage>(EPage::ShowOpponentCardPage);
    // Takes a card from the other seat's hand, or card 3 when that hand is empty.
    const int first = Game()->GetGameData()->GetPlayerBoardData(2)->HandCards.empty()
                          ? 3
                          : Game()->GetGameData()->GetPlayerBoardData(2)->HandCards.front();
    // Keeps the two ids different in every case: if the first is 3 the second is 4, and for any
    // other first, say 17, the second is 3. The loop below notices a new card by its changed id,
    // so two equal ids would be recorded as one.
    const int second = first == 3 ? 4 : 3;
    int firstDone = 0, secondDone = 0;
    // The second play is asked for inside the first one's callback, at a moment when the first
    // page is just closing. Both lambdas capture the counters by reference, which holds because
    // the test waits for the second callback before it goes on.
    presenter->ShowOpponentCardPage(2, first, false, "", [&] {
        ++firstDone;
        presenter->ShowOpponentCardPage(2, second, true, "", [&] { ++secondDone; });
    });
    std::vector<int> shown;
    // The condition does work as well as test: each time a card is exposed it notes the id if it
    // is new and clicks the card away, so the test does not sit through the full exposure. It ends
    // when the second callback has run.
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (IsOpen(EPage::ShowOpponentCardPage) && page->Phase() == UI::ShowOpponentCardPage::EShowPhase::Exposed) {
                // The same card can be seen exposed in several polls, so an id is added only when
                // it differs from the last one noted. The result is the order of cards, here first
                // and then second.
                if (shown.empty() || shown.back() != page->ShownCardId()) shown.push_back(page->ShownCardId());
                page->OnPointerClick();
            }
            return secondDone > 0;
        },
        600));
    EXPECT_EQ(shown, (std::vector<int>{first, second}));
    ui->Wait(5);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(IsOpen(EPage::ShowOpponentCardPage));
}

TEST_F(CardInfoPagesTest, WithHestrelTilesTheCardActionsPopupLeadsWithTheTradeRowThatOpensTheBoard)
{
    // StartGame offers no way to switch the Hestrel tiles on, so this test goes through the
    // settings and resumes the new game itself, repeating the same waits.
    WaitForMainMenu();
    auto settings = LocalSeats(2, 4);
    settings.UseHestrels = true;
    ASSERT_TRUE(ResumeNewLocalGame(settings));
    ASSERT_TRUE(WaitForMyAction());
    ui->Wait(10);
    // Gives the seat enough to pay for a trade, so that the row's use button is the one that
    // shows.
    Give(EResourceType::MegaCredit, 40);

    Click("HUDPage/PlayerTray/CardActions");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CardActionsPopup); }, 60));
    auto* popup = Page<UI::CardActionsPopup>(EPage::CardActionsPopup);
    ASSERT_NE(popup->TradeRow(), nullptr);
    EXPECT_EQ(popup->TradeRow()->GetTransform()->GetSiblingIndex(), 0u) << "the trade row comes first";
    ASSERT_NE(popup->TradeRow()->Action(), nullptr);
    ASSERT_TRUE(popup->TradeRow()->ActiveButton()->GetGameObject()->GetActiveSelf()) << "the seat can trade now";
    ui->Screenshot((dataDir / "card-actions-trade.png").string());
    Click("CardActionsPopup/Window/Rows/Trade/UseButton");
    // Using the row closes the pop-up at once, while the board is given time to appear. Between
    // the two checks neither page needs to be open.
    EXPECT_FALSE(IsOpen(EPage::CardActionsPopup));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::HestrelsBoard); }, 120))
        << "the trade did not open the Hestrel board";
    auto* board = Page<UI::HestrelsBoardPage>(EPage::HestrelsBoard);
    // The same board page has several modes, so it is not enough that it opened: it has to be in
    // the mode in which a Hestrel is chosen for a trade.
    EXPECT_EQ(board->Shown().BoardMode, UI::EHestrelsBoardMode::TradeWithHestrel);
}

// A card action row under the pointer points at the global parameter its action raises; leaving it stops.
TEST_F(CardInfoPagesTest, ACardActionRowUnderThePointerPointsAtTheParameterItRaises)
{
    // The test first needs a card whose action raises a parameter, then an action row for it, and
    // then a second effect on the same card that concerns another seat. One hover over the row
    // must show both hints.
    StartGame(2, 9);
    // Searches a list of actions for the first one that raises a global parameter and descends
    // into the results of spend-to-gain actions. It is a std::function because a lambda held in
    // auto could not call itself by name. The parameter found is written to the second argument,
    // also when the answer is false because it was the ocean level.
    std::function<bool(const CardActionList&, EGlobalParameter&)> raises = [&](const CardActionList& actions,
                                                                               EGlobalParameter& raised) {
        for (const auto& action : actions) {
            if (auto* raise = dynamic_cast<const IncreaseGlobalParameterAction*>(action.get())) {
                raised = raise->GlobalResourceType;
                return raised != EGlobalParameter::OceanLevel;
            }
            if (auto* trade = dynamic_cast<const SpendToGainAction*>(action.get());
                trade && raises(trade->ResultingActions, raised))
                return true;
        }
        return false;
    };
    EGlobalParameter raised = EGlobalParameter::TemperatureLevel;
    const QV_ProjectCardData* card = FindCard([&](const QV_ProjectCardData& c) {
        for (const auto& action : c.Actions)
            if (action && action->IsBluePlayerAction && raises({action}, raised)) return true;
        return false;
    });
    ASSERT_NE(card, nullptr) << "no card whose action raises a parameter";
    // Asked again for the card that was found, with its player actions alone, because the search
    // also wrote to raised while it was testing other cards. From here on raised belongs to this
    // card.
    raises(
        [&] {
            CardActionList blue;
            for (const auto& action : card->Actions)
                if (action && action->IsBluePlayerAction) blue.push_back(action);
            return blue;
        }(),
        raised);
    // Four things come before the row can be checked: the card counts as played, an action object
    // made for it is initialised with the seat and card id, the bank takes it as available, and
    // the bank drops its cached values. The pop-up is opened after all of them.
    Me()->AddCardToUsedCards(card->CardId, *Game()->GetModelContext());
    auto* bank = dynamic_cast<PlayerActionBank*>(Me()->PlayerActionBank.get());
    auto* action = Orvo::PoolManager::Acquire<BlueCardPlayerAction>();
    action->Init(PlayerActionCreationArgs{1, card->CardId, ActionContextOf(Game())});
    ASSERT_TRUE(bank->AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions));
    bank->ResetAllActionCachedValues();
    auto* popup = Open<UI::CardActionsPopup>(EPage::CardActionsPopup);
    UI::CardActionElement* row = nullptr;
    // Rows are matched by card id, not by position, since the seat's corporation or other cards
    // may have rows too.
    for (UI::CardActionElement* r : popup->Rows())
        if (r->CardId() == card->CardId) row = r;
    ASSERT_NE(row, nullptr);
    UI::HUD_GlobalParameterBar* bar = UI::HUDPage::Current()->GlobalParameters()->BarOf(raised);
    ASSERT_NE(bar, nullptr);
    // Records that the bar is unlit before the hover. Without this the later check could pass on a
    // mark that had been there all along.
    EXPECT_FALSE(bar->GainFill->GetGameObject()->GetActiveSelf());
    // The card also spends animals taken from any card: the other seat's tab shows what it has of them.
    QV_ProjectCardData* rules = Game()->DataSet()->Cards.GetCardById(card->CardId);
    ASSERT_NE(rules, nullptr);
    // The data set's card is about to be changed in place, and everything that uses this data set
    // sees the change. This local guard keeps a copy of the action list and puts it back when the
    // test function is left, which includes the early return of a failed ASSERT.
    struct Restore {
        QV_ProjectCardData* Card;
        CardActionList Actions;
        ~Restore() { Card->Actions = Actions; }
    } restore{rules, rules->Actions};
    // Builds a cost of one animal that may come from any card on the table, which is what brings
    // the other seat into play. Wrapped as the spending side of an action, it joins the card's
    // list beside the existing actions.
    auto takeAnimal = std::make_shared<ModifyResourceQuantityAction>();
    takeAnimal->Parameters = ResourceActionParameters(EResourceType::Animal, -1, false);
    takeAnimal->Parameters.CardResourceTarget = ECardResourceTarget::AnyCard;
    auto steal = std::make_shared<SpendToGainAction>();
    steal->SpendingActions = {takeAnimal};
    // Added after the pop-up has been opened. The row was built from the card as it was, so the
    // panel on the other seat's tab can come up only if the hover looks at the card's actions
    // anew.
    rules->Actions.push_back(steal);
    UI::HUD_PlayerTab* other = UI::HUDPage::Current()->PlayerTabs()->GetHudPlayer(2);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(other->IsShowingResourcePanel());
    std::string path;
    // Climbs from the row to the root and puts each parent's name in front, giving something like
    // "Root/CardActionsPopup/Window/Rows/Row". The hover below needs the part that starts at the
    // pop-up, so everything before that name is cut off.
    for (engine::Transform* t = row->GetTransform(); t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    ASSERT_TRUE(ui->Hover(path.substr(path.find("CardActionsPopup"))));
    ui->Wait(3);
    EXPECT_TRUE(bar->GainFill->GetGameObject()->GetActiveSelf()) << "the raised parameter is pointed at";
    EXPECT_TRUE(other->IsShowingResourcePanel()) << "the tab shows the animals the card could take";
    // The pointer is moved to another element, since a row ends its hints when the pointer leaves
    // it.
    ui->Hover("Tab_Player_1");
    ui->Wait(3);
    EXPECT_FALSE(bar->GainFill->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(other->IsShowingResourcePanel()) << "leaving the row takes the panel away";
}

// Checks the pop-up in a game without the Hestrel tiles, where no trade row may be built. The
// empty marker is compared with the number of rows, because the seat's corporation might bring an
// action of its own.
TEST_F(CardInfoPagesTest, WithoutHestrelTilesAndCardActionsTheActionsPopupSaysSo)
{
    StartGame(2, 9);
    auto* popup = Open<UI::CardActionsPopup>(EPage::CardActionsPopup);
    EXPECT_EQ(popup->TradeRow(), nullptr);
    const bool none = popup->Rows().empty();
    EXPECT_EQ(popup->GetTransform()->Find("Window/NothingAvailable")->GetGameObject()->GetActiveSelf(), none);
    EXPECT_TRUE(popup->IsListeningToOverlay());
    UI::HudBlackOverlayClicked().Raise();
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::CardActionsPopup));
    EXPECT_FALSE(popup->IsListeningToOverlay());
}

// The compendium opened during a game marks each card someone played with that player and the generation; a pooled
// small view then used for another card keeps no mark of the first.
TEST_F(CardInfoPagesTest, InTheCompendiumAPlayedCardIsMarkedWithItsPlayerAndGenerationAndAPooledViewForgetsIt)
{
    StartGame(3, 9);
    const QV_ProjectCardData* played = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; });
    const QV_ProjectCardData* unplayed =
        FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; }, {played->CardId});
    ASSERT_TRUE(played && unplayed);
    // Both cards are struck from the play records of all three seats. An AI seat may have played
    // one of them already, and then the mark could name another seat or appear on the card that is
    // meant to be unplayed.
    for (int seat = 1; seat <= 3; ++seat) {
        auto& orders = Game()->GetGameData()->GetPlayerBoardData(seat)->m_UsedCardOrders;
        orders.erase(played->CardId);
        orders.erase(unplayed->CardId);
    }
    // The second of three players played it in generation 1.
    Game()->GetGameData()->GetPlayerBoardData(2)->AddCardToUsedCards(played->CardId, *Game()->GetModelContext());
    ASSERT_FALSE(Game()->GetGameData()->GetPlayerBoardData(2)->m_UsedCardOrders[played->CardId].empty());
    // The record keeps a list of pairs per card, and the second value of the first pair is the
    // generation it was played in. It is read from the model so that the text is compared with
    // what was really stored.
    const int generation =
        Game()->GetGameData()->GetPlayerBoardData(2)->m_UsedCardOrders[played->CardId].front().second;

    // Takes a small card view from the pool with the settings the compendium uses. Whoever calls
    // this has to give the view back with ResetCard, as the test does after each use; the later
    // check on reuse depends on it.
    auto take = [](int cardId) {
        auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
        p->CardID = cardId;
        p->InitialState = UI::Cards::ECardState::ViewOnly;
        p->IsFromCompendium = true;
        return UI::Cards::CardPool::Instance()->GetCard<UI::Cards::CardPreview>(p);
    };
    // Outside the compendium no card is marked.
    UI::Cards::CardPreview* view = take(played->CardId);
    ASSERT_NE(view, nullptr);
    // The mark is worked out while the view draws itself, so the view is refreshed before it is
    // read. Here the parameters already say that the view comes from the compendium, yet no mark
    // may show while that page is closed.
    view->UpdateRender(true);
    EXPECT_FALSE(view->IsCardUsedShown());
    UI::Cards::CardPool::Instance()->ResetCard(view);

    Pages().Push(EPage::Compendium, true);
    ui->Wait(3);
    ASSERT_TRUE(IsOpen(EPage::Compendium));
    view = take(played->CardId);
    view->UpdateRender(true);
    ASSERT_TRUE(view->IsCardUsedShown());
    EXPECT_TRUE(view->CardUsed().Valid);
    // Compares the pointers, so the mark must refer to that seat's own board data and not to a
    // copy with equal contents.
    EXPECT_EQ(view->CardUsed().PlayerBoardData, Game()->GetGameData()->GetPlayerBoardData(2));
    const std::string text = view->UsedCardText()->GetText();
    EXPECT_NE(text.find(std::to_string(generation)), std::string::npos) << text;
    EXPECT_NE(text.find(UI::PlayerNames::CorporationName(Game()->GetGameData()->GetPlayerBoardData(2))),
              std::string::npos)
        << text;
    UI::Cards::CardPool::Instance()->ResetCard(view);
    // The same pooled view for a card nobody played shows no mark.
    UI::Cards::CardPreview* again = take(unplayed->CardId);
    // This check gives the next ones their meaning: because it is the same view that carried the
    // mark a moment ago, a clean result shows that taking it out again cleared the old state.
    EXPECT_EQ(again, view) << "the pool hands the same view out again";
    again->UpdateRender(true);
    EXPECT_FALSE(again->IsCardUsedShown());
    EXPECT_FALSE(again->CardUsed().Valid);
    UI::Cards::CardPool::Instance()->ResetCard(again);
    Pages().Pop(EPage::Compendium);
}

// The card pages over the game take the tray's hand, buttons and card actions button while they show and give them
// back as they go (a full card over the hand leaves them to the hand's page); the close button closes the full card
// after its window shrinks away, and a replay starting closes the pages at once.
TEST_F(CardInfoPagesTest, TheCardPagesTakeTheTraysControlsWhileTheyShowAndAReplayClosesThem)
{
    StartGame(2, 9);
    const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; });
    ASSERT_NE(card, nullptr);
    Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    // Searches a widget and everything below it, depth first, and returns the first object with
    // the given name, or null. The tray's hand button is looked up this way once, and the pointer
    // is then used throughout to see whether the button is switched on.
    std::function<engine::GameObject*(engine::Transform*, const std::string&)> find =
        [&](engine::Transform* t, const std::string& name) -> engine::GameObject* {
        if (t->GetGameObject()->GetName() == name) return t->GetGameObject();
        for (std::size_t i = 0; i < t->GetChildCount(); ++i)
            if (engine::GameObject* found = find(t->GetChild(i), name)) return found;
        return nullptr;
    };
    engine::GameObject* hand = find(UI::HUDPage::Current()->PlayerTray()->GetTransform(), "HandCards");
    ASSERT_NE(hand, nullptr);
    ASSERT_TRUE(hand->GetActiveSelf());
    // While the board is inspected the hand is only looked at; otherwise its cards may be played.
    UI::HUDPage::Current()->CheckGameStateToggle()->m_IsInspectingBoard = true;
    Pages().Push(EPage::ViewPlayerCardsPage, true, UI::IntValuePageParameters::Create(1));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    // The flag was set directly, without pressing the toggle, so that only its influence on the
    // hand's page is tested. It is cleared again before the hand is opened by its button, where
    // the same page must come up with playable cards.
    EXPECT_EQ(Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage)->CardState(), UI::Cards::ECardState::ViewOnly);
    Pages().Pop(EPage::ViewPlayerCardsPage);
    UI::HUDPage::Current()->CheckGameStateToggle()->m_IsInspectingBoard = false;
    ui->Wait(2);
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    EXPECT_EQ(Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage)->CardState(), UI::Cards::ECardState::PlayCard);
    EXPECT_FALSE(hand->GetActiveSelf()) << "the hand's page takes the hand button";
    UI::HUDPage* hud = UI::HUDPage::Current();
    EXPECT_TRUE(hud->IsHologramBeamShown()) << "the beam lights the hand's page";
    Click("Card_" + std::to_string(card->CardId) + "/SelectButton");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    auto* expanded = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    EXPECT_FALSE(expanded->m_CompendiumBackground->GetActiveSelf()) << "over the game the board shows around the card";
    // The expected colour is looked up from the kind of the card, so the check holds for whichever
    // card the search returned.
    const engine::Color cardColour = UI::UIDataSets::Colors().GetCardColorDefinition(card->Color).MainColor;
    // Compares red, green and blue with a small tolerance and ignores alpha, since the beam may be
    // see-through where the card's colour is not.
    const auto sameColour = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    };
    EXPECT_TRUE(sameColour(hud->HologramBeamColor(), cardColour)) << "the beam takes the colour of the card read";
    // With animations on, closing takes time and the state in between can be seen. It has to be
    // set before the close button is pressed, as the checks right after it expect a page that is
    // closing but still in the stack.
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    Click("ExpandPlayerCardsPage/Window/CloseButton");
    EXPECT_TRUE(expanded->IsClosing());
    EXPECT_TRUE(IsOpen(EPage::ExpandPlayerCardsPage)) << "the window shrinks before the page goes";
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    EXPECT_FALSE(hand->GetActiveSelf()) << "under the hand's page the hand stays as that page set it";
    EXPECT_TRUE(IsOpen(EPage::ViewPlayerCardsPage));
    EXPECT_TRUE(hud->IsHologramBeamShown()) << "the hand's page keeps its beam";
    // A click on the overlay beside the hand's page closes it: its window shrinks away first.
    auto* view = Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage);
    UI::HUDPage::BlackOverlayClicked().Raise();
    EXPECT_TRUE(view->IsClosing());
    EXPECT_TRUE(IsOpen(EPage::ViewPlayerCardsPage)) << "the window shrinks before the page goes";
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    // The closing flag has to be reset when the page is gone, since the same page object is opened
    // again below and would otherwise start out as closing.
    EXPECT_FALSE(view->IsClosing());
    EXPECT_TRUE(hand->GetActiveSelf()) << "the hand comes back with the page's end";
    EXPECT_FALSE(hud->IsHologramBeamShown());

    // Another device's move closes the hand's page, but not one that waits for the card an action plays.
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    // Raises the event the game flow sends when a player on another device has made a move, here
    // with the second seat as that player. The page listens for it because the state it was opened
    // on is no longer current.
    Game()->GameFlowEvents().OtherPlayerHasPlayed.Raise(
        OtherPlayerHasPlayedArgs{Game()->GameInfo->GetPlayerWithLocalId(2)});
    ui->Wait(2);
    EXPECT_FALSE(IsOpen(EPage::ViewPlayerCardsPage));
    // This opening carries a callback for the card that gets played, so an action is waiting for
    // the answer. Closing the page from outside would leave that action without one, which is why
    // neither the other player's move nor a click on the overlay may close it below.
    Pages().Push(
        EPage::ViewPlayerCardsPage, true,
        UI::ViewPlayerCardsPage::InitParam::Create(1, UI::EViewCardsPageMode::ViewHandCardsDuringAction, {card->CardId},
                                                   nullptr, [](const UI::Cards::CardPlayedParameters&) {}));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    Game()->GameFlowEvents().OtherPlayerHasPlayed.Raise(
        OtherPlayerHasPlayedArgs{Game()->GameInfo->GetPlayerWithLocalId(2)});
    UI::HUDPage::BlackOverlayClicked().Raise();
    ui->Wait(2);
    EXPECT_TRUE(IsOpen(EPage::ViewPlayerCardsPage)) << "the page waits for its card";
    EXPECT_FALSE(view->CheckGameStateToggleContainer()->GetActiveSelf())
        << "the board is looked at only for an Ondrel card";
    Pages().Pop(EPage::ViewPlayerCardsPage);
    ui->Wait(2);
    // While an Ondrel card is to be chosen the page steps aside for a look at the board and comes back after it.
    Pages().Push(EPage::ViewPlayerCardsPage, true,
                 UI::ViewPlayerCardsPage::InitParam::Create(1, UI::EViewCardsPageMode::ViewOndrelCards, {card->CardId},
                                                            nullptr, [](const UI::Cards::CardPlayedParameters&) {}));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    // The container with the look-at-the-board button depends on the mode: it was hidden for the
    // card an action waits for and shows now for the Ondrel choice.
    ASSERT_TRUE(view->CheckGameStateToggleContainer()->GetActiveSelf());
    ASSERT_TRUE(Click("ViewPlayerCardsPage/Window/CheckGameState/CheckGameStateButton"));
    ui->Wait(2);
    UI::HUD_CheckGameStateToggle* toggle = hud->CheckGameStateToggle();
    EXPECT_TRUE(toggle->m_IsInspectingBoard);
    EXPECT_FALSE(IsOpen(EPage::ViewPlayerCardsPage)) << "the page steps aside while the board is looked at";
    // Ends the look at the board. The page then has to return by itself and, as the check of its
    // mode shows, with the choice it was opened for.
    toggle->OnCheckGameStatePressed(false);
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60)) << "the page comes back";
    EXPECT_EQ(Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage)->Mode(),
              UI::EViewCardsPageMode::ViewOndrelCards);
    Pages().Pop(EPage::ViewPlayerCardsPage);
    ui->Wait(2);

    // The full card alone over the game: it takes the hand itself, and a replay closes it.
    auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
    // The page gets its card through the same parameter object the card views use, wrapped in the
    // page's own parameters. The card, the player and the state are filled in before the push.
    p->CardID = card->CardId;
    p->PlayerID = 1;
    p->InitialState = UI::Cards::ECardState::ViewOnly;
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(p));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    EXPECT_FALSE(hand->GetActiveSelf());
    // The page has to be out of the stack as soon as the event has been raised, so the check
    // follows without a wait. The tray gets its hand button and the beam's end a moment later,
    // after the wait below.
    Game()->GameFlowEvents().GameReplayStatusChanged.Raise(Game()->GetGameFlow(), GameReplayStatusChangedArgs{true});
    EXPECT_FALSE(IsOpen(EPage::ExpandPlayerCardsPage)) << "a replay closes the full card at once";
    ui->Wait(2);
    EXPECT_TRUE(hand->GetActiveSelf());
    EXPECT_FALSE(hud->IsHologramBeamShown());
    auto* again = UI::Cards::BaseCardPreview::Parameters::Create();
    again->CardID = card->CardId;
    again->PlayerID = 1;
    again->InitialState = UI::Cards::ECardState::ViewOnly;
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(again));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    EXPECT_TRUE(hud->IsHologramBeamShown());
    // The hand's page was closed by the same event earlier, but after a wait; the full card must
    // be gone at once.
    Game()->GameFlowEvents().OtherPlayerHasPlayed.Raise(
        OtherPlayerHasPlayedArgs{Game()->GameInfo->GetPlayerWithLocalId(2)});
    EXPECT_FALSE(IsOpen(EPage::ExpandPlayerCardsPage)) << "another device's move closes the full card at once";
    ui->Wait(2);
    EXPECT_FALSE(hud->IsHologramBeamShown());
}

// The compendium opened from the main menu: the Hestrel tiles are tile views whose trade track climbs while
// they show, a tile opens enlarged over the page and a card in full on a black background; the sort keys say
// what they do next and the grid goes back to its top.
TEST_F(CardInfoPagesTest, TheMenusCompendiumShowsItsTilesAndOpensATileAndACardEnlarged)
{
    // This test starts no game and stays in the menu, so there is no seat and no HUD page to lean
    // on. The pages have to work from the data set alone.
    WaitForMainMenu();
    // The first run's offer of the tutorial is declined.
    if (ui->WaitUntil([] { return IsOpen(EPage::GenericPopup); }, 600)) {
        // The offer may not appear, in which case the wait runs out and the test goes on. If it
        // does appear it has to be declined first, as it lies over the menu's buttons.
        ASSERT_TRUE(ui->Click("GenericPopup/Window/Buttons/NoButton"));
        ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::GenericPopup); }, 120));
    }
    ASSERT_TRUE(ui->Click("CompendiumButton"));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::Compendium); }, 120));
    auto* page = Page<UI::CompendiumPage>(EPage::Compendium);
    ASSERT_NE(page, nullptr);
    // The counter counts the cards and corporations that exist; the tiles are counted apart.
    ui->Wait(2);
    // With no filter set, the number shown and the number that exist are equal, so the text is the
    // same figure on both sides, such as "200 / 200" for a pool of 200 ids.
    const std::string everyCard = std::to_string(UI::Cards::CardPool::Instance()->CardListId().size());
    EXPECT_EQ(page->nbCardText->GetText(), everyCard + " / " + everyCard);
    int tilesShown = 0, tiles = 0;
    // Takes the two numbers out of a text of the form "12 / 12". sscanf returns how many it could
    // read, so anything but 2 means the counter has another form, and the text is then printed.
    ASSERT_EQ(std::sscanf(page->nbTileText->GetText().c_str(), "%d / %d", &tilesShown, &tiles), 2)
        << page->nbTileText->GetText();
    EXPECT_GT(tiles, 0);
    EXPECT_EQ(tilesShown, tiles);
    // Only the Hestrel content: its cards, then its tiles.
    ASSERT_TRUE(ui->Click("\"Contents\""));
    ui->Wait(2);
    ASSERT_TRUE(ui->Click("Value_6"));
    ui->Wait(2);
    ASSERT_TRUE(ui->Scroll("Grid", -60));
    UI::CompendiumHestrelTileUI* uvra = nullptr;
    // Polls all live tile views after the scroll until the one for this Hestrel turns up. The
    // views appear with the scrolling, so a single look could come too early.
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            std::vector<UI::CompendiumHestrelTileUI*> tiles;
            engine::FindObjectsOfType(tiles);
            for (auto* tile : tiles)
                if (tile->HestrelType() == EHestrelType::Uvra) uvra = tile;
            return uvra != nullptr;
        },
        120))
        << "the tiles show as tile views";
    EXPECT_FALSE(uvra->m_HestrelName->GetText().empty());
    EXPECT_FALSE(uvra->m_TradeAmount->GetText().empty());
    // The track climbs a level a second while the tile is in view.
    const int before = uvra->ShownLevel();
    // Long enough for the track to climb at least one level. The check asks for a different level
    // and not a higher one, so it does not depend on where the track stood.
    ui->Wait(75);
    EXPECT_NE(uvra->ShownLevel(), before);
    EXPECT_EQ(uvra->ShownLevel(), uvra->CurrentLevel());
    // A target in quotation marks is found by the text it shows, while one without them is found
    // by its object's name or path. The tile's own displayed name is used, so the click works in
    // whichever language the game runs.
    ASSERT_TRUE(ui->Click("\"" + uvra->m_HestrelName->GetText() + "\""));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ZoomedHestrelsCompendiumPage); }, 60));
    auto* zoom = Page<UI::ZoomedHestrelsCompendiumPage>(EPage::ZoomedHestrelsCompendiumPage);
    // The page enters the stack before its tile view exists, so the view is waited for separately.
    ASSERT_TRUE(ui->WaitUntil([&] { return zoom->TileView() != nullptr; }, 60));
    EXPECT_EQ(zoom->TileView()->Type(), EHestrelType::Uvra);
    EXPECT_TRUE(IsOpen(EPage::Compendium)) << "the compendium stays under the tile";
    zoom->OnBackButtonClick();
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ZoomedHestrelsCompendiumPage); }, 60));

    // Sorted by cost through the comparer every card list shares: the dearest first as that comparer starts, and
    // a second press turns the order round there too; the key's arrow and tooltips follow.
    const auto costs = [page] {
        // Collects the costs in the page's current order. Tiles are skipped, and so are
        // corporations, because the cast to a project card fails for them and a corporation would
        // break the sorted sequence.
        std::vector<int> shown;
        for (const UI::CompendiumEntry& entry : page->m_Entries)
            if (!entry.IsTile && entry.Id > 0 && dynamic_cast<const QV_ProjectCardData*>(entry.Card))
                shown.push_back(entry.Cost);
        return shown;
    };
    BaseCardComparer* costComparer = CardComparerFactory::GetCardComparer(ESortingMethod::Cost);
    ASSERT_NE(costComparer, nullptr);
    // The comparer is shared by all card lists and keeps its direction between uses, so the test
    // reads the direction it starts with and derives both expected orders from it. With -1 the
    // first press gives the dearest first; the second turns the value to 1 and gives the cheapest
    // first.
    const int startModifier = costComparer->Modifier;
    ASSERT_TRUE(ui->Click("\"" + LocalizationInterface::GetLocalizedText("Compendium/SortCost") + "\""));
    ui->Wait(2);
    std::vector<int> first = costs();
    ASSERT_FALSE(first.empty());
    // Walking the list backwards and finding it ascending means that it descends: costs 30, 12, 5
    // read from the end are 5, 12, 30. Equal neighbours pass in both directions.
    if (startModifier < 0) EXPECT_TRUE(std::is_sorted(first.rbegin(), first.rend())) << "dearest first";
    else EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_EQ(page->m_CostArrow->GetText(), "\u25B2");
    EXPECT_EQ(page->SortTooltipKey(UI::CompendiumPage::ESort::cost), "Compendium/TooltipSortCost");
    EXPECT_EQ(page->SortTooltipKey(UI::CompendiumPage::ESort::id), "Compendium/TooltipSortID");
    // Reads the colour of the label inside a sort button. The active key and the others have
    // different colours, so the checks below show both that the cost key is lit and that the id
    // key is not.
    const auto labelColour = [page](UI::CompendiumPage::ESort sort) {
        return page->m_SortButtons[static_cast<std::size_t>(sort)]
            ->GetGameObject()
            ->GetComponentInChildren<engine::Text>()
            ->color;
    };
    EXPECT_EQ(labelColour(UI::CompendiumPage::ESort::cost), UI::UIDataSets::Color("Compendium/ButtonActive"));
    EXPECT_EQ(labelColour(UI::CompendiumPage::ESort::id), UI::UIDataSets::Color("Compendium/ButtonInactive"));
    ASSERT_TRUE(ui->Click("\"" + LocalizationInterface::GetLocalizedText("Compendium/SortCost") + "\""));
    ui->Wait(2);
    EXPECT_EQ(costComparer->Modifier, -startModifier) << "the shared comparer turned round";
    std::vector<int> second = costs();
    if (startModifier < 0) EXPECT_TRUE(std::is_sorted(second.begin(), second.end())) << "cheapest first now";
    else EXPECT_TRUE(std::is_sorted(second.rbegin(), second.rend()));
    EXPECT_EQ(page->m_CostArrow->GetText(), "\u25BC");
    // By name the tiles follow the cards' direction through their own shared comparer.
    ASSERT_TRUE(ui->Click("\"" + LocalizationInterface::GetLocalizedText("Compendium/SortName") + "\""));
    ui->Wait(2);
    std::vector<std::string> tileNames;
    for (const UI::CompendiumEntry& entry : page->m_Entries)
        if (entry.IsTile) tileNames.push_back(entry.Name);
    // With fewer than two tiles the loop below would compare nothing and pass without proving
    // anything.
    ASSERT_GE(tileNames.size(), 2u);
    const int direction = CardComparerFactory::GetCardComparer(ESortingMethod::Name)->Modifier;
    // Compares neighbours with the game's own text comparison and turns the sign round when the
    // direction is downward. For direction -1 and the names B, A the comparison is positive, times
    // -1 it is negative, and the pair passes.
    for (std::size_t i = 1; i < tileNames.size(); ++i)
        EXPECT_LE(QV_Localization::CompareText(tileNames[i - 1], tileNames[i]) * (direction >= 1 ? 1 : -1), 0)
            << tileNames[i - 1] << " / " << tileNames[i];
    EXPECT_EQ(HestrelsTilesComparerFactory::GetHestrelsTileComparer(ESortingMethod::Cost), nullptr)
        << "tiles have no cost order";
    ASSERT_TRUE(ui->Click("MoveToTopButton"));
    ui->Wait(2);
    // The scroll position is normalised so that 1 is the top of the grid and 0 its bottom.
    EXPECT_FLOAT_EQ(page->m_Scroll->GetVerticalNormalizedPosition(), 1.f);

    // A card's expand control opens it in full, over black.
    UI::Cards::CardPreview* card = nullptr;
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            std::vector<UI::Cards::CardPreview*> cards;
            engine::FindObjectsOfType(cards);
            card = cards.empty() ? nullptr : cards.front();
            return card != nullptr;
        },
        60));
    // The id is noted before the card is enlarged, so the full card can be compared with it even
    // if the small view is put to another use meanwhile.
    const int cardId = card->CardId();
    card->ExpandCardToView();
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60))
        << "the full card opens outside a game too";
    auto* expanded = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    ASSERT_NE(expanded->CardInView(), nullptr);
    EXPECT_EQ(expanded->CardInView()->CardId(), cardId);
    // In a game the same background must be off, so that the board shows around the card. Here
    // there is no board behind it.
    EXPECT_TRUE(expanded->m_CompendiumBackground->GetActiveSelf());
    ui->Wait(5);
    ui->Screenshot((dataDir / "compendium-card.png").string());
}

// The big card of the hand: its information panel opens and closes, and the HUD's tray points at what the card
// would change, or at the money it lacks.
TEST_F(CardInfoPagesTest, TheBigCardShowsItsTextsOnDemandAndTheTrayPointsAtWhatItChangesOrLacks)
{
    StartGame(2, 9);
    // A card without requirements whose every action changes one of the seat's own productions.
    const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) {
        // Cards that cost nothing could not be too expensive, requirements would add a second
        // reason not to play, and a card without actions would highlight nothing. Leaving these
        // out makes money the only obstacle and production the only gain.
        if (c.Cost <= 0 || c.HasRequirements() || c.Actions.empty() || c.Color == ECardColor::Action) return false;
        for (const auto& action : c.Actions) {
            // The cast fails for other kinds of action and also for a null entry. Every action
            // must add energy production to the seat itself, so the sum over the actions is the
            // one highlight to expect later.
            auto* modify = dynamic_cast<const ModifyResourceQuantityAction*>(action.get());
            if (!modify || !modify->Parameters.IsProduction || modify->Parameters.Value <= 0 ||
                modify->Parameters.Target != ECardTarget::Self ||
                modify->Parameters.ResourceType != EResourceType::Energy)
                return false;
        }
        return true;
    });
    ASSERT_NE(card, nullptr);
    Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    // Opens the card as a player would, from the tray's hand button to the card's select button,
    // and returns the big view. The view belongs to this opening of the page, so it is fetched
    // anew each time. The checks are EXPECTs, as the lambda returns a value.
    auto openCard = [&] {
        Click("HUDPage/PlayerTray/HandCards");
        EXPECT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
        Click("Card_" + std::to_string(card->CardId) + "/SelectButton");
        EXPECT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
        ui->Wait(2);
        return dynamic_cast<UI::Cards::BigCardPreview*>(
            Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage)->CardInView());
    };
    // Removes the full card first and then the hand's page below it, in the reverse of the order
    // in which they were opened.
    auto close = [&] {
        Pages().Pop(EPage::ExpandPlayerCardsPage);
        Pages().Pop(EPage::ViewPlayerCardsPage);
        ui->Wait(2);
    };
    UI::HUD_PlayerTabResource* money =
        UI::HUDPage::Current()->PlayerTray()->GetPlayerTabResource(EResourceType::MegaCredit);
    UI::HUD_PlayerTabResource* energy =
        UI::HUDPage::Current()->PlayerTray()->GetPlayerTabResource(EResourceType::Energy);

    // Too expensive: only the money row is marked, and no requirement tab.
    Give(EResourceType::MegaCredit, 0);
    UI::Cards::BigCardPreview* big = openCard();
    ASSERT_NE(big, nullptr);
    // The kind of highlight controller tells whether the card can be played: this type stands for
    // something missing, and the type asserted in the second half stands for what the card would
    // change.
    auto* missing = dynamic_cast<const UI::Cards::MissingRequirementHighlightController*>(big->HighlightController());
    ASSERT_NE(missing, nullptr);
    // The value -1 is a mark for "too little of this" and not the sum that is lacking: the same
    // value is expected whatever the cost of the card that was found.
    EXPECT_EQ(missing->Resources(), (std::map<EResourceType, int>{{EResourceType::MegaCredit, -1}}));
    EXPECT_TRUE(missing->ProductionResources().empty());
    EXPECT_FALSE(missing->CardTopTabComponent());
    EXPECT_TRUE(money->m_HighlightLoss->GetEnabled());
    EXPECT_FALSE(energy->m_ProductionHighlightGain->GetEnabled());
    // Beside its button, which does nothing yet, the page says why.
    auto* page = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    // Reads the colour when called, so the same lambda serves for the dead button now and for the
    // live one after the seat has been given money.
    auto face = [page] { return page->UseButton->GetGameObject()->GetComponent<engine::Image>()->color; };
    EXPECT_EQ(page->UnplayableReason->GetText(), "You cannot pay for it yet.");
    EXPECT_GE(UI::HudLook::Contrast(face(), UI::HudLook::Window()), 1.2f) << "the button's face is lost in the window";
    EXPECT_NE(face(), UI::HudLook::AccentFace());

    // The information panel: the card's name and description, behind the info button.
    EXPECT_FALSE(big->IsInfoPopupShown());
    Click("Card_" + std::to_string(card->CardId) + "/InfoButton");
    EXPECT_TRUE(big->IsInfoPopupShown());
    EXPECT_EQ(big->InfoController()->m_TxtCardTitle->GetText(), card->GetLocalizedName(false));
    EXPECT_FALSE(big->InfoController()->m_TxtCardRequirements->GetGameObject()->GetActiveSelf())
        << "a card without requirements";
    ui->Screenshot((dataDir / "card-info.png").string());
    Click("Card_" + std::to_string(card->CardId) + "/InfoCloseButton");
    EXPECT_FALSE(big->IsInfoPopupShown());
    close();
    EXPECT_FALSE(money->m_HighlightLoss->GetEnabled()) << "closing the card switches its highlights off";

    // Affordable: the energy production it adds lights up as a gain, the money row stays dark.
    Give(EResourceType::MegaCredit, 99);
    // The page object is the same as before, but the big view is a new one. The old pointer is
    // overwritten here and not read again.
    big = openCard();
    ASSERT_NE(big, nullptr);
    auto* gains = dynamic_cast<const UI::Cards::CardHighlightController*>(big->HighlightController());
    ASSERT_NE(gains, nullptr) << "the card is playable";
    EXPECT_EQ(page->UnplayableReason->GetText(), "");
    EXPECT_EQ(face(), UI::HudLook::AccentFace());
    // Sums the production the actions add; two actions of 1 and 2 would give a single entry of 3
    // for energy. The cast needs no check because the search accepted only cards on which it
    // succeeds for every action.
    int added = 0;
    for (const auto& action : card->Actions)
        added += dynamic_cast<const ModifyResourceQuantityAction*>(action.get())->Parameters.Value;
    EXPECT_EQ(gains->ProductionResources(), (std::map<EResourceType, int>{{EResourceType::Energy, added}}));
    EXPECT_TRUE(energy->m_ProductionHighlightGain->GetEnabled());
    EXPECT_FALSE(money->m_HighlightLoss->GetEnabled());
    ui->Screenshot((dataDir / "card-highlight.png").string());
    close();
    // Closing must clear the gains just as it cleared the loss mark before, since the tray's rows
    // remain on screen after the card has gone.
    EXPECT_FALSE(energy->m_ProductionHighlightGain->GetEnabled());
}

// A card whose requirement is not met frames its requirement strip in red with its highlights; its victory-point
// badge moves clear of the information panel while the panel shows, and back.
TEST_F(CardInfoPagesTest, AnUnmetRequirementIsFramedAndTheVictoryPointBadgeMakesRoomForTheInformationPanel)
{
    StartGame(2, 9);
    const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) {
        // The card needs points as well as a requirement, because one card serves for both halves
        // of the test: the framed strip and the badge that moves.
        if (!c.VictoryPointEffect || !c.HasRequirements()) return false;
        for (const auto& requirement : c.Requirements)
            if (requirement && !requirement->IsValid(Game()->ActionContext(), 1)) return true;
        return false;
    });
    ASSERT_NE(card, nullptr) << "no card with points whose requirement the first generation misses";
    Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    // Money is made plentiful so that the unmet requirement is the one thing in the way, and the
    // reason the page gives can be compared word for word.
    Give(EResourceType::MegaCredit, 99);
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    Click("Card_" + std::to_string(card->CardId) + "/SelectButton");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    ui->Wait(2);
    auto* big = dynamic_cast<UI::Cards::BigCardPreview*>(
        Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage)->CardInView());
    ASSERT_NE(big, nullptr);
    auto* missing = dynamic_cast<const UI::Cards::MissingRequirementHighlightController*>(big->HighlightController());
    ASSERT_NE(missing, nullptr);
    // This flag was false for the card that was merely too expensive. It is what decides whether
    // the requirement strip gets its frame.
    EXPECT_TRUE(missing->CardTopTabComponent());
    EXPECT_TRUE(big->MissingRequirementsTab()->GetActiveSelf()) << "the strip is framed with the highlights";
    EXPECT_EQ(Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage)->UnplayableReason->GetText(),
              "Its requirements are not met yet.");

    auto* badge = dynamic_cast<engine::RectTransform*>(big->VictoryPointBadge()->GetTransform());
    ASSERT_TRUE(big->VictoryPointBadge()->GetActiveSelf());
    // The resting place is copied before the panel opens, as the badge's own position changes with
    // it. Positions grow to the right and upward, so right and down means a larger x and a smaller
    // y.
    const engine::Vector2 home = badge->GetAnchoredPosition();
    Click("Card_" + std::to_string(card->CardId) + "/InfoButton");
    ASSERT_TRUE(big->IsInfoPopupShown());
    EXPECT_TRUE(big->VictoryPointBadgeToggler()->IsToggled());
    EXPECT_GT(badge->GetAnchoredPosition().x, home.x) << "moved right";
    EXPECT_LT(badge->GetAnchoredPosition().y, home.y) << "and down, out of the panel's corner";
    ui->Screenshot((dataDir / "card-info-points.png").string());
    Click("Card_" + std::to_string(card->CardId) + "/InfoCloseButton");
    EXPECT_EQ(badge->GetAnchoredPosition(), home);

    // Only the full card is taken away and the hand's page stays, which ties the removal of the
    // frame to the card's own closing. The view is still readable through its pointer after that.
    Pages().Pop(EPage::ExpandPlayerCardsPage);
    ui->Wait(2);
    EXPECT_FALSE(big->MissingRequirementsTab()->GetActiveSelf()) << "the frame goes with the highlights";
    Pages().Pop(EPage::ViewPlayerCardsPage);
}

// The cards a search or a peek shows the seat that drew them pass on the same self-closing page, with their title,
// and the action goes on once the last one has gone by itself.
TEST_F(CardInfoPagesTest, DrawnCardsPassOneByOneUnderTheirTitleAndTheActionGoesOnWhenTheLastHasGone)
{
    StartGame(2, 9);
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return false; };
    ICardActionViews* views = UI::PresenterBridge::View<ICardActionViews>();
    ASSERT_NE(views, nullptr);
    auto* page = Page<UI::ShowOpponentCardPage>(EPage::ShowOpponentCardPage);
    // Two different ids, since the loop below recognises the next card by its changed id.
    const std::vector<int> drawn = {5, 6};
    int closed = 0;
    views->ShowCards(1, drawn, "Board/drawn", [&closed] { ++closed; });
    ASSERT_TRUE(IsOpen(EPage::ShowOpponentCardPage));
    // The title is given as a key and shown as its translation, so the expectation goes through
    // the same lookup and holds in every language.
    EXPECT_EQ(page->TitleText()->GetText(), UI::HudGame::Localized("Board/drawn"));
    std::vector<int> shown;
    // Nobody clicks in this test, so each card runs through its whole exposure. At the 3.4 seconds
    // measured for the opponent page two cards need nearly 7 seconds, which is why the limit is
    // far higher than elsewhere. The condition notes each newly exposed id while it waits for the
    // page to go.
    ASSERT_TRUE(ui->WaitUntil(
        [&] {
            if (page->Phase() == UI::ShowOpponentCardPage::EShowPhase::Exposed &&
                (shown.empty() || shown.back() != page->ShownCardId()))
                shown.push_back(page->ShownCardId());
            return !IsOpen(EPage::ShowOpponentCardPage);
        },
        900))
        << "the page did not close by itself";
    EXPECT_EQ(shown, drawn);
    EXPECT_EQ(closed, 1);
}

// The tray's counts open the pop-ups that list them, a second press closes them again, and one pop-up replaces
// another; the corporation's name opens its card.
TEST_F(CardInfoPagesTest, TheTraysCountsOpenTheirPopupsAndTheCorporationNameItsCard)
{
    StartGame(2, 9);
    // Pairs the name of a control in the tray with the page it has to open. The order matters
    // below, where the last one is expected to be the one left open.
    const std::vector<std::pair<std::string, EPage>> counts = {{"Tags", EPage::CardTagsPopup},
                                                               {"CardEffects", EPage::CardEffectsPopup},
                                                               {"CardResources", EPage::CardResourcesPopup},
                                                               {"VictoryPoints", EPage::CardVictoryPointsPopup}};
    // Nothing is closed between the rounds, so each press after the first happens with another
    // pop-up open and has to replace it.
    for (const auto& [name, page] : counts) {
        Click("HUDPage/PlayerTray/" + name);
        EXPECT_TRUE(IsOpen(page)) << name;
        EXPECT_EQ(Page<UI::CardCollectionPopupBase>(page)->PlayerId(), 1) << name;
    }
    // Stops one short of the end: the first three must be closed, while the fourth is still open
    // and is closed by a second press on its own button.
    for (std::size_t i = 0; i + 1 < counts.size(); ++i)
        EXPECT_FALSE(IsOpen(counts[i].second)) << "opening one closes the others";
    Click("HUDPage/PlayerTray/VictoryPoints");
    EXPECT_FALSE(IsOpen(EPage::CardVictoryPointsPopup)) << "a second press closes it";
    Click("HUDPage/PlayerTray/CardActions");
    EXPECT_TRUE(IsOpen(EPage::CardActionsPopup));
    Click("HUDPage/PlayerTray/CardActions");
    EXPECT_FALSE(IsOpen(EPage::CardActionsPopup));

    Click("HUDPage/PlayerTray/CorporationName");
    ASSERT_TRUE(IsOpen(EPage::ViewCorporationCardPage));
    auto* view = Page<UI::ViewCorporationCardPage>(EPage::ViewCorporationCardPage);
    ASSERT_NE(view->CardInstance(), nullptr);
    // The tray hands the page the seat's own corporation, so no Initialize call is needed here as
    // in the test that pushes the page itself.
    EXPECT_EQ(view->Corporation(), Me()->Corporation);
    Click("ViewCorporationCardPage/Window/CloseButton");
    EXPECT_FALSE(IsOpen(EPage::ViewCorporationCardPage));
}

// The small card's expand control opens the card in full in the state it has in the hand, with the inspect sound;
// while a tutorial step does not ask for it, the control does nothing and stays silent.
TEST_F(CardInfoPagesTest, TheExpandControlOpensTheCardInFullUnlessTheTutorialStepForbidsIt)
{
    StartGame(2, 9);
    const QV_ProjectCardData* card =
        FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0 && c.Color != ECardColor::Ondrel; });
    ASSERT_NE(card, nullptr);
    Me()->AddCardToHand(card->CardId, *Game()->GetModelContext());
    // Counts the plays of one sound in the null audio device's record, over all that has happened
    // so far. It gives 0 after the refused click and 1 after the accepted one.
    auto plays = [](const std::string& id) {
        auto* device = dynamic_cast<engine::NullAudioDevice*>(engine::AudioController::GetDevice());
        int n = 0;
        for (const auto& play : device->plays) n += play.id == id;
        return n;
    };
    Click("HUDPage/PlayerTray/HandCards");
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    auto* hand = Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage);
    // The small view is kept so that its state can be compared with that of the big one while both
    // pages are in the stack.
    UI::Cards::BaseCardPreview* small = hand->FindCardView(card->CardId);
    ASSERT_NE(small, nullptr);
    const std::string expand = "Card_" + std::to_string(card->CardId) + "/ExpandButton";

    // Installs a tutorial rule that refuses every card. The hook is shared by the whole program,
    // so it is emptied again right after the click and before the checks; the second click then
    // runs with no rule set.
    UI::TutorialCardRules::CanExpandCard = [](int) { return false; };
    Click(expand);
    // Gives the page time to open, so that its absence below is a result of the refusal and not of
    // looking too early.
    ui->Wait(5);
    UI::TutorialCardRules::CanExpandCard = nullptr;
    EXPECT_FALSE(IsOpen(EPage::ExpandPlayerCardsPage));
    EXPECT_EQ(plays("SFX_CARD_INSPECT"), 0);

    Click(expand);
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    EXPECT_EQ(plays("SFX_CARD_INSPECT"), 1);
    ui->Wait(2);
    UI::Cards::BaseCardPreview* big = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage)->CardInView();
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(big->CardId(), card->CardId);
    EXPECT_EQ(big->CurrentState(), small->CurrentState()) << "opened in the state it has in the hand";
    ui->Screenshot((dataDir / "expanded-from-hand.png").string());
}

// A pick among the cards on the robots shows on each card how many robots it holds, for the seat that has them.
TEST_F(CardInfoPagesTest, APickAmongTheRobotsCardsShowsHowManyRobotsEachHolds)
{
    StartGame(2, 9);
    // Playing the robots' card comes first, as the pick is for a seat that has the robots.
    Me()->AddCardToUsedCards(QV_PlayerBoardData::SELFREPLICATINGROBOT_CARDID, *Game()->GetModelContext());
    const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) {
        return std::find(c.Tags.begin(), c.Tags.end(), ETagType::Building) != c.Tags.end();
    });
    ASSERT_NE(card, nullptr);
    // The robots on a held card are stored like a resource of the kind SRR on that card. This
    // entry is also what puts the card among those to pick from, though it is neither in the hand
    // nor played.
    Me()->m_ResourcesOnCards[card->CardId][EResourceType::SRR] = 3;
    auto* robots = UI::PresenterBridge::View<ISelfReplicatingRobotPage>();
    ASSERT_NE(robots, nullptr);
    // The call reports whether it could show a pick at all. The callback does nothing, because the
    // test closes the page without choosing.
    ASSERT_TRUE(robots->ShowCardPick(1, false, [](const std::vector<int>&) {}));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::SellPatentPopupPage); }, 60));
    ui->Wait(2);
    auto* view = dynamic_cast<UI::Cards::CardPreview*>(
        Page<UI::SellPatentPopupPage>(EPage::SellPatentPopupPage)->FindCardView(card->CardId));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsSRRCounterShown());
    EXPECT_EQ(view->SRRAmountText()->GetText(), "3");
    ui->Screenshot((dataDir / "robot-pick.png").string());
    Pages().Pop(EPage::SellPatentPopupPage);
}

// The tutorial's hooks on the full cards: a forced selection shows exactly its card selected and in view without
// touching the seat's own selection, and its card changes are told as the player leafs through the cards.
TEST_F(CardInfoPagesTest, TheTutorialForcesTheFullCardsSelectionAndFollowsTheCardInView)
{
    StartGame(2, 9);
    std::vector<int> cards;
    for (int i = 0; i < 3; ++i) {
        // The list being filled is also the exclusion list, so each round finds a card not yet in
        // it and the three ids are different.
        const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; }, cards);
        ASSERT_NE(card, nullptr);
        cards.push_back(card->CardId);
    }
    QV_HumanAgent* agent = UI::HudGame::HumanAgent(1);
    ASSERT_NE(agent, nullptr);
    // A copy made before anything is forced, to be compared afterwards with the agent's live list.
    const std::vector<int> selectedBefore = agent->SelectedCardIDs;
    auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
    p->CardID = cards[0];
    p->PlayerID = 1;
    p->InitialState = UI::Cards::ECardState::SelectCard;
    // The list of cards to leaf through belongs to the parameters through a unique_ptr, so it gets
    // a copy of its own and the test can go on using cards.
    p->CardList = std::make_unique<std::vector<int>>(cards);
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(p));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    auto* page = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    std::vector<int> told;
    const engine::EventToken token =
        UI::ExpandPlayerCardsPage::OnCardChanged.Subscribe([&](int card) { told.push_back(card); });

    Fennick::TutorialModule::ForceCardAvailableDependency force;
    force.m_PageToUpdate = EPage::ExpandPlayerCardsPage;
    force.m_SelectedCardIds = {cards[2]};
    // The fields have to be filled in before this call, which applies the forced selection to the
    // open page. The dependency is satisfied at once, as it has no player's action to wait for.
    force.Initialize();
    EXPECT_TRUE(force.IsSatisfied);
    ui->Wait(2);
    EXPECT_EQ(page->CurrentCardId(), cards[2]) << "the forced card is brought into view";
    // Tells whether the view of a given card shows its deselect button, the sign that it is
    // selected. All such buttons are gathered, hidden ones included, and from each the parents are
    // climbed until a card view with the id is met. A card without such a button counts as not
    // selected.
    const auto deselectShown = [&](int id) {
        std::vector<engine::Button*> buttons;
        page->GetGameObject()->GetComponentsInChildren(buttons, true);
        for (engine::Button* button : buttons) {
            if (button->GetGameObject()->GetName() != "DeselectButton") continue;
            for (engine::Transform* t = button->GetTransform(); t; t = t->GetParent())
                if (auto* view = t->GetGameObject()->GetComponent<UI::Cards::BaseCardPreview>();
                    view && view->CardId() == id)
                    return button->GetGameObject()->GetActiveSelf();
        }
        return false;
    };
    for (int id : cards) EXPECT_EQ(deselectShown(id), id == cards[2]) << id;
    EXPECT_EQ(agent->SelectedCardIDs, selectedBefore) << "the seat's own selection is not touched";
    EXPECT_FALSE(told.empty());
    // Guards the next line: back() on an empty vector is undefined, and the EXPECT above does not
    // stop the test.
    if (!told.empty()) {
        EXPECT_EQ(told.back(), cards[2]);
    }
    page->UpdateBasedOnTutorialSelectableCards();
    for (int id : cards)
        EXPECT_EQ(deselectShown(id), id == cards[2]) << "outside a restricting step nothing changes: " << id;
    // The event is static and outlives the test, while the handler writes to a local vector by
    // reference. The subscription therefore has to end before the function does.
    UI::ExpandPlayerCardsPage::OnCardChanged.Unsubscribe(token);
    Pages().Pop(EPage::ExpandPlayerCardsPage);
}

// Runs the same page twice, first as a plain choice and then as a draft, and compares the status
// of the tab. The plain round comes first and shows that opening the page is not in itself enough
// to mark the tab.
TEST_F(CardInfoPagesTest, ADraftPickMarksTheShownSeatsTabAsDraftingAndAPlainPickDoesNot)
{
    StartGame(2, 9);
    std::vector<int> cards;
    for (int i = 0; i < 3; ++i) {
        const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; }, cards);
        ASSERT_NE(card, nullptr);
        cards.push_back(card->CardId);
    }
    UI::HUD_PlayerTab* tab = UI::HUDPage::Current()->CurrentPlayerTab();
    ASSERT_NE(tab, nullptr);
    using Status = UI::HUD_PlayerTab::EPlayerTabStatus;
    for (const bool draft : {false, true}) {
        SCOPED_TRACE(draft ? "draft" : "plain choice");
        // Resets the tab before each round, so the status read after opening was set in that
        // round.
        tab->SetStatus(Status::None);
        const auto state = draft ? UI::ESelectCardsState::DraftSelection : UI::ESelectCardsState::SelectCards;
        Pages().Push(EPage::CardSelectionPage, true,
                     UI::CardSelectionPage::PageParameters::Create(
                         cards, state, [] {}, Me(), UI::HudGame::HumanAgent(1), 0,
                         draft ? std::vector<int>{cards[0]} : std::vector<int>{}));
        ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::CardSelectionPage); }, 60));
        ui->Wait(2);
        EXPECT_EQ(tab->GetStatus(), draft ? Status::Draft : Status::None);
        Pages().Pop(EPage::CardSelectionPage);
        ui->Wait(2);
    }
}

// Covers the strip of full cards from opening to reopening: where it starts, how drags and arrows
// move it, and what happens when the page is closed and opened without a pause. Page numbers count
// from 0, so cards[2] is page 2.
TEST_F(CardInfoPagesTest, TheFullCardsLieInAStripThatADragLeafsThroughOnTheCardItSettlesOn)
{
    StartGame(2, 9);
    std::vector<int> cards;
    for (int i = 0; i < 3; ++i) {
        const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; }, cards);
        ASSERT_NE(card, nullptr);
        cards.push_back(card->CardId);
    }
    auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
    p->CardID = cards[2];
    p->PlayerID = 1;
    p->InitialState = UI::Cards::ECardState::ViewOnly;
    p->CardList = std::make_unique<std::vector<int>>(cards);
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(p));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    auto* page = Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    std::vector<int> told;
    // Subscribed once the page is already open. The list is also cleared before each drag, so it
    // holds the announcements of a single drag.
    const engine::EventToken token =
        UI::ExpandPlayerCardsPage::OnCardChanged.Subscribe([&](int card) { told.push_back(card); });
    ui->Wait(3);
    // Opened on the third card, the strip starts there, with every card beside it in the strip.
    EXPECT_EQ(page->CurrentCardId(), cards[2]);
    ASSERT_NE(page->GridSnap(), nullptr);
    EXPECT_EQ(page->GridSnap()->PageCount(), 3);
    EXPECT_EQ(page->GridSnap()->GetPage(), 2);

    struct Case {
        const char* what;
        float dx;
        int card;
    };
    // Drags are given as parts of the strip's width, which is the width of one card's page. The
    // cases then hold at any window size.
    const float width = dynamic_cast<engine::RectTransform*>(page->GridSnap()->GetTransform())->GetSize().x;
    // The cases build on each other and cannot be reordered. Starting from page 2, the drags lead
    // to pages 1, 1, 0 and 1; the short one moves a tenth of the width and falls back to where it
    // was.
    const Case cases[] = {
        {"a drag to the right brings the card before it", width * 0.6f, 1},
        {"a short drag settles back on the card in view", width * 0.1f, 1},
        {"no card before the first", width * 0.6f, 0},
        {"a drag to the left brings the next card", -width * 0.6f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        ASSERT_TRUE(ui->Drag("ExpandPlayerCardsPage/Window/Cards", c.dx, 0.f)) << ui->LastError();
        // The strip goes on moving after the drag ends. The page is read once it has come to rest,
        // and a short wait lets the page's own state follow.
        ui->WaitUntil([&] { return !page->GridSnap()->IsSnapping(); }, 120);
        ui->Wait(2);
        EXPECT_EQ(page->GridSnap()->GetPage(), c.card);
        EXPECT_EQ(page->CurrentCardId(), cards[static_cast<std::size_t>(c.card)])
            << "the page follows the card it settles on";
        EXPECT_EQ(page->CurrentGridPage(), c.card);
    }
    // The list was last cleared before the fourth drag, from page 0 to page 1, so exactly one
    // announcement is expected, that of the second card.
    EXPECT_EQ(told, (std::vector<int>{cards[1]})) << "the last settle announced the card it brought";
    // The arrows bring their card into view at once.
    ASSERT_TRUE(ui->Click("ExpandPlayerCardsPage/Window/NextPage"));
    ui->Wait(2);
    EXPECT_EQ(page->GridSnap()->GetPage(), 2);
    EXPECT_EQ(page->CurrentCardId(), cards[2]);
    UI::ExpandPlayerCardsPage::OnCardChanged.Unsubscribe(token);
    // Closed and opened again in one frame, on the second card: the strip counts only the new pages, and shows
    // the card asked for.
    Pages().Pop(EPage::ExpandPlayerCardsPage);
    auto* again = UI::Cards::BaseCardPreview::Parameters::Create();
    again->CardID = cards[1];
    again->PlayerID = 1;
    again->InitialState = UI::Cards::ECardState::ViewOnly;
    again->CardList = std::make_unique<std::vector<int>>(cards);
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(again));
    // Checked before any wait: the strip has to stand on the requested card from the moment the
    // page is pushed.
    EXPECT_EQ(page->GridSnap()->GetPage(), 1);
    ui->Wait(3);
    // Three, not six: the pages of the first opening may still be around when the new ones are
    // made, since both happened without a pause, and they must not be counted.
    EXPECT_EQ(page->GridSnap()->PageCount(), 3);
    EXPECT_EQ(page->GridSnap()->GetPage(), 1);
    // The container is moved left by one width for each page before the current one. Page 1
    // therefore lies at minus one width, with half a unit of tolerance.
    EXPECT_NEAR(page->ScrollContainer->GetAnchoredPosition().x, -width, 0.5f) << "the second card fills the strip";
    Pages().Pop(EPage::ExpandPlayerCardsPage);
}

// Uses the list of played cards to fill two pages, as it takes any ids and needs no callback. The
// arrow is watched in three situations: alone, under another page, and on the last page.
TEST_F(CardInfoPagesTest, AHandOfTwoPagesTurnsWithItsArrowsOnlyWhileNoPageCoversIt)
{
    StartGame(2, 9);
    std::vector<int> cards;
    // Each round adds one new card or leaves the test through the assertion, so the loop cannot
    // run on without end.
    while (cards.size() < 12) {
        const QV_ProjectCardData* card = FindCard([](const QV_ProjectCardData& c) { return c.Cost > 0; }, cards);
        ASSERT_NE(card, nullptr);
        cards.push_back(card->CardId);
    }
    Pages().Push(EPage::ViewPlayerCardsPage, true,
                 UI::ViewPlayerCardsPage::InitParam::Create(1, UI::EViewCardsPageMode::ViewPlayerUsedCards, cards,
                                                            nullptr, nullptr));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ViewPlayerCardsPage); }, 60));
    auto* view = Page<UI::ViewPlayerCardsPage>(EPage::ViewPlayerCardsPage);
    ui->Wait(3);
    // Twelve cards make two pages only if a page holds between 6 and 11 of them. A change to the
    // grid's size outside that range has to change the number of cards here.
    ASSERT_EQ(view->GridPageCount(), 2);
    engine::GameObject* next = ui->Find("ViewPlayerCardsPage/Window/NextPage");
    ASSERT_NE(next, nullptr);
    const auto arrow = [next] { return next; };
    // Asks for the state in the hierarchy, which is false as well when a parent is hidden. The
    // check thus holds however the page chooses to hide its arrow.
    EXPECT_TRUE(arrow()->IsActiveInHierarchy());
    // A card read in full over the page covers it: its arrows go, and come back with it.
    auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
    p->CardID = cards[0];
    p->PlayerID = 1;
    p->InitialState = UI::Cards::ECardState::ViewOnly;
    Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(p));
    ASSERT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    ui->Wait(2);
    EXPECT_FALSE(arrow()->IsActiveInHierarchy());
    Pages().Pop(EPage::ExpandPlayerCardsPage);
    ASSERT_TRUE(ui->WaitUntil([] { return !IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
    ui->Wait(2);
    EXPECT_TRUE(arrow()->IsActiveInHierarchy());
    ASSERT_TRUE(ui->Click("ViewPlayerCardsPage/Window/NextPage"));
    ui->Wait(2);
    EXPECT_EQ(view->CurrentGridPage(), 1);
    EXPECT_EQ(view->GridSnap()->GetPage(), 1) << "the strip shows the page turned to";
    // The arrow goes for a second reason here: nothing covers the page, but page 1 is the last of
    // two.
    EXPECT_FALSE(arrow()->IsActiveInHierarchy()) << "no page after the last";
    Pages().Pop(EPage::ViewPlayerCardsPage);
}

// Opens a list of two cards, one that takes nothing and one that takes from other seats, and leafs
// between them while watching the other seat's tab. The first half does this with a playable card,
// the second with a card that is only looked at.
TEST_F(CardInfoPagesTest, WhileACardOfTheHandIsReadInFullTheTabsShowWhatItWouldTakeFromEachSeat)
{
    StartGame(2, 9);
    // Uses the page's own rule for what a card takes to pick both cards. The test is therefore
    // about when the panel shows and how many entries it has, not about whether that rule is
    // right.
    const auto takes = [](const QV_ProjectCardData& c) {
        return !UI::ExpandPlayerCardsPage::StolenResourcesOf(c).empty();
    };
    const QV_ProjectCardData* taker = FindCard([&](const QV_ProjectCardData& c) { return c.Cost > 0 && takes(c); });
    const QV_ProjectCardData* plain = FindCard([&](const QV_ProjectCardData& c) { return c.Cost > 0 && !takes(c); });
    ASSERT_NE(taker, nullptr);
    ASSERT_NE(plain, nullptr);
    const std::vector<QV_StolenResourceStructure> expected = UI::ExpandPlayerCardsPage::StolenResourcesOf(*taker);
    const auto open = [&](UI::Cards::ECardState state) {
        auto* p = UI::Cards::BaseCardPreview::Parameters::Create();
        p->CardID = plain->CardId;
        p->PlayerID = 1;
        p->InitialState = state;
        // The plain card comes first and is the one opened, so the panel starts out hidden and has
        // to react to the change of card.
        p->CardList = std::make_unique<std::vector<int>>(std::vector<int>{plain->CardId, taker->CardId});
        Pages().Push(EPage::ExpandPlayerCardsPage, true, UI::ExpandCardPageParameters::Create(p));
        EXPECT_TRUE(ui->WaitUntil([] { return IsOpen(EPage::ExpandPlayerCardsPage); }, 60));
        return Page<UI::ExpandPlayerCardsPage>(EPage::ExpandPlayerCardsPage);
    };
    UI::HUD_PlayerTab* other = UI::HUDPage::Current()->PlayerTabs()->GetHudPlayer(2);
    ASSERT_NE(other, nullptr);

    UI::ExpandPlayerCardsPage* page = open(UI::Cards::ECardState::PlayCard);
    EXPECT_FALSE(other->IsShowingResourcePanel()) << "the first card takes nothing";
    // Brings the other card into view without a click or a drag. The panel is read after a short
    // wait.
    page->ForceSelection(taker->CardId);
    ui->Wait(2);
    ASSERT_EQ(page->CurrentCardId(), taker->CardId);
    EXPECT_TRUE(other->IsShowingResourcePanel()) << "the card in view would take from that seat";
    EXPECT_EQ(other->m_PlayerTabResourceController->Elements().size(), expected.size());
    page->ForceSelection(plain->CardId);
    ui->Wait(2);
    EXPECT_FALSE(other->IsShowingResourcePanel()) << "leafing on takes the panel away";
    // The taking card is brought back first so that the panel is showing when the page is popped;
    // otherwise its absence afterwards would say nothing.
    page->ForceSelection(taker->CardId);
    ui->Wait(2);
    Pages().Pop(EPage::ExpandPlayerCardsPage);
    ui->Wait(2);
    EXPECT_FALSE(other->IsShowingResourcePanel()) << "the panel goes with the page";

    // A card only looked at shows nothing on the tabs.
    page = open(UI::Cards::ECardState::ViewOnly);
    page->ForceSelection(taker->CardId);
    ui->Wait(2);
    EXPECT_FALSE(other->IsShowingResourcePanel());
    Pages().Pop(EPage::ExpandPlayerCardsPage);
    ui->Wait(2);
}

}  // namespace
