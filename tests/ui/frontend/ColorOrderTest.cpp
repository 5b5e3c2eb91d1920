// The colour order selector and the random-colour toggle on the user's game data, and the profile page's texts.
#include "tests/ui/frontend/FrontendFixture.h"

#include "engine/ui/EventSystem.h"
#include "ui/frontend/ColorOrderSelector.h"
#include "ui/frontend/PreferredColorPage.h"

namespace pagetest {
namespace {

using UI::ColorOrderSelector;

// Selector and toggle work on the fixture's game data through a pointer, so a test sees what they
// store by reading data directly.
class ColorOrderTest : public FrontendTest {
protected:
    ColorOrderSelector* Selector()
    {
        auto* selector = ColorOrderSelector::Build(manager->GetTransform(), 0.f, 0.f);
        selector->GameData = &data;
        // Subscribed before the selector is used, so a report raised by filling in the default
        // order would be counted. The count of 1 after the first drop shows that there is none.
        selector->ColorOrderChangedEvent.Subscribe([this] { ++changes; });
        return selector;
    }
    // Gives an x position within the given slot: one swatch plus one gap per slot, then 32 further
    // in, so slot 0 gives 32.
    static float SlotX(int slot)
    {
        return static_cast<float>(slot) * (ColorOrderSelector::SwatchWidth + ColorOrderSelector::Gap) + 32.f;
    }
    Fennick::SaveModule::UserGameData data;
    int changes = 0;
};

TEST_F(ColorOrderTest, DraggingReordersTheSwatchesAndStoresTheOrder)
{
    // Clears the stored preference so that the selector has to fall back on its default order.
    data.ColorOrderPreference.reset();
    auto* selector = Selector();
    EXPECT_EQ(selector->PreferredColor(), EPlayerColor::Green) << "the default order's first";
    ASSERT_TRUE(data.ColorOrderPreference.has_value()) << "the default order becomes the preference at once";
    EXPECT_EQ(data.ColorOrderPreference->size(), 5u);

    // Dropping a swatch on its own place changes nothing but still stores and reports.
    UI::ColorOrderItem* green = selector->m_items[0];
    selector->BeginDrag(green);
    selector->DragTo(green, SlotX(0));
    selector->EndDrag(green);
    EXPECT_EQ(selector->Order().front(), EPlayerColor::Green);
    EXPECT_EQ(changes, 1);

    // Far past the last swatch it goes last, never beyond.
    selector->BeginDrag(green);
    // There are five swatches, so slot 9 lies beyond the end and is held at the last place. Green
    // goes from first to last and the other four each move up one.
    selector->DragTo(green, SlotX(9));
    selector->EndDrag(green);
    const std::vector<EPlayerColor> expected{EPlayerColor::Grey, EPlayerColor::Yellow, EPlayerColor::Red,
                                             EPlayerColor::Blue, EPlayerColor::Green};
    EXPECT_EQ(selector->Order(), expected);
    // Stops the test on a wrong size, because the loop below indexes the stored order by the
    // expected one.
    ASSERT_EQ(data.ColorOrderPreference->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(UI::FromSaved((*data.ColorOrderPreference)[i]), expected[i]);
    EXPECT_EQ(selector->PreferredColor(), EPlayerColor::Grey);
    EXPECT_EQ(changes, 2);

    // A disabled selector is dimmed and its swatches ignore drags.
    selector->SetEnable(false);
    EXPECT_FLOAT_EQ(selector->m_canvas->alpha, 0.5f);
    engine::PointerEventData pointer;
    // Uses the swatch's own pointer handlers instead of the selector's drag methods called above.
    // The count staying at 2 shows that the drop was neither stored as a change nor reported.
    selector->m_items[0]->OnBeginDrag(pointer);
    selector->m_items[0]->OnEndDrag(pointer);
    EXPECT_EQ(changes, 2);
}

TEST_F(ColorOrderTest, TheRandomToggleFlipsTheStoredFlag)
{
    auto* toggle = UI::RandomToggle::Build(manager->GetTransform(), 0.f, 0.f, 300.f);
    data.RandomColor = true;
    toggle->GameData = &data;
    std::vector<bool> seen;
    // Has to be in place before Begin(), which reports the stored flag itself. The list is
    // therefore {true, false}: the first entry from Begin(), the second from the press.
    toggle->OnToggleChanged.Subscribe([&](bool v) { seen.push_back(v); });
    toggle->Begin();
    EXPECT_EQ(toggle->TxtElement->GetText(),
              Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/RandomColor"), "On"));
    toggle->BtnNext->Press();
    EXPECT_FALSE(data.RandomColor);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(ColorOrderTest, TheProfileShowsTheDefaultsWithoutARankRecordAndUnrankedBelowTwentyGames)
{
    auto* profile = UI::PlayerProfilePage::Build(manager->GetTransform());
    // The rank record is static and shared by all profile pages, so it is cleared here and again
    // at the end to keep this test independent of the others.
    UI::PlayerProfilePage::RankInfo.reset();
    profile->Fill();
    EXPECT_EQ(profile->TxtRanking->GetText(), "1500");
    EXPECT_EQ(profile->TxtTotalMatch->GetText(), "0");
    EXPECT_EQ(profile->TxtKarma->GetText(), "3");
    // With 19 games the score of 1612 is held back and the unranked text shows. One more game, at
    // 20, is enough to print the number.
    UI::PlayerProfilePage::RankInfo = Fennick::SaveModule::Json{{"name", "ada"}, {"nbgames", 19}, {"score", 1612.0}};
    profile->Fill();
    EXPECT_EQ(profile->TxtRanking->GetText(), LocalizationInterface::GetLocalizedText("Menus/Unranked"));
    UI::PlayerProfilePage::RankInfo = Fennick::SaveModule::Json{{"name", "ada"}, {"nbgames", 20}, {"score", 1612.0}};
    profile->Fill();
    EXPECT_EQ(profile->TxtRanking->GetText(), "1612");
    EXPECT_EQ(profile->TxtKarma->GetText(), "1") << "no connected player: karma 0, level 1";
    UI::PlayerProfilePage::RankInfo.reset();
}

}  // namespace
}  // namespace pagetest
