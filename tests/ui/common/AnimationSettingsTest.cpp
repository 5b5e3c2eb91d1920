// The HUD's feedback timings as authored and as the speed setting reads them, and the animation-speed setting's
// views: one shown at a time, cycled with wrap-around, the stored speed shown when the page opens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/common/AnimationSpeedSettingPanel.h"
#include "ui/common/kit/UIDataSets.h"

namespace {

using Fennick::Variables::AnimationSpeedVariable;

// Checks the HUD timings and the speed setting's panel against one ApplicationManager, whose
// configuration holds the speed in use. A timing keeps its authored seconds and is divided by the
// speed when read as a float, so a new speed needs no reload. In the other direction, a click on
// the panel raises an event with the old and new speed, which the test passes on to the app.
class AnimationSettings : public ::testing::Test {
protected:
    // Each test gets its own configuration and freshly loaded data sets, so a speed chosen in one
    // does not carry over to the next.
    void SetUp() override
    {
        LocalizationInterface::Init(std::make_shared<LocalizationSettings>());
        UI::UIDataSets::Reload();
        app = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
        app->SetConfiguration(std::make_unique<Fennick::SaveModule::BaseConfiguration>());
    }
    // Destroyed at once, while the driver member still exists, so the next test does not meet a
    // second ApplicationManager.
    void TearDown() override { engine::Object::DestroyImmediate(app->GetGameObject()); }
    // Writes the setting directly and raises no event, so a panel already built learns of it when
    // SelectStoredSpeed is called. The name must be one in the app's list.
    void UseSpeed(const std::string& name)
    {
        app->Configuration()->Settings.AnimationSpeedFactor =
            app->AnimationSpeedList().Find([&](const AnimationSpeedVariable& entry) { return entry.Name == name; });
    }
    // The names of the views shown.
    static std::vector<std::string> Shown(const UI::AnimationSpeedSettingPanel& panel)
    {
        std::vector<std::string> names;
        // Each view's own flag is read, not that of its parents. All active views are listed, so
        // two shown at once would appear as two names.
        for (const UI::HUD_AnimationSpeedPanel* view : panel.m_AnimationSpeedPanelList)
            if (view->GetGameObject()->GetActiveSelf()) names.push_back(view->m_AnimationSpeedFactor->Name);
        return names;
    }
    engine::HeadlessDriver driver;
    ApplicationManager* app = nullptr;
};

TEST_F(AnimationSettings, TheAuthoredTimingsAreReadThroughTheUsersSpeed)
{
    const auto timings = UI::UIDataSets::HUDAnimations();
    ASSERT_TRUE(timings);
    // Some defaults equal the authored numbers, such as 1 s for ShowResourceAnimationLength, so
    // the values alone would not prove that the file was read.
    EXPECT_FALSE(timings->GetPath().empty()) << "the timings are not the authored file";
    const struct {
        // A reference to the ScaledFloat, not a float: a copied float would be fixed at the speed
        // in use when the table was built, and the Fast round would see stale seconds.
        const engine::ScaledFloat& Value;
        float Seconds;
    } cases[] = {{timings->ResourceParticleSystemDelay, 0.4f},
                 {timings->ResourceQuantityChangePostDelay, 0.5f},
                 {timings->EnergyToHeatTransferPreDelay, 2.f},
                 {timings->EnergyToHeatTransferPostDelay, 2.f},
                 {timings->ResourceTickerAnimationSecondsPerUnit, 0.33f},
                 {timings->ShowResourceAnimationLength, 1.f},
                 {timings->TimeResourceWonShown, 1.5f},
                 {timings->DelayBetweenResourceWonAnimation, 0.25f},
                 {timings->MaxRandomDelayBeforeProduction, 0.33f}};
    UseSpeed("Normal");
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.Value, c.Seconds);
    // The setting applies the next time a value is read.
    UseSpeed("Fast");
    // Fast halves each timing: 0.4 s reads as 0.2 s, 2 s as 1 s.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.Value, c.Seconds / 2.f);
}

TEST_F(AnimationSettings, TimingsThatAreNotDurationsAreRefused)
{
    // A negative number, a text and an unknown key, here a field name short of its last letter.
    // Refusing the last keeps a misspelt field from silently leaving the default in place.
    for (const char* bad :
         {R"({"TimeResourceWonShown": -1})", R"({"TimeResourceWonShown": "long"})", R"({"TimeResourceWonShow": 1})"}) {
        UI::HUDAnimationDataSet set;
        EXPECT_FALSE(set.FromJson(nlohmann::json::parse(bad))) << bad;
    }
    UI::HUDAnimationDataSet partial;
    ASSERT_TRUE(partial.FromJson(nlohmann::json::parse(R"({"TimeResourceWonShown": 3})")));
    // BaseValue is the number before the speed is applied, so this check does not depend on the
    // speed in use.
    EXPECT_FLOAT_EQ(partial.TimeResourceWonShown.BaseValue, 3.f);
    EXPECT_FLOAT_EQ(partial.ShowResourceAnimationLength.BaseValue, 1.f) << "a field left out keeps its default";
}

TEST_F(AnimationSettings, TheSpeedViewsCycleWithWrapAroundAndReportTheSpeedShown)
{
    engine::GameObject* root = engine::GameObject::Create("Options");
    root->AddComponent<engine::RectTransform>();
    UI::AnimationSpeedSettingPanel* panel =
        UI::AnimationSpeedSettingPanel::Build(root->GetTransform(), 0.f, "Menus/Options_AnimationSpeed");
    std::vector<std::string> reported;
    panel->SettingsAnimationSpeedFactorChangedEvent.Subscribe(
        [&](UI::AnimationSpeedSettingPanel*, const Fennick::SaveModule::AnimationSpeedSettingsChangedArgs* args) {
            reported.push_back(args->OldValue->Name + ">" + args->NewValue->Name);
            app->OnAnimationSpeedChange(args);
        });
    // There is one view for each speed the app lists, which the wrap-around below relies on.
    ASSERT_EQ(panel->m_AnimationSpeedPanelList.size(), std::size_t(app->AnimationSpeedList().Count()));

    UseSpeed("SkipAll");  // the last entry
    panel->SelectStoredSpeed();
    EXPECT_EQ(Shown(*panel), std::vector<std::string>{"SkipAll"});
    // From the last entry Next goes to the first, Normal, and Previous crosses the same edge back
    // to SkipAll.
    panel->OnAnimationSpeedNextClick();
    EXPECT_EQ(Shown(*panel), std::vector<std::string>{"Normal"});
    panel->OnAnimationSpeedPreviousClick();
    EXPECT_EQ(reported, (std::vector<std::string>{"SkipAll>Normal", "Normal>SkipAll"}));
    EXPECT_EQ(app->Configuration()->Settings.AnimationSpeedFactor->Name, "SkipAll");

    // A stored speed that is none of the entries shows the last view.
    app->Configuration()->Settings.AnimationSpeedFactor = std::make_shared<AnimationSpeedVariable>(
        "Custom", Fennick::Variables::AnimationSpeedConfig{3.f, Fennick::Variables::EAnimationSkipType::None});
    panel->SelectStoredSpeed();
    EXPECT_EQ(Shown(*panel), std::vector<std::string>{"SkipAll"});
    // Each view says what it does.
    EXPECT_EQ(panel->m_AnimationSpeedPanelList[1]->m_Detail->GetText(), "\u00D72");
    // The panel's subscription refers to this test's local list, so the panel has to go before the
    // test returns.
    engine::Object::DestroyImmediate(root);
}

}  // namespace
