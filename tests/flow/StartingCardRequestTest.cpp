// The opening choice's requests on the game-flow graph of assets/flow, with a seat that answers frames later.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "flow/FlowContent.h"
#include "flow/QV_StateMachine.h"
#include "model/ContentDatabase.h"
#include "tests/flow/FlowStatesTestGame.h"

namespace {

// Reads the root of the tree from SOLWEND_TEST_ROOT; when that is unset, the relative path
// ./assets is used, so the result then depends on the directory the test runs in.
std::filesystem::path AssetsRoot()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "assets";
}

}  // namespace

// An answer that is not given at once (a remote or slow seat) still lands in the seat's starting card.
TEST(StartingCardRequest, ACorporationAnsweredFramesLaterIsKeptInTheStartingCard)
{
    RegisterFlowContent();
    ContentDatabase database;
    database.SetLogErrors(false);
    database.LoadDirectory(AssetsRoot());
    auto root = database.Find<QV_StateMachine>("flow/GameFlow.json");
    ASSERT_TRUE(root);

    FlowStatesTestGame game({1, 2});
    game.Root = root.get();
    // Fills the deck with the numbers 1 to 8 repeated: i = 7 gives 8 and i = 8 gives 1 again.
    for (int i = 0; i < 40; ++i) game.Data->ActionCardsDeck.push_back(i % 8 + 1);
    for (int i = 0; i < 6; ++i) game.Data->Corporations.push_back(ECorporationType::Ferazil);
    EventProvider* provider = game.GetEventProvider();
    int pendingCorporation = 0;  // frames until the corporation answer; 0: none asked
    for (auto& [id, seat] : game.Seats) {
        seat->OnRequest = [provider, &pendingCorporation](const std::string& call) {
            // rfind with position 0 tests only for the prefix. With 3, the loop below counts 2, 1,
            // 0 on the next steps, so two Updates run on the open request before the answer is
            // filled in.
            if (call.rfind("SelectCorporation", 0) == 0) pendingCorporation = 3;
            // This request is answered at once with no cards chosen, so that only the corporation
            // answer is late.
            if (call.rfind("SelectCardsToPurchase", 0) == 0)
                if (auto research = std::dynamic_pointer_cast<SelectResearchCardsEvent>(provider->CurrentEvent))
                    research->SelectedCards.emplace();
        };
    }
    root->Begin(&game);
    auto logged = [&] {
        for (const auto& event : *game.State.Base()->Events)
            if (auto card = std::dynamic_pointer_cast<StartingCardEvent>(event); card && card->PlayerLocalID == 1)
                return card;
        return std::shared_ptr<StartingCardEvent>();
    };
    // The limit turns a flow that never logs the card into a failed check instead of an endless
    // loop.
    for (int step = 0; step < 2000 && !logged(); ++step) {
        if (pendingCorporation > 0 && --pendingCorporation == 0) {
            auto corporation = std::dynamic_pointer_cast<StartingCorporationEvent>(provider->CurrentEvent);
            ASSERT_TRUE(corporation) << "the corporation request was left before its answer";
            corporation->Corporation = static_cast<int>(ECorporationType::Ziduzu);
        }
        root->Update();
    }
    ASSERT_TRUE(logged());
    EXPECT_EQ(logged()->Corporation, static_cast<int>(ECorporationType::Ziduzu));
    root->End();
}
