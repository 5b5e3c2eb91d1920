// The tooltip of one card: a project card and a corporation from the authored content show their name, kind
// colours, tags, victory points and held resource; the description follows the mode; a trade shows the trade
// texts; an unknown card id is logged and keeps the panel hidden.
#include "tests/ui/common/PageFixture.h"

#include "app/LocalizationInterface.h"

#include <filesystem>

#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/ResourceManager.h"
#include "model/ContentDatabase.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/kit/CardInfoTooltipPanel.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {
namespace {

using namespace UI;
using Mode = CardInfoTooltipPanel::ECardInfoTooltipMode;

// Puts single cards from the authored content into the tooltip and compares what it shows with the
// card's own data. Initialize takes a card id and a mode and fills the panel; ShowPanel then shows
// it if that succeeded. One int covers the kinds of id: project cards are positive, a corporation
// is its negated enum value, and a trade passes 0. The content is shared by the tests, while the
// game and panel are built anew for each.
struct Content {
    std::shared_ptr<ContentDatabase> Database;
    std::shared_ptr<QV_GameDataSet> Root;
};
// Loads at the first call and returns the same content afterwards, so the files are read once per
// run. SetUp asserts Root before a test uses it.
const Content& Authored()
{
    static const Content content = [] {
        Content c;
        // The variable names the directory that holds assets; without it the tests must be run
        // from that directory.
        const char* root = std::getenv("SOLWEND_TEST_ROOT");
        c.Root = QV_GameDataSet::LoadFromDirectory(std::filesystem::path(root ? root : ".") / "assets", &c.Database,
                                                   "GameDataSet.json");
        return c;
    }();
    return content;
}

class CardInfoTooltip : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UIDataSets::Initialize();
        engine::GameObject* managers = engine::GameObject::Create("Game");
        managers->AddComponent<Orvo::ResourceManager>();
        game = managers->AddComponent<GameManager>();
        ASSERT_TRUE(Authored().Root);
        // This is the same set the other tests use, not a copy, so a test must not change it.
        game->DataSet = Authored().Root;
        panel = CardInfoTooltipPanel::Build(manager->GetTransform());
    }
    // The first project card with victory points, tags and a held resource.
    const QV_ProjectCardData* RichCard() const
    {
        // Ids are tried upwards from 1, which gives the same card on each run. An id with no card,
        // or with another kind of card, fails the cast and is skipped.
        for (int id = 1; id < 1200; ++id)
            if (auto* card = dynamic_cast<const QV_ProjectCardData*>(game->DataSet->GetCardById(id)))
                if (card->VictoryPointEffect && card->CanHoldResource && !card->Tags.empty()) return card;
        return nullptr;
    }
    int ShownTags() const
    {
        int n = 0;
        // Each active tag adds 1, each inactive one 0.
        for (engine::Image* tag : panel->m_CardTags) n += tag->GetGameObject()->GetActiveSelf();
        return n;
    }
    GameManager* game = nullptr;
    CardInfoTooltipPanel* panel = nullptr;
};

TEST_F(CardInfoTooltip, AProjectCardShowsItsPartsAndTheTextOfTheMode)
{
    const QV_ProjectCardData* card = RichCard();
    ASSERT_NE(card, nullptr);
    panel->Initialize(card->CardId, 1, Mode::Action);
    panel->ShowPanel(true);
    EXPECT_TRUE(panel->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(panel->m_TitleText->GetText(), card->GetLocalizedName(false));
    EXPECT_EQ(panel->m_DescriptionText->GetText(), card->GetLocalizedAction());
    EXPECT_EQ(panel->m_CardHeader->color.ToHex(),
              UIDataSets::Colors().GetCardColorDefinition(card->Color).MainColor.ToHex());
    // The panel has a fixed number of tag images, so a card with more tags than that shows as many
    // as fit: five tags on four images would count 4.
    EXPECT_EQ(ShownTags(), static_cast<int>(std::min<std::size_t>(card->Tags.size(), panel->m_CardTags.size())));
    EXPECT_EQ(panel->m_CardTags[0]->sprite->id, Icons::SpriteId(Icons::Name(card->Tags[0])));
    EXPECT_TRUE(panel->m_VictoryPointElement->GetActiveSelf());
    EXPECT_EQ(panel->m_VictoryPointController->m_InstantiatedVPEffects.size(), 1u);
    EXPECT_TRUE(panel->m_CardResourceUI->GetActiveSelf());
    EXPECT_EQ(panel->m_CardResourceIcon->sprite->id, Icons::SpriteId(Icons::Name(card->HeldResource)));

    panel->ShowPanel(false);
    // The card can hold a resource, yet this mode hides the element that Action showed.
    panel->Initialize(card->CardId, 1, Mode::Resource);
    EXPECT_FALSE(panel->m_CardResourceUI->GetActiveSelf());
    // Initialize writes the texts itself, so they can be read before the panel is shown.
    panel->Initialize(card->CardId, 1, Mode::VictoryPoints);
    EXPECT_EQ(panel->m_DescriptionText->GetText(), card->GetLocalizedVictoryPointDescription());
    // Hiding drops the initialisation: showing again without one keeps it hidden.
    panel->ShowPanel(true);
    // This hide uses up the initialisation, so the next show finds none. A caller has to call
    // Initialize again before each new show.
    panel->ShowPanel(false);
    panel->ShowPanel(true);
    EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf());
}

TEST_F(CardInfoTooltip, ACorporationShowsItsMarkAndATradeItsOwnTexts)
{
    panel->Initialize(-static_cast<int>(ECorporationType::Zavedrin), 1, Mode::Effect);
    ASSERT_TRUE(panel->m_IsInitialized);
    ASSERT_NE(panel->m_CardImage->sprite, nullptr);
    EXPECT_EQ(panel->m_CardImage->sprite->id, Icons::SpriteId(Icons::Name(ECorporationType::Zavedrin)));
    EXPECT_EQ(panel->m_CardHeader->color.ToHex(),
              UIDataSets::Colors().GetCardColorDefinition(ECardColor::Corporation).MainColor.ToHex());

    // No card stands behind 0: title and image come from the panel's trade settings. The panel
    // still holds the corporation, whose parts must not remain.
    panel->Initialize(0, 1, Mode::Trade);
    EXPECT_EQ(panel->m_TitleText->GetText(), LocalizationInterface::GetLocalizedText(panel->m_TradeTitleText));
    EXPECT_EQ(ShownTags(), 0);
    EXPECT_FALSE(panel->m_VictoryPointElement->GetActiveSelf());
    EXPECT_EQ(panel->m_CardImage->sprite->id, Icons::SpriteId(Icons::TradeActionIcon));
}

TEST_F(CardInfoTooltip, AnUnknownCardIsLoggedAndTheTooltipStaysHidden)
{
    // The log is captured before Initialize, as the failed lookup is reported there.
    LogLines log;
    panel->Initialize(99999, 1, Mode::Action);
    // Showing after a failed Initialize is allowed: it leaves the panel hidden and CardData null.
    panel->ShowPanel(true);
    EXPECT_EQ(log.Count("Failed to load Project Card Data with ID: 99999"), 1);
    EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf());
    EXPECT_EQ(panel->CardData(), nullptr);
    EXPECT_EQ(log.Count("CardData is null"), 1);
}

}  // namespace
}  // namespace pagetest
