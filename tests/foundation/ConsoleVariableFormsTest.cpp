// Variables made by both forms of CreateVar, enumeration members read by name, and file variables whose paths
// lie under the content folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "foundation/Ease.h"
#include "foundation/FileConsoleVariable.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"

using namespace Orvo;

namespace {

TEST(ConsoleVariable, CreateVarNamesByTextOrTypeAndDropsTheCallback)
{
    int calls = 0;
    // The callback is accepted but not run by the change of value below: calls is still 0
    // afterwards.
    ConsoleVariable<int> byText =
        PreferencesContainer::CreateVar(4, "Save", "Retries", "How often", [&](const int&) { ++calls; });
    // Of a type's name only the part behind the last separator becomes the group: "Ns.Outer+Inner"
    // gives "Inner".
    ConsoleVariable<bool> byType = PreferencesContainer::CreateVarForType(true, "Ns.Outer+Inner", "Flag");
    // An empty group adds no dot, so the name is just "Bare".
    ConsoleVariable<std::string> bare = PreferencesContainer::CreateVar(std::string("x"), "", "Bare");
    EXPECT_EQ(byText.Name(), "Save.Retries");
    EXPECT_EQ(byText.Description(), "How often");
    EXPECT_EQ(byText.Value(), 4);
    EXPECT_EQ(byType.Name(), "Inner.Flag");
    EXPECT_TRUE(byType.Value());
    EXPECT_EQ(bare.Name(), "Bare");
    byText.SetRuntimeValue(6);
    EXPECT_EQ(byText.Value(), 6);
    EXPECT_EQ(calls, 0);
    // The tables are made this way: the log's own variables carry their group.
    EXPECT_EQ(Log::Preferences::Verbosity.Name(), "Log.Verbosity");
    EXPECT_EQ(PoolManager::Preferences::BestList.Name(), "PoolManager.BestList");
    // Declared variables are listed.
    bool listed = false;
    // The list is searched by address, which shows that this very variable is in it and not merely
    // one of the same name.
    for (IConsoleVariable* v : PreferencesContainer::GetVariables(false)) listed |= v == &byText;
    EXPECT_TRUE(listed);
}

TEST(PreferencesEditor, GetEnumValueReadsAMemberByName)
{
    // "quadin" is found only when case is ignored. A name that is no member, and empty text, fail
    // even then and leave Linear in the value.
    const struct {
        const char* Text;
        bool IgnoreCase;
        bool Found;
        EaseType Value;
    } cases[] = {
        {"QuadIn", false, true, EaseType::QuadIn}, {"quadin", false, false, EaseType::Linear},
        {"quadin", true, true, EaseType::QuadIn},  {"Loud", true, false, EaseType::Linear},
        {"", true, false, EaseType::Linear},
    };
    for (const auto& c : cases) {
        // Set anew for each case, so a member found earlier can't pass for the result of this one.
        EaseType value = EaseType::Linear;
        EXPECT_EQ(PreferencesEditor::GetEnumValue(c.Text, value, c.IgnoreCase), c.Found) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

TEST(FileConsoleVariable, PathsLieUnderTheContentFolder)
{
    // The root is shared by all tests, so it is kept here and put back at the end.
    const std::string root = engine::Assets::GetRoot();
    engine::Assets::SetRoot("/opt/solwend/assets");
    FileConsoleVariable file("maps/Planet.map.json", "Test.Map", "", "maps", "json");
    EXPECT_EQ(file.Path(), "/opt/solwend/assets/maps/Planet.map.json");
    EXPECT_EQ(file.FileName(), "Planet.map.json");
    // Only the last extension is cut off, so "Planet.map.json" keeps its ".map".
    EXPECT_EQ(file.FileNameWithoutExtension(), "Planet.map");
    // An empty path stays empty and doesn't turn into the content folder, so an unset variable
    // still reads as unset.
    EXPECT_EQ(FileConsoleVariable::GetFullPath(""), "");
    EXPECT_EQ(FileConsoleVariable::GetFullPath("a/b.txt"), "/opt/solwend/assets/a/b.txt");
    EXPECT_EQ(FileConsoleVariable::GetRelativePath(""), "");
    EXPECT_EQ(FileConsoleVariable::GetRelativePath("/opt/solwend/assets/a/b.txt"), "a/b.txt");
    // A path outside the content folder climbs out of it with "..", so the relative form still
    // leads to the same place.
    EXPECT_EQ(FileConsoleVariable::GetRelativePath("/opt/solwend/other/c.txt"), "../other/c.txt");
    engine::Assets::SetRoot(root);
}

}  // namespace
