// The developer galleries (Development builds only) over the real card pool: every deck's cards as small views paged
// by the page size and as big views in one list, the same after rebuilds that overlap, and one card per corporation.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "extras/cheats/CardGalleries.h"
#include "flow/FlowContent.h"
#include "model/ContentDatabase.h"
#include "model/DeckMap.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/CardPool.h"

namespace {

// Fills the two developer galleries on a headless canvas and compares the resulting hierarchy with
// counts worked out from the data set. The data set is loaded once for the suite, while the canvas
// and the card pool are made anew for each test. The loaders work over several frames, so a test
// builds a gallery, steps the driver and then looks. Children are counted by their active flag, so
// the results hold whether or not a list keeps switched-off views.
int ActiveChildren(engine::Transform* parent)
{
    int n = 0;
    for (std::size_t i = 0; i < parent->GetChildCount(); ++i)
        n += parent->GetChild(i)->GetGameObject()->GetActiveSelf() ? 1 : 0;
    return n;
}

class CardGalleries : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterModelContent();
        RegisterFlowContent();
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        // Kept to the end of the process: the cards leave the localization's event when they are destroyed, and
        // that event may be gone first among the statics.
        static auto& database = *new std::shared_ptr<ContentDatabase>();
        // Set once per process: a repeated run of the suite finds the holder filled and skips the
        // load.
        static auto& dataSet = *new std::shared_ptr<QV_GameDataSet>();
        if (!dataSet)
            dataSet = QV_GameDataSet::LoadFromDirectory(std::filesystem::path(root ? root : ".") / "assets", &database,
                                                        "GameDataSet.json");
        s_DataSet = dataSet;  // the leaked holder keeps it alive
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_DataSet);
        engine::UiSystem::Install();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        pool = UI::Cards::CardPool::Create(s_DataSet);
        canvas = engine::UiFactory::CreateCanvas("Gallery");
    }
    void TearDown() override
    {
        // The canvas goes before the pool, so the pool still exists while the views are torn down;
        // the tweens are stopped last because TweenManager outlives the fixture.
        engine::Object::DestroyImmediate(canvas->GetGameObject());
        engine::Object::DestroyImmediate(pool->GetGameObject());
        engine::TweenManager::KillAll();
    }
    void UntilBuilt(UI::TESTCardLoader& loader)
    {
        driver.Step(1);
        // The cap turns a reload that does not end into a failed assertion rather than a hang.
        for (int i = 0; i < 20000 && loader.IsReloading(); ++i) driver.Step(1);
        ASSERT_FALSE(loader.IsReloading());
    }
    // The decks of the data set, in deck id order.
    std::vector<const CardDeck*> Decks() const
    {
        std::vector<const CardDeck*> decks;
        // Ids without a deck are skipped; the order matters because the pages are compared one by
        // one with this sequence.
        for (ECardDeckId id : Orvo::EnumInfo<ECardDeckId>::Values())
            if (const CardDeck* deck = s_DataSet->DeckMap().GetCardDeckById(id)) decks.push_back(deck);
        return decks;
    }

    static inline std::shared_ptr<QV_GameDataSet> s_DataSet;
    engine::HeadlessDriver driver;
    UI::Cards::CardPool* pool = nullptr;
    engine::Canvas* canvas = nullptr;
};

TEST_F(CardGalleries, SmallViewsArePagedBigOnesListedAndRebuildsDoNotPileUp)
{
    UI::TESTCardLoader* loader = UI::CardGalleries::BuildCardGallery(canvas->GetTransform(), s_DataSet);
    // Set before the first frame is stepped; the 9 in check below has to change with it.
    loader->NumSmallCardsPerPage = 9;
    // Forty frames are enough to start some pages and too few to finish, which the checks on
    // IsReloading and GridViews confirm; the rebuild then interrupts real work.
    driver.Step(40);
    EXPECT_TRUE(loader->SmallCardsContainer->GetActiveSelf());
    EXPECT_FALSE(loader->BigCardsContainer->GetActiveSelf()) << "the big views start hidden";
    EXPECT_TRUE(loader->IsReloading());
    EXPECT_FALSE(loader->GridViews.empty());

    // A rebuild stopping the first one halfway gives back what that one took.
    loader->TestReload();
    UntilBuilt(*loader);

    auto check = [&] {
        std::vector<int> expected;  // cards per page, deck after deck
        std::size_t cards = 0;
        for (const CardDeck* deck : Decks()) {
            cards += deck->CardIds.size();
            // A page never mixes decks: 20 cards give pages of 9, 9 and 2, and the next deck
            // starts a new page. Taking off the smaller of the rest and 9 stops the unsigned count
            // at 0 instead of letting it wrap.
            for (std::size_t left = deck->CardIds.size(); left > 0; left -= std::min<std::size_t>(left, 9))
                expected.push_back(static_cast<int>(std::min<std::size_t>(left, 9)));
        }
        ASSERT_GT(cards, 20u);
        std::vector<int> pages;
        for (engine::GameObject* page : loader->GridViews)
            pages.push_back(static_cast<int>(page->GetTransform()->GetChildCount()));
        EXPECT_EQ(pages, expected);
        EXPECT_EQ(ActiveChildren(loader->ScrollContainer_Small.Get()), static_cast<int>(expected.size()));
        engine::Transform* big = loader->ScrollContainer_Big.Get();
        EXPECT_EQ(ActiveChildren(big), static_cast<int>(cards)) << "every big view is a direct child of the list";
        for (std::size_t i = 0; i < big->GetChildCount(); ++i)
            if (big->GetChild(i)->GetGameObject()->GetActiveSelf()) {
                EXPECT_NE(big->GetChild(i)->GetGameObject()->GetComponent<UI::Cards::BigCardPreview>(), nullptr);
            }
        // One small and one big view per card; views kept from the interrupted build would push
        // the count above this.
        EXPECT_EQ(loader->m_CardPreviewInstances.size(), 2 * cards);
    };
    check();

    loader->ShowBigCards();
    EXPECT_FALSE(loader->SmallCardsContainer->GetActiveSelf());
    EXPECT_TRUE(loader->BigCardsContainer->GetActiveSelf());
    loader->ShowSmallCards();
    EXPECT_TRUE(loader->SmallCardsContainer->GetActiveSelf());
    EXPECT_FALSE(loader->BigCardsContainer->GetActiveSelf());
}

TEST_F(CardGalleries, OneCardPerCorporation)
{
    UI::TESTCorporationsLoader* loader = UI::CardGalleries::BuildCorporationGallery(canvas->GetTransform(), s_DataSet);
    driver.Step(2);
    engine::Transform* list = loader->ScrollContainerPrefab.Get();
    ASSERT_FALSE(s_DataSet->CorporationDataSet->GetCards().empty());
    // Equal sizes are asserted first, as the loop indexes the card list by child position.
    ASSERT_EQ(list->GetChildCount(), s_DataSet->CorporationDataSet->GetCards().size());
    for (std::size_t i = 0; i < list->GetChildCount(); ++i)
        EXPECT_EQ(list->GetChild(i)->GetGameObject()->GetComponent<UI::Cards::BaseCardPreview>()->CardId(),
                  s_DataSet->CorporationDataSet->GetCards()[i]->CardId);
}

}  // namespace
