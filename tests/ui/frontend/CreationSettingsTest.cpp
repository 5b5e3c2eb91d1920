// The creation settings widgets on a real record: toggles, the expansion couplings, the time, map, rules and
// karma steps, the solo goal and display mode.
#include "tests/ui/frontend/FrontendFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/ApplicationManager.h"
#include "saves/BaseConfiguration.h"
#include "saves/SaveManager.h"

#include "ui/frontend/KarmaLevels.h"
#include "ui/frontend/creation/GameCreationChoiceSettings.h"
#include "ui/frontend/creation/GameCreationDeckSettings.h"
#include "ui/frontend/creation/GameSettingsPanel.h"

namespace pagetest {
namespace {

using Fennick::SaveModule::OnlineGameParameters;
using UI::GameCreationToggleSetting;

// Holds one record that the widgets are bound to and a counter of the changes they report.
// GoogleTest makes a new fixture object for each test, so both start afresh.
class CreationSettingsTest : public FrontendTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the root is attached to the page manager's
        // transform.
        FrontendTest::SetUp();
        root = engine::UiFactory::CreateRect("Root", manager->GetTransform());
    }
    // Builds a widget of the given type and binds it for editing. The callback is set before Bind,
    // so a change reported during binding would be counted as well.
    template <typename T>
    T* Make(const std::string& name)
    {
        auto* w = UI::GameCreationSetting::Build<T>(root, name, 0.f, 0.f, 400.f);
        w->OnSettingChanged = [this] { ++changes; };
        w->Bind(&record, true);
        return w;
    }
    GameCreationToggleSetting* Toggle(GameCreationToggleSetting::EKind kind, EGameExtension ext = EGameExtension::None)
    {
        // Configure has to come before Bind, since the kind decides which field of the record the
        // toggle shows and writes. The label key is the draft's for all kinds, as the draft test
        // is the one that reads the label.
        auto* t = UI::GameCreationSetting::Build<GameCreationToggleSetting>(root, "Toggle", 0.f, 0.f, 400.f);
        t->Configure(kind, "Menus/DraftVariant", ext);
        t->OnSettingChanged = [this] { ++changes; };
        t->Bind(&record, true);
        return t;
    }
    engine::RectTransform* root = nullptr;
    OnlineGameParameters record;
    int changes = 0;
};

TEST_F(CreationSettingsTest, AnUnspecifiedToggleTurnsOnAndTheLabelSaysSo)
{
    auto* draft = Toggle(GameCreationToggleSetting::EKind::Draft);
    // The record uses -1 for a choice not made yet. It reads as off, yet the first press stores 1,
    // and pressing back stores 0 rather than returning to -1.
    ASSERT_EQ(record.IsDraftUsed, -1);
    EXPECT_EQ(draft->TxtElement->GetText(), "Draft: Off");
    draft->BtnNext->Press();
    EXPECT_EQ(record.IsDraftUsed, 1);
    EXPECT_EQ(draft->TxtElement->GetText(), "Draft: On");
    draft->BtnPrev->Press();
    EXPECT_EQ(record.IsDraftUsed, 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(CreationSettingsTest, ExpansionTogglesKeepTheirDecksAndSolarPhaseInStep)
{
    auto* drovia = Toggle(GameCreationToggleSetting::EKind::Drovia, EGameExtension::Drovia);
    // One toggle writes three entries: the expansion, its card deck and its corporation deck.
    drovia->Toggle();
    EXPECT_EQ(record.UseDrovia, 1);
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Drovia), 1);
    EXPECT_EQ(record.UseCorporationCards(ECorporationDeckId::Drovia), 1);
    // Set directly in the record so that turning the expansion off has a solar phase to end.
    record.UseDroviaSolarPhase = 1;
    drovia->Toggle();
    EXPECT_EQ(record.UseDrovia, 0);
    EXPECT_EQ(record.UseDroviaSolarPhase, 0) << "turning Drovia off also ends its solar phase";
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Drovia), 0);

    auto* hestrels = Toggle(GameCreationToggleSetting::EKind::Hestrels, EGameExtension::Hestrels);
    hestrels->Toggle();
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Hestrels), 1);
    EXPECT_EQ(record.UseCorporationCards(ECorporationDeckId::Hestrels), 1);

    // Both fields are 0 at this point, left so by the second Drovia toggle, so the two values of 1
    // below come from this widget.
    auto* solo = Toggle(GameCreationToggleSetting::EKind::SoloChallengeDrovia, EGameExtension::Drovia);
    solo->Toggle();
    EXPECT_EQ(record.UseDrovia, 1);
    EXPECT_EQ(record.UseDroviaSolarPhase, 1) << "the solo challenge sets both together";
}

TEST_F(CreationSettingsTest, TheTimeStaysWithinItsListAndUnspecifiedShowsTwoHours)
{
    // The list runs from index 0 to 9, so these two values lie just outside its ends. Both fall
    // back to index 3, which is two hours.
    for (int stored : {-1, 10}) {
        record.GameTime = stored;
        auto* time = Make<UI::GameCreationTimeSettings>("Time");
        EXPECT_EQ(time->m_CurrentTime, 3) << stored;
        EXPECT_EQ(time->TxtElement->GetText(), "Turn time: 2 h") << stored;
    }
    record.GameTime = 9;
    auto* time = Make<UI::GameCreationTimeSettings>("Time");
    EXPECT_FALSE(time->BtnNext->IsInteractable());
    // OnNext is called directly, past the disabled button, so the limit must hold in the method
    // itself and not merely in the button.
    time->OnNext();
    EXPECT_EQ(record.GameTime, 9);
    // The test writes the record behind the widget's back, so UpdateUI must read the stored index
    // again before the buttons and the label are checked.
    record.GameTime = 0;
    time->UpdateUI();
    EXPECT_FALSE(time->BtnPrev->IsInteractable());
    EXPECT_EQ(time->TxtElement->GetText(), "Turn time: 30 min");
    time->OnNext();
    EXPECT_EQ(record.GameTime, 1);
    // The label changes its unit along the list: index 0 is in minutes, index 3 in hours and index
    // 5 in days.
    record.GameTime = 5;
    time->UpdateUI();
    EXPECT_EQ(time->TxtElement->GetText(), "Turn time: 1 d");
}

TEST_F(CreationSettingsTest, MapAndRulesWrapAroundBothEnds)
{
    auto* map = Make<UI::GameCreationMapsSettings>("Map");
    ASSERT_TRUE(record.BoardType.has_value()) << "an absent map is stored at once";
    EXPECT_EQ(*record.BoardType, EBoardType::Oskarel);
    EXPECT_EQ(map->TxtElement->GetText(), "Map: Oskarel") << "the row says what it chooses";
    // Oskarel is the first map, so going back wraps to the last one, Vantis, and going forward
    // from there wraps to Oskarel again.
    map->BtnPrev->Press();
    EXPECT_EQ(*record.BoardType, EBoardType::Vantis);
    EXPECT_EQ(map->TxtElement->GetText(), "Map: Vantis");
    map->BtnNext->Press();
    EXPECT_EQ(*record.BoardType, EBoardType::Oskarel);

    // Solo mode is not among the rules this row offers. The row shows the last of them instead, so
    // the next press wraps to the base game and the one back wraps to the corporate era.
    record.GameVariant = EGameVariant::SoloMode;
    auto* rules = Make<UI::GameCreationRuleSettings>("Rules");
    EXPECT_EQ(rules->TxtElement->GetText(), "Corporate era rules") << "a solo record shows the last allowed rules";
    rules->BtnNext->Press();
    EXPECT_EQ(record.GameVariant, EGameVariant::BaseGame);
    rules->BtnPrev->Press();
    EXPECT_EQ(record.GameVariant, EGameVariant::CorporateEra);
}

TEST_F(CreationSettingsTest, KarmaLevelsAreCappedByTheUsersOwnKarma)
{
    // A negative karma is level 0, 0 to 19 is level 1, and from there a level begins at every 20
    // points up to level 5. The minimum is where the level begins: 79 is level 4, which asks for
    // 60, while 250 stays at level 5, which asks for 80.
    struct Row {
        int Karma, Level, MinimumKarma;
    };
    for (Row r : {Row{-25, 0, 0}, Row{0, 1, 0}, Row{1, 1, 0}, Row{19, 1, 0}, Row{20, 2, 20}, Row{79, 4, 60},
                  Row{80, 5, 80}, Row{95, 5, 80}, Row{250, 5, 80}}) {
        EXPECT_EQ(UI::KarmaLevels::LevelOf(r.Karma), r.Level) << r.Karma;
        EXPECT_EQ(UI::KarmaLevels::MinimumKarmaOf(r.Level), r.MinimumKarma) << r.Level;
    }
    // Without a signed-in user the karma is 0: only level 1 can be chosen.
    record.MinimumKarma = 1;
    auto* karma = Make<UI::GameCreationKarmaSettings>("Karma");
    EXPECT_EQ(karma->m_Karma, 1);
    EXPECT_EQ(karma->m_MaxKarma, 1);
    EXPECT_FALSE(karma->BtnNext->IsInteractable());
    // Called directly although the button is disabled, to show that the cap also holds inside the
    // method.
    karma->OnNext();
    EXPECT_EQ(record.MinimumKarma, 1) << "nothing above the user's own level is written";
}

TEST_F(CreationSettingsTest, DisplayModeHidesTheArrowsAndChangesNothing)
{
    record.IsDraftUsed = 1;
    auto* panel = UI::GameSettingsPanel::Build(root, UI::GameSettingsPanel::EKind::Online, 0.f, 0.f, 500.f);
    // The second argument is false, which puts the panel's widgets in display mode; they are still
    // bound to the record so that they can show it.
    panel->Refresh(&record, false);
    // Find looks a widget up by name and the cast checks its type. A wrong name or a wrong type
    // both end in null, which the assertion stops before it is used.
    auto* draft = dynamic_cast<GameCreationToggleSetting*>(panel->Find("GameCreationDraftSettings"));
    ASSERT_NE(draft, nullptr);
    EXPECT_FALSE(draft->BtnNext->GetGameObject()->GetActiveSelf());
    draft->Toggle();
    EXPECT_EQ(record.IsDraftUsed, 1);
    ASSERT_NE(panel->Find("GameCreationKarmaSettings"), nullptr) << "online games ask for karma";
}

TEST_F(CreationSettingsTest, ThePanelWritesTheOptionsEditedOnItWhenItGoes)
{
    namespace fs = std::filesystem;
    using Fennick::SaveModule::BaseConfiguration;
    using Fennick::SaveModule::SaveManager;
    // The process id keeps test processes running side by side out of each other's folder.
    // Removing it first clears what an earlier run with the same id may have left.
    const fs::path folder = fs::temp_directory_path() / ("solwend-settings-panel-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The value is copied into a string at once, because the pointer from getenv may no longer be
    // valid after the setenv below.
    const char* shared = std::getenv("SOLWEND_DATA_DIR");
    const std::string previous = shared ? shared : "";
    ::setenv("SOLWEND_DATA_DIR", folder.c_str(), 1);
    SaveManager::ForgetHeldFiles();
    engine::GameObject* saves = engine::GameObject::Create("SaveManager");
    saves->AddComponent<SaveManager>();
    auto* app = engine::GameObject::Create("ApplicationManager")->AddComponent<ApplicationManager>();
    // The application manager takes ownership of the configuration. The panel is bound to a
    // pointer into it, so the manager must outlive the panel, and the test destroys the panel
    // first.
    app->SetConfiguration(std::make_unique<BaseConfiguration>());
    app->Configuration()->SaveFileName = BaseConfiguration::CONFIGURATION_NAME;

    auto* panel = UI::GameSettingsPanel::Build(root, UI::GameSettingsPanel::EKind::Local, 0.f, 0.f, 500.f);
    // Bound to the configuration's own parameters and not to the fixture's record, so that the
    // edit lands in the object that is to be saved.
    panel->Refresh(&app->Configuration()->OnlineGameParameters, true);
    auto* draft = dynamic_cast<GameCreationToggleSetting*>(panel->Find("GameCreationDraftSettings"));
    ASSERT_NE(draft, nullptr);
    draft->BtnNext->Press();
    ASSERT_EQ(app->Configuration()->OnlineGameParameters.IsDraftUsed, 1);
    EXPECT_FALSE(SaveManager::Load<BaseConfiguration>("Configuration")) << "nothing is written while the panel is up";
    // Destroyed immediately rather than at the end of a frame, so the panel's closing work is done
    // before the next line loads the file.
    engine::Object::DestroyImmediate(panel->GetGameObject());
    auto stored = SaveManager::Load<BaseConfiguration>("Configuration");
    ASSERT_TRUE(stored) << "the panel's going writes the configuration";
    EXPECT_EQ(stored->OnlineGameParameters.IsDraftUsed, 1);

    engine::Object::DestroyImmediate(app->GetGameObject());
    engine::Object::DestroyImmediate(saves);
    SaveManager::ForgetHeldFiles();
    // An unset variable and an empty one both arrive here as an empty string, and both end up
    // unset.
    if (previous.empty()) ::unsetenv("SOLWEND_DATA_DIR");
    else ::setenv("SOLWEND_DATA_DIR", previous.c_str(), 1);
    fs::remove_all(folder);
}

TEST_F(CreationSettingsTest, TheSoloGoalFollowsTheChosenContent)
{
    struct Row {
        int TR63, Drovia, Ondrel;
        const char* Key;
    };
    // TR63 comes first: with Drovia also on, the key is still the plain TR63 one. Ondrel is added
    // to whichever goal applies, and -1 counts as off, so three unspecified values give the
    // classic goal.
    for (Row r : {Row{1, 0, 1, "Menus/SoloGoalTR63Ondrel"}, Row{1, 1, 0, "Menus/SoloGoalTR63"},
                  Row{0, 1, 1, "Menus/SoloGoalOndrelDrovia"}, Row{0, 1, 0, "Menus/SoloGoalDrovia"},
                  Row{0, 0, 1, "Menus/SoloGoalOndrel"}, Row{-1, -1, -1, "Menus/SoloGoalClassic"}}) {
        record.UseTR63 = r.TR63;
        record.UseDrovia = r.Drovia;
        record.UseOndrelPhase = r.Ondrel;
        EXPECT_EQ(UI::GameCreationSoloGoalText::GoalKey(record), r.Key);
    }
}

using UI::GameCreationExtensionCardsSettings;
using Target = GameCreationExtensionCardsSettings::ToggleTarget;

// Builds a deck button bound for editing. The target says whether the card deck or the corporation
// deck counts, and callers fill the other with None or Base. The callback keeps a reference to the
// counter, which must outlive the button.
GameCreationExtensionCardsSettings* Deck(engine::Transform* root, OnlineGameParameters& record, int& changes,
                                         Target target, ECardDeckId card, ECorporationDeckId corporation,
                                         EGameExtension extension)
{
    auto* d = GameCreationExtensionCardsSettings::Build(root, "Deck", 0.f, 0.f, 80.f, target, card, corporation,
                                                        extension, "Menus/DeckDrovia");
    d->OnSettingChanged = [&changes] { ++changes; };
    d->Bind(&record, true);
    return d;
}

TEST_F(CreationSettingsTest, DeckButtonsFlipTheirEntryAndCoupleTheirExpansion)
{
    auto* drovia = Deck(root, record, changes, Target::Action, ECardDeckId::Drovia, ECorporationDeckId::None,
                        EGameExtension::Drovia);
    // GetValue gives the raw entry, while m_Value is what the button shows, so an absent entry is
    // -1 in one and 0 in the other.
    EXPECT_EQ(drovia->GetValue(), -1) << "an absent entry";
    EXPECT_EQ(drovia->m_Value, 0) << "shows off";
    record.UseDrovia = 0;
    drovia->BtnToggle->Press();
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Drovia), 1);
    EXPECT_EQ(record.UseDrovia, 1) << "turning the deck on turns the expansion on";
    EXPECT_EQ(record.UseDroviaSolarPhase, 1);
    // Binding again makes the button read its shown value from the record, where the press has
    // just stored 1.
    drovia->Bind(&record, true);
    EXPECT_EQ(drovia->m_Value, 1);
    drovia->Toggle();
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Drovia), 0);
    EXPECT_EQ(record.UseDrovia, 0) << "and off again";
    EXPECT_EQ(record.UseDroviaSolarPhase, 0);

    auto* hestrels = Deck(root, record, changes, Target::Corporation, ECardDeckId::Base, ECorporationDeckId::Hestrels,
                          EGameExtension::Hestrels);
    // An unspecified expansion is switched on just like one that was off.
    record.UseHestrels = -1;
    hestrels->Toggle();
    EXPECT_EQ(record.UseCorporationCards(ECorporationDeckId::Hestrels), 1);
    EXPECT_EQ(record.UseHestrels, 1);
    auto* brennic = Deck(root, record, changes, Target::Action, ECardDeckId::Brennic, ECorporationDeckId::None,
                         EGameExtension::Brennic);
    // The current value is kept for comparison, so that the check does not depend on what the
    // Drovia button left behind.
    const int drovias = record.UseDrovia;
    brennic->Toggle();
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Brennic), 1);
    EXPECT_EQ(record.UseDrovia, drovias) << "a deck without a switch couples nothing";
    // Two changes from the Drovia button and one each from Hestrels and Brennic. Binding again
    // reports nothing.
    EXPECT_EQ(changes, 4);

    brennic->Bind(&record, false);
    brennic->Toggle();
    EXPECT_EQ(record.UseActionCards(ECardDeckId::Brennic), 1) << "display mode changes nothing";
    EXPECT_FALSE(brennic->BtnToggle->IsInteractable());
}

TEST_F(CreationSettingsTest, TheHighlightDrawNeedsACorporationDeckAndPicksTheOnlyOne)
{
    // Emptied so that no corporation deck is in use at the start, whatever a new record holds.
    record.useCorporationCards.clear();
    auto* draw = Make<UI::GameCreationUseCorporationHighlightDrawSettings>("Draw");
    auto* panel = engine::UiFactory::CreateRect("HighlightButtonPanel", root);
    draw->HighlightButtonPanel = panel->GetGameObject();
    auto* ondrelHighlight = Deck(panel, record, changes, Target::CorporationDrawHighlight, ECardDeckId::Base,
                                 ECorporationDeckId::Ondrel, EGameExtension::Ondrel);
    // Make bound the widget before its button panel was assigned, so it is bound once more now
    // that it can show or hide that panel.
    draw->Bind(&record, true);
    EXPECT_FALSE(draw->BtnNext->IsInteractable()) << "no corporation deck in use: nothing to choose";
    EXPECT_EQ(draw->TxtElement->GetText(), LocalizationInterface::GetLocalizedText("Menus/StandardDraw"));
    EXPECT_FALSE(ondrelHighlight->GetGameObject()->GetActiveSelf());

    record.SetCorporationCardsInUse(ECorporationDeckId::Ondrel, 1);
    draw->Bind(&record, true);
    draw->Toggle();
    EXPECT_EQ(record.UseCorporationHighlightDraw, 1);
    // The toggle stored the choice; this binding reads it back and, with a single deck in use,
    // fills in the selected highlight.
    draw->Bind(&record, true);
    EXPECT_EQ(draw->TxtElement->GetText(), LocalizationInterface::GetLocalizedText("Menus/CorporationHighlightDraw"));
    EXPECT_FALSE(panel->GetGameObject()->GetActiveSelf()) << "one set: no per-set buttons";
    ASSERT_EQ(record.SelectedCorporationHighlightDraw.size(), 1u);
    EXPECT_EQ(record.SelectedCorporationHighlightDraw.begin()->first, ECorporationDeckId::Ondrel)
        << "the only set is the highlight";

    record.SetCorporationCardsInUse(ECorporationDeckId::Drovia, 1);
    draw->Bind(&record, true);
    EXPECT_TRUE(panel->GetGameObject()->GetActiveSelf()) << "two sets: the per-set buttons";
    // The button was hidden when its deck was not in use. Its own Bind checks the record again and
    // brings it back.
    ondrelHighlight->Bind(&record, true);
    EXPECT_TRUE(ondrelHighlight->GetGameObject()->GetActiveSelf());
    // Ondrel was picked while it was the only set, so this click turns its highlight off.
    ondrelHighlight->Toggle();
    EXPECT_EQ(record.UseCoorporationDrawHighlight(ECorporationDeckId::Ondrel), 0);
    draw->Toggle();
    EXPECT_EQ(record.UseCorporationHighlightDraw, 0);
}

}  // namespace
}  // namespace pagetest
