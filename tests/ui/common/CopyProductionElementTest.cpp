// The copy-production entry: the card's name, whether it can be copied, its click, and its actions drawn in the
// entry's own row with the card pool's small views.
#include "tests/ui/common/PageFixture.h"

#include <filesystem>

#include "app/LocalizationInterface.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/ResourceManager.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/CopyProductionElement.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {
namespace {

using namespace UI;

// One pooled entry goes through its whole life here: filled as not copyable, filled again as
// copyable, clicked, given actions to draw, then reset. The card comes from the game's real data
// set, so the expected name, id and actions are read from it and not written down. The card pool
// has to exist before the actions are drawn, because their views come from it.
TEST_F(PageTest, ACopyProductionEntryNamesItsCardAndDrawsItsActionsInItsOwnRow)
{
    LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
    UIDataSets::Initialize();
    engine::GameObject* managers = engine::GameObject::Create("Game");
    auto* pools = managers->AddComponent<Orvo::ResourceManager>();
    auto* game = managers->AddComponent<GameManager>();
    std::shared_ptr<ContentDatabase> database;
    // The assets are looked up under the folder named by the environment variable, or under the
    // working directory when it is not set.
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    game->DataSet = QV_GameDataSet::LoadFromDirectory(std::filesystem::path(root ? root : ".") / "assets", &database,
                                                      "GameDataSet.json");
    ASSERT_TRUE(game->DataSet);
    Cards::CardPool::Create(game->DataSet);
    const QV_ProjectCardData* card = nullptr;
    // Takes the first project card with actions among the ids 1 to 399, so the test does not hang
    // on one particular card. The cast gives null for an id that holds another kind of card, and
    // the loop ends once a card is found.
    for (int id = 1; id < 400 && !card; ++id)
        if (auto* c = dynamic_cast<const QV_ProjectCardData*>(game->DataSet->GetCardById(id)); c && !c->Actions.empty())
            card = c;
    ASSERT_NE(card, nullptr);

    auto* entry = pools->AcquireInstance(CopyProductionElement::Template(), manager->GetTransform())
                      ->GetComponent<CopyProductionElement>();
    int clicked = 0;
    entry->Initialize(card->CardId, ECorporationType::None, false, [&](int id) { clicked = id; });
    EXPECT_EQ(entry->m_TxtCardName->GetText(), card->GetLocalizedName(false));
    EXPECT_FALSE(entry->IsInteractable());
    EXPECT_TRUE(entry->m_DisabledIndicator->GetActiveSelf());
    // Only the third argument differs from the first call. The disabled indicator must go away
    // again, since the instance is the same one.
    entry->Initialize(card->CardId, ECorporationType::None, true, [&](int id) { clicked = id; });
    EXPECT_TRUE(entry->IsInteractable());
    EXPECT_FALSE(entry->m_DisabledIndicator->GetActiveSelf());
    entry->OnClick();
    EXPECT_EQ(clicked, card->CardId);

    entry->ConfigureActions(card->Actions);
    engine::Transform* row = entry->m_CardActionController->m_ActionContainer;
    EXPECT_EQ(row->GetGameObject()->GetTransform()->GetParent(), entry->GetTransform());
    auto shownInRow = [row] {
        std::size_t n = 0;
        // An active child adds 1 and an inactive one 0, so views that stay in the row but are
        // hidden do not count.
        for (std::size_t i = 0; i < row->GetChildCount(); ++i) n += row->GetChild(i)->GetGameObject()->GetActiveSelf();
        return n;
    };
    EXPECT_GT(shownInRow(), 0u);
    entry->ResetInstance();
    EXPECT_EQ(shownInRow(), 0u);
    // The earlier click left the card's id here. Without clearing it, the last check could not
    // tell a dropped callback from a live one.
    clicked = 0;
    entry->OnClick();
    EXPECT_EQ(clicked, 0);  // the callback went with the reset
}

}  // namespace
}  // namespace pagetest
