// The application lifecycle delegate: its active state from real focus and pause callbacks, and the developer
// corner gesture from real mouse presses through the frame loop.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/CoreApplicationDelegate.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiTypes.h"
#include "foundation/LogLines.h"

using CorvaneNet::Foundation::CoreApplicationDelegate;
using CorvaneNet::Foundation::DebugContent;
using CorvaneNet::Foundation::IDebugPagesHost;

namespace {
// Stands in for the debug pages and keeps two records: shown is what is on display now, calls is
// the history of launches and selections. Adding and removing pages is not written to calls.
struct RecordingHost : IDebugPagesHost {
    bool running = false;
    std::vector<std::string> shown;
    std::vector<std::string> calls;
    bool IsRunning() const override { return running; }
    void Launch() override
    {
        running = true;
        calls.push_back("Launch");
    }
    void AddContent(const DebugContent& c) override { shown.push_back(c.Name); }
    // Pages are matched by name, and every entry with that name goes.
    void RemoveContent(const DebugContent& c) override { std::erase(shown, c.Name); }
    void SelectContent(const DebugContent& c) override { calls.push_back("Select " + c.Name); }
};

// Adds one page of the game's own, so the tests can tell the game's pages from the built-in ones.
class GameDelegate : public CoreApplicationDelegate {
public:
    void AddCommunityHubDebugContents(std::vector<DebugContent>& contents) override { contents.push_back({"Game"}); }
};

class DelegateTest : public enginetest::EngineTest {
protected:
    // Builds a delegate that records into the fixture. The object stays inactive while the
    // component is added and its fields and hooks are set, so activation already sees them; set
    // later, they would miss the boot. The last step runs its first frame.
    CoreApplicationDelegate* Make(std::optional<CoreApplicationDelegate::DebugToolsParameters> tools,
                                  bool desktop = true)
    {
        engine::InputSystem::Install();
        auto* object = engine::GameObject::Create("CorvaneManager");
        object->SetActive(false);
        auto* d = object->AddComponent<GameDelegate>();
        d->debugToolsParameters = tools;
        d->isDesktop = desktop;
        // The host and the hooks' captures belong to the fixture, so all delegates of one test
        // share the same records.
        d->debugPagesHost = &host;
        d->hooks.LogAppBoot = [this](bool resume) { boots.push_back(resume ? "resume" : "boot"); };
        d->hooks.StartHeartbeat = [this] { heartbeat = true; };
        d->hooks.StopHeartbeat = [this] { heartbeat = false; };
        d->hooks.IsHeartbeatRunning = [this] { return heartbeat; };
        d->hooks.CheckSelectedNotification = [this] { ++notificationChecks; };
        object->SetActive(true);
        Step();
        return d;
    }
    // The button goes down and up in separate frames, so that each change is seen by the frame
    // loop. One press therefore costs two frames, which count towards the gesture's time.
    void Press(float x, float y)
    {
        engine::Input::SimulateMouseDown({x, y});
        Step();
        engine::Input::SimulateMouseUp({x, y});
        Step();
    }
    static CoreApplicationDelegate::DebugToolsParameters Tools()
    {
        CoreApplicationDelegate::DebugToolsParameters tools;
        tools.useStandardActivation = true;
        tools.enableConsole = true;
        tools.enableAnalytics = true;
        return tools;
    }
    RecordingHost host;
    std::vector<std::string> boots;
    bool heartbeat = false;
    int notificationChecks = 0;
    LogLines log;
};
}  // namespace

// Follows the gesture through showing, hiding, a series that ran out of time and the direct calls.
// Each part relies on the pages being in the state the part before left.
TEST_F(DelegateTest, FivePressesInTheTopRightCornerWithinASecondToggleTheDebugPages)
{
    // The corner depends on the screen's size, so it is fixed before any press.
    engine::Screen::SetSize(1280, 720);
    CoreApplicationDelegate* d = Make(Tools());
    ASSERT_NE(d->GetConsole(), nullptr);
    for (int i = 0; i < 4; ++i) Press(1200, 50);
    EXPECT_FALSE(d->IsCommunityHubDebugContentDisplayed());
    // A press outside the corner neither counts nor resets the series.
    Press(640, 50);
    // The two presses miss the corner in one direction each: the first is at the top but too far
    // left, this one is far right but too low.
    Press(1200, 400);
    EXPECT_EQ(d->GestureCount(), 4);
    Press(1200, 50);
    ASSERT_TRUE(d->IsCommunityHubDebugContentDisplayed());
    // The built-in pages come first, in this order, and the game's own page last.
    EXPECT_EQ(host.shown, (std::vector<std::string>{"Console", "AnalyticsLog", "Game"}));
    EXPECT_EQ(host.calls, std::vector<std::string>{"Launch"});
    EXPECT_EQ(log.Count("Community Hub : show"), 1);

    for (int i = 0; i < 5; ++i) Press(1270, 10);
    EXPECT_FALSE(d->IsCommunityHubDebugContentDisplayed());
    EXPECT_TRUE(host.shown.empty());
    EXPECT_EQ(log.Count("Community Hub : hide"), 1);

    // Presses spread over more than a second start again at the late press.
    for (int i = 0; i < 3; ++i) Press(1200, 50);
    // The pause makes the three earlier presses too old, so the next one counts as the first of a
    // new series. Three more make 4 and show nothing; the fifth opens the pages.
    m_Driver->Advance(1.5);
    Press(1200, 50);
    EXPECT_EQ(d->GestureCount(), 1);
    for (int i = 0; i < 3; ++i) Press(1200, 50);
    EXPECT_FALSE(d->IsCommunityHubDebugContentDisplayed());
    Press(1200, 50);
    EXPECT_TRUE(d->IsCommunityHubDebugContentDisplayed());

    // An error display selects the console page a frame after showing the pages.
    d->HideCommunityHubDebugContent();
    d->DisplayConsoleContent();
    EXPECT_TRUE(d->IsCommunityHubDebugContentDisplayed());
    // The selection comes after the pages are shown, so frames have to run before the host's calls
    // are read.
    Step(2);
    EXPECT_EQ(host.calls.back(), "Select Console");
    d->DisplayScalableServerLogContent();
    Step(2);
    // The last call is unchanged, so asking for the server log selected no page of its own here.
    EXPECT_EQ(host.calls.back(), "Select Console");
}

TEST_F(DelegateTest, WithoutDebugToolsTheGestureDoesNothingAndOnlyTheGamesPagesShow)
{
    CoreApplicationDelegate* d = Make(std::nullopt);
    EXPECT_EQ(d->GetConsole(), nullptr);
    // Six presses are one more than the gesture needs, so nothing happening is not a matter of too
    // few.
    for (int i = 0; i < 6; ++i) Press(1270, 10);
    EXPECT_FALSE(d->IsCommunityHubDebugContentDisplayed());
    d->DisplayCommunityHubDebugContent();
    EXPECT_EQ(host.shown, std::vector<std::string>{"Game"});
}

// The desktop half sends real focus and pause changes, while the phone half sets the active state
// directly. On the desktop, leaving keeps the heartbeat and returning logs no new boot; on the
// phone, leaving stops the heartbeat and returning reports a resume.
TEST_F(DelegateTest, ADesktopReportsTheBootOnceAndAPhoneAgainOnEachReturn)
{
    CoreApplicationDelegate* desktop = Make(std::nullopt, true);
    EXPECT_TRUE(desktop->IsApplicationActive());
    EXPECT_EQ(boots, std::vector<std::string>{"boot"});
    EXPECT_TRUE(heartbeat);
    engine::Engine::SetApplicationFocus(false);
    engine::Engine::SetApplicationPause(true);
    Step();
    EXPECT_FALSE(desktop->IsApplicationActive());
    EXPECT_TRUE(heartbeat);
    engine::Engine::SetApplicationPause(false);
    engine::Engine::SetApplicationFocus(true);
    Step();
    EXPECT_EQ(boots, std::vector<std::string>{"boot"});
    // Two checks in all over the boot and the return, although focus and pause come back as
    // separate callbacks.
    EXPECT_EQ(notificationChecks, 2);
    EXPECT_EQ(log.Count("Set IsApplicationActive booted:"), 2);
    // The first delegate has to go before the second is made, as both would write to the same
    // records.
    engine::Object::Destroy(desktop->GetGameObject());

    boots.clear();
    heartbeat = false;
    CoreApplicationDelegate* phone = Make(std::nullopt, false);
    EXPECT_EQ(boots, std::vector<std::string>{"boot"});
    phone->SetApplicationActive(false);
    EXPECT_FALSE(heartbeat);
    // Going inactive twice must change nothing more: the single return afterwards gives a single
    // resume.
    phone->SetApplicationActive(false);
    phone->SetApplicationActive(true);
    EXPECT_EQ(boots, (std::vector<std::string>{"boot", "resume"}));
    EXPECT_TRUE(heartbeat);
}

TEST_F(DelegateTest, SharingTheLogsTakesOnlyTheFilesThatExist)
{
    CoreApplicationDelegate* d = Make(std::nullopt);
    // Writing a line makes sure the current log file exists, and removing the previous one makes
    // sure that file does not. The remove is harmless if there was none.
    Orvo::Log::Info("make the log file");
    std::filesystem::remove(Orvo::Log::AndroidPreviousLogFilePath());
    std::vector<std::string> shared;
    CoreApplicationDelegate::NativeShare = [&](const std::vector<std::string>& files) { shared = files; };
    d->StartCoroutine(CoreApplicationDelegate::ShareFiles());
    Step(2);
    // NativeShare is static and its lambda refers to the local list, so it is cleared before the
    // test ends.
    CoreApplicationDelegate::NativeShare = nullptr;
    EXPECT_EQ(shared, std::vector<std::string>{Orvo::Log::AndroidLogFilePath()});
    EXPECT_EQ(log.Count("Log files shared"), 1);
}
