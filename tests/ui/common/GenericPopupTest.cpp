// Generic pop-ups: the queue of requests, the buttons of a refilled pop-up, the closing animation and the
// confirmations the settings answer at once.
#include "tests/ui/common/PageFixture.h"

#include "ui/common/GenericPopup.h"

namespace pagetest {
namespace {

using UI::EGenericPopupPreset;
using UI::GenericPopup;
using UI::GenericPopupInfo;

// Loads a main menu page and a pop-up above which requests are shown, then lets the tests press
// the pop-up's buttons directly. Show fills the pop-up at once if it is free and queues the
// request otherwise; closing it brings up the next one. The queue and the confirmation hook are
// static, so they are reset around each test.
class PopupTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        // Requests left by an earlier test would otherwise be counted or shown in this one.
        GenericPopup::ClearQueue();
        manager->m_noAdressableResources[EPage::GenericPopup] =
            manager->m_noAdressableMobileResources[EPage::GenericPopup] =
                [](engine::Transform* parent) -> Orvo::UIPageBase* { return GenericPopup::Build(parent); };
        // Both pages are loaded, but only the menu is pushed. The pop-up stays hidden until a test
        // calls Show.
        LoadPages({EPage::MainMenuPage, EPage::GenericPopup});
        manager->Push(EPage::MainMenuPage, false, nullptr);
        popup = dynamic_cast<GenericPopup*>(manager->GetPage(EPage::GenericPopup));
    }
    void TearDown() override
    {
        GenericPopup::ClearQueue();
        // Left set, this hook would make optional confirmations in later tests answer themselves.
        UI::QV_GenericPopup::DoDisableConfirmDialogs = nullptr;
        PageTest::TearDown();
    }
    bool PopupShown() const { return manager->IsPageVisible(EPage::GenericPopup); }
    std::string MessageText() const { return popup->Message->GetText(); }
    GenericPopup* popup = nullptr;
};

TEST_F(PopupTest, RequestsOfOneFrameShowOneAfterAnother)
{
    std::vector<std::string> answered;
    for (const char* name : {"first", "second", "third"}) {
        GenericPopupInfo info;
        // The name is captured by value because the loop variable changes, while the answers go to
        // one shared list that records their order.
        info.YesButtonCallback = [&answered, name] { answered.push_back(name); };
        GenericPopup::Show(EGenericPopupPreset::YesOnly, "", name, info);
    }
    ASSERT_TRUE(PopupShown());
    EXPECT_EQ(MessageText(), "first");
    // The first request went straight to the pop-up, so only two of the three wait.
    EXPECT_EQ(GenericPopup::QueuedCount(), 2u);
    // The pages below stay visible.
    EXPECT_TRUE(Shown(EPage::MainMenuPage));

    // Each press answers the current request and takes the next from the queue, so the text
    // changes while the pop-up is still hidden. The first press turns "first" into "second" and
    // leaves one waiting.
    for (const char* next : {"second", "third"}) {
        engine::Button* yes = popup->DefaultYesButton->GetComponent<engine::Button>();
        yes->Press();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ(MessageText(), next);  // filled at once, pushed a frame later
        driver->Step();
        EXPECT_TRUE(PopupShown());
    }
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second", "third"}));
    // With the queue empty, the extra frame shows that no further push was pending.
    driver->Step();
    EXPECT_FALSE(PopupShown());
}

TEST_F(PopupTest, ARefilledPopupKeepsNoStaleButtonOrCallback)
{
    int yesOfFirst = 0, extraOfFirst = 0;
    UI::GenericPopupData first;
    first.MessageLocalizationTerm = "first";
    first.UseDefaultYesButton = true;
    first.GenericButtonList.push_back({[&] { ++extraOfFirst; }, "Extra", {0.f, 0.f}, {0.5f, 1.f}, true});
    GenericPopupInfo info;
    info.YesButtonCallback = [&] { ++yesOfFirst; };
    // This request installs a yes callback but is answered with No, so the callback stays unused
    // and could leak into the next fill.
    GenericPopup::Show(EGenericPopupPreset::YesNo, "", "before", info);
    popup->DefaultNoButton->GetComponent<engine::Button>()->Press();
    GenericPopup::Show(first);
    EXPECT_EQ(popup->ExtraButtonCount(), 1u);
    // The record carries no yes callback, so this press only closes the pop-up.
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(yesOfFirst, 0) << "a record fill must not keep the earlier request's yes";
    EXPECT_FALSE(PopupShown());

    UI::GenericPopupData second;
    second.MessageLocalizationTerm = "second";
    second.UseDefaultYesButton = true;
    GenericPopup::Show(second);
    // The extra button belonged to the first record and must be gone after the refill.
    EXPECT_EQ(popup->ExtraButtonCount(), 0u);
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    // Both counters only grow, so a zero sum proves that neither callback ran.
    EXPECT_EQ(yesOfFirst + extraOfFirst, 0);
    EXPECT_FALSE(PopupShown());
}

TEST_F(PopupTest, MessageOnlyHidesTheTitleAndButtonsOnlyClose)
{
    // With two arguments the text is the message and there is no title, so the title's container
    // and separator are both hidden.
    GenericPopup::Show(EGenericPopupPreset::YesNoCancel, "Menus/NoSuchKey_ForTest");
    EXPECT_FALSE(popup->TitleContainer->GetActiveSelf());
    EXPECT_FALSE(popup->TitleSeparator->GetActiveSelf());
    EXPECT_EQ(MessageText(), "Menus/NoSuchKey_ForTest");  // an untranslated key is shown unchanged
    for (engine::GameObject* b : {popup->DefaultYesButton, popup->DefaultNoButton, popup->DefaultCloseButton})
        EXPECT_TRUE(b->GetActiveSelf());
    popup->DefaultCloseButton->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(PopupShown());
}

TEST_F(PopupTest, RequestsDuringTheClosingAnimationWait)
{
    // Setting this makes the pop-up close over several frames, so after the press it is closing
    // but still in the page stack.
    popup->m_HasExitButton = true;
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "one");
    popup->DefaultYesButton->GetComponent<engine::Button>()->Press();
    EXPECT_TRUE(popup->IsClosing);
    EXPECT_TRUE(manager->IsPageInStack(EPage::GenericPopup));
    // The pop-up is still busy, so the request is queued and does not overwrite the text being
    // closed.
    GenericPopup::Show(EGenericPopupPreset::YesOnly, "two");
    EXPECT_EQ(GenericPopup::QueuedCount(), 1u);
    // Long enough for the closing to finish and the waiting request to be pushed.
    driver->StepSeconds(0.3);
    EXPECT_EQ(MessageText(), "two");
    EXPECT_TRUE(PopupShown());
}

TEST_F(PopupTest, OptionalConfirmationsAnswerYesWhenSwitchedOff)
{
    int yes = 0;
    GenericPopupInfo info;
    info.YesButtonCallback = [&] { ++yes; };
    UI::QV_GenericPopup::DoDisableConfirmDialogs = [] { return true; };
    UI::QV_GenericPopup::ShowOptionnal(EGenericPopupPreset::YesNo, "", "confirm", info);
    // The yes callback ran inside the call, with no button pressed and no pop-up shown.
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(PopupShown());
    // The warning variant ignores the switch: it shows the pop-up and waits, so the count stays at
    // 1.
    UI::QV_GenericPopup::ShowOptionnalWarning(EGenericPopupPreset::YesNo, "", "warn", info);
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(PopupShown());
}

TEST_F(PopupTest, AMissingPresetFillsNothing)
{
    popup->PresetData.clear();
    // Created before Show so that the error is logged during its lifetime.
    LogLines log;
    GenericPopup::Show(EGenericPopupPreset::YesNo, "text");
    EXPECT_EQ(log.Count("Generic Popup Error : Preset YesNo not found"), 1);
    // The fill stops at the missing preset, before the message text is written.
    EXPECT_EQ(MessageText(), "");
}

}  // namespace
}  // namespace pagetest
