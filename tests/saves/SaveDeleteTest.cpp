/*
 * Checks how SaveManager finds and deletes saves by name, watching both the returned value and the
 * files on disk. Records are planted by hand or saved through the manager, then deleted, and the
 * folder is looked at again.
 */
#include "SaveTestSupport.h"
#include "saves/BaseConfiguration.h"

using namespace Fennick::SaveModule;
using namespace savetest;

TEST_F(SaveTest, DeleteMatchesTheStoredNameAndSkipsHiddenFiles)
{
    EXPECT_TRUE(SaveManager::LoadAll<LocalGameSave>().empty());
    EXPECT_FALSE(fs::exists(Saves() / "LocalGameSave"));  // nothing is created by a look

    WriteSaveText(Saves() / "LocalGameSave" / "FileA", R"({"SaveFileName":"FileA","Players":[{"PlayerLocalID":1}]})");
    WriteText(Saves() / "LocalGameSave" / ".Hidden", R"({"SaveFileName":"Hidden"})");
    EXPECT_FALSE(SaveManager::Delete<LocalGameSave>("Nobody"));
    // The stored name does match here, so the refusal comes from the file's leading dot.
    EXPECT_FALSE(SaveManager::Delete<LocalGameSave>("Hidden"));
    EXPECT_TRUE(fs::exists(Saves() / "LocalGameSave" / ".Hidden"));
    EXPECT_TRUE(SaveManager::DoesSaveFileExists<LocalGameSave>("FileA"));
    EXPECT_TRUE(SaveManager::Delete<LocalGameSave>("FileA"));
    EXPECT_FALSE(SaveManager::DoesSaveFileExists<LocalGameSave>("FileA"));

    // A named record whose file does not exist yet is written under that name.
    BaseConfiguration named;
    named.SaveFileName = "Chosen";
    ASSERT_TRUE(SaveManager::Save(named));
    EXPECT_TRUE(fs::exists(Saves() / "BaseConfiguration" / "Chosen"));
    // An empty name removes the record type's whole folder, not just one file in it.
    EXPECT_TRUE(SaveManager::Delete<BaseConfiguration>(""));
    EXPECT_FALSE(fs::exists(Saves() / "BaseConfiguration"));
}
