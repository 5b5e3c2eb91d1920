// The enlarged Hestrel tiles over a board of candidate tiles, without a game: a tap opens them on the tapped tile,
// a selection made there counts on the board, and closing a page opened for a trade puts the plain board back.
#include <gtest/gtest.h>

#include <vector>

#include "app/LocalizationInterface.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/common/PageFixture.h"
#include "ui/common/kit/UIDataSets.h"

namespace {
using UI::EHestrelsBoardMode;
using UI::HestrelsBoardPage;
using UI::HestrelsBoardPageParameters;
using UI::ZoomedHestrelsPage;

class ZoomedHestrelsPageTest : public pagetest::PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        auto board = [](engine::Transform* parent) -> Orvo::UIPageBase* { return HestrelsBoardPage::Build(parent); };
        auto zoomed = [](engine::Transform* parent) -> Orvo::UIPageBase* { return ZoomedHestrelsPage::Build(parent); };
        manager->m_noAdressableResources[EPage::HestrelsBoard] =
            manager->m_noAdressableMobileResources[EPage::HestrelsBoard] = board;
        manager->m_noAdressableResources[EPage::ZoomedHestrelsPage] =
            manager->m_noAdressableMobileResources[EPage::ZoomedHestrelsPage] = zoomed;
        LoadPages({EPage::HestrelsBoard, EPage::ZoomedHestrelsPage});
    }
    HestrelsBoardPage* Board() { return dynamic_cast<HestrelsBoardPage*>(manager->GetPage(EPage::HestrelsBoard)); }
    ZoomedHestrelsPage* Zoomed()
    {
        return dynamic_cast<ZoomedHestrelsPage*>(manager->GetPage(EPage::ZoomedHestrelsPage));
    }
    // A pick of two among three candidate tiles; the picks it hands back are kept.
    void ShowPick()
    {
        manager->Push(EPage::HestrelsBoard, false,
                      HestrelsBoardPageParameters::CreateForSelectNewHestrels(
                          1, {EHestrelType::Uvra, EHestrelType::Senthe, EHestrelType::Nyssal}, 2, true,
                          [this](const std::vector<EHestrelType>& tiles, int) { picked = tiles; }));
        driver->Step(3);
    }
    std::vector<EHestrelType> picked;
};

TEST_F(ZoomedHestrelsPageTest, ATapOpensTheTappedTileAndASelectionThereCountsOnTheBoard)
{
    ShowPick();
    ASSERT_EQ(Board()->Tiles().size(), 3u);
    engine::PointerEventData tap;
    Board()->Tiles()[1]->OnPointerClick(tap);
    driver->Step(3);
    ASSERT_TRUE(manager->IsPageInStack(EPage::ZoomedHestrelsPage));
    ASSERT_EQ(Zoomed()->Tiles().size(), 3u);
    EXPECT_EQ(Zoomed()->CurrentTileIndex(), 1);
    ASSERT_EQ(Zoomed()->CurrentTile()->Type(), EHestrelType::Senthe);

    // Selecting the tile in view selects it on the board; the board's confirmation waits for the second.
    Zoomed()->CurrentTile()->UseButton->OnClick().Raise();
    EXPECT_EQ(Board()->SelectedHestrelType(), std::vector<EHestrelType>{EHestrelType::Senthe});
    EXPECT_TRUE(Zoomed()->CurrentTile()->IsSelected());
    EXPECT_FALSE(Board()->CanConfirmSelection());
    Zoomed()->GoToTile(2, false);
    Zoomed()->CurrentTile()->UseButton->OnClick().Raise();
    EXPECT_TRUE(Board()->CanConfirmSelection());
    // Two chosen: the third candidate can no longer be added, on the board and here.
    EXPECT_FALSE(Zoomed()->Tiles()[0]->UseButton->GetInteractable());
    EXPECT_FALSE(Board()->Tiles()[0]->UseButton->GetInteractable());
    // Deselecting one here frees the others again.
    Zoomed()->CurrentTile()->UseButton->OnClick().Raise();
    EXPECT_EQ(Board()->SelectedHestrelType(), std::vector<EHestrelType>{EHestrelType::Senthe});
    EXPECT_TRUE(Zoomed()->Tiles()[0]->UseButton->GetInteractable());
    EXPECT_TRUE(picked.empty()) << "nothing is handed back before the confirmation";
}

TEST_F(ZoomedHestrelsPageTest, ClosingAPageOpenedForATradeShowsThePlainBoardAndATapOneLeavesTheBoard)
{
    manager->Push(EPage::HestrelsBoard, false,
                  HestrelsBoardPageParameters::CreateForTradeWithHestrel(2, nullptr, false, 1, false));
    driver->Step(3);
    ASSERT_EQ(Board()->Shown().BoardMode, EHestrelsBoardMode::TradeWithHestrel);
    manager->Push(EPage::ZoomedHestrelsPage, true, UI::ZoomedHestrelsPageParameters::Create(EHestrelType::Uvra));
    driver->Step(3);
    manager->Pop(EPage::ZoomedHestrelsPage);
    driver->Step(3);
    EXPECT_EQ(Board()->Shown().BoardMode, EHestrelsBoardMode::TradeWithHestrel)
        << "a page opened by a tap leaves the board as it was";

    manager->Push(EPage::ZoomedHestrelsPage, true,
                  UI::ZoomedHestrelsPageParameters::CreateForTrade(EHestrelType::Uvra));
    driver->Step(3);
    manager->Pop(EPage::ZoomedHestrelsPage);
    driver->Step(3);
    EXPECT_EQ(Board()->Shown().BoardMode, EHestrelsBoardMode::DisplayOnly);
    EXPECT_EQ(Board()->Shown().PlayerID, 2);
    // A copy (the page history's) is a page opened by a tap.
    auto* forTrade = UI::ZoomedHestrelsPageParameters::CreateForTrade(EHestrelType::Senthe);
    auto* copy = dynamic_cast<UI::ZoomedHestrelsPageParameters*>(forTrade->CreateCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->StartHestrel, EHestrelType::Senthe);
    EXPECT_FALSE(copy->TradeOriginPoint);
    Orvo::PoolManager::ReleaseAbstract(forTrade);
    Orvo::PoolManager::ReleaseAbstract(copy);
}

TEST_F(ZoomedHestrelsPageTest, WithoutTheBoardThePageStaysEmpty)
{
    manager->Push(EPage::ZoomedHestrelsPage, true, UI::ZoomedHestrelsPageParameters::Create(EHestrelType::Uvra));
    driver->Step(3);
    EXPECT_TRUE(Zoomed()->Tiles().empty());
    EXPECT_EQ(Zoomed()->CurrentTile(), nullptr);
}

}  // namespace
