// The title filter: lower case, accents dropped, symbols read as letters, long entries masked anywhere and
// short ones only when some occurrence stands alone, with the typed symbols back outside the masked parts.
#include <gtest/gtest.h>

#include "ui/frontend/creation/BannedWordFilter.h"

namespace {

using UI::BannedWordFilter;

struct Case {
    const char* Typed;
    const char* Filtered;
    const char* Why;
};

TEST(BannedWordFilter, MasksAsTheRulesSay)
{
    const BannedWordFilter filter({"darn", "heck", "poo", "flip"});
    const Case cases[] = {
        {"Red Harbour Crew", "red harbour crew", "capitals are stored in lower case"},
        {"Équipe Été", "equipe ete", "accents are dropped"},
        {"well darn it", "well **** it", "a long entry between spaces"},
        {"undarnable", "un****able", "a long entry inside a word"},
        {"poo party", "poo party", "a short entry at the very start is kept"},
        {"big poo", "big poo", "a short entry at the very end is kept"},
        {"shampoo time", "shampoo time", "a short entry inside a word is kept"},
        {"a poo shampoo", "a *** sham***", "a short entry between spaces masks every occurrence"},
        {"d4rn you", "**** you", "the digit four reads as a"},
        {"h3ck 2024!", "**** 2024!", "symbols outside the masked part come back as typed"},
        {"$ir fl1p-$ide", "$ir ****-$ide", "the dollar and the digit one read as letters, unmasked ones come back"},
        {"", "", "an empty title stays empty"},
    };
    for (const Case& c : cases) EXPECT_EQ(filter.Filter(c.Typed), c.Filtered) << c.Why;
}

TEST(BannedWordFilter, RepeatsPassesUntilNothingChanges)
{
    // The second long entry is no longer than the first, so it waits for the next pass.
    const BannedWordFilter filter({"alpha", "omega"});
    EXPECT_EQ(filter.Filter("alpha and omega"), "***** and *****");
}

TEST(BannedWordFilter, TheGamesOwnListIsLowerCaseAndCatchesAnInsult)
{
    const BannedWordFilter filter;
    ASSERT_FALSE(filter.Entries().empty());
    for (const std::u32string& entry : filter.Entries())
        EXPECT_EQ(BannedWordFilter::ToLower(entry), entry) << BannedWordFilter::Encode(entry);
    EXPECT_EQ(filter.Filter("Sh1t Happens"), "**** happens");
    EXPECT_EQ(filter.Filter("Red Planet Club"), "red planet club");
}

}  // namespace
