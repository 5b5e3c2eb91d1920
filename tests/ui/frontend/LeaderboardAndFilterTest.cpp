// The solo leaderboard's rows and sub-filters, and the browser filter page's rows on the stored filter.
#include "tests/ui/frontend/FrontendFixture.h"

#include "saves/LocalSoloGameSave.h"
#include "ui/frontend/LeaderboardSoloPage.h"
#include "ui/frontend/ServerBrowserFilterPage.h"

namespace pagetest {
namespace {

using UI::LeaderboardSoloPage;

class LeaderboardAndFilterTest : public FrontendTest {
protected:
    UI::LeaderBoardSoloGameInfo* Row(LeaderboardSoloPage* page, bool won, int score, EBoardType map, bool tr63, bool ondrel)
    {
        auto entry = std::make_shared<Fennick::SaveModule::LocalSoloGameData>();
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

TEST_F(LeaderboardAndFilterTest, SubFiltersReplaceEachOtherWithinAGroupAndCombineAcross)
{
    auto* page = LeaderboardSoloPage::Build(manager->GetTransform());
    driver->Step();
    EXPECT_TRUE(page->m_TxtNoGame->GetGameObject()->GetActiveSelf()) << "no stored solo game";
    auto* a = Row(page, true, 63, EBoardType::Oskarel, true, true);
    auto* b = Row(page, false, 41, EBoardType::Tolvane, true, false);
    auto* c = Row(page, true, 55, EBoardType::Vantis, false, true);
    EXPECT_EQ(a->m_GameNameLocalText->GetText(), LocalizationInterface::GetLocalizedText("LeaderBoardSolo/Victory") + " (63)");
    EXPECT_EQ(b->m_GameNameLocalText->GetText(), LocalizationInterface::GetLocalizedText("LeaderBoardSolo/Defeat") + " (41)");

    page->OnClickSubFilter(5);  // Tolvane
    page->OnClickSubFilter(6);  // then Vantis: replaces it
    EXPECT_FALSE(page->subfilterActifs[5]);
    EXPECT_TRUE(page->subfilterActifs[6]);
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(c->GetGameObject()->GetActiveSelf());
    page->OnClickSubFilter(6);  // again: the group is off
    EXPECT_TRUE(a->GetGameObject()->GetActiveSelf() && b->GetGameObject()->GetActiveSelf() && c->GetGameObject()->GetActiveSelf());

    page->OnClickSubFilter(0);  // with TR 63
    page->OnClickSubFilter(2);  // and with the Ondrel phase
    EXPECT_TRUE(a->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(c->GetGameObject()->GetActiveSelf());
    page->OnClickSubFilter(3);  // without the Ondrel phase instead
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(b->GetGameObject()->GetActiveSelf());
    page->OnClickSubFilter(6);
    EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(page->m_TxtNoGame->GetGameObject()->GetActiveSelf()) << "rows hidden by filters are still rows";
}

TEST_F(LeaderboardAndFilterTest, TheFilterPageEditsTheFilterWithinItsBounds)
{
    manager->m_noAdressableResources[EPage::ServerBrowserFilterPage] = manager->m_noAdressableMobileResources[EPage::ServerBrowserFilterPage] =
        [](engine::Transform* parent) -> Orvo::UIPageBase* { return UI::ServerBrowserFilterPage::Build(parent); };
    LoadPages({EPage::ServerBrowserFilterPage});
    manager->Push(EPage::ServerBrowserFilterPage, false, nullptr);
    driver->Step(3);
    auto* page = manager->GetPage<UI::ServerBrowserFilterPage>(EPage::ServerBrowserFilterPage);
    ASSERT_NE(page, nullptr);
    auto& f = page->Filter();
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
    page->StepRowBy(0, 1);
    page->StepRowBy(0, 1);
    EXPECT_EQ(f.GameVariant, EGameVariant::Any);
    page->StepRowBy(1, -1);
    ASSERT_TRUE(f.BoardType.has_value());
    EXPECT_EQ(*f.BoardType, EBoardType::Vantis);
    EXPECT_EQ(texts()[1], "Vantis");
    page->StepRowBy(1, 1);
    EXPECT_FALSE(f.BoardType.has_value());
    // Time does not wrap; seats from any (1) to five.
    page->StepRowBy(2, -1);
    EXPECT_EQ(f.GameTime, -1);
    for (int i = 0; i < 20; ++i) page->StepRowBy(2, 1);
    EXPECT_EQ(f.GameTime, 9);
    for (int i = 0; i < 9; ++i) page->StepRowBy(3, 1);
    EXPECT_EQ(f.NbPlayers, 5);
    // Without a signed-in user the karma stays at level 1.
    page->StepRowBy(4, 1);
    EXPECT_EQ(f.MinimumKarma, 1);
}

}  // namespace
}  // namespace pagetest
