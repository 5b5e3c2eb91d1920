// Rich presence: parameters and their localized views, the rendered line, the change flags, and the local
// platform's published line.
#include <gtest/gtest.h>

#include <climits>

#include "app/LocalPlatform.h"
#include "app/RichPresenceManager.h"
#include "foundation/LogLines.h"
#include "tests/app/PlatformFixture.h"

using namespace Orvo;

namespace {

// The member names listed in the macro end up in the localization keys, such as "ModeText_Solo".
// The value 9 used further down belongs to no member.
enum class Mode : std::int32_t { Menu = 0, Solo = 1, Local = 2 };
ORVO_ENUM(Mode, Menu, Solo, Local)

// "{0} ({1})": the mode's text and the number of seats.
class TestSettings : public RichPresenceSettings {
public:
    // With an empty name the parameter goes by its type's name, "Mode".
    RichPresenceEnum<Mode> mode{"", Mode::Menu};
    // A second view of the same value: tests set only mode, and ModeText follows with the text for
    // the current member.
    RichPresenceLocalizedEnum<Mode> modeText{mode, "ModeText"};
    RichPresenceInteger seats{"Seats", 1};
    // The order of the names fills the placeholders: ModeText goes into {0} and Seats into {1}.
    RichPresenceKey playing{"Presence/Playing", {"ModeText", "Seats"}};
    RichPresenceKey idle{"Presence/Idle", {}};
    int GetCount() const override { return 2; }
    std::string GetName(int index) const override { return index == 0 ? "Playing" : "Idle"; }
    const RichPresenceKey* GetAt(int index) const override
    {
        return index == 0 ? &playing : index == 1 ? &idle : nullptr;
    }

protected:
    // The parameters are not declared in name order, so the sorted list checked below has to come
    // from the settings class.
    std::vector<IRichPresenceParameter*> DeclareParameters() override { return {&seats, &modeText, &mode}; }
};

// A key without a text comes back as itself, which is why the idle line is published as
// "Presence/Idle".
const LocalizationTable kTable = [](const std::string& key) -> std::string {
    if (key == "Presence/Playing") return "{0} ({1})";
    if (key == "ModeText_Solo") return "Solo game";
    if (key == "ModeText_Local") return "Game on one device";
    return key;
};

class RichPresenceTest : public PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        settings = std::make_shared<TestSettings>();
        manager = engine::GameObject::Create("Presence")->AddComponent<RichPresenceManagerLocal>();
        manager->Settings = settings;
    }
    std::shared_ptr<TestSettings> settings;
    RichPresenceManagerLocal* manager = nullptr;
};

TEST_F(RichPresenceTest, ParametersAreSortedAndTheLocalizedViewHasAKeyPerMember)
{
    const auto& list = settings->GetParameters();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Name(), "Mode");  // the type's name for an unnamed enumeration
    EXPECT_EQ(list[1]->Name(), "ModeText");
    EXPECT_EQ(list[2]->Name(), "Seats");
    RichPresenceLocalizedEnum<Mode> plain(settings->mode);
    // Without a name of its own the view builds its keys from the parameter's name. The map is
    // keyed by the member's number, so 2 gives "Mode_Local".
    EXPECT_EQ(plain.GetLocalizationMap()->at(2), "Mode_Local");
}

TEST_F(RichPresenceTest, TheLineRendersTheViewAndTheNumberAndAnUnsetNumberIsEmpty)
{
    // The raw read and the typed read differ for a value never set: INT_MIN from the manager, the
    // declared default 1 from the parameter. The rendered line follows the raw side, hence the
    // empty brackets below.
    EXPECT_EQ(manager->GetParameterValueInt(4, "Seats"), INT_MIN);
    EXPECT_EQ(settings->seats.GetValue(4), 1);  // the default for a player never seen
    manager->SetPresence(4, 0);
    settings->mode.SetValue(4, Mode::Solo);
    RichPresenceManager::PresenceData& data = manager->GetOrCreatePresenceData(4);
    EXPECT_EQ(manager->GetLocalized(data, &kTable), "Solo game ()");
    settings->seats.SetValue(4, 3);
    // The same data reference shows the new number, so it need not be fetched again after a
    // setter.
    EXPECT_EQ(manager->GetLocalized(data, &kTable), "Solo game (3)");
    EXPECT_EQ(settings->mode.GetValue(4), Mode::Solo);
    EXPECT_EQ(manager->GetParameterValueLocalized(4, "ModeText", &kTable), "Solo game");
}

TEST_F(RichPresenceTest, ChangeFlagsFollowTheSettersAndForce)
{
    manager->SetPresence(1, 0);
    RichPresenceManager::PresenceData& data = manager->GetOrCreatePresenceData(1);
    int count = 0;
    std::vector<int> indexes;
    EXPECT_TRUE(manager->CheckChanged(data, count, indexes));
    EXPECT_EQ(count, 2);  // the key's two parameters
    // A check consumes the change: asking again with nothing set in between answers false.
    EXPECT_FALSE(manager->CheckChanged(data, count, indexes));
    settings->seats.SetValue(1, 2);
    EXPECT_TRUE(manager->CheckChanged(data, count, indexes));
    // Setting an equal value raises no flag. The third argument below forces one even though the
    // value is still 2.
    settings->seats.SetValue(1, 2);
    EXPECT_FALSE(manager->CheckChanged(data, count, indexes));
    settings->seats.SetValue(1, 2, true);
    EXPECT_TRUE(manager->CheckChanged(data, count, indexes));
}

TEST_F(RichPresenceTest, UnknownNamesAndUnmappedValuesAreLoggedAndChangeNothing)
{
    LogLines log;
    manager->SetParameterValue(2, "Nope", 1);
    EXPECT_EQ(log.Count("Unknown RichPresence parameter: Nope"), 1);
    settings->mode.SetValue(2, Mode::Local);
    manager->SetParameterValue(2, "Mode", 9);
    EXPECT_EQ(log.Count("Value out of range for localization of RichPresence parameter 'Mode': 9"), 1);
    // The refused 9 left the earlier Local in place.
    EXPECT_EQ(manager->GetParameterValueLocalized(2, "ModeText", &kTable), "Game on one device");
    // Reading an unknown name yields no value, not an empty text, and both messages below appear
    // once.
    EXPECT_EQ(manager->GetParameterValueLocalized(2, "Nope", &kTable), std::nullopt);
    EXPECT_EQ(log.Count("RichPresence Parameter 'Nope' is unknown."), 1);
    EXPECT_EQ(log.Count("RichPresence Parameter 'Nope' is unknown or was never set for player 2."), 1);
}

TEST_F(RichPresenceTest, TheLocalPlatformPublishesTheLineWhenItChanges)
{
    LogLines log;
    manager->Translation = kTable;
    manager->StartPresence(0);
    manager->SetPresence(0, 1);
    m_Driver->Step();
    EXPECT_EQ(manager->PublishedLine(0), "Presence/Idle");
    manager->SetPresence(0, 0);
    settings->mode.SetValue(0, Mode::Local);
    settings->seats.SetValue(0, 4);
    // The three setters since the last step are published together as one line, so the log count
    // is 2 for the whole test so far.
    m_Driver->Step();
    EXPECT_EQ(manager->PublishedLine(0), "Game on one device (4)");
    EXPECT_EQ(log.Count("Rich presence of player 0: "), 2);
    // A step without changes publishes nothing new.
    m_Driver->Step();
    EXPECT_EQ(log.Count("Rich presence of player 0: "), 2);
    manager->StopPresence(0);
    EXPECT_EQ(manager->PublishedLine(0), "");
}

}  // namespace
