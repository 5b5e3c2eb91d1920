// The passive value effects: what each writes when it enters the bank, and the rules that read it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "actions/ActionModelContext.h"
#include "actions/GameActionEventPlayer.h"
#include "actions/ModifyResourceQuantityPlayerAction.h"
#include "actions/PassiveValueEffects.h"
#include "actions/PlayerActionFactories.h"
#include "model/ContentDatabase.h"
#include "model/QV_CardData.h"
#include "model/QV_PassiveValues.h"
#include "tests/actions/PassiveEffectTestUtil.h"

namespace {

// Each test gives player 1 some effect definitions and then reads what they left behind, either
// directly in the player's passive values or through a rule that uses them. An effect writes when
// it enters the bank, so there is no trigger step between giving it and checking it. Effects of
// one test pile up on the same board, which makes the order of the calls part of the expected
// result.
struct PassiveValues : PassiveEffectWorld {
    void SetUp() override
    {
        PassiveEffectWorld::SetUp();
        // With both quantities at 8 the expected discounts can be derived: a plant rate of 7 gives
        // 8 - 7 = 1, and a heat rate of 8 gives 8 - 8 = 0.
        data->ConversionDataSet.PlantConversionQuantity = 8;
        data->ConversionDataSet.HeatConversionQuantity = 8;
    }
    // Player 1's effect.
    template <typename T>
    PlayerPassiveEffect* Give(std::function<void(T&)> set, int card = 0)
    {
        // The player is fixed to 1, and Values() reads the same player. The card id only matters
        // for effects that are tied to a card, so 0 serves for the rest.
        return PassiveEffectWorld::Give<T>(1, set, card);
    }
    QV_PassiveValues& Values() { return *game.GetPlayerBoardData(1)->PassiveValues; }
};

// All effects here land in one bank, and the last check counts them. An effect added to this test
// therefore changes the final number too.
TEST_F(PassiveValues, EachEffectWritesItsValueOnceWhenItEntersTheBank)
{
    Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Plant;
        d.Value = 7;
    });
    Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Heat;
        d.Value = 8;
    });
    // The returned effect is kept because its value for the AI is asked for twice below, before
    // and after the board changes.
    PlayerPassiveEffect* steel = Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Steel;
        d.Value = 1;
    });
    Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Titanium;
        d.Value = 1;
    });
    Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Energy;
        d.Value = 3;
    });
    EXPECT_EQ(Values().ConversionDiscounts[EResourceType::Plant], 1);
    EXPECT_EQ(Values().ConversionDiscounts[EResourceType::Heat], 0);
    EXPECT_EQ(Values().GetResourceBonusValue(EResourceType::Steel), 1);
    EXPECT_EQ(Values().GetResourceBonusValue(EResourceType::Titanium), 1);
    // Energy takes neither path, so its value of 3 leaves no entry. The check uses count because
    // operator[] on a map would itself create the key it looks for.
    EXPECT_EQ(Values().ConversionDiscounts.count(EResourceType::Energy), 0u);
    // Worth nothing to the AI without steel production, something with it.
    EXPECT_EQ(steel->GetPassiveEffectCustomValue(), 0.0f);
    // Both the value of the Building tag and the steel production go up before the second query,
    // so the positive result holds for the two together and not for either alone.
    game.GetPlayerBoardData(1)->PlayerDynamicValues->IncrementDiscountByTagValue(ETagType::Building, 1.0f);
    game.GetPlayerBoardData(1)
        ->ResourceBank->GetResourceByType(EResourceType::Steel)
        ->IncrementProductionQuantityValue(2);
    EXPECT_GT(steel->GetPassiveEffectCustomValue(), 0.0f);

    // The tag wins over the requirement condition; the later buyout price replaces the earlier one.
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::CardPrice;
        d.DiscountAmount = 2;
        d.TagDiscounted = ETagType::Science;
        d.DiscountIfRequirement = true;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::CardPrice;
        d.DiscountAmount = 1;
        d.DiscountIfRequirement = true;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::CardPrice;
        d.DiscountAmount = 1;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::StandardProject;
        d.DiscountAmount = 3;
        d.StandardProjectType = EStandardProject::PowerPlant;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::ProjectBuyoutPrice;
        d.DiscountAmount = 2;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::ProjectBuyoutPrice;
        d.DiscountAmount = 1;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::TradeCost;
        d.DiscountAmount = 1;
    });
    // A discount of type None must leave no trace. Its amount of 9 would stand out in any of the
    // totals checked below.
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::None;
        d.DiscountAmount = 9;
    });
    // Three of the eight discounts are of type CardPrice, hence 3. This is an ASSERT because the
    // next lines index up to element 2. The elements keep the order in which the effects were
    // given.
    ASSERT_EQ(Values().CardCostDiscountValues.size(), 3u);
    EXPECT_NE(dynamic_cast<const QV_CardTagDiscountValue*>(Values().CardCostDiscountValues[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const QV_CardRequirementDiscountValue*>(Values().CardCostDiscountValues[1].get()), nullptr);
    // typeid compares the exact class. A dynamic_cast to QV_CardDiscountValue would also accept a
    // class derived from it and so could not prove that the plain kind was chosen.
    EXPECT_EQ(typeid(*Values().CardCostDiscountValues[2]), typeid(QV_CardDiscountValue));
    EXPECT_EQ(Values().StandardProjectDiscounts[EStandardProject::PowerPlant], 3);
    // The two buyout effects carry 2 and then 1. Adding them would give 3 and keeping the larger
    // would give 2, so only replacement yields 1.
    EXPECT_EQ(Values().NewProjectBuyoutPrice, 1);
    EXPECT_EQ(Values().GetTotalDiscountOfType<QV_TradeDiscountValue>(), 1);

    Give<ChangeCardRequirementEffect>([](auto& d) {
        d.IsAnyGlobalParameter = true;
        d.ValueModifier = 2;
    });
    Give<ChangeCardRequirementEffect>([](auto& d) {
        d.GlobalParameterRequirementToChange = EGlobalParameter::OxygenLevel;
        d.ValueModifier = 1;
    });
    // A modifier for a requirement that is no global parameter touches neither number below. Were
    // its 5 added to the general modifier, that would read 7 instead of 2.
    Give<ChangeCardRequirementEffect>([](auto& d) {
        d.RequirementToChange = ECardRequirement::Tags;
        d.ValueModifier = 5;
    });
    // The general modifier and the one for oxygen are stored apart: the general 2 is not folded
    // into the oxygen entry, which stays at 1.
    EXPECT_EQ(Values().GlobalRequirementsModifier, 2);
    EXPECT_EQ(Values().SpecificGlobalParameterRequirementsModifier[EGlobalParameter::OxygenLevel], 1);

    // Two protections of one card on one resource are both kept.
    const QV_ResourceData animals{EResourceType::Animal, false};
    for (int i = 0; i < 2; ++i)
        Give<ProtectFromStealingEffect>(
            [&](auto& d) {
                d.ProtectOnCard = true;
                d.Resources = {animals};
            },
            5);
    // Without ProtectOnCard the protection covers the player's own stock, so it is read back
    // through IsResourceProtected and not through the list kept per card.
    Give<ProtectFromStealingEffect>([](auto& d) { d.Resources = {{EResourceType::Plant, false}}; });
    // The key 5 is the card id passed as the second argument to Give. The list must hold two equal
    // entries, which a set or a check for duplicates would reduce to one.
    EXPECT_EQ(Values().ProtectedFromEveryoneCards[5], (std::vector<QV_ResourceData>{animals, animals}));
    EXPECT_TRUE(game.GetPlayerBoardData(1)->IsResourceProtected(EResourceType::Plant, false));

    Give<PayWithHeatEffect>([](auto&) {});
    Give<VivovIdidaEffect>([](auto&) {});
    Give<IncreaseLevelBeforeTradeEffect>([](auto& d) { d.m_IncreasedAmount = 2; });
    Give<VezezidevoruzEffect>([](auto&) {});
    EXPECT_TRUE(Values().CanPayWithHeat);
    EXPECT_TRUE(Values().CanTransformFloatersInHeat);
    EXPECT_EQ(Values().IncreasedLevelBeforeTrade, 2);
    // None of them listens or acts.
    EXPECT_TRUE(ActionBank(game, 1).PassiveEffectActions.empty());
    // The sum is 5 conversion, 8 discount, 3 requirement and 3 protection effects plus the 4
    // single ones. Effects that wrote nothing, such as the Energy rate and the None discount,
    // still count as members of the bank.
    EXPECT_EQ(PassiveBank(game, 1).PassiveEffects().size(), 23u);
}

// An effect set up with a definition of another class holds no definition at all, and entering the
// bank in that state must write nothing.
TEST_F(PassiveValues, AWrongDefinitionIsKeptAsNone)
{
    auto* effect = Orvo::PoolManager::Acquire<VivovIdidaPassiveEffect>();
    // Init receives only the raw pointer, so this shared_ptr has to live as long as the effects
    // that were given it.
    auto other = std::make_shared<PayWithHeatEffect>();
    effect->Init({1, 0, &context}, other.get());
    EXPECT_EQ(effect->EffectData(), nullptr);
    // This effect was not added to a bank, so the test returns it to the pool itself. The discount
    // below goes into the bank and is not released here.
    Orvo::PoolManager::ReleaseAbstract(effect);

    auto* discount = Orvo::PoolManager::Acquire<DiscountPassiveEffect>();
    discount->Init({1, 0, &context}, other.get());
    PassiveBank(game, 1).AddPassiveEffect(discount);
    EXPECT_TRUE(Values().CardCostDiscountValues.empty());
}

// Three effects feed three separate readers: the payment of a cost, the price of a standard
// project and the discount on a card.
TEST_F(PassiveValues, TheRulesReadTheWrittenValues)
{
    Give<ChangeConversionRateEffect>([](auto& d) {
        d.ResourceType = EResourceType::Steel;
        d.Value = 1;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::StandardProject;
        d.DiscountAmount = 4;
        d.StandardProjectType = EStandardProject::PowerPlant;
    });
    Give<DiscountEffect>([](auto& d) {
        d.DiscountType = EDiscountType::CardPrice;
        d.DiscountAmount = 2;
        d.TagDiscounted = ETagType::Science;
    });

    // A payment of 6 money made with 2 steel at the raised rate of 3 costs no money.
    QV_PlayerBoardData& board = *game.GetPlayerBoardData(1);
    board.ResourceBank->GetResourceByType(EResourceType::MegaCredit)->SetQuantity(10);
    board.ResourceBank->GetResourceByType(EResourceType::Steel)->SetQuantity(2);
    auto loss = GainDefinition(EResourceType::MegaCredit, -6);
    PlayerAction* payment = loss->CreatePlayerAction({1, 0, &context});
    ActionBank(game, 1).AddAction(payment, PlayerActionBank::EPlayerActionCategory::AvailableActions);
    GameActionEventPtr event = payment->GetActionEvent();
    // The event records what the player hands over: 2 steel. At a rate of 3 that is worth 2 * 3 =
    // 6 and covers the whole price, so the 10 money stay untouched. Without the raise of 1 the
    // steel would be worth only 4.
    event->ResourcesToSpend = std::vector<ResourceInformation>{{static_cast<int>(EResourceType::Steel), false, 2}};
    // The checks follow directly, so the event must have been played to its end by the time
    // PlayAll returns. The empty callback has nothing to wait for.
    GameActionEventPlayer(&context, &game).PlayAll(event, [] {});
    EXPECT_EQ(board.ResourceBank->GetResourceByType(EResourceType::MegaCredit)->Quantity(), 10);
    EXPECT_EQ(board.ResourceBank->GetResourceByType(EResourceType::Steel)->Quantity(), 0);

    ActionModelContext model(&context, &game);
    EXPECT_EQ(board.GetStandardProjectCost(model, EStandardProject::PowerPlant), 11 - 4);
    // Card 5 carries two science tags, card 2 none.
    EXPECT_EQ(board.PassiveValues->GetCardCostDiscount(5, data.get()), 2);
    EXPECT_EQ(board.PassiveValues->GetCardCostDiscount(2, data.get()), 0);
}

// Every passive effect of the authored cards and corporations is made by a registered factory.
TEST_F(PassiveValues, EveryAuthoredEffectHasItsRuntimeClass)
{
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    // Without the environment variable the root is found from this source file: three steps up
    // lead from the file to tests/actions, then tests, then the root that holds assets.
    const std::filesystem::path source =
        root ? std::filesystem::path(root) : std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    RegisterModelContent();
    ContentDatabase db;
    db.SetLogErrors(false);
    db.LoadDirectory(source / "assets");
    // The entries point into the card objects, so db must stay alive until the loop below is done.
    // The card id travels along for the effect's set-up and for the failure message.
    std::vector<std::pair<int, const CardEffectList*>> lists;
    for (const auto& card : db.FindAll<QV_ProjectCardData>()) lists.push_back({card->CardId, &card->PassiveEffects});
    for (const auto& corporation : db.FindAll<QV_CorporationData>())
        lists.push_back({corporation->CardId, &corporation->Effects});
    // This guards against a wrong or empty directory, where the loop would have nothing to check
    // and could not report a missing factory.
    ASSERT_GT(lists.size(), 300u);
    int made = 0;
    for (const auto& [cardId, effects] : lists) {
        for (const auto& definition : *effects) {
            // Empty entries and victory point effects are left out before a factory is asked, so
            // they count neither as failures nor as made.
            if (!definition || dynamic_cast<IncreaseVictoryPointEffect*>(definition.get())) continue;
            PlayerPassiveEffect* effect = definition->CreatePassiveEffect({1, cardId, &context});
            // An EXPECT with the card id and class name lets one run list every definition that
            // lacks a factory. The next line then skips the null, which can be neither counted nor
            // released.
            EXPECT_NE(effect, nullptr) << "card " << cardId << ": " << definition->ClassName();
            if (!effect) continue;
            ++made;
            // The effect was made only to prove that it can be, and no bank takes it over, so it
            // goes straight back to the pool.
            Orvo::PoolManager::ReleaseAbstract(effect);
        }
    }
    EXPECT_GT(made, 100);
}

}  // namespace
