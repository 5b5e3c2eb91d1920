// A human seat driven headless through scripted pages, on the real content and game flow: set-up choices, turn
// actions with their confirmations, phase choices, and the recorded game replaying to the same model.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "actions/PlayerActionBank.h"
#include "actions/StandardProjectPlayerAction.h"
#include "engine/core/GameObject.h"
#include "flow/FlowContent.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/OnlineRecords.h"
#include "flow/PlayerAsksStates.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "flow/QV_StateMachine.h"
#include "foundation/Format.h"
#include "model/ContentDatabase.h"
#include "model/CorvaneNetSerializer.h"
#include "model/EventProvider.h"
#include "model/GameActionEvent.h"
#include "model/GameEvents.h"
#include "model/GameState.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "tests/flow/FakeServerHandler.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "saves/OnlineGameParameters.h"
#include "tests/flow/RunningGameFixture.h"
#include "tests/flow/ScriptedHumanPages.h"
#include "tests/support/ScopedHook.h"

using namespace Fennick::CorvaneModule;

namespace {

// The test root comes from the environment, with the working directory as the fallback.
std::filesystem::path AssetsRoot()
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    return std::filesystem::path(root ? root : ".") / "assets";
}

struct Content {
    std::shared_ptr<ContentDatabase> Database;
    std::shared_ptr<QV_GameDataSet> DataSet;
    std::shared_ptr<QV_StateMachine> Root;
};

// Loads the content once per process and shares it between all games, because the static is
// initialised on the first call only. Both registrations run before any file is read. If the data
// set brings no database, Root stays null and the first test reports that.
const Content& LoadContent()
{
    static Content content = [] {
        Content loaded;
        RegisterModelContent();
        RegisterFlowContent();
        loaded.DataSet = QV_GameDataSet::LoadFromDirectory(AssetsRoot(), &loaded.Database, "GameDataSet.json");
        if (loaded.Database) loaded.Root = loaded.Database->Find<QV_StateMachine>("flow/GameFlow.json");
        return loaded;
    }();
    return content;
}

// A game on the real content with the given seats (true: human), run frame by frame.
struct LiveGame {
    // Info is built before Connection, which takes its pointer; the order of the member
    // declarations guarantees this, not the order written here. One seat makes a solo game, more
    // seats a base game.
    explicit LiveGame(std::vector<bool> humans, const std::string* storedLog = nullptr, bool ondrel = false)
        : Info(std::make_unique<QV_GameInfo>(LoadContent().DataSet.get())), Connection(Info.get())
    {
        Connection.SignedIn = false;
        if (humans.size() == 1) {
            Info->SetGameAsSoloModeGame();
        } else {
            Info->SetGameVariant(EGameVariant::BaseGame);
        }
        Fennick::SaveModule::OnlineGameParameters parameters;
        parameters.BoardType = EBoardType::Oskarel;
        parameters.UseOndrelPhase = ondrel ? 1 : 0;
        if (ondrel) parameters.SetActionCardsInUse(ECardDeckId::Ondrel, 1);
        Info->SetExtensionParameters(parameters);
        // A fixed seed gives two games with the same seats the same deal, which the comparisons
        // between a game and its replay rely on.
        Info->ForceGameSeed(7);
        for (std::size_t i = 0; i < humans.size(); ++i) {
            // Local ids count from 1, so humans[0] is seat 1.
            const int position = static_cast<int>(i) + 1;
            if (humans[i]) {
                Info->CreatePlayer(std::nullopt, position, EAgentType::Human, EPresence::inGame,
                                   "H" + std::to_string(position));
            } else {
                Info->CreateAIPlayer(std::nullopt, position, EAILevel::Medium, EPresence::inGame,
                                     "A" + std::to_string(position));
            }
        }
        Info->SetNextPlayers(Info->GetPlayersLocalIDs());
        // The recorded log has to be in the game state before the scene is loaded, so that the
        // game starts as a reload and plays the log back.
        if (storedLog) {
            std::string error;
            auto base = CorvaneNetSerializer::DeserializeGameStateBase(*storedLog, &error);
            EXPECT_TRUE(base) << error;
            if (!Info->GameState) Info->GameState = Info->CreateGameState();
            Info->GameState->SetBase(base);
        }
        Holder = engine::GameObject::Create("GameManager");
        Manager = Holder->AddComponent<GameManager>();
        // Data set and flow graph must be set before LoadGamescene, which starts the game from
        // them.
        Manager->DataSet = LoadContent().DataSet;
        Manager->StateMachine = LoadContent().Root;
        Manager->LoadGamescene(nullptr);
        // The human's pages are asked from the game's first frame on, once the board is ready.
        Manager->Game()->Views().HumanAgent = &Pages;
    }
    ~LiveGame()
    {
        // A test that destroyed the holder itself sets it to null, and then there is no manager
        // left to talk to.
        if (!Holder) return;
        if (QV_Game* game = Manager->Game()) {
            game->QuitGame(false, -1, nullptr);
            // Quitting goes through the flow and takes frames, so the manager is updated until the
            // game is gone, for at most 1000 frames. If it is still there, the flow is stopped and
            // the game ended directly, because the next game uses the same graph.
            for (int frame = 0; frame < 1000 && Manager->Game(); ++frame) Manager->Update();
            if (Manager->Game()) {
                if (game->GetGameFlow()) game->GetGameFlow()->Stop();
                Manager->EndCurrentGame(-1, nullptr);
            }
        }
        // Runs before the members are destroyed, so the pages, the game info and the connection
        // still exist while the manager goes down.
        engine::Object::DestroyImmediate(Holder);
    }

    QV_Game* Game() const { return Manager->Game(); }
    QV_Player* Seat(int id) const { return Info->GetPlayerWithLocalId(id); }
    // Null for a seat without a human agent; HumanToAct checks for that.
    QV_HumanAgent* Human(int id) const
    {
        QV_HumanAgent* agent = nullptr;
        Seat(id)->TryGetAgentAsHuman(agent);
        return agent;
    }
    QV_PlayerBoardData* Board(int id) const { return Game()->GetGameData()->GetPlayerBoardData(id); }
    // None as long as there is no game or no flow, so it can be polled from the first frame.
    EPhase Phase() const
    {
        return Game() && Game()->GetGameFlow() ? Game()->GetGameFlow()->CurrentPhase() : EPhase::None;
    }
    // The number of logged events, 0 before a log exists. Tests compare it with an earlier value
    // to see that play has moved on.
    int Events() const
    {
        const auto base = Info->GameState ? Info->GameState->Base() : nullptr;
        return base && base->Events ? static_cast<int>(base->Events->size()) : 0;
    }
    std::string Digest() const { return Game()->GetGameData()->ToString(LoadContent().DataSet.get()); }
    std::string Log() const
    {
        std::string log, error;
        EXPECT_TRUE(CorvaneNetSerializer::Serialize(log, *Info->GameState->Base(), &error)) << error;
        return log;
    }

    // Frames until the condition holds; between frames the pages' script answers what is open.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 200000)
    {
        for (int frame = 0; frame < maxFrames; ++frame) {
            // Checked before the condition, because the conditions use the game without testing
            // it. A game that ended counts as not reached.
            if (!Game()) return false;
            // Comes before the autopilot, so a condition that waits for an open page finds it
            // still unanswered, and a condition that already holds costs no frame.
            if (done()) return true;
            if (Autopilot) Autopilot();
            Manager->Update();
        }
        return false;
    }
    // The human at a seat: the first corporation offered, no project cards, the first Ondrel and draft cards.
    void AnswerSetUpPages()
    {
        if (Pages.CorporationAnswer) Pages.ChooseCorporation(Pages.OfferedCorporations.front());
        if (Pages.CardPage) {
            const CardSelectionPageParameters& page = *Pages.CardPage;
            // Buying cards is optional, so none are taken. Other pages demand a number, which is
            // limited to the offer: if 2 are needed and 1 is offered, 1 is taken.
            const auto count = page.State == ECardSelectionState::BuyCards
                                   ? 0u
                                   : static_cast<std::size_t>(page.Agent->NumCardsToSelect);
            Pages.ConfirmCards(
                std::vector<int>(page.AvailableCards.begin(),
                                 page.AvailableCards.begin() + std::min(count, page.AvailableCards.size())));
        }
        if (Pages.GlobalParameterAnswer) {
            // The answer is taken out and the member cleared before the call, because the call may
            // open the next page and store a new answer, which a later reset would wipe out.
            auto answer = std::move(Pages.GlobalParameterAnswer);
            Pages.GlobalParameterAnswer = nullptr;
            answer(0);
        }
    }

    // Declared first and so destroyed last: the game's views only hold a plain pointer to it.
    ScriptedHumanPages Pages;
    std::unique_ptr<QV_GameInfo> Info;
    FakeServerHandler Connection;  // offline: nobody signed in
    // Declared after Connection so that on destruction it goes first, while the handler it
    // installed still exists.
    ScopedSetter<IServerConnectionHandler*> InstalledConnection{&IServerConnectionHandler::Instance,
                                                                &IServerConnectionHandler::SetInstance, &Connection};
    // A plain pointer that the destructor destroys. Whoever destroys the object earlier must set
    // this to null.
    engine::GameObject* Holder = nullptr;
    GameManager* Manager = nullptr;
    // Called once per frame by RunUntil. Tests swap it for a script of their own, or set it to
    // null to leave every page open.
    std::function<void()> Autopilot = [this] { AnswerSetUpPages(); };
};

// The seat's game-action request is open: its default input waits for the human's answer.
bool HumanToAct(const LiveGame& game, int seat)
{
    // Needs a running game, which RunUntil makes sure of. An ActionType of -1 means that no action
    // has been chosen yet; after a choice the event carries the chosen type, so the seat no longer
    // counts as waiting.
    QV_HumanAgent* human = game.Human(seat);
    auto event = std::dynamic_pointer_cast<GameActionEvent>(game.Game()->GetEventProvider()->CurrentEvent);
    return human && human->HasPendingActionRequest() && game.Phase() == EPhase::Action && event &&
           event->PlayerLocalID == seat && event->ActionType == -1;
}

bool ReloadDone(const LiveGame& game)
{
    // The flow is tested before it is asked, since it may not exist in the first frames. Tests
    // combine this with HumanToAct, as during the reload the model is still on its way to the
    // recorded state.
    return game.Game()->InitializationComplete() && game.Game()->GetGameFlow() &&
           !game.Game()->GetGameFlow()->IsReloadingGame();
}

// The first line where two model texts differ, empty when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a), right(b);
    for (int line = 1;; ++line) {
        std::string l, r;
        const bool moreLeft = static_cast<bool>(std::getline(left, l));
        const bool moreRight = static_cast<bool>(std::getline(right, r));
        if (!moreLeft && !moreRight) return "";
        if (l != r) return "line " + std::to_string(line) + ": \"" + l + "\" != \"" + r + "\"";
    }
}

// Finds the seat's own action object, so tests can compare by pointer. Null if the seat has no
// such project.
StandardProjectPlayerAction* Project(LiveGame& game, int seat, EStandardProject type)
{
    auto* bank = dynamic_cast<PlayerActionBank*>(game.Board(seat)->PlayerActionBank.get());
    for (auto* action : bank->GetAllSpecificPlayerAction<StandardProjectPlayerAction>())
        if (action->StandardProjectType() == type) return action;
    return nullptr;
}

// Enters through the seat as a choice on the board would, so the confirmations and the check for a
// pending request take part.
void Choose(LiveGame& game, int seat, EStandardProject project)
{
    ActionSelection selection;
    selection.Ints = {static_cast<int>(project), 0};
    game.Seat(seat)->HandleSelectActionSelection(EActionType::StandardProject, selection);
}

}  // namespace

// The human chooses a corporation through the pop-up, buys a card on the selection page and, in its turn, buys a
// power plant after confirming it and ends the turn; the log of that game replays to the same model.
TEST(HumanAgent, AHumanSetsUpTakesATurnAndTheGameReplaysToTheSameModel)
{
    ASSERT_TRUE(LoadContent().Root) << "no game-flow graph under " << AssetsRoot();
    std::string log, digest;
    // Declared outside the block so that they outlive the first game. That game must be gone
    // before the replay starts, because both use the same flow graph and the same installed
    // connection.
    int eventsBeforeReplay = 0;
    {
        LiveGame game({true, false});
        ECorporationType chosen = ECorporationType::None;
        int bought = 0;
        game.Autopilot = [&] {
            if (game.Pages.CorporationAnswer) {
                // Takes the last offer, whereas the standard answers take the first, so the check
                // on the board shows that this choice was used.
                chosen = game.Pages.OfferedCorporations.back();
                game.Pages.ChooseCorporation(chosen);
            }
            if (game.Pages.CardPage && game.Pages.CardPage->State == ECardSelectionState::BuyCards) {
                bought = game.Pages.CardPage->AvailableCards.front();
                EXPECT_EQ(game.Pages.CardPage->Agent, game.Human(1));
                game.Pages.ConfirmCards({bought});
            }
            // Answers whatever is still open. The purchase page has been confirmed by then, so the
            // bought card is not overridden by an empty purchase.
            game.AnswerSetUpPages();
        };
        ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
        EXPECT_EQ(game.Board(1)->Corporation, chosen);
        EXPECT_EQ(game.Human(1)->SelectedCorporationID, QV_CorporationDataSet::GetCardID(chosen));
        EXPECT_NE(std::find(game.Board(1)->HandCards.begin(), game.Board(1)->HandCards.end(), bought),
                  game.Board(1)->HandCards.end());

        // A declined confirmation leaves the request open; a confirmed one plays the project at once.
        QV_PlayerProductionResourceData* energy = game.Board(1)->ResourceBank->GetResourceByType(EResourceType::Energy);
        ASSERT_TRUE(energy);
        const int energyProduction = energy->ProductionQuantity;
        // Pop-ups are answered from this setting. No must leave the production and the request
        // untouched, so the same project can be chosen again right after.
        game.Pages.PopupAnswer = ScriptedHumanPages::EAnswer::No;
        Choose(game, 1, EStandardProject::PowerPlant);
        ASSERT_EQ(game.Pages.Popups.size(), 1u);
        EXPECT_TRUE(game.Human(1)->HasPendingActionRequest());
        EXPECT_EQ(energy->ProductionQuantity, energyProduction);
        game.Pages.PopupAnswer = ScriptedHumanPages::EAnswer::Yes;
        Choose(game, 1, EStandardProject::PowerPlant);
        EXPECT_FALSE(game.Human(1)->HasPendingActionRequest());
        // No frame has run since the choice, so the production can only have risen within the
        // call.
        EXPECT_EQ(energy->ProductionQuantity, energyProduction + 1)
            << "a human's choice is played before it is provided";
        auto provided = std::dynamic_pointer_cast<GameActionEvent>(game.Game()->GetEventProvider()->CurrentEvent);
        ASSERT_TRUE(provided);
        EXPECT_EQ(provided->ActionType, static_cast<int>(EActionType::StandardProject));

        // The next step of the turn: the human ends it.
        const int events = game.Events();
        // The higher event count makes sure that this is a new request, after the project was
        // logged, and not the one just answered.
        ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1) && game.Events() > events; }));
        // The human ends every later turn until the next generation asks it again.
        auto nextGeneration = [&] { return game.Game()->GetGameData()->GenerationLevel >= 2; };
        // Ending a turn may lead to another request in the same generation, so it is repeated
        // until generation 2 asks the seat. The limit of 20 turns a stuck game into a failure.
        for (int turn = 0; turn < 20 && !(nextGeneration() && HumanToAct(game, 1)); ++turn) {
            QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(1)});
            ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
        }
        ASSERT_TRUE(nextGeneration());
        EXPECT_EQ(energy->ProductionQuantity, energyProduction + 1);
        // Log, digest and event count are taken at the same moment, when the human has just been
        // asked, and the replay is compared at that same point.
        log = game.Log();
        digest = game.Digest();
        eventsBeforeReplay = game.Events();
    }
    // The seats must match the recorded game, as the log refers to them by local id.
    LiveGame replay({true, false}, &log);
    // The reloaded game goes on to the same request of the human.
    ASSERT_TRUE(replay.RunUntil([&] { return ReloadDone(replay) && HumanToAct(replay, 1); }));
    // An equal count shows that replaying the log adds no events of its own.
    EXPECT_EQ(replay.Events(), eventsBeforeReplay);
    EXPECT_EQ(FirstDifference(replay.Digest(), digest), "");
    EXPECT_TRUE(replay.Pages.Pushed.empty()) << "a replay asks the human nothing";
}

namespace {
void SetAtMax(LiveGame& game, EGlobalParameter parameter)
{
    // Writes the value directly, without a raise, so no bonus or tile follows from it.
    QV_GlobalParameterGameData* data = game.Game()->GetGameData()->GetGlobalParameterData(parameter);
    data->Value = data->MaxValue;
}
}  // namespace

// The overcharge warning is never skipped; the optional confirmation is, with the user's setting.
TEST(HumanAgent, ConfirmationsOfStandardProjectsFollowTheSettingAndTheParametersAtTheirMaximum)
{
    LiveGame game({true, false});
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
    // Enough money that no project fails for its cost, which leaves the confirmations as the only
    // thing under test.
    game.Board(1)->ResourceBank->MegaCredits()->SetQuantityValue(100, false);
    // Declining keeps the request pending, so several projects can be tried one after the other.
    game.Pages.PopupAnswer = ScriptedHumanPages::EAnswer::No;

    Choose(game, 1, EStandardProject::Greenery);
    SetAtMax(game, EGlobalParameter::OxygenLevel);
    Choose(game, 1, EStandardProject::Greenery);
    ASSERT_EQ(game.Pages.Popups,
              (std::vector<std::string>{"GameMessage/StandardProjectGreenery", "GameMessage/StandardProjectGreenery"}))
        << "a greenery at maximum oxygen gets no warning";
    EXPECT_EQ(game.Pages.Icons.back(), EPopupIcon::GreeneryTile);

    game.Pages.DisableConfirmDialogs = true;
    // Even with confirmations disabled the asteroid at maximum temperature brings the warning, and
    // since the answer is still No, the request stays open.
    SetAtMax(game, EGlobalParameter::TemperatureLevel);
    Choose(game, 1, EStandardProject::Asteroid);
    EXPECT_EQ(game.Pages.Popups.back(), "Popup/OverchargeWarning");
    EXPECT_TRUE(game.Human(1)->HasPendingActionRequest());

    QV_GlobalParameterGameData* temperature =
        game.Game()->GetGameData()->GetGlobalParameterData(EGlobalParameter::TemperatureLevel);
    // Back at the minimum the raise has an effect again, so no warning is due and the disabled
    // confirmation is skipped. The popup answer is still No, which shows that no pop-up was asked.
    temperature->Value = temperature->MinValue;
    const std::size_t shown = game.Pages.Popups.size();
    Choose(game, 1, EStandardProject::Asteroid);
    EXPECT_EQ(game.Pages.Popups.size(), shown) << "confirmations disabled: played at once";
    EXPECT_FALSE(game.Human(1)->HasPendingActionRequest());
    EXPECT_GT(temperature->Value, temperature->MinValue);

    // No request pending: a further choice does nothing.
    const auto provided = game.Game()->GetEventProvider()->CurrentEvent;
    // The asteroid has used up the request. Comparing the event pointer shows that the power plant
    // neither replaced the provided event nor was queued in its place.
    Choose(game, 1, EStandardProject::PowerPlant);
    EXPECT_EQ(game.Game()->GetEventProvider()->CurrentEvent, provided);
}

// Selling patents waits for the sell page, which answers with the stored project.
TEST(HumanAgent, SellingPatentsOpensTheSellPageThatAnswers)
{
    LiveGame game({true, false});
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
    Choose(game, 1, EStandardProject::SellPatents);
    ASSERT_TRUE(game.Pages.SellPage);
    EXPECT_EQ(game.Pages.SellPage->CardId, -1);
    EXPECT_EQ(game.Pages.SellPage->MinAmountToSelect, 1);
    EXPECT_TRUE(game.Pages.SellPage->CanCancelSell);
    // Opening the sell page is not an answer yet; the project is kept by the agent and the request
    // waits.
    EXPECT_TRUE(game.Human(1)->HasPendingActionRequest());
    // Stands in for the page's confirmation: the stored project is handed to the waiting request,
    // whose event is then the one belonging to the seat's own sell action.
    game.Human(1)->InvokeSelectActionCallbackForSellPatentAction();
    EXPECT_FALSE(game.Human(1)->HasPendingActionRequest());
    EXPECT_EQ(game.Game()->GetEventProvider()->CurrentEvent,
              Project(game, 1, EStandardProject::SellPatents)->GetActionEvent());
}

// The cost shown on the card page: Razurirove buys at 5, Beginner's starting cards are free, others pay the
// data set's cost; an empty offer shows the notice and answers with nothing.
TEST(HumanAgent, CardPurchaseCostsAndTheEmptyOffer)
{
    LiveGame game({true, false});
    // Answers only the corporation, so the card page that follows stays open and its cost can be
    // read.
    game.Autopilot = [&] {
        if (game.Pages.CorporationAnswer) game.Pages.ChooseCorporation(ECorporationType::Beginner);
    };
    ASSERT_TRUE(game.RunUntil([&] { return game.Pages.CardPage.has_value(); }));
    EXPECT_EQ(game.Phase(), EPhase::PlayerSetup);
    EXPECT_EQ(game.Pages.CardPage->State, ECardSelectionState::BuyCards);
    EXPECT_EQ(game.Pages.CardPage->CardPurchaseCost, 0);
    // Back to the standard answers, to get through the set-up into the action phase, where
    // Beginner pays the normal cost.
    game.Autopilot = [&] { game.AnswerSetUpPages(); };
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));

    QV_HumanAgent* human = game.Human(1);
    // The -1 tells an answer with no cards from a callback that was not called.
    std::vector<int> answer{-1};
    auto keep = [&](const std::vector<int>& cards) { answer = cards; };
    human->SelectCardsToKeep({1, 2}, keep);
    EXPECT_EQ(game.Pages.CardPage->CardPurchaseCost, LoadContent().DataSet->CardPurchaseCost)
        << "Beginner after the set-up";
    game.Pages.ConfirmCards({2});
    EXPECT_EQ(answer, std::vector<int>{2});
    EXPECT_TRUE(human->SelectedCardIDs.empty());

    // The page takes the cost from the agent's selected corporation. The board still has Beginner,
    // so a cost of 5 can only come from this field.
    human->SelectedCorporationID = QV_CorporationDataSet::GetCardID(ECorporationType::Razurirove);
    human->SelectCardsToKeep({1, 2}, keep);
    EXPECT_EQ(game.Pages.CardPage->CardPurchaseCost, 5);
    game.Pages.ConfirmCards({});

    answer = {-1};
    human->SelectCardsToKeep({}, keep);
    EXPECT_EQ(game.Pages.Popups.back(), "GameMessage/NoCardsResearch");
    EXPECT_TRUE(answer.empty());
}

// The corporation pop-up is never stacked; Ondrel keeps need two cards and are remembered; a draft turn with one
// card left answers without a page; the solar choice needs no page once the planet is done.
TEST(HumanAgent, SetUpAndPhaseChoicesOpenTheirPagesOnlyWhenNeeded)
{
    LiveGame game({true, false});
    // Without an autopilot the first corporation pop-up stays open, which the next call needs.
    game.Autopilot = nullptr;
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(game.Pages.CorporationAnswer); }));
    QV_HumanAgent* human = game.Human(1);
    std::vector<ECorporationType> offered{ECorporationType::Ferazil, ECorporationType::Ziduzu};
    ECorporationType corporation = ECorporationType::None;
    // A second request while the pop-up is open. Only one page may have been pushed, and the
    // answer must reach this newer callback.
    human->SelectCorporation(offered, [&](ECorporationType chosen) { corporation = chosen; });
    EXPECT_EQ(
        std::count(game.Pages.Pushed.begin(), game.Pages.Pushed.end(), EHumanAgentPage::CorporationSelectionPopup), 1);
    game.Pages.ChooseCorporation(ECorporationType::Ziduzu);
    EXPECT_EQ(corporation, ECorporationType::Ziduzu);

    game.Pages.OndrelTutorialDone = false;
    std::vector<int> ondrel;
    // The agent sets the number of cards to keep to 2 and remembers the answer; with the tutorial
    // not done yet, it is offered once.
    human->SelectOndrelCardsToKeep({11, 12, 13}, [&](const std::vector<int>& cards) { ondrel = cards; });
    EXPECT_EQ(game.Pages.CardPage->State, ECardSelectionState::OndrelCards);
    EXPECT_EQ(human->NumCardsToSelect, 2);
    EXPECT_EQ(game.Pages.OndrelTutorialOffers, 1);
    game.Pages.ConfirmCards({11, 13});
    EXPECT_EQ(ondrel, (std::vector<int>{11, 13}));
    EXPECT_EQ(human->SelectedOndrelIds, (std::vector<int>{11, 13})) << "kept for a take-back";

    DraftCardEvent draft(1, 1);
    // Both lists are optional in the event and have to be created before cards are added or read.
    draft.AvailableCards.emplace();
    draft.SelectedCards.emplace();
    draft.AvailableCards->Add(21);
    const std::size_t pushed = game.Pages.Pushed.size();
    // With a single card there is nothing to decide: 21 goes straight to the selected cards and
    // the number of pushed pages stays the same.
    human->SelectDraftCard(draft, 1);
    EXPECT_EQ(game.Pages.Pushed.size(), pushed);
    EXPECT_TRUE(draft.SelectedCards->Contains(21));
    draft.AvailableCards->Add(22);
    draft.AvailableCards->Add(23);
    // With more cards on offer the page does open, and it shows 21 as already drafted. The
    // selection grows over the turns, so 23 joins it.
    human->SelectDraftCard(draft, 1);
    ASSERT_EQ(game.Pages.CardPage->State, ECardSelectionState::DraftSelection);
    EXPECT_EQ(game.Pages.CardPage->SelectedDraftCards, std::vector<int>{21});
    game.Pages.ConfirmCards({23});
    EXPECT_TRUE(draft.SelectedCards->Contains(23));

    int parameter = -1;
    human->SelectSolarPhaseGlobalParameter([&](int chosen) { parameter = chosen; });
    ASSERT_TRUE(game.Pages.GlobalParameterAnswer);
    game.Pages.GlobalParameterAnswer(static_cast<int>(EGlobalParameter::OceanLevel));
    EXPECT_EQ(parameter, static_cast<int>(EGlobalParameter::OceanLevel));
    EXPECT_FALSE(game.Pages.IsPageOpen(EHumanAgentPage::GlobalParameterSelection));
    // The choice needs no page only once all four parameters are at their maximum; the answer then
    // comes at once, with the temperature as the fixed value.
    for (EGlobalParameter p : {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel,
                               EGlobalParameter::OceanLevel, EGlobalParameter::DroviaScale}) {
        SetAtMax(game, p);
    }
    // Cleared so that the last check can only find an answer set by the call that follows.
    game.Pages.GlobalParameterAnswer = nullptr;
    human->SelectSolarPhaseGlobalParameter([&](int chosen) { parameter = chosen; });
    EXPECT_EQ(parameter, static_cast<int>(EGlobalParameter::TemperatureLevel));
    EXPECT_FALSE(game.Pages.GlobalParameterAnswer);
}

// Nothing to convert at the end: the turn ends once, without a callout, and the answer is empty.
TEST(HumanAgent, TheFinalConversionWithNothingToConvertEndsTheTurnAtOnce)
{
    LiveGame game({true, false});
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
    // Created before the conversion is asked for, so that it sees the end of turn raised within
    // that call.
    EndTurnCounter ends(game.Seat(1));
    // Without plants there is nothing to convert, so no callout and no touch listener may be set
    // up, as nobody would be there to close them.
    game.Board(1)->ResourceBank->Plant()->SetQuantityValue(0, false);
    std::vector<int> tiles{-1};
    game.Human(1)->SelectPlantConversion([&](const std::vector<int>& chosen) { tiles = chosen; });
    EXPECT_EQ(ends.Count, 1);
    EXPECT_TRUE(game.Pages.Callout.empty());
    EXPECT_FALSE(game.Pages.TouchListener);
    // The turn is already over by now; this call is what must deliver the answer, and the empty
    // list replaces the -1.
    game.Human(1)->HandleLastPlantConversion();
    EXPECT_TRUE(tiles.empty());
}

// Unplayable Ondrel cards: the text is plural for exactly two; the replay pop-up is skipped for more than one.
TEST(HumanAgent, UnplayableOndrelCardsOfferTheDiscard)
{
    // Switches on the Ondrel phase and its deck, which the other tests leave out.
    LiveGame game({true, false}, nullptr, true);
    ASSERT_TRUE(
        game.RunUntil([&] { return game.Human(1)->HasPendingActionRequest() && game.Phase() == EPhase::Ondrel; }));
    EXPECT_EQ(game.Pages.ViewedOndrelCards, game.Board(1)->HandOndrelCards);
    EXPECT_EQ(game.Human(1)->NumCardsToSelect, 1);
    QV_HumanAgent* human = game.Human(1);
    // Must exist, because the answers below are compared with it, and two null pointers would pass
    // as equal.
    ASSERT_TRUE(game.Board(1)->GetDiscardOndrelAction());
    struct Case {
        std::vector<int> Hand;
        const char* Text;
        bool Skip;
    };
    // Three hands without a playable card. One card gives the singular text and no skip, two give
    // the plural text and a skip, and three go back to the singular text but still skip.
    for (const Case& c : {Case{{9001}, "Popup/RequirementsNotMet_noOndrelCardPlayable", false},
                          Case{{9001, 9002}, "Popup/RequirementsNotMet_noOndrelCardsPlayable", true},
                          Case{{9001, 9002, 9003}, "Popup/RequirementsNotMet_noOndrelCardPlayable", true}}) {
        game.Board(1)->HandOndrelCards = c.Hand;
        PlayerAction* answer = nullptr;
        // The pop-up is answered within the call, so the discard action has already arrived when
        // the checks run.
        human->SelectOndrelAction([&](PlayerAction* chosen) { answer = chosen; });
        EXPECT_EQ(game.Pages.ViewedOndrelCards, c.Hand);
        EXPECT_EQ(game.Pages.Popups.back(), c.Text);
        EXPECT_EQ(game.Seat(1)->ShouldSkipNextReplayPopup(), c.Skip);
        EXPECT_EQ(answer, game.Board(1)->GetDiscardOndrelAction());
    }
    // The destructor still runs frames of this game, so the test's card ids are taken out of the
    // hand first.
    game.Board(1)->HandOndrelCards.clear();
}

// Two humans on one device: each seat's requests go to its own human agent, never to the helper AI.
TEST(HumanAgent, PassAndPlaySeatsAreEachDecidedByTheirOwnHuman)
{
    LiveGame game({true, true});
    // Either seat may be the first to act, so the test waits for whichever is asked.
    ASSERT_TRUE(game.RunUntil([&] { return (HumanToAct(game, 1) || HumanToAct(game, 2)); }));
    const int first = HumanToAct(game, 1) ? 1 : 2;
    // The other seat of the two: 3 - 1 = 2 and 3 - 2 = 1.
    const int second = 3 - first;
    EXPECT_EQ(game.Seat(first)->PlayingAgent, game.Human(first));
    EXPECT_NE(game.Board(second)->Corporation, ECorporationType::None) << "both set-ups went through the pages";
    // Ending the first seat's turn has to bring a request for the second, decided by that seat's
    // own human and not by the agent that just played.
    QV_Player::RaiseEndTurn(nullptr, EndTurnArgs{game.Seat(first)});
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, second); }));
    EXPECT_EQ(game.Seat(second)->PlayingAgent, game.Human(second));
}

// The human steps back from the card purchase to the corporation and chooses another one: only the final choice
// is recorded, and the log replays to the same model.
TEST(HumanAgent, AHumanStepsBackFromTheCardsToTheCorporationAndChoosesAgain)
{
    std::string log, digest;
    ECorporationType finalChoice = ECorporationType::None;
    {
        LiveGame game({true, false});
        std::vector<ECorporationType> chosen;
        // Also serves as a flag: it stays "none" until the step back has been made, so the script
        // goes back only once and buys normally the second time.
        std::string backText = "none";
        game.Autopilot = [&] {
            if (game.Pages.CorporationAnswer) {
                const auto& offered = game.Pages.OfferedCorporations;
                // The first offer on the first visit and the last one after the step back, so the
                // two choices differ as long as at least two corporations are offered.
                chosen.push_back(chosen.empty() ? offered.front() : offered.back());
                game.Pages.ChooseCorporation(chosen.back());
                return;
            }
            if (game.Pages.CardPage && backText == "none") {
                HandlePlayerAsksState* asks = nullptr;
                // A failed ASSERT leaves only this lambda, not the test; the checks after RunUntil
                // then report the missing step.
                ASSERT_TRUE(HandlePlayerAsksState::TryGetPlayerAsksState(game.Game(), asks));
                EXPECT_EQ(asks->CurrentAskState(), EPlayerAsksState::ResearchCards);
                EXPECT_EQ(game.Board(1)->Corporation, chosen.front()) << "the corporation is applied as it is chosen";
                backText = HandlePlayerAsksState::GetBackLocalizationKey(asks);
                // The page is closed here as the real one would be when stepping back. If it
                // stayed, the next frame would answer a page that belongs to the abandoned
                // corporation.
                game.Pages.CardPage.reset();
                game.Pages.Open.erase(EHumanAgentPage::CardSelectionPage);
                // The first call returns the step-back action and the second pair of parentheses
                // runs it.
                asks->OnGoToPreviousState()();
                return;
            }
            game.AnswerSetUpPages();
        };
        ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
        EXPECT_EQ(backText, "Board/CorporationChange");
        ASSERT_EQ(chosen.size(), 2u);
        EXPECT_NE(chosen.front(), chosen.back());
        finalChoice = chosen.back();
        EXPECT_EQ(game.Board(1)->Corporation, finalChoice);
        HandlePlayerAsksState* asks = nullptr;
        EXPECT_FALSE(HandlePlayerAsksState::TryGetPlayerAsksState(game.Game(), asks)) << "gone after the set-up";
        // The abandoned choice must not leave a trace in the log. Seat 1 may have exactly one
        // starting event, and it must carry the final corporation, or a replay would apply the
        // wrong one.
        int starting = 0;
        for (const auto& event : *game.Info->GameState->Base()->Events) {
            auto card = std::dynamic_pointer_cast<StartingCardEvent>(event);
            if (!card || card->PlayerLocalID != 1) continue;
            ++starting;
            EXPECT_EQ(card->Corporation, static_cast<int>(finalChoice));
        }
        EXPECT_EQ(starting, 1);
        log = game.Log();
        digest = game.Digest();
    }
    LiveGame replay({true, false}, &log);
    // The reloaded game goes on to the same request of the human.
    ASSERT_TRUE(replay.RunUntil([&] { return ReloadDone(replay) && HumanToAct(replay, 1); }));
    EXPECT_EQ(replay.Board(1)->Corporation, finalChoice);
    EXPECT_EQ(FirstDifference(replay.Digest(), digest), "");
}

// A corporation's forced first action is offered through its pop-up and answers when confirmed; a solo Vudiv seat
// is told once that it cannot play it and then chooses as usual.
TEST(HumanAgent, ForcedCorporationActionsGoThroughTheirPopUp)
{
    {
        LiveGame game({true, false});
        ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
        game.Board(1)->ResourceBank->MegaCredits()->SetQuantityValue(100, false);
        PlayerAction* forced = Project(game, 1, EStandardProject::PowerPlant);
        // Set directly on the board, so that the test does not depend on a corporation that brings
        // such an action.
        game.Board(1)->ForcedCorporationActions = {forced};
        PlayerAction* answer = nullptr;
        game.Human(1)->SelectAction([&](PlayerAction* chosen) { answer = chosen; });
        // The confirmation has already been given within the call. The forced action is both
        // answered and removed from the list, so it is not offered a second time.
        EXPECT_EQ(answer, forced);
        EXPECT_TRUE(game.Board(1)->ForcedCorporationActions.empty());
        ASSERT_FALSE(game.Pages.Popups.empty());
        // Searching backwards from position 0 tests only the start of the text, as more may follow
        // the key.
        EXPECT_EQ(game.Pages.Popups.back().rfind("GameMessage/ForcedActionConfirm", 0), 0u) << game.Pages.Popups.back();
    }
    // A single seat makes this a solo game, the case in which Vudiv cannot play its forced action.
    LiveGame solo({true});
    ASSERT_TRUE(solo.RunUntil([&] { return HumanToAct(solo, 1); }));
    solo.Board(1)->Corporation = ECorporationType::Vudiv;
    solo.Board(1)->ForcedCorporationActions = {Project(solo, 1, EStandardProject::PowerPlant)};
    PlayerAction* answer = nullptr;
    const std::size_t shown = solo.Pages.Popups.size();
    solo.Human(1)->SelectAction([&](PlayerAction* chosen) { answer = chosen; });
    ASSERT_EQ(solo.Pages.Popups.size(), shown + 1);
    EXPECT_EQ(solo.Pages.Popups.back(), "GameMessage/ForcedActionImpossible");
    EXPECT_TRUE(solo.Board(1)->ForcedCorporationActions.empty());
    // Unlike the case above, no answer is given: the forced action is dropped, and the request
    // stays open for a free choice.
    EXPECT_EQ(answer, nullptr);
    EXPECT_TRUE(solo.Human(1)->HasPendingActionRequest()) << "the seat chooses as usual";
    // The list of forced actions is empty now, so asking again shows nothing further.
    solo.Human(1)->SelectAction([&](PlayerAction* chosen) { answer = chosen; });
    EXPECT_EQ(solo.Pages.Popups.size(), shown + 1) << "told once";
}

// A conversion chosen on the HUD: the plant text carries the seat's cost and the greenery icon; heat at the
// maximum temperature gets the overcharge warning.
TEST(HumanAgent, ConversionsAskWithTheirCostOrTheOverchargeWarning)
{
    LiveGame game({true, false});
    ASSERT_TRUE(game.RunUntil([&] { return HumanToAct(game, 1); }));
    game.Pages.PopupAnswer = ScriptedHumanPages::EAnswer::No;
    ActionSelection plants;
    // For a conversion the selection carries just the resource, without the second number that a
    // standard project has.
    plants.Ints = {static_cast<int>(EResourceType::Plant)};
    game.Seat(1)->HandleSelectActionSelection(EActionType::Conversion, plants);
    ASSERT_EQ(game.Pages.Popups.size(), 1u);
    // The expected text is built with the cost the game reports for this seat, so the test holds
    // for seats with a changed conversion cost too.
    EXPECT_EQ(game.Pages.Popups.back(), Orvo::Format("GameMessage/ConversionPlant",
                                                     game.Game()->GetPlayerConversionCost(1, EResourceType::Plant)));
    EXPECT_EQ(game.Pages.Icons.back(), EPopupIcon::GreeneryTile);
    SetAtMax(game, EGlobalParameter::TemperatureLevel);
    ActionSelection heat;
    heat.Ints = {static_cast<int>(EResourceType::Heat)};
    game.Seat(1)->HandleSelectActionSelection(EActionType::Conversion, heat);
    EXPECT_EQ(game.Pages.Popups.back(), "Popup/OverchargeWarning");
    // Both conversions were declined, so the request must still be waiting.
    EXPECT_TRUE(game.Human(1)->HasPendingActionRequest());
}

// A game dropped in its action phase without its quit (its manager destroyed, as when the program closes) ends
// its flow: the phase events the conditions that began on it listened to go with it, and a second game in the
// same process plays on the same shared flow graph.
TEST(HumanAgent, AGameDroppedWithoutItsQuitLeavesThePhaseEventsAndTheNextGamePlays)
{
    // A weak pointer watches the first game's events without keeping them alive, and it lives
    // outside the block so it can be checked after the game is gone.
    std::weak_ptr<FlowEvents> firstEvents;
    {
        LiveGame first({true, false});
        first.Autopilot = [&] { first.AnswerSetUpPages(); };
        ASSERT_TRUE(first.RunUntil([&] { return HumanToAct(first, 1); }));
        ASSERT_NE(first.Manager->Game(), nullptr);
        firstEvents = first.Manager->Game()->FlowEventsHandle();
        // Makes sure that something is listening before the game is dropped; otherwise the check
        // afterwards would prove little.
        EXPECT_GT(firstEvents.lock()->PhaseStart.Count() + firstEvents.lock()->PhaseEnd.Count(), 0u);
        // Destroys the manager without QuitGame, which the destructor of LiveGame would normally
        // go through first.
        engine::Object::DestroyImmediate(first.Holder);
        // Makes the destructor return at once instead of using the manager that was just
        // destroyed.
        first.Holder = nullptr;
    }
    EXPECT_TRUE(firstEvents.expired()) << "the dropped game's flow events outlive it";

    LiveGame second({true, false});
    second.Autopilot = [&] { second.AnswerSetUpPages(); };
    // The second game runs on the graph the first one left in the middle of its action phase. It
    // only gets this far if no state or condition is still tied to the dropped game.
    ASSERT_TRUE(second.RunUntil([&] { return HumanToAct(second, 1); }));
    QV_PlayerProductionResourceData* energy = second.Board(1)->ResourceBank->GetResourceByType(EResourceType::Energy);
    ASSERT_TRUE(energy);
    const int energyProduction = energy->ProductionQuantity;
    second.Pages.PopupAnswer = ScriptedHumanPages::EAnswer::Yes;
    Choose(second, 1, EStandardProject::PowerPlant);
    EXPECT_EQ(energy->ProductionQuantity, energyProduction + 1);
    const int events = second.Events();
    // After the project the turn has to go on to a new request, which shows that the flow keeps
    // moving and did not merely reach its first stop.
    EXPECT_TRUE(second.RunUntil([&] { return HumanToAct(second, 1) && second.Events() > events; }));
}
