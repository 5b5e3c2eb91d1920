// The kit's small widgets: the hover panel and its items, the expand/collapse arrow, the on/off switch, links in
// rich text (web links open through the URL opener, https only), the font size homogenizer, the font swap per
// language and the developer display-mode switch.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "KitFixture.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/hub/kit/ExpandCollapseButton.h"
#include "ui/hub/kit/FontSizeHomogenizer.h"
#include "ui/hub/kit/FontSwap.h"
#include "ui/hub/kit/InterfaceSwitcher.h"
#include "ui/common/kit/OnOffToggler.h"
#include "ui/hub/kit/PointerOverItem.h"
#include "ui/hub/kit/PointerOverSystem.h"
#include "ui/hub/kit/TextHyperlink.h"
#include "support/PumpUntil.h"

using namespace CorvaneNet::UserInterface;
using Preferences = CorvaneNet::UserInterface::DisplayPreferences;
using engine::Vector2;

namespace {

// Drives each small widget directly on the fixture's canvas: a test builds the widget, changes its
// state or plays input, steps frames and reads the result from the widget's public fields. The
// data sets are initialized after the base SetUp and before any widget is made. Fades, layout and
// font sizing need frames to run, so the number of frames or seconds stepped before a check is
// part of what is tested. Tests that change process-wide state, such as the localization settings
// or an environment variable, put it back themselves.
class KitWidgetsTest : public kittest::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        UI::UIDataSets::Initialize();
    }
    // A panel at (x, y) with two items.
    PointerOverSystem* Panel(const std::string& name, float x)
    {
        engine::Image* panel = engine::UiFactory::CreatePanel(canvas->GetTransform(), name, engine::Color::Gray());
        engine::UiFactory::Place(panel->GetRectTransform(), x, 100.f, 200.f, 200.f);
        // The panel is off while it is put together, so its target and items are in place by the
        // time a test first activates it. It starts fully transparent, which gives the fade-in its
        // starting point.
        panel->GetGameObject()->SetActive(false);
        auto* group = panel->GetGameObject()->AddComponent<engine::CanvasGroup>();
        group->alpha = 0.f;
        auto* system = panel->GetGameObject()->AddComponent<PointerOverSystem>();
        system->_target = group;
        for (int i = 0; i < 2; ++i) {
            engine::Image* item = engine::UiFactory::CreatePanel(panel->GetTransform(), "Item", engine::Color::White());
            // Item 0 covers 10 to 90 and item 1 covers 100 to 180 down the 200 high panel. With
            // the panel at (100, 100), the first item spans x 110 to 290 and y 110 to 190 on the
            // screen.
            engine::UiFactory::Place(item->GetRectTransform(), 10.f, 10.f + 90.f * i, 180.f, 80.f);
            item->GetGameObject()->AddComponent<PointerOverItem>()->SetSystem(system);
        }
        return system;
    }
    float Alpha(PointerOverSystem* s) { return s->_target->alpha; }
};

TEST_F(KitWidgetsTest, AHoverPanelClosesOnceThePointerHasBeenOverAnItemAndLeft)
{
    PointerOverSystem* panel = Panel("Sentences", 100.f);
    panel->GetGameObject()->SetActive(true);
    driver->StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(panel), 1.f);
    // Leaving the panel without touching an item keeps it open.
    engine::Input::SimulateMouseMove({700.f, 600.f});
    // A full second is twice the time the fade-in was given, so a panel that was going to close by
    // itself would have started by now.
    driver->StepSeconds(1.0);
    EXPECT_TRUE(panel->GetGameObject()->GetActiveSelf());
    engine::Input::SimulateMouseMove({200.f, 150.f});  // over the first item
    driver->StepSeconds(0.2);
    engine::Input::SimulateMouseMove({700.f, 600.f});
    // Two frames are enough for the panel to notice the pointer has gone and begin its fade. The
    // object stays active until the fade is over, which is why the active flag is checked only
    // after another half second.
    driver->Step(2);
    EXPECT_TRUE(panel->IsFadingOut());
    driver->StepSeconds(0.5);
    EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(panel), 0.f);
}

TEST_F(KitWidgetsTest, OpeningAPanelClosesItsExclusivePanelsAndReopeningReversesAFade)
{
    PointerOverSystem* a = Panel("A", 100.f);
    PointerOverSystem* b = Panel("B", 400.f);
    // The link goes one way: opening b closes a, but a knows nothing of b.
    b->_pointerSystemsForExclusiveUse = {a};
    a->Switch();
    driver->StepSeconds(0.5);
    b->Switch();
    driver->Step();
    EXPECT_TRUE(a->IsFadingOut());
    driver->StepSeconds(0.5);
    EXPECT_FALSE(a->GetGameObject()->GetActiveSelf());
    EXPECT_TRUE(b->GetGameObject()->GetActiveSelf());

    b->Hide();
    // The check needs a moment in the middle of the fade: after 0.2 seconds the alpha must lie
    // strictly between 0 and 1. A much shorter fade would break the test here.
    driver->StepSeconds(0.2);
    float alpha = Alpha(b);
    EXPECT_GT(alpha, 0.f);
    EXPECT_LT(alpha, 1.f);
    b->Show();  // the fade-out stops and the fade-in goes on from where it was
    EXPECT_FALSE(b->IsFadingOut());
    EXPECT_TRUE(b->IsFadingIn());
    driver->Step();
    // One frame after Show the alpha is already above the saved value, which a fade-in restarted
    // from 0 would not manage.
    EXPECT_GT(Alpha(b), alpha);
    // The item's Close hides its panel.
    b->GetComponentInChildren<PointerOverItem>()->Close();
    driver->StepSeconds(0.6);
    EXPECT_FALSE(b->GetGameObject()->GetActiveSelf());
}

TEST_F(KitWidgetsTest, TheExpandArrowFollowsTheStateAndTheOrientation)
{
    auto prefab = engine::Template::Create("ExpandCollapse", &ExpandCollapseButton::BuildTemplate);
    auto* arrow = prefab->Instantiate(canvas->GetTransform())->GetComponent<ExpandCollapseButton>();
    engine::UiFactory::Place(RectOf(arrow), 100.f, 100.f, 44.f, 44.f);
    int clicks = 0;
    arrow->onExpandCollapseButtonClicked.Subscribe([&] { ++clicks; });
    driver->Step();
    EXPECT_TRUE(arrow->collapseHorizontal->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(arrow->expandHorizontal->GetGameObject()->GetActiveSelf());
    arrow->SetIsCollapsed(true);
    driver->Step();
    EXPECT_TRUE(arrow->expandHorizontal->GetGameObject()->GetActiveSelf());
    // The counter shows whether work was done: setting the state it already has must not refresh
    // the arrows again.
    int refreshes = arrow->RefreshCount();
    arrow->SetIsCollapsed(true);
    driver->Step();
    EXPECT_EQ(arrow->RefreshCount(), refreshes);
    // A portrait window turns the arrows at the end of that frame.
    engine::Screen::SetSize(720, 1280);
    driver->Step();
    EXPECT_TRUE(arrow->expandVertical->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(arrow->expandHorizontal->GetGameObject()->GetActiveSelf());
    EXPECT_FALSE(arrow->collpaseVertical->GetGameObject()->GetActiveSelf());
    // A click is reported; the state is the hub's to change.
    Click(Centre(arrow));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(arrow->IsCollapsed());
}

TEST_F(KitWidgetsTest, TheOnOffSwitchShowsOneLayerOrItsOwnObject)
{
    engine::GameObject* on = engine::UiFactory::CreateRect("On", canvas->GetTransform())->GetGameObject();
    engine::GameObject* off = engine::UiFactory::CreateRect("Off", canvas->GetTransform())->GetGameObject();
    auto* toggler =
        engine::UiFactory::CreateRect("Switch", canvas->GetTransform())->GetGameObject()->AddComponent<OnOffToggler>();
    // The first object is shown while the switch is on, the second while it is off.
    toggler->_ui = {on, off};
    toggler->SetIsOn(true);
    EXPECT_TRUE(on->GetActiveSelf());
    EXPECT_FALSE(off->GetActiveSelf());
    toggler->OnButtonClicked();
    EXPECT_FALSE(toggler->GetIsOn());
    EXPECT_FALSE(on->GetActiveSelf());
    EXPECT_TRUE(off->GetActiveSelf());
    toggler->m_useOnOffLayers = false;
    // The switch is already off here, yet setting it off again must still hide its own object. An
    // early return for an unchanged value would break this.
    toggler->SetIsOn(false);
    EXPECT_FALSE(toggler->GetGameObject()->GetActiveSelf());
}

TEST_F(KitWidgetsTest, AClickOnALinkRaisesItsIdAndWebLinksOpenOnlyWhenTheyAreHttps)
{
    engine::Text* text = engine::UiFactory::CreateText(
        canvas->GetTransform(),
        "Read the <link=https://example.org/rules>rules</link> or the <link=faq>answers</link>.", 20);
    engine::UiFactory::Place(text->GetRectTransform(), 100.f, 100.f, 600.f, 40.f);
    text->raycastTarget = true;
    auto* links = text->GetGameObject()->AddComponent<TextHyperlink>();
    std::vector<std::string> clicked;
    // Two subscribers hear each click: the first records the id, whatever it is, and the second
    // offers it to the browser opener, which has to turn "faq" down.
    links->OnHyperlinkClicked.Subscribe([&](const std::string& id) { clicked.push_back(id); });
    links->OnHyperlinkClicked.Subscribe([](const std::string& id) { TextHyperlink::OpenInBrowser(id); });
    driver->Step();

    namespace fs = std::filesystem;
    // One folder per process: test runs side by side must not share the opener's output.
    fs::path dir = fs::path(::testing::TempDir()) / ("hubkit-links-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path opener = dir / "opener.sh", out = dir / "opened.txt";
    // A result left by an earlier run with the same process id would end the wait below before the
    // opener had run.
    fs::remove(out);
    {
        // The inner block closes the stream before the script is run. It would otherwise be
        // unflushed, and Linux refuses to execute a file that is still open for writing.
        std::ofstream script(opener);
        // Written aside, then renamed: the file is whole once it is there.
        script << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << out.string() << ".tmp' && mv '" << out.string() << ".tmp' '"
               << out.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    setenv("SOLWEND_URL_OPENER", opener.c_str(), 1);

    // Where the words are: found through the laid-out characters of the label.
    engine::Rect r = text->GetRectTransform()->GetScreenRect();
    // The outside point is still on the label, over its plain first word, so it shows that a click
    // on ordinary text raises nothing.
    Vector2 rules{}, answers{}, outside{r.x + 5.f, r.y + 20.f};
    // The scan moves right in steps of 2 pixels and keeps the first hit of each link, moved 4
    // pixels further in so that the click is not on the edge of a letter. An x of 0 means not
    // found yet, which works because the label starts at x 100.
    for (float x = r.x; x < r.xMax(); x += 2.f) {
        std::string id = text->FindLinkAt({x, r.y + 12.f});
        if (id == "https://example.org/rules" && rules.x == 0.f) rules = {x + 4.f, r.y + 12.f};
        if (id == "faq" && answers.x == 0.f) answers = {x + 4.f, r.y + 12.f};
    }
    ASSERT_GT(rules.x, 0.f);
    ASSERT_GT(answers.x, 0.f);
    Click(outside);
    EXPECT_TRUE(clicked.empty());
    Click(rules);
    Click(answers);
    EXPECT_EQ(clicked, (std::vector<std::string>{"https://example.org/rules", "faq"}));
    // The opener is a separate process, so its file appears some time after the click. The wait
    // allows it ten seconds.
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(out); }, [] {}, std::chrono::seconds(10)));
    unsetenv("SOLWEND_URL_OPENER");
    std::ifstream in(out);
    std::string line, all;
    while (std::getline(in, line)) all += line + "\n";
    EXPECT_EQ(all, "https://example.org/rules\n");  // "faq" is no web address: never opened
    // Plain http is refused as well as script addresses; the return value tells the caller that
    // nothing was opened.
    EXPECT_FALSE(TextHyperlink::OpenInBrowser("http://example.org"));
    EXPECT_FALSE(TextHyperlink::OpenInBrowser("javascript:alert(1)"));
}

TEST_F(KitWidgetsTest, LabelsSizedTogetherTakeTheSmallestBestFit)
{
    auto* group = engine::UiFactory::CreateRect("Buttons", canvas->GetTransform())->GetGameObject();
    // The group stays off until the labels are filled in, so the homogenizer has its full list
    // when activation starts its work.
    group->SetActive(false);
    auto* homogenizer = group->AddComponent<FontSizeHomogenizer>();
    auto label = [&](const std::string& text, float width) {
        engine::Text* t = engine::UiFactory::CreateText(group->GetTransform(), text, 24);
        t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
        engine::UiFactory::Place(t->GetRectTransform(), 0.f, 0.f, width, 40.f);
        t->bestFitMinSize = 8;
        return t;
    };
    engine::Text* roomy = label("Play", 300.f);
    engine::Text* tight = label("Leaderboards and ranks", 160.f);
    // The hidden label has the least room for its text and the last one has no text at all. If
    // either counted, the common size would be wrong; both must keep their 24.
    engine::Text* hidden = label("A hidden label with a long text", 40.f);
    hidden->GetGameObject()->SetActive(false);
    engine::Text* empty = label("", 10.f);
    homogenizer->labels = {roomy, tight, hidden, empty};
    group->SetActive(true);
    driver->Step(4);
    EXPECT_EQ(homogenizer->PendingPasses(), 0);
    EXPECT_LT(tight->fontSize, 24);
    // The roomy label could keep 24 but takes the size of the tight one. Best fit is off again
    // afterwards, so each label holds the common size and does not work out its own.
    EXPECT_EQ(roomy->fontSize, tight->fontSize);
    EXPECT_EQ(hidden->fontSize, 24);
    EXPECT_EQ(empty->fontSize, 24);
    EXPECT_FALSE(roomy->bestFit);

    // A new language (longer words) sizes the group again within two frames.
    int before = tight->fontSize;
    tight->SetText("Classements et rangs des joueurs");
    // The text is changed before the event is raised, so the new passes measure the longer words.
    LocalizationInterface::OnLanguageChanged().Raise("French");
    driver->Step(2);
    EXPECT_LT(tight->fontSize, before);
    EXPECT_EQ(roomy->fontSize, tight->fontSize);
}

TEST_F(KitWidgetsTest, WithEveryLabelEmptyTheHomogenizerWaitsForText)
{
    auto* holder = engine::UiFactory::CreateRect("Labels", canvas->GetTransform())->GetGameObject();
    holder->SetActive(false);
    auto* homogenizer = holder->AddComponent<FontSizeHomogenizer>();
    engine::Text* t = engine::UiFactory::CreateText(holder->GetTransform(), "", 30);
    t->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    engine::UiFactory::Place(t->GetRectTransform(), 0.f, 0.f, 120.f, 40.f);
    homogenizer->labels = {t};
    holder->SetActive(true);
    driver->Step(5);
    // With nothing to measure, the passes stay pending even after five frames. They are not used
    // up, so text that comes later is still sized, with no language event needed.
    EXPECT_GT(homogenizer->PendingPasses(), 0);
    t->SetText("Connection lost");
    driver->Step(3);
    EXPECT_EQ(homogenizer->PendingPasses(), 0);
    EXPECT_LT(t->fontSize, 30);
}

TEST_F(KitWidgetsTest, AFontSwapPicksTheLanguagesReplacementOfItsDefaultFont)
{
    auto settings = std::make_shared<LocalizationSettings>();
    // Each language maps font names to their replacements. Japanese replaces both Other and UI,
    // French only Other, and German has no entry.
    settings->FontSwaps = {{"Japanese", {{"Other", "Symbols"}, {"UI", "Symbols"}}}, {"French", {{"Other", "Mono"}}}};
    // The settings are shared by the whole process, so the old ones are kept and put back at the
    // end.
    auto previous = LocalizationInterface::Settings();
    LocalizationInterface::SetSettings(settings);
    engine::Text* text = engine::UiFactory::CreateText(canvas->GetTransform(), "Chat", 15);
    auto* swap = text->GetGameObject()->AddComponent<FontSwap>();
    swap->OnLanguageChangedHandler("Japanese");
    EXPECT_EQ(text->font, engine::FontRole::Symbols);
    swap->OnLanguageChangedHandler("French");  // no entry names the default font
    // The label was on Symbols a moment ago. Falling back to UI shows that the swap starts from
    // the label's default font and not from the one it last applied.
    EXPECT_EQ(text->font, engine::FontRole::UI);
    swap->OnLanguageChangedHandler("German");
    EXPECT_EQ(text->font, engine::FontRole::UI);
    LocalizationInterface::SetSettings(previous);
}

TEST_F(KitWidgetsTest, TheDeveloperSwitchSetsTheModeWhileCtrlAltAreHeld)
{
    auto* switcher = engine::GameObject::Create("Switcher")->AddComponent<InterfaceSwitcher>();
    // Without the modifiers the key must do nothing, so the mode stays Regular.
    Press(engine::KeyCode::B);
    EXPECT_EQ(Preferences::Current().GetInterfaceDisplayMode(), Preferences::DisplayMode::Regular);
    // A left Control with a right Alt counts, so the keys need not be on the same side. Press
    // releases only its own key, and these two stay down until the end of the test.
    engine::Input::SimulateKey(engine::KeyCode::LeftControl, true);
    engine::Input::SimulateKey(engine::KeyCode::RightAlt, true);
    Press(engine::KeyCode::B);
    EXPECT_EQ(Preferences::Current().GetInterfaceDisplayMode(), Preferences::DisplayMode::Big);
    Press(engine::KeyCode::S);
    EXPECT_EQ(Preferences::Current().GetInterfaceDisplayMode(), Preferences::DisplayMode::Small);

    // Function keys choose among the languages of the online layer's documents, in file order without repeats.
    using CorvaneNet::Foundation::Localization::Language;
    using CorvaneNet::Foundation::Localization::LocalizationManager;
    LocalizationManager texts(std::vector<Language>{Language::en_US, Language::fr_FR, Language::de_DE});
    // The manager gets a source without assets, so it takes no texts from elsewhere.
    texts.SetResourceSource([] { return std::vector<CorvaneNet::Foundation::Localization::TextAsset>{}; });
    auto doc = [](const char* lang) {
        return CorvaneNet::Foundation::Localization::TextAsset{
            lang, std::string("<xliff><file target-language=\"") + lang + "\"></file></xliff>"};
    };
    switcher->localizationManager = &texts;
    // The second en-US is dropped and the order is kept, leaving en-US, fr-FR, de-DE. F2 then
    // picks the second entry, and F5, though its number is beyond the three, lands on the last.
    switcher->SetXliffFiles({doc("en-US"), doc("fr-FR"), doc("en-US"), doc("de-DE")});
    ASSERT_EQ(switcher->Languages().size(), 3u);
    Press(engine::KeyCode::F5);
    EXPECT_EQ(texts.CurrentLanguage(), Language::de_DE);
    Press(engine::KeyCode::F2);
    EXPECT_EQ(texts.CurrentLanguage(), Language::fr_FR);
    engine::Input::SimulateKey(engine::KeyCode::LeftControl, false);
    engine::Input::SimulateKey(engine::KeyCode::RightAlt, false);
    driver->Step();
    // The manager is a local and goes at the end of this test, while the switcher lives on into
    // TearDown; the pointer must not outlast it.
    switcher->localizationManager = nullptr;
}

}  // namespace
