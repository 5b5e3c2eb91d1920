/*
 * Checks how component types are looked up by text in the engine's type registry. The fixture
 * fills the registry with five types before each test and empties it afterwards, as it is shared
 * by the whole process. The lookups differ in strictness: one takes a whole registered name, one
 * takes a short or full name among the types derived from a base, and one takes any part of a
 * name. Results are compared as lists of names in registration order, so the order in SetUp is
 * part of what is expected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TypeUtils.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

namespace {

namespace TypeUtils = Fennick::Edition::TypeUtils;

// The empty types exist for their inheritance. CityTile is a Piece only through Tile, TileStack
// has "Tile" in its name without being one, and Meter is no Piece at all.
struct Piece : engine::MonoBehaviour {};
struct TileStack : Piece {};
struct Tile : Piece {};
struct CityTile : Tile {};
struct Meter : engine::MonoBehaviour {};

class TypeUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Types left over from elsewhere would add to the results, for example to the count of
        // five for MonoBehaviour.
        engine::TypeRegistry::Clear();
        engine::TypeRegistry::RegisterComponent<Piece>("Board.Piece");
        engine::TypeRegistry::RegisterComponent<TileStack>("Board.TileStack");
        engine::TypeRegistry::RegisterComponent<Tile>("Board.Tile");
        engine::TypeRegistry::RegisterComponent<CityTile>("Board.CityTile");
        engine::TypeRegistry::RegisterComponent<Meter>("Gauges.Meter");
    }
    void TearDown() override { engine::TypeRegistry::Clear(); }

    static std::vector<std::string> Names(const std::vector<TypeUtils::Type>& types)
    {
        std::vector<std::string> names;
        for (TypeUtils::Type type : types) names.push_back(type->Name);
        return names;
    }
};

// An exact match on the registered name comes first, then a match against its lower-case form. The
// short name alone finds nothing here.
TEST_F(TypeUtilsTest, GetTypeByNameTakesTheRegisteredNameThenALowerCaseFullName)
{
    const struct {
        const char* given;
        const char* found;  // nullptr: none
    } cases[] = {{"Board.Tile", "Board.Tile"},
                 {"board.citytile", "Board.CityTile"},
                 {"BOARD.TILE", nullptr},  // the given name is compared as it is
                 {"Tile", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        TypeUtils::Type type = TypeUtils::GetTypeByName(c.given);
        if (!c.found) {
            EXPECT_EQ(type, nullptr) << c.given;
            continue;
        }
        // Has to be fatal, because the next line reads through the pointer.
        ASSERT_NE(type, nullptr) << c.given;
        EXPECT_EQ(type->Name, c.found);
    }
    // Compares the C++ type itself, so a right name attached to a wrong type would fail.
    EXPECT_EQ(TypeUtils::GetTypeByName("board.tile")->Type, std::type_index(typeid(Tile)));
}

TEST_F(TypeUtilsTest, GetTypesByNameKeepsTheDerivedTypesOtherThanTheBaseMatchingNameOrFullName)
{
    // Without a name nothing is filtered by text; only Piece itself and the unrelated Meter drop
    // out.
    EXPECT_EQ(Names(TypeUtils::GetTypesByName<Piece>(std::nullopt)),
              (std::vector<std::string>{"Board.TileStack", "Board.Tile", "Board.CityTile"}));
    // Case is ignored but the whole short name must match, so "TILE" finds neither TileStack nor
    // CityTile.
    EXPECT_EQ(Names(TypeUtils::GetTypesByName<Piece>(std::string("TILE"))), std::vector<std::string>{"Board.Tile"});
    EXPECT_EQ(Names(TypeUtils::GetTypesByName<Piece>(std::string("Board.CityTile"))),
              std::vector<std::string>{"Board.CityTile"});
    EXPECT_TRUE(TypeUtils::GetTypesByName<Piece>(std::string("Piece")).empty()) << "the base itself is left out";
    EXPECT_TRUE(TypeUtils::GetTypesByName<Piece>(std::string("Meter")).empty()) << "not a piece";
    EXPECT_EQ(Names(TypeUtils::GetTypesByName<Tile>(std::nullopt)), std::vector<std::string>{"Board.CityTile"});
    // MonoBehaviour is the base of all five and is not registered itself, so none is left out.
    EXPECT_EQ(TypeUtils::GetTypesByName<engine::MonoBehaviour>(std::nullopt).size(), 5u);
}

TEST_F(TypeUtilsTest, FindTypesContainingGivesEveryMatchUnlessOneFullNameIsTheTextItself)
{
    EXPECT_EQ(Names(TypeUtils::FindTypesContaining<Piece>("TILE")),
              (std::vector<std::string>{"Board.TileStack", "Board.Tile", "Board.CityTile"}));
    // Board.TileStack came first and contains the text, but Board.Tile is the text.
    EXPECT_EQ(Names(TypeUtils::FindTypesContaining<Piece>("board.tile")), std::vector<std::string>{"Board.Tile"});
    // Unlike GetTypesByName, this lookup includes the base type.
    EXPECT_EQ(Names(TypeUtils::FindTypesContaining<Piece>("piece")), std::vector<std::string>{"Board.Piece"});
    EXPECT_TRUE(TypeUtils::FindTypesContaining<Piece>("meter").empty());
    // The text matches the part before the dot, so the full name is searched and not just the
    // short one.
    EXPECT_EQ(Names(TypeUtils::FindTypesContaining<engine::MonoBehaviour>("gauges")),
              std::vector<std::string>{"Gauges.Meter"});
}

}  // namespace
