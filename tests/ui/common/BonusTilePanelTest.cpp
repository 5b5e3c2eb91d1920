// The board's bonus panel: a placed special tile on a named volcanic location shows the location, the tile, the
// volcano note and its card's flavour; other tiles keep the bonus title; placement gains are grouped by player.
#include "tests/ui/common/PageFixture.h"

#include "app/LocalizationInterface.h"
#include "ui/common/kit/PanelBonusTileToolTip.h"
#include "ui/common/kit/UIDataSets.h"

namespace pagetest {
namespace {

using UI::PanelBonusTileToolTip;

// Fills the board's bonus panel in its two ways, SetText for a tile with its slot and SetData for
// gains, and reads back what is active. Both use the same text lines, so a line left over from an
// earlier call would turn up in ShownLines. Expected texts are looked up by key, which keeps the
// tests independent of the wording.
class BonusTilePanel : public PageTest {
protected:
    // The base SetUp comes first, since it provides the manager under which the panel is built.
    void SetUp() override
    {
        PageTest::SetUp();
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Initialize();
        panel = PanelBonusTileToolTip::Build(manager->GetTransform());
        // The panel has to be active for the later hiding to be a real change, as that change is
        // what clears its lists.
        panel->GetGameObject()->SetActive(true);
    }
    static std::string Text(const std::string& key) { return LocalizationInterface::GetLocalizedText(key); }
    std::vector<std::string> ShownLines() const
    {
        std::vector<std::string> lines;
        for (engine::Text* t : panel->text)
            if (t->GetGameObject()->GetActiveSelf()) lines.push_back(t->GetText());
        return lines;
    }
    PanelBonusTileToolTip* panel = nullptr;
};

TEST_F(BonusTilePanel, ASpecialTileOnAVolcanoShowsItsPlaceAndTileNoteAndNoFlavourWithoutContent)
{
    HexagonalGridTileInfo info;
    info.LocationName = EGridTileLocationName::VolcanicArea;
    QV_GridSlotTileData slot(info);
    ASSERT_TRUE(panel->SetText(EGridTileType::LavaFlows, &slot));
    EXPECT_EQ(panel->title->GetText(), Text("Board/loc_VolcanicArea"));
    EXPECT_EQ(panel->title2->GetText(), Text("Tooltip/Tile_LavaFlows"));
    // Without a game's content no card tells the tile's story: the note alone.
    EXPECT_EQ(ShownLines(), (std::vector<std::string>{Text("Tooltip/Volcano")}));

    HexagonalGridTileInfo plain;
    QV_GridSlotTileData unnamed(plain);
    // The same panel is used again without a reset: a slot with no named location must take away
    // the second title and the volcano note left by the call before.
    ASSERT_TRUE(panel->SetText(EGridTileType::Capital, &unnamed));
    EXPECT_EQ(panel->title->GetText(), Text("Tooltip/Tile_Capital"));
    EXPECT_FALSE(panel->title2->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(ShownLines().empty());

    // False tells that the tile has no title of its own here, and the panel falls back to the
    // general bonus title.
    EXPECT_FALSE(panel->SetText(EGridTileType::City, &unnamed));
    EXPECT_EQ(panel->title->GetText(), Text(panel->m_BonusTitleKey));
    EXPECT_EQ(PanelBonusTileToolTip::GetCardFlavourOnTileType(EGridTileType::Greenery), "");
}

TEST_F(BonusTilePanel, GainsAreGroupedOnePlayerALineAndRecycledWhenHidden)
{
    BonusTileToolTip bonus;
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::Card), 1, 2, false, false);
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::MegaCredit), 2, 1, false, false);
    bonus.AddBonusTileToolTip(static_cast<int>(EAllResourceType::Plant), 1, 1, true, false);
    panel->SetData(bonus);
    // Three gains for two players: two belong to one player and share a line, the third has its
    // own. That makes two lines but three effect elements.
    ASSERT_EQ(panel->allBonusElements.size(), 2u);
    EXPECT_EQ(panel->allBonusElements[0].size(), 2u);  // player 1: megacredits and plant production
    EXPECT_EQ(panel->allBonusElements[1].size(), 1u);
    EXPECT_EQ(ShownLines().size(), 2u);
    EXPECT_EQ(panel->increaseResourcesEffectUI.size(), 3u);
    EXPECT_TRUE(panel->resourcesContainer[1]->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(panel->title2->GetGameObject()->GetActiveSelf());

    // Deactivation alone hands the elements back and hides the lines; no separate clearing call is
    // needed before the next SetData.
    panel->GetGameObject()->SetActive(false);
    EXPECT_TRUE(panel->allBonusElements.empty());
    EXPECT_TRUE(panel->increaseResourcesEffectUI.empty());
    EXPECT_TRUE(ShownLines().empty());
}

}  // namespace
}  // namespace pagetest
