// The hub's in-game cheat panel (Development builds only) on a running custom game: its sections show during action
// phases only and are filled from the game, its forms change the game through the cheats, and its seat control
// hands seats between an AI and local control. The hub adds it only when the switches ask for it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "extras/cheats/InGameHackerContent.h"
#include "flow/QV_AIAgent.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/QV_TagDataBank.h"
#include "tests/extras/CustomGame.h"
#include "ui/common/kit/OnOffToggler.h"

using namespace CorvaneNet::UserInterface;

namespace {

// Drives the cheat panel without a window: the tests set its fields, press its buttons and read
// the effect back from the running game's own data. The fixture starts a two-seat game and builds
// the panel, but the lists are filled only once Update runs during an action phase, so the tests
// reach that phase first. The dropdown helpers turn options into texts and texts into indices, so
// that a test can pick an entry by what it shows. The hub test stands apart and needs no game.
std::vector<std::string> Texts(const engine::Dropdown& list)
{
    std::vector<std::string> texts;
    for (const auto& option : list.options) texts.push_back(option.text);
    return texts;
}

// Gives the position that SetValue takes, or -1 when no entry has the text. In the list "-",
// "TemperatureLevel", "OxygenLevel" the last one gives 2.
int IndexOf(const engine::Dropdown& list, const std::string& text)
{
    const auto texts = Texts(list);
    const auto it = std::find(texts.begin(), texts.end(), text);
    return it == texts.end() ? -1 : static_cast<int>(it - texts.begin());
}

// Members are destroyed in reverse order, so the driver, declared first, outlives the game. The
// panel goes earlier still, in TearDown, while both exist.
class InGameHackerPanel : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seats are set up before Start, which plays with them.
        CustomGame::TwoSeats(5);
        ASSERT_TRUE(game.Start());
        panelRoot = InGameHackerContentController::Build(nullptr);
        panel = panelRoot->GetComponent<InGameHackerContentController>();
    }
    void TearDown() override { engine::Object::DestroyImmediate(panelRoot); }

    // Steps the game to the phase and runs one frame of the panel there.
    void At(EPhase phase)
    {
        // A failed assertion leaves only this helper, so the panel is then not updated and the
        // test body carries on.
        ASSERT_TRUE(game.StepUntil(phase));
        panel->Update();
    }
    // The result is dereferenced unchecked, so the id must belong to a seat of the game; here
    // these are 1 and 2.
    QV_PlayerBoardData& Board(int id) { return *game.Game()->GetGameData()->GetPlayerBoardData(id); }
    QV_Player& Seat(int id) { return *game.Game()->GameInfo->GetPlayerWithLocalId(id); }
    bool Shown(const engine::WeakRef<engine::GameObject>& container) { return container && container->GetActiveSelf(); }
    std::vector<engine::GameObject*> Sections()
    {
        // The expected counts of 9 and 8 rest on this list. A new section of the panel needs its
        // container here and both numbers raised.
        return {panel->_infoContainer.Get(),
                panel->_addCardContainer.Get(),
                panel->_clearPlayerHandContainer.Get(),
                panel->_addCardResourceContainer.Get(),
                panel->_addAddResourcesContainer.Get(),
                panel->_addAddTagContainer.Get(),
                panel->_changeGlobalParameterContainer.Get(),
                panel->_instantWinContainer.Get(),
                panel->_controlAIContainer.Get()};
    }
    int ShownSections()
    {
        const auto all = Sections();
        return static_cast<int>(
            std::count_if(all.begin(), all.end(), [](engine::GameObject* o) { return o && o->GetActiveSelf(); }));
    }
    static void Press(engine::Button& button) { button.Press(); }

    engine::HeadlessDriver driver;
    CustomGame game;
    engine::GameObject* panelRoot = nullptr;
    InGameHackerContentController* panel = nullptr;
};

TEST_F(InGameHackerPanel, SectionsShowInActionPhasesWithListsFromTheGame)
{
    // This update comes before any action phase, so it must neither show a section nor fill a
    // list.
    panel->Update();
    EXPECT_NE(game.Phase(), EPhase::Action);
    EXPECT_EQ(ShownSections(), 0);
    EXPECT_FALSE(panel->IsInitialized());

    At(EPhase::Action);
    EXPECT_EQ(ShownSections(), 9);
    ASSERT_TRUE(panel->IsInitialized());
    const auto players = Texts(*panel->_addCardPlayerDropDown);
    // The placeholder and two seats make three entries. With "-" at index 0, the index of a seat
    // equals its id, which the forms test relies on when it calls SetValue(1) or SetValue(2).
    ASSERT_EQ(players.size(), 3u);
    EXPECT_EQ(players[0], "-");
    // rfind with position 0 can match only at the start, so this tests for a prefix; the rest of
    // the entry is left open.
    EXPECT_EQ(players[1].rfind("1 - ", 0), 0u) << players[1];
    EXPECT_EQ(players[2].rfind("2 - ", 0), 0u) << players[2];
    for (auto* list : {panel->_clearPlayerHandPlayerDropDown.Get(), panel->_addCardResourcePlayerDropDown.Get(),
                       panel->_addResourcesPlayerDropDown.Get(), panel->_addTagPlayerDropDown.Get()})
        EXPECT_EQ(Texts(*list), players);
    EXPECT_EQ(Texts(*panel->_changeGlobalParameterParameterDropDown),
              (std::vector<std::string>{"-", "TemperatureLevel", "OxygenLevel", "OceanLevel", "DroviaScale"}));
    const auto tags = Texts(*panel->_addTagTagDropDown);
    EXPECT_EQ(tags[1], "None");
    EXPECT_EQ(tags.back(), "Any");
    EXPECT_EQ(Texts(*panel->_addResourcesResourceDropDown)[1], "None");
    const auto cards = Texts(*panel->_addCardResourceCardDropDown);
    const auto& all = game.Manager->DataSet->Cards.Cards();
    // The 1 is the placeholder; beyond it the list has one entry for each card that can hold
    // resources.
    EXPECT_EQ(cards.size(), 1u + static_cast<std::size_t>(std::count_if(all.begin(), all.end(),
                                                                        [](auto* c) { return c->CanHoldResource; })));
    // Adding a card needs a player and an id first, while the instant win has no input to wait
    // for.
    EXPECT_FALSE(panel->_addCardButton->GetInteractable());
    EXPECT_TRUE(panel->_instantWinButton->GetInteractable());

    // Out of the action phase the sections hide and the next action phase fills the lists again.
    At(EPhase::Production);
    EXPECT_EQ(ShownSections(), 0);
    EXPECT_FALSE(panel->IsInitialized());
    // Emptied by hand, so that the two entries found below can only come from a new filling.
    panel->_AIDropDown->ClearOptions();
    At(EPhase::Action);
    EXPECT_TRUE(panel->IsInitialized());
    // A refill that appended to the old options would give 4 here.
    EXPECT_EQ(panel->AIOptions().size(), 2u) << "each seat once";
    EXPECT_EQ(Texts(*panel->_AIDropDown).size(), 2u);
    // No seat is under local control yet, so the placeholder stands alone.
    EXPECT_EQ(Texts(*panel->_playerDropDown), (std::vector<std::string>{"-"}));
}

TEST_F(InGameHackerPanel, FormsChangeTheGameAndReset)
{
    At(EPhase::Action);
    const QV_ProjectCardData& card = *game.Manager->DataSet->Cards.Cards()[4];

    // Give a card: the name follows the id, the button wants a player and an id.
    panel->_addCardCardInputField->SetText(std::to_string(card.CardId));
    EXPECT_EQ(panel->_addCardCardNameLabel->GetText(), card.GetLocalizedName(false));
    EXPECT_FALSE(panel->_addCardButton->GetInteractable()) << "no player yet";
    // Index 2 is also seat 2, whose hand is checked after the press.
    panel->_addCardPlayerDropDown->SetValue(2);
    EXPECT_TRUE(panel->_addCardButton->GetInteractable());
    // The player is still chosen, so this shows that losing the id alone disables the button
    // again.
    panel->_addCardCardInputField->SetText("");
    EXPECT_EQ(panel->_addCardCardNameLabel->GetText(), "");
    EXPECT_FALSE(panel->_addCardButton->GetInteractable());
    panel->_addCardCardInputField->SetText("999999");
    EXPECT_EQ(panel->_addCardCardNameLabel->GetText(), "") << "no card has that id";
    panel->_addCardCardInputField->SetText(std::to_string(card.CardId));
    Press(*panel->_addCardButton);
    EXPECT_EQ(Board(2).HandCards.back(), card.CardId);
    // A successful action clears its form, so a second press cannot repeat it until a player and
    // an id are entered again.
    EXPECT_EQ(panel->_addCardPlayerDropDown->GetValue(), 0);
    EXPECT_EQ(panel->_addCardCardInputField->GetText(), "");
    EXPECT_FALSE(panel->_addCardButton->GetInteractable());

    // The hand holds at least the card just added, so finding it empty proves that the button did
    // something.
    panel->_clearPlayerHandPlayerDropDown->SetValue(2);
    Press(*panel->_clearPlayerHandButton);
    EXPECT_TRUE(Board(2).HandCards.empty());

    // Production with the switch on; the switch keeps its state after the action.
    auto& steel = *(*Board(1).ResourceBank)[EResourceType::Steel];
    // The reference follows the live bank, so both numbers are copied before the press. With the
    // switch on, the 3 must go to production and leave the stock unchanged.
    const int stock = steel.Quantity(), production = steel.ProductionQuantity;
    panel->_addResourcesPlayerDropDown->SetValue(1);
    panel->_addResourcesResourceDropDown->SetValue(IndexOf(*panel->_addResourcesResourceDropDown, "Steel"));
    EXPECT_FALSE(panel->_addResourcesButton->GetInteractable()) << "no amount yet";
    panel->_addResourcesIsProductionToggleButton->OnButtonClicked();
    panel->_addResourcesAmountInputField->SetText("3");
    Press(*panel->_addResourcesButton);
    EXPECT_EQ(steel.ProductionQuantity, production + 3);
    EXPECT_EQ(steel.Quantity(), stock);
    EXPECT_TRUE(panel->_addResourcesIsProductionToggleButton->GetIsOn());
    EXPECT_EQ(panel->_addResourcesResourceDropDown->GetValue(), 0);

    const int jovian = Board(1).TagBank->GetTagQuantity(ETagType::Jovian, false);
    panel->_addTagPlayerDropDown->SetValue(1);
    panel->_addTagTagDropDown->SetValue(IndexOf(*panel->_addTagTagDropDown, "Jovian"));
    panel->_addTagAmountInputField->SetText("2");
    Press(*panel->_addTagButton);
    EXPECT_EQ(Board(1).TagBank->GetTagQuantity(ETagType::Jovian, false), jovian + 2);

    const QV_ProjectCardData* holder = nullptr;
    // Any card that can hold resources will do, so the first one is taken from the data set
    // instead of a fixed id.
    for (const QV_ProjectCardData* c : game.Manager->DataSet->Cards.Cards())
        if (c->CanHoldResource) {
            holder = c;
            break;
        }
    ASSERT_NE(holder, nullptr);
    panel->_addCardResourcePlayerDropDown->SetValue(1);
    // List entries read as the id, a space and the name, so the text is put together the same way
    // to find the index.
    panel->_addCardResourceCardDropDown->SetValue(IndexOf(
        *panel->_addCardResourceCardDropDown, std::to_string(holder->CardId) + " " + holder->GetLocalizedName(false)));
    panel->_addCardResourceAmountInputField->SetText("4");
    const int held = Board(1).CountResourceOnCard(holder->CardId, holder->HeldResource);
    Press(*panel->_addCardResourceButton);
    EXPECT_EQ(Board(1).CountResourceOnCard(holder->CardId, holder->HeldResource), held + 4);

    auto& oxygen = *game.Game()->GetGameData()->GetGlobalParameterData(EGlobalParameter::OxygenLevel);
    const int before = oxygen.Value;
    panel->_changeGlobalParameterParameterDropDown->SetValue(
        IndexOf(*panel->_changeGlobalParameterParameterDropDown, "OxygenLevel"));
    panel->_changeGlobalParameterAmountInputField->SetText("2");
    Press(*panel->_changeGlobalParameterButton);
    // Only a rise is asked for, not one of exactly 2.
    EXPECT_GT(oxygen.Value, before);
    EXPECT_EQ(panel->_changeGlobalParameterAmountInputField->GetText(), "");

    Press(*panel->_instantWinButton);
    for (EGlobalParameter p :
         {EGlobalParameter::OceanLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::TemperatureLevel}) {
        const auto& parameter = *game.Game()->GetGameData()->GetGlobalParameterData(p);
        EXPECT_EQ(parameter.Value, parameter.MaxValue);
    }
}

TEST_F(InGameHackerPanel, SeatsChangeHandsBetweenTheAIAndLocalControl)
{
    At(EPhase::Action);
    ASSERT_EQ(panel->AIOptions().size(), 2u);
    // The id is copied first because the press changes the list. No entry is selected by hand, so
    // the first one is taken.
    const int first = panel->AIOptions()[0].playerID();
    Press(*panel->_takeControlButton);
    EXPECT_NE(dynamic_cast<QV_HumanAgent*>(Seat(first).Agent()), nullptr);
    ASSERT_EQ(panel->PlayerOptions().size(), 1u);
    EXPECT_EQ(panel->PlayerOptions()[0].playerID(), first);
    EXPECT_EQ(Texts(*panel->_playerDropDown).size(), 1u);
    // The placeholder gives way as soon as the list has a real seat.
    EXPECT_NE(Texts(*panel->_playerDropDown)[0], "-");

    // The first seat has left the AI list, so index 0 is now the other one.
    const int second = panel->AIOptions()[0].playerID();
    Press(*panel->_takeControlButton);
    EXPECT_EQ(Texts(*panel->_AIDropDown), (std::vector<std::string>{"-"})) << "the last AI seat taken";
    // The agent's address is kept to show that a press with an empty list does not even swap in a
    // new agent of the same kind.
    const auto* agent = Seat(second).Agent();
    Press(*panel->_takeControlButton);  // nothing left to take
    EXPECT_EQ(Seat(second).Agent(), agent);
    EXPECT_EQ(panel->PlayerOptions().size(), 2u);

    // A seat given back plays at level Hard, whatever level it had.
    Press(*panel->_releaseControllButton);
    // Read after the press, when the seat is back in the AI list; at() throws if the list is still
    // empty instead of reading past its end.
    const int released = panel->AIOptions().at(0).playerID();
    auto* ai = dynamic_cast<QV_AIAgent*>(Seat(released).Agent());
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(ai->AILevel, EAILevel::Hard);
    EXPECT_EQ(panel->PlayerOptions().size(), 1u);

    // The game goes on with its new agents.
    EXPECT_TRUE(game.StepUntil(EPhase::Production));
}

TEST_F(InGameHackerPanel, OnlineGamesHaveNoSeatControl)
{
    // The game is stepped without At, which would update the panel while the game still counts as
    // local. The flag has to be set before the panel's first update in this phase.
    ASSERT_TRUE(game.StepUntil(EPhase::Action));
    game.Game()->GameInfo->IsOnline = true;
    panel->Update();
    panel->Update();  // the next frames keep it hidden too
    // The checks below read what the last update left behind, so the flag can be put back before
    // them.
    game.Game()->GameInfo->IsOnline = false;
    EXPECT_FALSE(Shown(panel->_controlAIContainer));
    // Nine sections less the seat control; the other cheats stay available online.
    EXPECT_EQ(ShownSections(), 8);
    EXPECT_TRUE(panel->IsInitialized());
}

TEST(InGameHackerHub, AddedOnlyWhenTheSwitchesAskAndBuiltFromTheSkin)
{
    engine::HeadlessDriver driver;
    // This content belongs to no hub, so loading it shows what happens without a template: no
    // controller and nothing displayed.
    InGameHackerContent orphan;
    orphan.LoadDisplayedContent(CommunityHubContent::DisplayMode::Regular);
    EXPECT_EQ(orphan.Controller(), nullptr) << "the default skin has no template of the panel";
    EXPECT_EQ(orphan.DisplayedContent(), nullptr);

    engine::GameObject* root = engine::GameObject::Create("OnlineRoot");
    auto* launcher = root->AddComponent<CommunityHubLauncher>();
    launcher->LaunchCommunityHub();
    CommunityHub& hub = *launcher->GetCommunityHub();
    // Counted after the launch, so the test does not depend on how many contents the hub brings
    // along.
    const std::size_t before = hub.CommunityHubContents().size();
    Fennick::RuntimeConfig::DebugToolsParameters tools;
    // The cheat switch is not set yet, so nothing may be created or added.
    EXPECT_EQ(InGameHacker::AddCommunityHubDebugContents(hub, tools), nullptr);
    EXPECT_EQ(hub.CommunityHubContents().size(), before);

    tools.enableInGameHacker = true;
    InGameHackerContent* content = InGameHacker::AddCommunityHubDebugContents(hub, tools);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(hub.CommunityHubContents().size(), before + 1);
    EXPECT_EQ(content->DisplayedLayout(), CommunityHubContent::Layout::Tab);
    content->LoadDisplayedContent(CommunityHubContent::DisplayMode::Small);
    ASSERT_NE(content->Controller(), nullptr);
    // No game is running here and the panel has had no update, so its lists are still unfilled.
    EXPECT_FALSE(content->Controller()->IsInitialized());
    engine::GameObject* shown = content->Controller()->GetGameObject();
    content->LoadDisplayedContent(CommunityHubContent::DisplayMode::Big);  // already loaded: kept
    // The same address proves that the second load, though it asks for another mode, did not build
    // the panel anew.
    EXPECT_EQ(content->Controller()->GetGameObject(), shown);
    content->DisposeDisplayedContent();
    EXPECT_EQ(content->Controller(), nullptr);
    // The content leaves the hub before the launcher stops it, and the root that carries the
    // launcher goes last. Neither the content pointer nor the hub reference is used after these
    // steps.
    hub.RemoveContent(content);
    launcher->StopCommunityHub();
    engine::Object::DestroyImmediate(root);
}

}  // namespace
