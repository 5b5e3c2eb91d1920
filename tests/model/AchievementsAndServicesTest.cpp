// Milestone and award bookkeeping, and the per-game services other than the generators.
#include <gtest/gtest.h>

#include "model/EventHistory.h"
#include "model/EventProvider.h"
#include "model/GameEvents.h"
#include "model/OnlineSynchronizationService.h"
#include "model/QV_GameAchievementsData.h"
#include "model/SimultaneousTurnBuffer.h"

namespace {

// Each milestone is a bit of its own, so a set of purchases fits into one integer: A, B and C
// together make 1 + 2 + 4 = 7.
enum class ETestMilestone : std::int32_t { None = 0, A = 1, B = 2, C = 4, D = 8 };
enum class ETestExtension : std::int32_t { None = 0, Ondrel = 1, Drovia = 3 };

struct FakeInfo {
    // Ondrel counts as in use and Drovia does not, which gives the data set test one enabled and
    // one disabled expansion.
    bool IsExtensionUsed(ETestExtension e) const { return e == ETestExtension::Ondrel; }
};
// QV_AchievementDataSet takes the service as a template argument, so this small class with
// GetGameInfo, and IsExtensionUsed behind it, is enough to drive it.
struct FakeService {
    FakeInfo info;
    const FakeInfo* GetGameInfo() const { return &info; }
};

}  // namespace

TEST(QV_GameAchievementsData, PurchasesFillFromTheEnd)
{
    QV_GameAchievementsData<ETestMilestone> data(3);
    EXPECT_EQ(data.AvailableNumberOfAchievements(), 3);
    EXPECT_TRUE(data.PurchaseAchievement(ETestMilestone::A, 1));
    EXPECT_EQ(data.AvailableNumberOfAchievements(), 2);
    EXPECT_TRUE(data.PurchaseAchievement(ETestMilestone::B, 1));
    // Two of three slots is not yet all. The check asks whether one player holds every slot, so
    // after the third purchase it is true for player 1 and still false for player 2.
    EXPECT_FALSE(data.HasPlayerBoughtAllAchievements(1));
    EXPECT_TRUE(data.PurchaseAchievement(ETestMilestone::C, 1));
    EXPECT_EQ(data.AvailableNumberOfAchievements(), 0);
    EXPECT_TRUE(data.HasPlayerBoughtAllAchievements(1));
    EXPECT_FALSE(data.HasPlayerBoughtAllAchievements(2));
    // No slot is free, so the purchase is refused, and the mask on the next line must still be 7
    // without D's 8.
    EXPECT_FALSE(data.PurchaseAchievement(ETestMilestone::D, 2));
    EXPECT_EQ(data.PurchasedAchievements, 7);

    const auto& slots = data.GetAchievements();
    // The first purchase takes the highest index and the last one index 0, so code that shows
    // purchases in order has to read the slots backwards.
    EXPECT_EQ(slots[2]->Type, ETestMilestone::A);
    EXPECT_EQ(slots[1]->Type, ETestMilestone::B);
    EXPECT_EQ(slots[0]->Type, ETestMilestone::C);
    EXPECT_TRUE(data.IsAchievementPurchased(ETestMilestone::B));
    EXPECT_FALSE(data.IsAchievementPurchased(ETestMilestone::D));
}

TEST(QV_GameAchievementsData, CopiesAreIndependent)
{
    QV_GameAchievementsData<ETestMilestone> data(5);
    data.PurchaseAchievement(ETestMilestone::A, 1);
    // Copies through the base class, with the concrete type named as the template argument, the
    // way code that holds just a BaseData reference would do it.
    auto copy = static_cast<const BaseData&>(data).Copy<QV_GameAchievementsData<ETestMilestone>>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AllowedAchievements, 5);
    // A record with more slots than the three of a fresh one copies whole.
    ASSERT_EQ(copy->GetAchievements().size(), 5u);
    // With five slots, filling from the end puts the first purchase at index 4.
    EXPECT_EQ(copy->GetAchievements()[4]->Type, ETestMilestone::A);
    // B takes index 3 in the copy. The original must keep its mask of 1 and an empty slot 3, which
    // would fail if the slots were shared.
    EXPECT_TRUE(copy->PurchaseAchievement(ETestMilestone::B, 2));
    EXPECT_EQ(data.PurchasedAchievements, 1);
    EXPECT_FALSE(data.GetAchievements()[3]);
}

TEST(QV_AchievementDataSet, EnabledByExpansion)
{
    FakeService service;
    QV_AchievementDataSet<ETestMilestone, ETestExtension> set;
    EXPECT_FALSE(set.IsAchivementEnabled(&service, ETestMilestone::A));  // logs: no setup
    EXPECT_FALSE(set.DoesContainsAchievement(ETestMilestone::A));
    // One row for each outcome: None needs no expansion, Ondrel is in use, Drovia is not. D is
    // left out on purpose of the table, to reach the not found case.
    set.m_Achievements = {{ETestMilestone::A, ETestExtension::None},
                          {ETestMilestone::B, ETestExtension::Ondrel},
                          {ETestMilestone::C, ETestExtension::Drovia}};
    EXPECT_TRUE(set.IsAchivementEnabled(&service, ETestMilestone::A));
    EXPECT_TRUE(set.IsAchivementEnabled(&service, ETestMilestone::B));
    EXPECT_FALSE(set.IsAchivementEnabled(&service, ETestMilestone::C));
    EXPECT_FALSE(set.IsAchivementEnabled(&service, ETestMilestone::D));  // logs: not found
    // Being listed and being enabled are separate questions: C is in the set although its
    // expansion is not in use.
    EXPECT_TRUE(set.DoesContainsAchievement(ETestMilestone::C));
}

TEST(EventHistory, GenerationsAndStatus)
{
    EventHistory history;
    auto first = std::make_shared<GameActionEvent>(1, 1, 4);
    // The time is part of what identifies an event, so the three entries get different times to
    // keep them apart.
    first->Time = 10;
    auto change = std::make_shared<PlayerChange>(1, 1);
    change->Time = 11;
    auto second = std::make_shared<GameActionEvent>(2, 2, 5);
    second->Time = 12;

    history.RegisterRequestedEvent(first, 1);
    history.RegisterRequestedEvent(change, 1);
    history.RegisterRequestedEvent(second, 2);
    // The handled copy of an event replaces the entry and adds the flag.
    auto handled = std::dynamic_pointer_cast<GameActionEvent>(second->CreateCopy());
    history.RegisterHandledEvent(handled, 2);
    ASSERT_EQ(history.History().size(), 3u);
    EXPECT_EQ(history.History()[2].GameStateEvent, handled);
    EXPECT_TRUE(history.History()[2].HasStatus(EventHistory::EStatus::Requested | EventHistory::EStatus::Handled));
    // The stored number is one past the generation's last entry. Generation 1 covers entries 0 and
    // 1, and generation 2 starts at 2 and ends before 3.
    EXPECT_EQ(history.HistoryLastIndexPerGenerations.at(2), 3);

    auto gen2 = history.GetGenerationEventHistory<GameActionEvent>(2);
    ASSERT_TRUE(gen2);
    ASSERT_EQ(gen2->size(), 1u);
    EXPECT_EQ(gen2->front(), handled);
    // A generation that registered nothing gives null, while a known one without a match gives an
    // empty list, as the Handled query on generation 1 below does. Callers have to tell the two
    // apart.
    EXPECT_EQ(history.GetGenerationEventHistory<GameActionEvent>(3), nullptr);
    // Generation 1 holds two entries, but the typed query drops the PlayerChange. The untyped
    // query after it, with None as the filter, returns both.
    EXPECT_EQ(history.GetGenerationEventHistory<GameActionEvent>(1)->size(), 1u);
    EXPECT_EQ(history.GetGenerationEventHistory(1, EventHistory::EStatus::None)->size(), 2u);
    EXPECT_EQ(history.GetGenerationEventHistory(2, EventHistory::EStatus::Handled)->size(), 1u);
    EXPECT_EQ(history.GetGenerationEventHistory(1, EventHistory::EStatus::Handled)->size(), 0u);

    // None asks for no flag, so it is met by an entry that was merely requested; it does not mean
    // an entry without status.
    EXPECT_TRUE(history.HasEventWithStatus(*first, EventHistory::EStatus::None));
    EXPECT_FALSE(history.HasEventWithStatus(*first, EventHistory::EStatus::Handled));
    // No earlier request matches this event, so it is appended as a new entry instead of being
    // dropped.
    history.RegisterHandledEvent(std::make_shared<SolarPhaseEvent>(), 4);
    EXPECT_EQ(history.History().size(), 4u);
    // Generation 4's predecessor registered nothing, so its range starts at the first entry.
    EXPECT_EQ(history.GetGenerationEventHistory(4, EventHistory::EStatus::None)->size(), 4u);

    history.Reset();
    EXPECT_TRUE(history.History().empty());
    // The generation index has to be cleared together with the entries; a leftover end index would
    // point past the now empty list.
    EXPECT_EQ(history.GetGenerationEventHistory(1, EventHistory::EStatus::None), nullptr);
}

TEST(EventHistory, EntriesOfOneIdentityTakeTheHandledStatusLatestFirst)
{
    EventHistory history;
    // The older and newer events differ in the last argument alone, which is not part of their
    // identity. The one between them has another player, so the search must skip over it.
    auto older = std::make_shared<GameActionEvent>(3, 3, 1);
    auto other = std::make_shared<GameActionEvent>(4, 3, 3);
    auto newer = std::make_shared<GameActionEvent>(3, 3, 2);
    older->Time = newer->Time = other->Time = 50;
    history.RegisterRequestedEvent(older, 1);
    history.RegisterRequestedEvent(other, 1);
    history.RegisterRequestedEvent(newer, 1);
    EXPECT_FALSE(history.HasEventWithStatus(*older, EventHistory::EStatus::Handled));

    // Same Time, player and proxy: the latest entry is the one handled.
    history.RegisterHandledEvent(std::dynamic_pointer_cast<GameActionEvent>(older->CreateCopy()), 1);
    EXPECT_TRUE(history.History()[2].HasStatus(EventHistory::EStatus::Handled));
    EXPECT_FALSE(history.History()[0].HasStatus(EventHistory::EStatus::Handled));
    // The query goes by identity, not by object: asking with the older event finds the flags that
    // were set on the newer entry.
    EXPECT_TRUE(history.HasEventWithStatus(*older, EventHistory::EStatus::Requested | EventHistory::EStatus::Handled));
    EXPECT_FALSE(history.HasEventWithStatus(*other, EventHistory::EStatus::Handled));
    history.RegisterHandledEvent(std::dynamic_pointer_cast<GameActionEvent>(other->CreateCopy()), 1);
    EXPECT_TRUE(history.HasEventWithStatus(*other, EventHistory::EStatus::Handled));
    EXPECT_EQ(history.History().size(), 3u);

    // An entry whose event took another identity is found under the new one only.
    auto handledNewer = history.History()[2].GameStateEvent;
    // The event is already in the history when its time changes from 50 to 77, so the lookup by
    // identity has to follow the change. After it, entry 0 is the one left for time 50 and takes
    // the flag in the next step.
    handledNewer->SetTime(77);
    history.RegisterHandledEvent(std::dynamic_pointer_cast<GameActionEvent>(older->CreateCopy()), 1);
    EXPECT_TRUE(history.History()[0].HasStatus(EventHistory::EStatus::Handled));
    // A separate object with the new identity; it replaces the event held by entry 2 and adds no
    // fourth entry.
    auto moved = std::make_shared<GameActionEvent>(3, 3, 2);
    moved->Time = 77;
    history.RegisterHandledEvent(moved, 1);
    EXPECT_EQ(history.History().size(), 3u);
    EXPECT_EQ(history.History()[2].GameStateEvent, moved);

    history.Reset();
    // Even the filter that matches whatever status finds nothing, so the lookup by identity is
    // emptied along with the list.
    EXPECT_FALSE(history.HasEventWithStatus(*other, EventHistory::EStatus::None));
}

TEST(PerGameServices, ProviderBufferAndSynchronization)
{
    EventProvider provider;
    auto event = std::make_shared<GameActionEvent>(1, 1, 3);
    provider.SetCurrentProvidedEvent(event, EventProvider::EStatus::ToInput | EventProvider::EStatus::ToSave);
    EventProvider copy(provider);
    // Copying a provider clones its event: a different object with the same identity, so two games
    // do not share one.
    EXPECT_NE(copy.CurrentEvent, event);
    EXPECT_TRUE(IsSameEvent(*copy.CurrentEvent, *event));
    EXPECT_EQ(copy.CurrentStatus, EventProvider::EStatus::ToInput | EventProvider::EStatus::ToSave);
    provider.Reset();
    EXPECT_EQ(provider.CurrentEvent, nullptr);
    EXPECT_EQ(provider.CurrentStatus, EventProvider::EStatus::None);

    SimultaneousTurnBuffer buffer;
    // The buffer keeps one event per player, and a second one replaces the first. Consume hands it
    // over and empties the place, so a repeated call gives null, as does a player who buffered
    // nothing.
    buffer.BufferEvent(std::make_shared<DraftCardEvent>(2, 2));
    auto later = std::make_shared<DraftCardEvent>(2, 2);
    buffer.BufferEvent(later);
    EXPECT_EQ(buffer.Consume(2), later);
    EXPECT_EQ(buffer.Consume(2), nullptr);
    EXPECT_EQ(buffer.Consume(5), nullptr);

    OnlineSynchronizationService sync;
    EXPECT_TRUE(sync.IsSynchronized());
    sync.Desynchronize();
    EXPECT_FALSE(sync.IsSynchronized());
    // Being out of step is not a failure by itself; the commit counts as failed once an error code
    // is set.
    EXPECT_FALSE(sync.CommitHasFailed());
    sync.errorCode = 7;
    EXPECT_TRUE(sync.CommitHasFailed());
}

#include "model/TypedQueries.h"

namespace {
// The virtual functions make the type polymorphic, which a query by runtime type depends on. The
// multipliers 3 and 1 differ so that the total shows which override ran.
struct FakeDiscount {
    virtual ~FakeDiscount() = default;
    int m_Value = 0;
    virtual int GetMultiplier(const std::vector<int>&) const { return 3; }
};
struct FakeTradeDiscount : FakeDiscount {
    int GetMultiplier(const std::vector<int>&) const override { return 1; }
};
struct FakeEffect {
    virtual ~FakeEffect() = default;
};
struct FakeProtectEffect : FakeEffect {};
}  // namespace

TEST(TypedQueries, DiscountsAndEffectsOfAKind)
{
    std::vector<std::shared_ptr<FakeDiscount>> discounts;
    auto trade = [](int v) {
        auto d = std::make_shared<FakeTradeDiscount>();
        d->m_Value = v;
        return d;
    };
    discounts.push_back(trade(1));
    auto other = std::make_shared<FakeDiscount>();
    other->m_Value = 10;
    discounts.push_back(other);
    discounts.push_back(trade(2));
    // The two trade discounts give 1 * 1 + 2 * 1 = 3, and the plain one between them is skipped.
    EXPECT_EQ(TypedQueries::GetTotalDiscountOfType<FakeTradeDiscount>(discounts), 3);
    // Derived discounts count for the base type too, each with its own multiplier: 1 * 1 + 10 * 3
    // + 2 * 1 = 33. Matching the exact type would give 30.
    EXPECT_EQ(TypedQueries::GetTotalDiscountOfType<FakeDiscount>(discounts), 33);

    std::vector<std::unique_ptr<FakeEffect>> effects;
    EXPECT_FALSE(TypedQueries::DoesPassiveEffectsContains<FakeProtectEffect>(&effects));
    // The cast gives the null a type from which the template argument can be deduced. A null list
    // is answered like an empty one.
    EXPECT_FALSE(TypedQueries::DoesPassiveEffectsContains<FakeProtectEffect>(
        static_cast<std::vector<std::unique_ptr<FakeEffect>>*>(nullptr)));
    effects.push_back(std::make_unique<FakeEffect>());
    EXPECT_FALSE(TypedQueries::DoesPassiveEffectsContains<FakeProtectEffect>(&effects));
    effects.push_back(std::make_unique<FakeProtectEffect>());
    EXPECT_TRUE(TypedQueries::DoesPassiveEffectsContains<FakeProtectEffect>(&effects));
}
