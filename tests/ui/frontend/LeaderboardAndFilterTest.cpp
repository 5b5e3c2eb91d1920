// The solo leaderboard's rows and sub-filters, and the browser filter page's rows on the stored filter.
#include "tests/ui/frontend/FrontendFixture.h"

#include "saves/LocalSoloGameSave.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/LeaderboardSoloPage.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "ui/frontend/ServerBrowserFilterPage.h"

namespace pagetest {
namespace {

using UI::LeaderboardSoloPage;

// Drives the leaderboard and the browser filter page through their handlers and buttons, then
// compares the widgets with the expected state. The leaderboard tests build the page directly
// under the manager, where Row adds hand-made games, and check which rows stay active as
// sub-filters change. The filter page tests register its builder, load and push the page, then
// hold a reference to its filter, so each press can be checked both in the data and on screen. In
// the filter's three-way fields, -1 means unspecified, 0 without and 1 with.
class LeaderboardAndFilterTest : public FrontendTest {
protected:
    // Adds a finished game without needing a stored save. Only the values that the tests' titles
    // and filters depend on are set. The row is built inside the page's container and also
    // appended to m_GameInfos, so that the page counts it among its rows.
    UI::LeaderBoardSoloGameInfo* Row(LeaderboardSoloPage* page, bool won, int score, EBoardType map, bool tr63,
                                     bool ondrel)
    {
        auto entry = std::make_shared<Fennick::SaveModule::LocalSoloGameData>();
        // The save is a separate shared object inside the entry, so it must be created before the
        // map and the two options can be written.
        entry->LocalGameSave = std::make_shared<Fennick::SaveModule::LocalGameSave>();
        entry->LocalGameSave->BoardType = map;
        entry->LocalGameSave->UseTR63 = tr63;
        entry->LocalGameSave->UseOndrelPhase = ondrel;
        entry->ScoreData.IsWinner = won;
        entry->ScoreData.FinalScore = score;
        auto* row = UI::LeaderBoardSoloGameInfo::Build(page->GameInfoContainer);
        row->Initialize(page, entry);
        page->m_GameInfos.push_back(row);
        return row;
    }
};

// Sub-filters are numbered across three groups: 0 and 1 for TR 63, 2 and 3 for the Ondrel phase,
// then the maps, of which 5 and 6 are used here. Pressing another choice of a group replaces the
// current one, pressing the current one again switches the group off, and a row must pass every
// group that is on.
TEST_F(LeaderboardAndFilterTest, SubFiltersReplaceEachOtherWithinAGroupAndCombineAcross)
{
    auto* page = LeaderboardSoloPage::Build(manager->GetTransform());
    driver->Step();
    EXPECT_TRUE(page->m_TxtNoGame->GetGameObject()->GetActiveSelf()) << "no stored solo game";
    // The rows differ so that each filter lets a different set through: TR 63 passes a and b, the
    // Ondrel phase passes a and c, and Vantis passes only c.
    auto* a = Row(page, true, 63, EBoardType::Oskarel, true, true);
    auto* b = Row(page, false, 41, EBoardType::Tolvane, true, false);
    auto* c = Row(page, true, 55, EBoardType::Vantis, false, true);
    EXPECT_EQ(a->m_GameNameLocalText->GetText(),
              LocalizationInterface::GetLocalizedText("LeaderBoardSolo/Victory") + " (63)");
    EXPECT_EQ(b->m_GameNameLocalText->GetText(),
              LocalizationInterface::GetLocalizedText("LeaderBoardSolo/Defeat") + " (41)");

    page->OnClickSubFilter(5);  // Tolvane
    page->OnClickSubFilter(6);  // then Vantis: replaces it
    EXPECT_FALSE(page->subfilterActifs[5]);
    EXPECT_TRUE(page->subfilterActifs[6]);
    // Had Tolvane stayed on beside Vantis, no row could match both maps; c being visible shows
    // that the first choice was dropped.
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(c->GetGameObject()->GetActiveSelf());
    page->OnClickSubFilter(6);  // again: the group is off
    EXPECT_TRUE(a->GetGameObject()->GetActiveSelf() && b->GetGameObject()->GetActiveSelf() &&
                c->GetGameObject()->GetActiveSelf());

    page->OnClickSubFilter(0);  // with TR 63
    page->OnClickSubFilter(2);  // and with the Ondrel phase
    // Only a has both options: b lacks the Ondrel phase and c lacks TR 63.
    EXPECT_TRUE(a->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(c->GetGameObject()->GetActiveSelf());
    page->OnClickSubFilter(3);  // without the Ondrel phase instead
    // Choice 3 replaced choice 2 while TR 63 stayed on, so a now fails on the phase and b passes
    // both groups.
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(b->GetGameObject()->GetActiveSelf());
    // Adds Vantis as a third condition. It hides b, which is a Tolvane game, and leaves no row
    // visible, which sets up the check of the empty-list text below.
    page->OnClickSubFilter(6);
    EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->m_TxtNoGame->GetGameObject()->GetActiveSelf()) << "rows hidden by filters are still rows";
}

// Each group's button opens its panel (closing the others); a choice colours the group, gives it the choice's
// icon, crosses it out for a "without" choice, and closes the panels.
TEST_F(LeaderboardAndFilterTest, TheGroupButtonsOpenTheirPanelsAndShowTheChoiceMade)
{
    auto* page = LeaderboardSoloPage::Build(manager->GetTransform());
    driver->Step();
    // The expected colours are looked up by key in the shared data set, so a change of palette
    // does not break the test.
    const engine::Color active = UI::UIDataSets::Color("Compendium/ButtonActive"),
                        inactive = UI::UIDataSets::Color("Surface/Backdrop");
    // Reads the panels afresh at each call, in the order TR 63, Ondrel, map, which is also the
    // order of the group numbers 0, 1 and 2 taken by OnClickFilter.
    const auto open = [&] {
        return std::vector<bool>{page->subFilterTR->GetActiveSelf(), page->subFilterOndrel->GetActiveSelf(),
                                 page->subFilterMap->GetActiveSelf()};
    };
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));
    page->OnClickFilter(1);
    EXPECT_EQ(open(), (std::vector<bool>{false, true, false}));
    page->OnClickFilter(2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, true}));
    // A second click on the group that is already open closes its panel.
    page->OnClickFilter(2);
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false}));

    page->OnClickFilter(0);
    page->OnClickSubFilter(1);  // without TR 63
    EXPECT_EQ(open(), (std::vector<bool>{false, false, false})) << "a choice closes the panels";
    // Both the group's button and the chosen sub-filter's button take the active colour.
    EXPECT_EQ(page->filterBackgroundImage[0]->color, active);
    EXPECT_EQ(page->subFilterBackgroundImage[1]->color, active);
    EXPECT_TRUE(page->filterNoIconImage[0]->GetActiveSelf()) << "the group is crossed out";
    page->OnClickSubFilter(0);  // with TR 63
    // The choice "with" replaces "without" in the same group, so the cross goes away and button 1
    // loses its active colour.
    EXPECT_FALSE(page->filterNoIconImage[0]->GetActiveSelf());
    EXPECT_EQ(page->subFilterBackgroundImage[1]->color, inactive);
    page->OnClickSubFilter(0);  // off again
    EXPECT_EQ(page->filterBackgroundImage[0]->color, inactive);

    // The map group: promo choices have an icon that the group takes; no choice shows the no-map icon.
    page->OnClickSubFilter(7);
    // Both sprites must exist before the next line reads their ids. The ids are compared, not the
    // pointers, so the group may hold its own sprite object.
    ASSERT_TRUE(page->filterIconImage[2]->sprite && page->subFilterIconImage[7]->sprite);
    EXPECT_EQ(page->filterIconImage[2]->sprite->id, page->subFilterIconImage[7]->sprite->id);
    page->OnClickSubFilter(7);
    EXPECT_EQ(page->filterIconImage[2]->sprite->id, page->noMapsSprite->id);
    EXPECT_EQ(page->filterBackgroundImage[2]->color, inactive);
}

// StepRowBy takes a row and a direction. Rows 0 and 1, rules and map, go round in a circle that
// includes "any"; rows 2 and 3, time and seats, stop at their ends.
TEST_F(LeaderboardAndFilterTest, TheFilterPageEditsTheFilterWithinItsBounds)
{
    manager->m_noAdressableResources[EPage::ServerBrowserFilterPage] =
        manager->m_noAdressableMobileResources[EPage::ServerBrowserFilterPage] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::ServerBrowserFilterPage::Build(parent); };
    LoadPages({EPage::ServerBrowserFilterPage});
    manager->Push(EPage::ServerBrowserFilterPage, false, nullptr);
    driver->Step(3);
    auto* page = manager->GetPage<UI::ServerBrowserFilterPage>(EPage::ServerBrowserFilterPage);
    ASSERT_NE(page, nullptr);
    // A reference to the page's own filter, so every press below is visible through it without
    // asking again.
    auto& f = page->Filter();
    // The button for the current state is the one that cannot be pressed, so a disabled button
    // means a selected one here and in the checks that follow.
    EXPECT_FALSE(page->m_TriStates[0].Any->IsInteractable()) << "a new filter is 'any' everywhere";
    page->m_TriStates[0].Yes->Press();
    EXPECT_EQ(f.IsDraftUsed, 1);
    EXPECT_FALSE(page->m_TriStates[0].Yes->IsInteractable());
    EXPECT_TRUE(page->m_TriStates[0].Any->IsInteractable());

    // Rules: any, standard, corporate, any again; map: any, then each board, then any.
    const auto texts = [&] { return page->StepTexts(); };
    EXPECT_EQ(texts()[0], LocalizationInterface::GetLocalizedText("Menus/Any"));
    page->StepRowBy(0, 1);
    EXPECT_EQ(f.GameVariant, EGameVariant::BaseGame);
    // Two more steps pass the corporate rules and wrap back to "any", so the circle has three
    // positions.
    page->StepRowBy(0, 1);
    page->StepRowBy(0, 1);
    EXPECT_EQ(f.GameVariant, EGameVariant::Any);
    // One step back from "any" wraps to the last board, Vantis; the step forward further down
    // returns to "any", which is stored as an empty optional.
    page->StepRowBy(1, -1);
    ASSERT_TRUE(f.BoardType.has_value());
    EXPECT_EQ(*f.BoardType, EBoardType::Vantis);
    EXPECT_EQ(texts()[1], "Vantis");
    page->StepRowBy(1, 1);
    EXPECT_FALSE(f.BoardType.has_value());
    // Time does not wrap; seats from any (1) to five.
    page->StepRowBy(2, -1);
    // Already at "any", a step back leaves -1; wrapping would have given the last value, 9.
    EXPECT_EQ(f.GameTime, -1);
    // Ten steps lead from -1 to 9, so twenty go well past the end and show that the value stops
    // there.
    for (int i = 0; i < 20; ++i) page->StepRowBy(2, 1);
    EXPECT_EQ(f.GameTime, 9);
    // Nine steps from 1 would give 10 if nothing held the value at 5.
    for (int i = 0; i < 9; ++i) page->StepRowBy(3, 1);
    EXPECT_EQ(f.NbPlayers, 5);
    // Without a signed-in user the karma stays at level 1.
    page->StepRowBy(4, 1);
    EXPECT_EQ(f.MinimumKarma, 1);
}

// The solar-phase group edits Drovia's phase and the Hestrels field of the Hestrels row; any from both
// unspecified excludes both, and the Hestrels row then shows no.
TEST_F(LeaderboardAndFilterTest, TheSolarPhaseGroupSwitchesEachPhaseAndAnyExcludesOrClearsBoth)
{
    using Page = UI::ServerBrowserFilterPage;
    manager->m_noAdressableResources[EPage::ServerBrowserFilterPage] =
        manager->m_noAdressableMobileResources[EPage::ServerBrowserFilterPage] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* { return Page::Build(parent); };
    LoadPages({EPage::ServerBrowserFilterPage});
    manager->Push(EPage::ServerBrowserFilterPage, false, nullptr);
    driver->Step(3);
    auto* page = manager->GetPage<Page>(EPage::ServerBrowserFilterPage);
    ASSERT_NE(page, nullptr);
    auto& f = page->Filter();
    const auto text = [](const char* key) { return LocalizationInterface::GetLocalizedText(key); };
    // Builds the expected caption of a specified phase: the pattern stored under the key, filled
    // with the word for on or off. An unspecified phase shows its plain name instead.
    const auto active = [&](const char* key, bool on) {
        return Orvo::Format(text(key), text(on ? "Menus/On" : "Menus/Off"));
    };
    // The row is found by the filter field it edits, not by its position, so reordering the rows
    // does not matter. The solar-phase group writes the same field, which is why the row must
    // follow it.
    const Page::TriStateRow* hestrels = nullptr;
    for (const auto& row : page->m_TriStates)
        if (row.Field == &Fennick::SaveModule::OnlineGameParameters::UseHestrels) hestrels = &row;
    ASSERT_NE(hestrels, nullptr);

    // Both unspecified: every button selected, plain names.
    for (const auto* phase : {&page->m_DroviaSolarPhase, &page->m_HestrelsSolarPhase, &page->m_AnySolarPhase})
        EXPECT_TRUE(page->IsSolarPhaseSelected(*phase));
    EXPECT_EQ(page->m_DroviaSolarPhase.Text->GetText(), text("Menus/DroviaNext"));
    EXPECT_EQ(page->m_HestrelsSolarPhase.Text->GetText(), text("Hestrels/Hestrels"));

    page->m_AnySolarPhase.Button->Press();
    EXPECT_EQ(f.UseDroviaSolarPhase, 0);
    EXPECT_EQ(f.UseHestrels, 0);
    EXPECT_FALSE(hestrels->No->IsInteractable()) << "the Hestrels row shows no";
    // "Any" counts as selected only while both phases are unspecified, so excluding both with it
    // leaves no button of the group selected.
    EXPECT_FALSE(page->IsSolarPhaseSelected(page->m_AnySolarPhase));
    EXPECT_FALSE(page->IsSolarPhaseSelected(page->m_DroviaSolarPhase));
    EXPECT_EQ(page->m_DroviaSolarPhase.Text->GetText(), active("Menus/DroviaNextIsActive", false));

    // From excluded, a tap takes this phase from 0 to 1; the Hestrels phase has its own button,
    // pressed further down.
    page->m_DroviaSolarPhase.Button->Press();
    EXPECT_EQ(f.UseDroviaSolarPhase, 1);
    EXPECT_TRUE(page->IsSolarPhaseSelected(page->m_DroviaSolarPhase));
    EXPECT_EQ(page->m_DroviaSolarPhase.Text->GetText(), active("Menus/DroviaNextIsActive", true));
    page->m_HestrelsSolarPhase.Button->Press();
    EXPECT_EQ(f.UseHestrels, 1);
    EXPECT_FALSE(hestrels->Yes->IsInteractable()) << "the row follows the group";
    EXPECT_EQ(page->m_HestrelsSolarPhase.Text->GetText(), active("Menus/HestrelsIsActive", true));
    EXPECT_TRUE(page->IsSolarPhaseEqualTo(EGameExtension::Hestrels, 1));
    EXPECT_FALSE(page->IsSolarPhaseEqualTo(EGameExtension::Brennic, 1)) << "only two expansions have a solar phase";

    // Any with a phase specified makes both unspecified again.
    page->m_AnySolarPhase.Button->Press();
    // Both fields were 1 before this press. "Any" therefore goes to -1 from specified values, but
    // from -1 it goes to 0, as at the start of this test.
    EXPECT_EQ(f.UseDroviaSolarPhase, -1);
    EXPECT_EQ(f.UseHestrels, -1);
    EXPECT_TRUE(page->IsSolarPhaseSelected(page->m_AnySolarPhase));
}

// A side's decks are either all unspecified or each set to 0 or 1. The first tap on a deck from
// unspecified sets that one to 1 and the others to 0, while "any" switches the whole side between
// unspecified and excluded.
TEST_F(LeaderboardAndFilterTest, DeckFiltersKeepOneDeckFromUnspecifiedAndAnyClearsOrExcludes)
{
    using Page = UI::ServerBrowserFilterPage;
    manager->m_noAdressableResources[EPage::ServerBrowserFilterPage] =
        manager->m_noAdressableMobileResources[EPage::ServerBrowserFilterPage] =
            [](engine::Transform* parent) -> Orvo::UIPageBase* { return Page::Build(parent); };
    LoadPages({EPage::ServerBrowserFilterPage});
    manager->Push(EPage::ServerBrowserFilterPage, false, nullptr);
    driver->Step(3);
    auto* page = manager->GetPage<Page>(EPage::ServerBrowserFilterPage);
    ASSERT_NE(page, nullptr);
    auto& f = page->Filter();
    // Finds a button by side and deck. The deck number is ignored for an "any" button, and the
    // first button is returned when nothing matches. The result is a reference into the page's
    // list, so pressing it acts on the page itself.
    auto button = [&](bool corporation, int deck, bool any = false) -> const Page::DeckButton& {
        for (const auto& d : page->m_Decks)
            if (d.Corporation == corporation && d.Any == any && (any || d.Deck == deck)) return d;
        return page->m_Decks.front();
    };
    const int ondrel = static_cast<int>(ECorporationDeckId::Ondrel),
              drovia = static_cast<int>(ECorporationDeckId::Drovia);
    EXPECT_TRUE(Page::IsSelected(button(true, ondrel), f) && Page::IsSelected(button(true, 0, true), f))
        << "unspecified: all selected";
    EXPECT_EQ(button(true, ondrel).Text->GetText(), LocalizationInterface::GetLocalizedText("Menus/Ondrel"));
    EXPECT_FALSE(page->m_DrawMethod.Next->IsInteractable()) << "no corporation deck chosen: no draw method";

    button(true, ondrel).Button->Press();
    EXPECT_EQ(f.UseCorporationCards(ECorporationDeckId::Ondrel), 1);
    // Walks all values of the enum instead of a fixed list, so a deck added later is checked too.
    // Ondrel is skipped because it is the one set to 1.
    for (ECorporationDeckId id : Orvo::EnumInfo<ECorporationDeckId>::Values()) {
        if (id == ECorporationDeckId::Ondrel) continue;
        EXPECT_EQ(f.UseCorporationCards(id), 0) << static_cast<int>(id);
    }
    EXPECT_TRUE(Page::IsSelected(button(true, ondrel), f));
    EXPECT_FALSE(Page::IsSelected(button(true, drovia), f));
    // "Any" is selected only while the side is unspecified, so choosing one deck deselects it.
    EXPECT_FALSE(Page::IsSelected(button(true, 0, true), f));
    // Drovia was set to 0 by the tap on Ondrel, so its caption now states "off" instead of giving
    // the plain name.
    EXPECT_EQ(button(true, drovia).Text->GetText(),
              Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/DroviaNextIsActive"),
                           LocalizationInterface::GetLocalizedText("Menus/Off")));
    EXPECT_TRUE(page->m_DrawMethod.Next->IsInteractable());
    EXPECT_EQ(page->m_DrawMethod.Text->GetText(), LocalizationInterface::GetLocalizedText("Menus/Any"));
    // The first step from "any" moves the draw method from -1 to 0.
    page->m_DrawMethod.Next->Press();
    EXPECT_EQ(f.UseCorporationHighlightDraw, 0);

    // Any clears the chosen decks: all selected again, the draw method back to any.
    button(true, 0, true).Button->Press();
    EXPECT_FALSE(f.IsCorporationCardsSpecified());
    // The draw method depends on a chosen corporation deck, so clearing the decks must reset it as
    // well; otherwise a hidden condition would remain in the filter.
    EXPECT_EQ(f.UseCorporationHighlightDraw, -1);
    EXPECT_TRUE(Page::IsSelected(button(true, drovia), f));
    // From unspecified, any excludes every deck: nothing is selected, not even any.
    button(true, 0, true).Button->Press();
    // Specified but with no deck in use: every deck is at 0, unlike the cleared state above, where
    // nothing is specified.
    EXPECT_TRUE(f.IsCorporationCardsSpecified());
    EXPECT_FALSE(f.UseAnyCorporationCards());
    EXPECT_FALSE(Page::IsSelected(button(true, ondrel), f));
    EXPECT_FALSE(Page::IsSelected(button(true, 0, true), f));

    // The project decks work the same way on their own map.
    button(false, static_cast<int>(ECardDeckId::Hestrels)).Button->Press();
    // The corporation side was left excluded above, yet this tap still acts as a first tap, with
    // Hestrels at 1 and Drovia at 0, so the two sides keep separate states.
    EXPECT_EQ(f.UseActionCards(ECardDeckId::Hestrels), 1);
    EXPECT_EQ(f.UseActionCards(ECardDeckId::Drovia), 0);
    button(false, static_cast<int>(ECardDeckId::Drovia)).Button->Press();
    EXPECT_EQ(f.UseActionCards(ECardDeckId::Drovia), 1) << "later taps switch single decks";
    EXPECT_EQ(f.UseActionCards(ECardDeckId::Hestrels), 1);
}

}  // namespace
}  // namespace pagetest
