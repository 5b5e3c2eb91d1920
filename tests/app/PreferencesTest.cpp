/*
 * Checks how display mode, screen diagonal and orientation are derived from a device. Make wires
 * the device callbacks to a Screen, so a test can change the Screen's fields after construction
 * and the preferences object meets the new values when it next asks. Tests that touch the stored
 * mode first create a Store, which puts a non-persistent key-value store in place while they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KeyValueStore.h"
#include "app/Preferences.h"

using namespace CorvaneNet::Foundation;
using Mode = Preferences::DisplayMode;
using Type = Preferences::DeviceType;

namespace {

struct Screen {
    Type type = Type::Desktop;
    int width = 1920, height = 1080;
    float dpi = 96.f;
    float aspect = 16.f / 9.f;
};

// The callbacks keep a reference to s, so the Screen must outlive the returned object.
Preferences Make(Screen& s)
{
    Preferences::Device d;
    d.Type = [&s] { return s.type; };
    d.Width = [&s] { return s.width; };
    d.Height = [&s] { return s.height; };
    d.Dpi = [&s] { return s.dpi; };
    d.CameraAspect = [&s]() -> std::optional<float> { return s.aspect; };
    return Preferences(d);
}

// The store is reached through one shared instance. Resetting it in the destructor keeps a mode
// written by one test from deciding the mode in another.
struct Store {
    Store() { KeyValueStore::SetInstance(std::make_unique<NonPersistentKeyValueStore>()); }
    ~Store() { KeyValueStore::ResetInstance(); }
};

}  // namespace

TEST(Preferences, TheDisplayModeFollowsTheDeviceAndItsDiagonal)
{
    Store store;
    struct Case {
        Type type;
        float inches;
        Mode expected;
    };
    // 3:4 screens of 1000 pixels' diagonal: the density gives the inches.
    for (const Case& c : std::vector<Case>{{Type::Handheld, 6.f, Mode::Small},
                                           {Type::Handheld, 10.f, Mode::Regular},
                                           {Type::Desktop, 15.f, Mode::Regular},
                                           {Type::Desktop, 24.f, Mode::Big},
                                           {Type::Console, 40.f, Mode::Small},
                                           {Type::Unknown, 24.f, Mode::Unknown}}) {
        // The density is worked back from the wanted size: for 24 inches it is 1000 / 24, about
        // 41.7 dots per inch.
        Screen s{c.type, 600, 800, 1000.f / c.inches};
        Preferences p = Make(s);
        EXPECT_EQ(p.InterfaceDisplayMode(), c.expected) << c.inches;
    }
    // The decided mode is kept for the run, not stored; an unknown device decides again at the next read.
    Screen s{Type::Unknown, 600, 800, 100.f};
    Preferences p = Make(s);
    EXPECT_EQ(p.InterfaceDisplayMode(), Mode::Unknown);
    s.type = Type::Handheld;
    EXPECT_EQ(p.InterfaceDisplayMode(), Mode::Regular);
    // A console would give Small if the mode were decided again, so Regular shows that the
    // handheld's answer was kept.
    s.type = Type::Console;
    EXPECT_EQ(p.InterfaceDisplayMode(), Mode::Regular);
    EXPECT_FALSE(KeyValueStore::HasKey(Preferences::kDisplayModeKey));
}

TEST(Preferences, AStoredChoiceWinsWhenItNamesAMode)
{
    Store store;
    Screen phone{Type::Handheld, 600, 800, 200.f};  // 5 inches
    KeyValueStore::SetString(Preferences::kDisplayModeKey, "Big");
    EXPECT_EQ(Make(phone).InterfaceDisplayMode(), Mode::Big);
    // Names match exactly, case included. Other text falls back to the device, which is Small at 5
    // inches. Each pass makes a new object because a decided mode is kept.
    for (const char* text : {"big", "Huge", ""}) {
        KeyValueStore::SetString(Preferences::kDisplayModeKey, text);
        EXPECT_EQ(Make(phone).InterfaceDisplayMode(), Mode::Small) << text;
    }
}

TEST(Preferences, WritingStoresTheNameAndAlwaysRaisesTheEvent)
{
    Store store;
    Screen s;
    Preferences p = Make(s);
    int raised = 0;
    p.InterfaceDisplayModeDidChange.Subscribe([&] { ++raised; });
    p.SetInterfaceDisplayMode(Mode::Small);
    p.SetInterfaceDisplayMode(Mode::Small);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(KeyValueStore::GetString(Preferences::kDisplayModeKey), "Small");
    // The new object shares only the store and the screen with p, so the written name is what it
    // reads back.
    EXPECT_EQ(Make(s).InterfaceDisplayMode(), Mode::Small);
}

TEST(Preferences, ImplausibleDensitiesAreMeasuredAt150DotsPerInch)
{
    // The diagonal is 1500 pixels. Densities of 0 and 2000 are replaced by 150, giving 10 inches,
    // while 25 is still accepted and gives 60.
    EXPECT_FLOAT_EQ(Preferences::ScreenDiagonalInches(900, 1200, 0.f), 10.f);
    EXPECT_FLOAT_EQ(Preferences::ScreenDiagonalInches(900, 1200, 2000.f), 10.f);
    EXPECT_FLOAT_EQ(Preferences::ScreenDiagonalInches(900, 1200, 25.f), 60.f);
}

TEST(Preferences, TurningTheScreenRaisesAspectThenOrientationInOneRefresh)
{
    Screen s;
    Preferences p = Make(s);
    std::vector<std::string> events;
    p.AspectDidChange.Subscribe([&] { events.push_back("aspect"); });
    p.InterfaceOrientationDidChange.Subscribe([&] { events.push_back("orientation"); });
    p.Update();
    EXPECT_EQ(p.InterfaceOrientation(), Preferences::Orientation::Horizontal);
    // Whatever the first refresh raised is dropped here, so only later changes are counted.
    events.clear();
    p.Update();
    EXPECT_TRUE(events.empty());  // nothing changed
    s.aspect = 9.f / 16.f;
    p.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"aspect", "orientation"}));
    EXPECT_EQ(p.InterfaceOrientation(), Preferences::Orientation::Vertical);
    s.aspect = 1.f;  // square is horizontal
    // No Update runs after the aspect changes, so the getters must ask the device themselves.
    EXPECT_EQ(p.InterfaceOrientation(), Preferences::Orientation::Horizontal);
    EXPECT_FLOAT_EQ(p.Aspect(), 1.f);
}
