// Fixture cards for card play, card actions and choices, and a two-player game holding them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "actions/ActionModelContext.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/PlayerActionFactories.h"
#include "actions/VictoryPointBank.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "tests/actions/ActionTestUtil.h"

namespace cardplay {

enum : int {
    Foundry = 101,     // Instant, Building, cost 10: +2 plant production
    Workshop = 102,    // Action, Science, cost 5: repeatable +1 money, one-shot +1 heat, pays with heat
    Strike = 103,      // Events, Event + Space, cost 12: +3 heat
    Greenhouse = 104,  // Instant, Plant, cost 8
    Skyport = 105,     // Instant, Drovia, cost 9
    Spaceyard = 106,   // Instant, Building + Space, cost 14
    Crossroads = 107,  // Instant, cost 4: a choice of +2 plants or +3 money
    Coupon = 108,      // Instant, cost 3: a temporary card discount of 3
    Freebie = 109,     // Instant, Science, cost 0
    Colonnade = 110,   // Instant, Building, cost 10, a requirement that never holds
    Microbes = QV_PlayerBoardData::VEZEZIDEVORUZ_CARDID,
    Floaters = QV_PlayerBoardData::DIRIGIBLES_CARDID,
    Cellar = 111,    // Action, holds microbes (not the card microbes pay from)
    Monument = 112,  // Instant, cost 5, 2 printed victory points
    Opening = 3001,  // Ondrel, cost 20: +1 titanium
};

// A requirement that never holds.
class NeverRequirement : public QV_CardRequirement {
public:
    const char* ClassName() const override { return "NeverRequirement"; }
    bool IsValid(IServicePlayerAction&, int) override { return false; }
    bool CanFulfillRequirement(IServicePlayerAction&, int) override { return false; }
};

inline std::shared_ptr<ModifyResourceQuantityAction> Gain(EResourceType type, int value, bool production = false,
                                                          bool repeatable = false)
{
    auto gain = std::make_shared<ModifyResourceQuantityAction>();
    gain->Parameters = ResourceActionParameters(type, value, production);
    gain->IsBluePlayerAction = repeatable;
    return gain;
}

inline void AddCardPlayFixtures(QV_GameDataSet& data)
{
    auto set = std::make_shared<QV_ProjectCardDataSet>();
    auto card = [&](int id, ECardColor color, std::vector<ETagType> tags, int cost) {
        set->Cards.push_back(MakeCard(id, color, std::move(tags), cost));
        return set->Cards.back();
    };
    card(Foundry, ECardColor::Instant, {ETagType::Building}, 10)->Actions = {Gain(EResourceType::Plant, 2, true)};
    auto workshop = card(Workshop, ECardColor::Action, {ETagType::Science}, 5);
    workshop->Actions = {Gain(EResourceType::MegaCredit, 1, false, true), Gain(EResourceType::Heat, 1)};
    workshop->PassiveEffects = {std::make_shared<PayWithHeatEffect>()};
    card(Strike, ECardColor::Events, {ETagType::Event, ETagType::Space}, 12)->Actions = {Gain(EResourceType::Heat, 3)};
    card(Greenhouse, ECardColor::Instant, {ETagType::Plant}, 8);
    card(Skyport, ECardColor::Instant, {ETagType::Drovia}, 9);
    card(Spaceyard, ECardColor::Instant, {ETagType::Building, ETagType::Space}, 14);
    auto choice = std::make_shared<ActionChoiceAction>();
    choice->ChoiceActions = {Gain(EResourceType::Plant, 2), Gain(EResourceType::MegaCredit, 3)};
    card(Crossroads, ECardColor::Instant, {}, 4)->Actions = {choice};
    auto coupon = std::make_shared<AddTemporaryDiscountAction>();
    coupon->Value = 3;
    card(Coupon, ECardColor::Instant, {}, 3)->Actions = {coupon};
    card(Freebie, ECardColor::Instant, {ETagType::Science}, 0);
    card(Colonnade, ECardColor::Instant, {ETagType::Building}, 10)->Requirements = {
        std::make_shared<NeverRequirement>()};
    auto microbes = card(Microbes, ECardColor::Action, {ETagType::Microbe}, 6);
    microbes->CanHoldResource = true;
    microbes->HeldResource = EResourceType::Microbe;
    auto floaters = card(Floaters, ECardColor::Action, {ETagType::Drovia}, 6);
    floaters->CanHoldResource = true;
    floaters->HeldResource = EResourceType::Floater;
    auto cellar = card(Cellar, ECardColor::Action, {ETagType::Microbe}, 6);
    cellar->CanHoldResource = true;
    cellar->HeldResource = EResourceType::Microbe;
    auto monument = card(Monument, ECardColor::Instant, {}, 5);
    monument->VictoryPointEffect = std::make_shared<IncreaseVictoryPointEffect>();
    monument->VictoryPointEffect->Value = 2;
    set->RebuildCardsInfo();
    data.Cards.Add(set);
    auto ondrel = std::make_shared<QV_ProjectCardDataSet>();
    ondrel->Cards = {MakeCard(Opening, ECardColor::Ondrel, {}, 20)};
    ondrel->Cards.back()->Actions = {Gain(EResourceType::Titanium, 1)};
    ondrel->RebuildCardsInfo();
    data.OndrelPhaseCardDataSet = ondrel;
}

// The running game as the card actions see it: its settings, phase, evaluation flag and turn.
struct CardGameContext : TestGameContext {
    CardGameContext(QV_GameData* data, const QV_GameDataSet* dataSet, const TestSettings* settings)
        : TestGameContext(data, dataSet, true), Settings(settings)
    {
        Live = std::make_unique<QV_GameDataLiveState>(*data, settings);
    }
    const IQV_GameSettings* Settings;
    bool Evaluating = false;
    bool FinalPlantConversion = false;
    int ActionsLeft = 2;
    const IQV_GameSettings* GetGameSettings() const override { return Settings; }
    bool IsEvaluating() const override { return Evaluating; }
    void SetEvaluating(bool evaluating) override { Evaluating = evaluating; }
    bool IsInFinalPlantConversionPhase() const override { return FinalPlantConversion; }
    int GetNbActionLeft(int) const override { return ActionsLeft; }
};

// Two players (1 human on this device, 2 an AI) with the fixture cards, played through the event player. The
// built-in numbers are closed, so filed actions are numbered as in a game.
struct CardGame {
    TestSettings settings;
    std::unique_ptr<QV_GameData> game;
    std::unique_ptr<CardGameContext> context;
    explicit CardGame(QV_GameDataSet& data, bool closeBuiltIns = true)
    {
        RegisterPlayerActionFactories();
        game = std::make_unique<QV_GameData>(data, settings);
        context = std::make_unique<CardGameContext>(game.get(), &data, &settings);
        if (closeBuiltIns)
            for (int player : settings.Players) Bank(player).CloseBuiltInActions();
    }
    ~CardGame()
    {
        for (int player : settings.Players) Bank(player).ReleaseAllActions();
    }
    QV_PlayerBoardData& Board(int player) { return *game->GetPlayerBoardData(player); }
    PlayerActionBank& Bank(int player) { return static_cast<PlayerActionBank&>(*Board(player).PlayerActionBank); }
    QV_PlayerProductionResourceData& Resource(int player, EResourceType type)
    {
        return *Board(player).ResourceBank->GetResourceByType(type);
    }
    int Stock(int player, EResourceType type) { return Resource(player, type).Quantity(); }
    void Give(int player, EResourceType type, int amount) { Resource(player, type).SetQuantity(amount); }
    // The card enters the hand; the bank files its card play.
    CardPlayerAction* Hand(int player, int card)
    {
        ActionModelContext model(context.get(), game.get());
        Board(player).AddCardToHand(card, model);
        return Bank(player).GetCardPlayerAction(card);
    }
    // The card is among the played cards with resources on it.
    void InPlay(int player, int card, EResourceType type, int amount)
    {
        ActionModelContext model(context.get(), game.get());
        Board(player).AddCardToUsedCards(card, model);
        Board(player).AddResourceToCard(card, type, amount);
    }
    void Play(const GameActionEventPtr& event)
    {
        GameActionEventPlayer player(context.get(), game.get());
        player.PlayAll(event, [] {});
    }
    bool InHand(int player, int card)
    {
        const auto& hand = Board(player).HandCards;
        return std::find(hand.begin(), hand.end(), card) != hand.end();
    }
    bool Played(int player, int card)
    {
        const auto& used = Board(player).UsedCards;
        return std::find(used.begin(), used.end(), card) != used.end();
    }
};

inline std::vector<ResourceInformation> Payment(std::initializer_list<std::pair<EResourceType, int>> amounts)
{
    std::vector<ResourceInformation> payment;
    for (const auto& [type, amount] : amounts) payment.emplace_back(static_cast<int>(type), false, amount);
    return payment;
}

// The fixture cards' two-player game with real banks; the game goes before the banks' factory does.
struct CardPlayWorld : ::testing::Test {
    ScopedActionBanks banks;
    std::shared_ptr<QV_GameDataSet> data = [] {
        auto set = MakeLiveDataSet();
        AddCardPlayFixtures(*set);
        return set;
    }();
    std::unique_ptr<CardGame> world = std::make_unique<CardGame>(*data);
    void TearDown() override { world.reset(); }
};

}  // namespace cardplay
