// The compendium's filters on card records: tags and the no-tag value, resources, effects, types, contents,
// replaced corporations, the search words, and when tiles show.
#include <gtest/gtest.h>

#include "ui/frontend/compendium/CompendiumFilter.h"

namespace {

using UI::CompendiumFilter;
using EFiltrer = CompendiumFilter::EFiltrer;

int IndexOf(ETagType tag)
{
    const auto& order = CompendiumFilter::TagsOrder();
    return static_cast<int>(std::find(order.begin(), order.end(), tag) - order.begin());
}

TEST(CompendiumFilter, CardsMustHoldEveryChosenValue)
{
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
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::Space));
    EXPECT_FALSE(f.IsCardDisplayed(mine)) << "every chosen tag is needed";
    EXPECT_FALSE(f.Toggle(EFiltrer::tags, IndexOf(ETagType::Space))) << "a second click removes it";
    EXPECT_TRUE(f.IsCardDisplayed(mine));
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::None));
    EXPECT_FALSE(f.IsCardDisplayed(mine)) << "the no-tag value with a tag shows nothing";
    EXPECT_FALSE(f.IsCardDisplayed(bare));
    f.Toggle(EFiltrer::tags, IndexOf(ETagType::Building));
    EXPECT_TRUE(f.IsCardDisplayed(bare)) << "the no-tag value alone shows cards without tags";
    EXPECT_TRUE(f.HasChoice(EFiltrer::tags));

    f.Reset();
    EXPECT_FALSE(f.HasChoice(EFiltrer::tags));
    f.Toggle(EFiltrer::content, 2);  // Drovia
    EXPECT_TRUE(f.IsCardDisplayed(bare));
    EXPECT_FALSE(f.IsCardDisplayed(mine));
    f.Toggle(EFiltrer::cardtype, 0);  // Instant
    EXPECT_FALSE(f.IsCardDisplayed(bare));
    f.Reset();
    f.Toggle(EFiltrer::resources, 2);  // Steel
    EXPECT_TRUE(f.IsCardDisplayed(mine));
    EXPECT_FALSE(f.IsCardDisplayed(bare));

    QV_CardDataInfo replaced;
    replaced.Color = ECardColor::Corporation;
    replaced.ReplacedCardId = 12;
    EXPECT_FALSE(CompendiumFilter().IsCardDisplayed(replaced)) << "a replaced corporation never shows";
}

TEST(CompendiumFilter, TheSearchNeedsEveryWord)
{
    const std::string text = "42 velmorin iron moon trade";
    struct Case {
        const char* Search;
        bool Shown;
    } cases[] = {{"", true}, {"   ", true}, {"Velmorin", true}, {"IRON moon", true}, {"iron  trade", true},
                 {"iron sun", false}, {"42", true}, {"velmorinx", false}};
    for (const Case& c : cases) EXPECT_EQ(CompendiumFilter::IsTextFilter(c.Search, &text), c.Shown) << '"' << c.Search << '"';
    EXPECT_FALSE(CompendiumFilter::IsTextFilter("iron", nullptr)) << "no text fails every search";
}

TEST(CompendiumFilter, TilesShowOnlyWithoutCardFiltersAndForTheirOwnTypeAndContent)
{
    CompendiumFilter f;
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    f.Toggle(EFiltrer::globaleffect, 0);
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
    f.Reset();
    f.Toggle(EFiltrer::content, 0);  // Basic only
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
    f.Toggle(EFiltrer::content, 6);  // and Hestrels
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    f.Toggle(EFiltrer::cardtype, 5);  // Hestrels
    EXPECT_TRUE(f.IsHestrelTileDisplayed());
    f.Toggle(EFiltrer::cardtype, 5);
    f.Toggle(EFiltrer::cardtype, 1);  // Action
    EXPECT_FALSE(f.IsHestrelTileDisplayed());
}

}  // namespace
