// The choices of a resource change: the single-choice shortcut, the human's pages, the AI's card and its value,
// the AI's cost of a loss with its choice of floaters, and a replay of the chosen event.
#include <gtest/gtest.h>

#include "actions/GameActionEventPlayer.h"
#include "actions/IResourceChoicePages.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/ActionTestUtil.h"

namespace {

using RT = ECardResourceTarget;

// Pages that record what they are asked; the test answers through the stored callbacks.
struct FakePages : IResourceChoicePages {
    struct Payment {
        EResourceType Base, Paying;
        int Cost;
        std::string Key;
        std::function<void(int, int)> Answer;
    };
    std::vector<Payment> Payments;
    std::vector<std::vector<int>> OpponentPages;
    std::function<void(int, int)> OpponentAnswer;
    std::vector<int> OwnPagesIgnoring;
    std::function<void(int)> OwnAnswer;
    int Unhighlights = 0;

    void ShowResourcePayment(EResourceType base, EResourceType paying, int cost, const GameActionEventPtr&, int,
                             const char* key, std::function<void(int, int)> onPaid) override
    {
        Payments.push_back({base, paying, cost, key, std::move(onPaid)});
    }
    void ShowOpponentCardResource(const std::vector<int>& players, EResourceType, int, int, ETagType, int, bool,
                                  std::function<void(int, int)> onChosen) override
    {
        OpponentPages.push_back(players);
        OpponentAnswer = std::move(onChosen);
    }
    void ShowPlayerCardResource(int, int, int ignore, EResourceType, int, int, ETagType,
                                std::function<void(int)> onChosen) override
    {
        OwnPagesIgnoring.push_back(ignore);
        OwnAnswer = std::move(onChosen);
    }
    void ShowChooseResourceToConvert(int, int, int, EResourceType, bool, std::function<void(int)>) override {}
    void UnhighlightAllTiles() override { ++Unhighlights; }
};

// Cards 1, 5 and 8 hold animals (card 8 bears the Microbe tag); the rest hold nothing. The VivovIdida corporation
// holds floaters.
std::shared_ptr<QV_GameDataSet> AnimalCards()
{
    auto data = MakeLiveDataSet();
    auto vivovIdida = std::make_shared<QV_CorporationData>(ECorporationType::VivovIdidaInc);
    vivovIdida->CanHoldResource = true;
    vivovIdida->HeldResource = EResourceType::Floater;
    data->CorporationDataSet->Cards.push_back(vivovIdida);
    for (int id : {1, 5, 8}) {
        data->GetCardById(id)->CanHoldResource = true;
        data->GetCardById(id)->HeldResource = EResourceType::Animal;
    }
    return data;
}

struct World {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<TestGameContext> context;
    World(const QV_GameDataSet& data)
    {
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<TestGameContext>(game.get(), &data, true);
        for (auto& [id, board] : game->PlayerBoardData) {
            static_cast<PlayerActionBank&>(*board->PlayerActionBank).CloseBuiltInActions();
            board->PlayerDynamicValues->ResourcesValues[EResourceType::Animal] = 2.f;
            board->PlayerDynamicValues->ResourcesValues[EResourceType::Heat] = 1.f;
            board->PlayerDynamicValues->ResourcesValues[EResourceType::Floater] = 3.f;
        }
    }
    ~World()
    {
        player.reset();
        for (auto& [id, board] : game->PlayerBoardData)
            static_cast<PlayerActionBank&>(*board->PlayerActionBank).ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    ModifyResourceQuantityPlayerAction* Make(EResourceType type, int value, RT target, int card = 0, int owner = 1)
    {
        ResourceActionParameters parameters(type, value, false);
        parameters.CardResourceTarget = target;
        auto* action = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
        action->Init({owner, card, context.get()}, parameters);
        static_cast<PlayerActionBank&>(*Board(owner).PlayerActionBank)
            .AddAction(action, PlayerActionBank::EPlayerActionCategory::AvailableActions);
        return action;
    }
    // The player outlives a play that waits for a page.
    std::unique_ptr<GameActionEventPlayer> player;
    void Play(const GameActionEventPtr& event)
    {
        player = std::make_unique<GameActionEventPlayer>(context.get(), game.get());
        player->PlayAll(event, [] {});
    }
    // Resources, productions, ratings and every card's resources.
    std::string Digest() const
    {
        std::string digest = ModelDigest(*game);
        for (const auto& [id, board] : game->PlayerBoardData)
            for (const auto& [card, resources] : board->m_ResourcesOnCards)
                for (const auto& [type, count] : resources)
                    digest += " c" + std::to_string(id) + "/" + std::to_string(card) + ":" +
                              std::to_string(static_cast<int>(type)) + "=" + std::to_string(count);
        return digest;
    }
};

struct ResourceChoice : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = AnimalCards();
    World w{*data};
    FakePages pages;
    static std::vector<std::int32_t> Cards(const GameActionEventPtr& event)
    {
        return event->Cards.value_or(std::vector<std::int32_t>{});
    }
};

TEST_F(ResourceChoice, TheSingleChoiceShortcutFillsTheEvent)
{
    w.Board(1).AddResourceToCard(5, EResourceType::Animal, 1);
    auto* any = w.Make(EResourceType::Animal, 1, RT::AnyOfYourCard);
    GameActionEventPtr event = any->GetActionEvent();
    EXPECT_FALSE(any->RequireInputToCompleteAction(*event));
    EXPECT_EQ(Cards(event), std::vector<std::int32_t>{5});
    EXPECT_EQ(event->TargetPlayerLocalID, 1);
    EXPECT_EQ(event->ResourceInfo->ResourceType, static_cast<int>(EResourceType::Animal));

    // Another of your cards never counts the action's own card: card 1 is the only candidate left.
    w.Board(1).AddResourceToCard(1, EResourceType::Animal, 1);
    auto* another = w.Make(EResourceType::Animal, 1, RT::AnotherOfYourCard, 5);
    EXPECT_FALSE(another->RequireInputToCompleteAction(*another->GetActionEvent()));
    EXPECT_EQ(Cards(another->GetActionEvent()), std::vector<std::int32_t>{1});

    // Two candidates need a choice; a recorded event is answered without being changed.
    auto* two = w.Make(EResourceType::Animal, 1, RT::AnyOfYourCard);
    EXPECT_TRUE(two->RequireInputToCompleteAction(*two->GetActionEvent()));
    GameActionEvent recorded(1, 1, static_cast<int>(EActionType::IncreaseResource));
    recorded.Cards = std::vector<std::int32_t>{5};
    recorded.TargetPlayerLocalID = 1;
    EXPECT_FALSE(two->RequireInputToCompleteAction(recorded));
    EXPECT_EQ(*recorded.Cards, std::vector<std::int32_t>{5});
    // One of the owner's cards without a player: the owner is named, so the change is not dropped.
    two->GetActionEvent()->Cards = std::vector<std::int32_t>{5};
    two->GetActionEvent()->TargetPlayerLocalID = 0;
    EXPECT_FALSE(two->RequireInputToCompleteAction(*two->GetActionEvent()));
    EXPECT_EQ(two->GetActionEvent()->TargetPlayerLocalID, 1);

    // No opponent card at all: nobody is targeted and no input is needed.
    auto* opponents = w.Make(EResourceType::Microbe, -1, RT::AnyOpponentCard);
    EXPECT_FALSE(opponents->RequireInputToCompleteAction(*opponents->GetActionEvent()));
    EXPECT_EQ(opponents->GetActionEvent()->TargetPlayerLocalID, 0);
}

TEST_F(ResourceChoice, TheAIPicksTheBestCardFirstInPlayerAndBoardOrder)
{
    w.Board(1).AddResourceToCard(5, EResourceType::Animal, 3);
    w.Board(2).AddResourceToCard(8, EResourceType::Animal, 2);
    w.Board(2).AddResourceToCard(1, EResourceType::Animal, 2);
    // A loss on any card: an opponent's card first; two equal cards, the first of the board's order wins.
    auto* loss = w.Make(EResourceType::Animal, -1, RT::AnyCard);
    const float value = loss->GetAIValue();
    GameActionEventPtr event = loss->GetActionEvent();
    EXPECT_EQ(Cards(event), std::vector<std::int32_t>{1});
    EXPECT_EQ(event->TargetPlayerLocalID, 2);
    EXPECT_FLOAT_EQ(value, 2.f + 1.f);  // the animal's worth and half of it again on an opponent's card

    // A protected card is passed over.
    w.Board(2).PassiveValues->ProtectedFromEveryoneCards[1].push_back({EResourceType::Animal, false});
    auto* again = w.Make(EResourceType::Animal, -1, RT::AnyCard);
    again->GetAIValue();
    EXPECT_EQ(Cards(again->GetActionEvent()), std::vector<std::int32_t>{8});

    // Another of your cards never takes the action's own card, even when it is the best.
    w.Board(1).AddResourceToCard(1, EResourceType::Animal, 1);
    auto* gain = w.Make(EResourceType::Animal, 2, RT::AnotherOfYourCard, 5);
    EXPECT_FLOAT_EQ(gain->GetAIValue(), 4.f);
    EXPECT_EQ(Cards(gain->GetActionEvent()), std::vector<std::int32_t>{1});

    // Removing from its own card loses the points that card scores: the value is the weighted points lost.
    auto rule = std::make_shared<IncreaseVictoryPointEffect>();
    rule->VPEffect = ECardVPEffect::ByCardResource;
    rule->Value = 1;
    rule->CardResourceAmount = 1;
    data->GetCardById(5)->VictoryPointEffect = rule;
    auto* spend = w.Make(EResourceType::Animal, -1, RT::ThisCard, 5);
    EXPECT_FLOAT_EQ(spend->EvaluateOwnAIValue(), -w.Board(1).PlayerDynamicValues->VictoryPointValue);
}

TEST_F(ResourceChoice, ACardThatCannotHoldTheResourceIsWorthNothing)
{
    auto* onItself = w.Make(EResourceType::Animal, 1, RT::ThisCard, 4);
    GameActionEventPtr event = onItself->GetActionEvent();
    const auto before = Cards(event);
    EXPECT_FLOAT_EQ(onItself->EvaluateOwnAIValue(), 0.f);
    EXPECT_EQ(Cards(event), before);

    // A standard resource: its worth times the amount, production weighted by the generations left.
    ResourceActionParameters production(EResourceType::Heat, 2, true);
    auto* raise = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    raise->Init({1, 0, w.context.get()}, production);
    AIPlayerDynamicValues& weights = *w.Board(1).PlayerDynamicValues;
    weights.ResourcesProdValues[EResourceType::Heat] = 1.5f;
    EXPECT_FLOAT_EQ(raise->EvaluateOwnAIValue(), 3.f * weights.GetGenLeftMultiplier(*w.context));
    Orvo::PoolManager::ReleaseAbstract(raise);
}

TEST_F(ResourceChoice, TheHumanChoosesOnPagesAndTheEventIsPlayed)
{
    w.context->HumanIsAI = false;
    w.context->Views().ResourceChoicePages = &pages;
    w.Board(1).AddResourceToCard(5, EResourceType::Animal, 1);
    w.Board(1).AddResourceToCard(1, EResourceType::Animal, 1);
    w.Board(2).AddResourceToCard(8, EResourceType::Animal, 2);

    // Another of your cards: the page leaves out the action's card; the chosen card receives.
    auto* gain = w.Make(EResourceType::Animal, 2, RT::AnotherOfYourCard, 8);
    w.Play(gain->GetActionEvent());
    ASSERT_EQ(pages.OwnPagesIgnoring, std::vector<int>{8});
    pages.OwnAnswer(5);
    EXPECT_EQ(w.Board(1).CountResourceOnCard(5, EResourceType::Animal), 3);

    // A loss on an opponent's card: the page lists the opponents; the answer names the victim.
    auto* loss = w.Make(EResourceType::Animal, -2, RT::AnyOpponentCard);
    GameActionEventPtr event = loss->GetActionEvent();
    w.Board(2).AddResourceToCard(1, EResourceType::Animal, 1);  // two candidates now
    w.Play(event);
    ASSERT_EQ(pages.OpponentPages, std::vector<std::vector<int>>{{2}});
    pages.OpponentAnswer(2, 8);
    EXPECT_EQ(w.Board(2).CountResourceOnCard(8, EResourceType::Animal), 0);
    EXPECT_EQ(Cards(event), std::vector<std::int32_t>{8});
    EXPECT_EQ(event->TargetPlayerLocalID, 2);

    // Choosing nobody: the event targets no player and nothing changes.
    auto* none = w.Make(EResourceType::Animal, -1, RT::AnyOpponentCard);
    w.Board(2).AddResourceToCard(8, EResourceType::Animal, 1);
    w.Play(none->GetActionEvent());
    pages.OpponentAnswer(0, 0);
    EXPECT_EQ(none->GetActionEvent()->TargetPlayerLocalID, -1);
    EXPECT_EQ(w.Board(2).CountResourceOnCard(8, EResourceType::Animal), 1);

    // No fitting card anywhere: the input ends at once without a page; without pages the AI's choice stands in.
    auto* tooMuch = w.Make(EResourceType::Animal, -5, RT::AnyOpponentCard);
    int ended = 0;
    EXPECT_TRUE(tooMuch->AskUserForInput([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(pages.OpponentPages.size(), 2u);
    w.context->Views().ResourceChoicePages = nullptr;
    auto* unattended = w.Make(EResourceType::Animal, -1, RT::AnyOpponentCard);
    EXPECT_FALSE(unattended->AskUserForInput([&] { ++ended; }));
    EXPECT_EQ(ended, 1);
}

TEST_F(ResourceChoice, FloatersPayHeatOnThePaymentPageOrByTheAIsCost)
{
    QV_PlayerBoardData& board = w.Board(1);
    board.PassiveValues->CanTransformFloatersInHeat = true;
    board.AddResourceToCard(QV_PlayerBoardData::VIVOVIDIDA_CARDID, EResourceType::Floater, 2);
    board.ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(2, false);
    w.context->HumanIsAI = false;
    w.context->Views().ResourceChoicePages = &pages;

    // The page only for a loss of stock heat while the event holds no floater payment.
    auto* loss = w.Make(EResourceType::Heat, -4, RT::ThisCard);
    GameActionEventPtr event = loss->GetActionEvent();
    EXPECT_TRUE(loss->RequireInputToCompleteAction(*event));
    ResourceActionParameters productionLoss(EResourceType::Heat, -1, true);
    auto* production = Orvo::PoolManager::Acquire<ModifyResourceQuantityPlayerAction>();
    production->Init({1, 0, w.context.get()}, productionLoss);
    EXPECT_FALSE(production->RequireInputToCompleteAction(*production->GetActionEvent()));
    Orvo::PoolManager::ReleaseAbstract(production);

    w.Play(event);
    ASSERT_EQ(pages.Payments.size(), 1u);
    EXPECT_EQ(pages.Payments[0].Cost, 4);
    EXPECT_EQ(pages.Payments[0].Paying, EResourceType::Floater);
    EXPECT_EQ(pages.Payments[0].Key, "Popup/VivovIdidaPaymentTitle");
    pages.Payments[0].Answer(2, 2);
    EXPECT_EQ(pages.Unhighlights, 1);
    ASSERT_TRUE(event->ResourcesToSpend);
    EXPECT_EQ(event->ResourcesToSpend->size(), 2u);
    EXPECT_FALSE(loss->RequireInputToCompleteAction(*event));
    // 2 heat and 1 floater (worth 2 heat) cover the loss of 4.
    EXPECT_EQ(board.ResourceBank->GetResourceByType(EResourceType::Heat)->Quantity(), 0);
    EXPECT_EQ(board.CountResourceOnCard(QV_PlayerBoardData::VIVOVIDIDA_CARDID, EResourceType::Floater), 1);

    // The AI: 1 heat of 4, floaters worth 2 heat each cover the 3 missing with 2 floaters.
    w.context->HumanIsAI = true;
    board.ResourceBank->GetResourceByType(EResourceType::Heat)->SetQuantityValue(1, false);
    board.AddResourceToCard(QV_PlayerBoardData::VIVOVIDIDA_CARDID, EResourceType::Floater, 1);
    auto* ai = w.Make(EResourceType::Heat, -4, RT::ThisCard);
    EXPECT_FALSE(ai->RequireInputToCompleteAction(*ai->GetActionEvent()));
    EXPECT_FLOAT_EQ(ai->GetAICost(), 2 * 3.f - 1.f);  // two floaters, one heat's worth more than needed
    GameActionEventPtr aiEvent = ai->GetActionEvent();
    EXPECT_EQ(Cards(aiEvent), std::vector<std::int32_t>{QV_PlayerBoardData::VIVOVIDIDA_CARDID});
    ASSERT_TRUE(aiEvent->ResourcesToSpend);
    EXPECT_EQ(aiEvent->ResourcesToSpend->at(0).ResourceType, static_cast<int>(EResourceType::Floater));
    EXPECT_EQ(aiEvent->ResourcesToSpend->at(0).Quantity, 2);
}

TEST_F(ResourceChoice, TheAIsChoiceReplaysOnAFreshGame)
{
    auto setUp = [](World& in) {
        in.Board(1).AddResourceToCard(5, EResourceType::Animal, 1);
        in.Board(2).AddResourceToCard(8, EResourceType::Animal, 3);
        in.Board(2).AddResourceToCard(1, EResourceType::Animal, 1);
    };
    setUp(w);
    auto* loss = w.Make(EResourceType::Animal, -2, RT::AnyCard);
    // A drawing child: the valuation leaves the shared sequence where it was.
    loss->AddChildAction(MakeResourceAction(*w.context, 1, EResourceType::MegaCredit, 1));
    RandomGeneratorService expected(w.context->Random);
    loss->GetAIValue();
    EXPECT_EQ(w.context->Random.SynchronizedRandom.Next(), expected.SynchronizedRandom.Next());
    GameActionEventPtr event = loss->GetActionEvent();
    const GameActionEventPtr recorded = std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
    w.Play(event);
    EXPECT_EQ(w.Board(2).CountResourceOnCard(8, EResourceType::Animal), 1);

    World fresh(*data);
    fresh.context->Reloading = true;
    setUp(fresh);
    // The loss falls on another player's card: playable though the owner holds less than it.
    auto* again = fresh.Make(EResourceType::Animal, -2, RT::AnyCard);
    again->AddChildAction(MakeResourceAction(*fresh.context, 1, EResourceType::MegaCredit, 1));
    EXPECT_TRUE(again->CanPlayAction(true));
    EXPECT_EQ(again->GetResourcesCost(), ResourceMap{});
    fresh.Play(recorded);
    EXPECT_EQ(fresh.Digest(), w.Digest());
}

}  // namespace
