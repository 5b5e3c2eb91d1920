/*
 * Checks that EPhase names and values map to each other and that an unknown name parses to no
 * value.
 */
#include <gtest/gtest.h>

#include "flow/EPhase.h"

TEST(EPhaseTest, NamesRoundTripWithTheirIds)
{
    EXPECT_EQ(Orvo::EnumInfo<EPhase>::GetName(EPhase::GiveRedereEffect), "GiveRedereEffect");
    EXPECT_EQ(Orvo::EnumInfo<EPhase>::Parse("Solar"), EPhase::Solar);
    EXPECT_EQ(static_cast<int>(*Orvo::EnumInfo<EPhase>::Parse("EndGame")), 110);
    EXPECT_FALSE(Orvo::EnumInfo<EPhase>::Parse("Dusk").has_value());
}
