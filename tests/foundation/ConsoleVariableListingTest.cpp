#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/Log.h"

using namespace Orvo;

namespace {
std::vector<std::string> Names(const IReadList<IConsoleVariable*>& list)
{
    std::vector<std::string> n;
    for (IConsoleVariable* v : list) n.push_back(v->Name());
    return n;
}
}  // namespace

TEST(ConsoleVariableListing, SortedByNameCachedAndHiddenOnRequest)
{
    const auto& visible = PreferencesContainer::GetVariables(false);
    std::vector<std::string> names = Names(visible);
    ASSERT_FALSE(names.empty());
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
        });
    }));
    // Without the flag every variable is listed, the hidden ones too.
    EXPECT_EQ(std::count(names.begin(), names.end(), "Log.EnabledLogTeams"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Log.Verbosity"), 1);

    // The second call returns the first list, whatever its flag.
    const auto& again = PreferencesContainer::GetVariables(true);
    EXPECT_EQ(&again, &visible);
    EXPECT_EQ(Names(again), names);

    // A variable declared later makes the list anew; destroying it never leaves it listed.
    {
        ConsoleVariable<int> extra(1, "AAA.Listing.Extra", "");
        ConsoleVariable<int> hidden(1, "AAA.Listing.Hidden", "", {}, true);
        // The flag skips the hidden variables.
        std::vector<std::string> withExtra = Names(PreferencesContainer::GetVariables(true));
        ASSERT_GE(withExtra.size(), 2u);
        EXPECT_EQ(withExtra[0], "AAA.Listing.Extra");
        EXPECT_NE(withExtra[1], "AAA.Listing.Hidden");
        EXPECT_EQ(std::count(withExtra.begin(), withExtra.end(), "Log.EnabledLogTeams"), 0);
    }
    EXPECT_EQ(Names(PreferencesContainer::GetVariables(false)), names);
}
