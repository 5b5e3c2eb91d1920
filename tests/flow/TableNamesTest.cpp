// The developer programs' names of maps, levels and variants: by name in any case or by position.
#include <gtest/gtest.h>

#include "flow/TableNames.h"

TEST(TableNames, AMapIsTakenByNameOrPositionAndAnythingElseIsRefusedWithTheNames)
{
    struct Case {
        const char* Text;
        EBoardType Want;
        const char* Problem;
    };
    for (const Case& c : {Case{"Tolvane", EBoardType::Tolvane, ""}, Case{"vANTIS", EBoardType::Vantis, ""},
                          Case{"0", EBoardType::Oskarel, ""}, Case{"2", EBoardType::Vantis, ""},
                          Case{"3", EBoardType::Tolvane, "'3' is not one of Oskarel, Tolvane, Vantis"},
                          Case{"-1", EBoardType::Tolvane, "'-1' is not one of Oskarel, Tolvane, Vantis"},
                          Case{"Tolvan", EBoardType::Tolvane, "'Tolvan' is not one of Oskarel, Tolvane, Vantis"}}) {
        // Each case starts from Tolvane because Match may write its target only when it accepts
        // the text. The refused "3", one past the last position, "-1" and "Tolvan" must therefore
        // leave Tolvane in place.
        EBoardType map = EBoardType::Tolvane;
        EXPECT_EQ(TableNames::Match(c.Text, TableNames::Maps(), map), c.Problem) << c.Text;
        EXPECT_EQ(map, c.Want) << c.Text;
    }
}

TEST(TableNames, ALevelListTakesNamesAndPositionsAndKeepsTheOldListOnAProblem)
{
    std::vector<EAILevel> levels{EAILevel::Medium};
    // Names and positions can be mixed: "hard" matches without regard to case and 0 is the first
    // level, Easy. The result keeps the order of the text and replaces the single Medium the list
    // began with.
    EXPECT_EQ(TableNames::MatchList("hard,0,Medium", TableNames::Levels(), levels), "");
    EXPECT_EQ(levels, (std::vector<EAILevel>{EAILevel::Hard, EAILevel::Easy, EAILevel::Medium}));
    // Easy alone would be accepted, but one bad name refuses the whole list, so nothing of it may
    // reach levels.
    EXPECT_EQ(TableNames::MatchList("Easy,Expert", TableNames::Levels(), levels),
              "'Expert' is not one of Easy, Medium, Hard");
    EXPECT_EQ(TableNames::MatchList("", TableNames::Levels(), levels), "needs at least one name");
    EXPECT_EQ(levels, (std::vector<EAILevel>{EAILevel::Hard, EAILevel::Easy, EAILevel::Medium}));
    EGameVariant variant = EGameVariant::BaseGame;
    EXPECT_EQ(TableNames::Match("3", TableNames::Variants(), variant), "");
    EXPECT_EQ(variant, EGameVariant::Tutorial);
    // The value passed here only picks the name printed after "default"; the names keep their
    // positions.
    EXPECT_EQ(TableNames::Names(TableNames::Variants(), EGameVariant::SoloMode),
              "BaseGame, CorporateEra, SoloMode, Tutorial; default SoloMode");
}
