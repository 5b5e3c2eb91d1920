// The compendium's filters on card records: tags and the no-tag value, resources, effects, types, contents,
// replaced corporations, the search words, and when tiles show.
#include <gtest/gtest.h>

#include "model/QV_CardRequirement.h"
#include "ui/frontend/compendium/CompendiumFilter.h"

namespace {

using UI::CompendiumFilter;
using EFiltrer = CompendiumFilter::EFiltrer;

// Toggle takes a position in the displayed order, not the enum's own number, so the tests look it
// up here. A tag missing from the order gives order.size(), one past the last entry.
int IndexOf(ETagType tag)
{
    const auto& order = CompendiumFilter::TagsOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), tag) - order.begin());
}

TEST(CompendiumFilter, CardsMustHoldEveryChosenValue)
{
    // One card with two values in both the tag and resource fields, and one whose tags and
    // resources are left at their defaults, so that a single filter can tell them apart.
    QV_CardDataInfo mine;
    mine.Tags = ETagType::Building | ETagType::Power;
    mine.Resources = EResourceType::Steel | EResourceType::Energy;
    mine.Color = ECardColor::Instant;
    mine.Era = ECardEra::Basic;
    QV_CardDataInfo bare;
    bare.Color = ECardColor::Events;
    bare.Era = ECardEra::Drovia;

    CompendiumFilter f;
    EXPECT_TRUE(f.IsCardDisplayed(mine) && f.IsCardDisplayed(bare)) << "no filter shows every card";
    EXPECT_TRUE(f.Toggle(EFiltrer::tags, IndexOf(ETagType::Building)));
    EXPECT_TRUE(f.IsCardDisplayed(mine));
    EXPECT_FALSE(f.IsCardDisplayed(bare));
    // Building is still chosen, so the filter now asks for Building and Space together. The card
    // has Building and Power and fails on Space alone.
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::Space));
    EXPECT_FALSE(f.IsCardDisplayed(mine)) << "every chosen tag is needed";
    EXPECT_FALSE(f.Toggle(EFiltrer::tags, IndexOf(ETagType::Space))) << "a second click removes it";
    EXPECT_TRUE(f.IsCardDisplayed(mine));
    // The no-tag value joins Building rather than replacing it, and no card can hold a tag and
    // have none.
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::None));
    EXPECT_FALSE(f.IsCardDisplayed(mine)) << "the no-tag value with a tag shows nothing";
    EXPECT_FALSE(f.IsCardDisplayed(bare));
    // Building was chosen above, so this click takes it out and leaves the no-tag value on its
    // own.
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::Building));
    EXPECT_TRUE(f.IsCardDisplayed(bare)) << "the no-tag value alone shows cards without tags";
    EXPECT_TRUE(f.HasChoice(EFiltrer::tags));

    f.Reset();
    EXPECT_FALSE(f.HasChoice(EFiltrer::tags));
    f.Toggle(EFiltrer::content, 2);  // Drovia
    EXPECT_TRUE(f.IsCardDisplayed(bare));
    EXPECT_FALSE(f.IsCardDisplayed(mine));
    // The Drovia content choice is still on. The bare card passes it but is an Events card, so it
    // must satisfy both groups to be shown.
    f.Toggle(EFiltrer::cardtype, 0);  // Instant
    EXPECT_FALSE(f.IsCardDisplayed(bare));
    f.Reset();
    f.Toggle(EFiltrer::resources, 2);  // Steel
    EXPECT_TRUE(f.IsCardDisplayed(mine));
    EXPECT_FALSE(f.IsCardDisplayed(bare));

    // The filter used below is a fresh one without choices, so what hides this card is its
    // replaced id and not a filter.
    QV_CardDataInfo replaced;
    replaced.Color = ECardColor::Corporation;
    replaced.ReplacedCardId = 12;
    EXPECT_FALSE(CompendiumFilter().IsCardDisplayed(replaced)) << "a replaced corporation never shows";
}

TEST(CompendiumFilter, TheSearchNeedsEveryWord)
{
    const std::string text = "42 velmorin iron moon trade";
    // The text is in lower case, so the capitals in two of the searches must be ignored. The
    // doubled space in "iron  trade" adds no empty word, and the two words need not stand
    // together. A word must be found whole: "velmorinx" fails although "velmorin" is there.
    struct Case {
        const char* Search;
        bool Shown;
    } cases[] = {{"", true},          {"   ", true}, {"Velmorin", true},  {"IRON moon", true}, {"iron  trade", true},
                 {"iron sun", false}, {"42", true},  {"velmorinx", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CompendiumFilter::IsTextFilter(c.Search, &text), c.Shown) << '"' << c.Search << '"';
    EXPECT_FALSE(CompendiumFilter::IsTextFilter("iron", nullptr)) << "no text fails every search";
}

TEST(CompendiumFilter, TilesShowOnlyWithoutCardFiltersAndForTheirOwnTypeAndContent)
{
    CompendiumFilter f;
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    // An effect is something asked of cards, so a single choice in that group is enough to hide
    // the tiles.
    f.Toggle(EFiltrer::globaleffect, 0);
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
    f.Reset();
    f.Toggle(EFiltrer::content, 0);  // Basic only
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
    // Content 0 stays chosen. Adding the tiles' own content brings them back, so content values
    // widen the choice for tiles, whereas a second tag narrows it for cards.
    f.Toggle(EFiltrer::content, 6);  // and Hestrels
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    f.Toggle(EFiltrer::cardtype, 5);  // Hestrels
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    // This second click removes type 5 again, so that Action is the one type chosen when the tiles
    // are checked below.
    f.Toggle(EFiltrer::cardtype, 5);
    f.Toggle(EFiltrer::cardtype, 1);  // Action
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
}

// The same lookup for requirement kinds. The position it returns serves both Toggle and
// RequirementItem, which must be given the same one.
int IndexOf(ERequirement kind)
{
    const auto& order = CompendiumFilter::RequirementsOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
}

TEST(CompendiumFilter, RequirementStepsRunOverEachKindsRange)
{
    // The step size follows from the row: temperature covers 38 degrees in 19 steps and Drovia 16
    // in 8, so both move by 2, while the other kinds with steps move by 1.
    struct Case {
        ERequirement Kind;
        int Steps, First, Last;
    } cases[] = {
        {ERequirement::Temperature, 19, -30, 8}, {ERequirement::Oxygen, 14, 0, 14}, {ERequirement::Ocean, 9, 0, 9},
        {ERequirement::Science, 7, 0, 7},        {ERequirement::Jovian, 2, 0, 2},   {ERequirement::Earth, 3, 0, 3},
        {ERequirement::Drovia, 8, 0, 16},        {ERequirement::Cities, 0, 0, 0},   {ERequirement::Floaters, 0, 0, 0}};
    for (const Case& c : cases) {
        UI::CompendiumRequirementItem item(c.Kind);
        EXPECT_EQ(item.GetValue(), c.First);
        EXPECT_FALSE(item.ShowsMinus());
        EXPECT_EQ(item.ShowsPlus(), c.Steps != 0);
        EXPECT_EQ(item.ShowsValue(), c.Steps != 0) << "a kind without steps shows neither plus nor value";
        // Three presses more than there are steps show that the value stops at its end:
        // temperature gets 22 presses and still reads 8. A kind without steps stays at 0.
        for (int i = 0; i < c.Steps + 3; ++i) item.OnAddValue();
        EXPECT_EQ(item.GetValue(), c.Last) << static_cast<int>(c.Kind);
        EXPECT_FALSE(item.ShowsPlus()) << "plus disappears at the last step";
        // The checks below need a minus button, which a kind without steps does not get.
        if (c.Steps == 0) continue;
        EXPECT_TRUE(item.ShowsMinus());
        item.ResetRequirement();
        EXPECT_EQ(item.GetValue(), c.First);
        item.OnAddValue();
        EXPECT_TRUE(item.ShowsMinus()) << "minus comes back after one plus";
        item.OnRemoveValue();
        EXPECT_FALSE(item.ShowsMinus());
    }
}

TEST(CompendiumFilter, ChosenRequirementKindsNeedAMatchingRequirementWithinTheStep)
{
    auto tag = std::make_shared<TagRequirement>();
    tag->TagType = ETagType::Science;
    tag->Value = 3;
    auto oxygen = std::make_shared<GlobalParameterRequirement>();
    oxygen->GlobalParameter = EGlobalParameter::OxygenLevel;
    oxygen->Value = 5;
    auto drovia = std::make_shared<GlobalParameterRequirement>();
    drovia->GlobalParameter = EGlobalParameter::DroviaScale;
    drovia->Value = 6;
    // Cities and oceans use the same requirement class and differ here in the tile type, so the
    // filter has to look at that and not at the class alone.
    auto cities = std::make_shared<AmountTilePlacedRequirement>();
    cities->TileType = EGridTileType::City;
    auto oceans = std::make_shared<AmountTilePlacedRequirement>();
    oceans->TileType = EGridTileType::Ocean;
    QV_CardDataInfo science, air, scale, city, sea, plain;
    science.Requirements = {tag};
    air.Requirements = {oxygen};
    scale.Requirements = {drovia};
    city.Requirements = {cities};
    sea.Requirements = {oceans};

    CompendiumFilter f;
    const int scienceAt = IndexOf(ERequirement::Science), oxygenAt = IndexOf(ERequirement::Oxygen);
    EXPECT_TRUE(f.Toggle(EFiltrer::requirement, scienceAt));
    EXPECT_FALSE(f.IsCardDisplayed(science)) << "a tag kind at 0 shows only cards asking for 0 tags or less";
    EXPECT_FALSE(f.IsCardDisplayed(plain));
    // For tags the widget's value is what the player has: a card asking for 3 shows once the value
    // has gone from 0 to 3.
    for (int i = 0; i < 3; ++i) f.RequirementItem(scienceAt).OnAddValue();
    EXPECT_TRUE(f.IsCardDisplayed(science));
    EXPECT_TRUE(f.Toggle(EFiltrer::requirement, scienceAt, false)) << "plus and minus never remove the kind";
    EXPECT_FALSE(f.Toggle(EFiltrer::requirement, scienceAt)) << "the entry's click removes it";
    EXPECT_TRUE(f.IsCardDisplayed(plain));

    f.Toggle(EFiltrer::requirement, oxygenAt);
    EXPECT_TRUE(f.IsCardDisplayed(air)) << "a parameter kind at its lowest step shows every card asking for it";
    // For parameters the comparison runs the other way: the card's value must be at least the
    // widget's. Six pluses set oxygen to 6, above the card's 5.
    for (int i = 0; i < 6; ++i) f.RequirementItem(oxygenAt).OnAddValue();
    EXPECT_FALSE(f.IsCardDisplayed(air));
    EXPECT_FALSE(f.IsHestrelTileDisplayed()) << "a requirement filter hides the tiles";

    // Drovia sits after Cities in the order: it is read at its own widget's value.
    f.Reset();
    const int droviaAt = IndexOf(ERequirement::Drovia);
    f.Toggle(EFiltrer::requirement, droviaAt);
    for (int i = 0; i < 4; ++i) f.RequirementItem(droviaAt).OnAddValue();
    EXPECT_FALSE(f.IsCardDisplayed(scale)) << "scale 8 is above the card's 6";
    // One step down is 2, so the scale goes from 8 to 6. That equals the card's value, and equal
    // is enough.
    f.RequirementItem(droviaAt).OnRemoveValue();
    EXPECT_TRUE(f.IsCardDisplayed(scale));

    f.Reset();
    EXPECT_EQ(f.RequirementItem(droviaAt).GetValue(), 0) << "reset puts every widget back";
    // Cities has no steps, so the kind alone decides, with no value to compare.
    f.Toggle(EFiltrer::requirement, IndexOf(ERequirement::Cities));
    EXPECT_TRUE(f.IsCardDisplayed(city));
    EXPECT_FALSE(f.IsCardDisplayed(sea));
    EXPECT_TRUE(f.HasChoice(EFiltrer::requirement));
}

}  // namespace
