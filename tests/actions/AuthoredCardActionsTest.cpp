// Every action the authored cards, corporations and Hestrel tiles define is made by a registered factory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "tests/actions/CardPlayTestUtil.h"
#include "tests/foundation/LogLines.h"

namespace {

// Gathers the action lists of the loaded cards, corporations and tiles, then has each definition
// build its action for player 1.
TEST(AuthoredCardActions, EveryDefinitionHasItsRuntimeClass)
{
    ScopedActionBanks banks;
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    // Without the variable the root is found from this source path: three parents lead from the
    // file over tests/actions and tests to the root.
    const std::filesystem::path source =
        root ? std::filesystem::path(root) : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    db.LoadDirectory(source / "assets");
    std::vector<std::pair<int, const CardActionList*>> lists;
    // The list holds pointers into the loaded definitions, not copies of them.
    for (const auto& card : db.FindAll<QV_ProjectCardData>()) lists.push_back({card->CardId, &card->Actions});
    for (const auto& corporation : db.FindAll<QV_CorporationData>())
        lists.push_back({corporation->CardId, &corporation->Actions});
    for (const auto& tile : db.FindAll<QV_HestrelsTileData>())
        for (const CardActionList* list :
             {&tile->TradeIncomesActions(), &tile->HestrelCreationBonuses(), &tile->HestrelBonusActions()})
            lists.push_back({tile->CardId, list});
    // Stops the test when little or nothing was loaded, since the loops below would then pass
    // without checking anything.
    ASSERT_GT(lists.size(), 300u);

    auto data = MakeLiveDataSet();
    cardplay::CardGame world(*data);
    LogLines log;
    int made = 0;
    for (const auto& [cardId, actions] : lists) {
        for (const auto& definition : *actions) {
            if (!definition) continue;
            // Definitions with this flag set are meant to make no action, so a null from them
            // would not be an error.
            if (auto* change = dynamic_cast<ModifyResourceQuantityAction*>(definition.get());
                change && change->DoNotCreatePlayerAction)
                continue;
            PlayerAction* action = definition->CreatePlayerAction({1, cardId, world.context.get()});
            EXPECT_NE(action, nullptr) << "card " << cardId << ": " << definition->ClassName();
            if (!action) continue;
            ++made;
            // Each action goes back to the pool at once, as no bank owns it.
            Orvo::PoolManager::ReleaseAbstract(action);
        }
    }
    // Nested definitions (choices, spending and resulting actions, gains) are made by their parents.
    EXPECT_EQ(log.Count("hasn't overridden CreatePlayerAction"), 0);
    EXPECT_GT(made, 300);
}

}  // namespace
