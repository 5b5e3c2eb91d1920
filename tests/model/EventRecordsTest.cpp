// Constructors, copies and conversions of the event records, and their text form.
#include <gtest/gtest.h>

#include "model/GameEvents.h"

TEST(EventRecords, ConstructorDefaults)
{
    // The constructor with player ids marks the parameter and tile as unset with -1 and fills in a
    // time, while the default constructor leaves zeros. Code that tests for "not chosen" has to
    // know which of the two made the record.
    SolarPhaseEvent made(1, 2);
    EXPECT_EQ(made.SelectedGlobalParameter, -1);
    EXPECT_EQ(made.TileID, -1);
    EXPECT_GT(made.Time, 0);
    SolarPhaseEvent empty;
    EXPECT_EQ(empty.SelectedGlobalParameter, 0);
    EXPECT_EQ(empty.TileID, 0);
    EXPECT_EQ(empty.Time, 0);

    GameActionEvent action(3, 4, 7);
    EXPECT_EQ(action.TargetChildActionID, -1);
    // The containers exist from the start, so callers can push into them without a null check; the
    // tests below rely on that.
    EXPECT_TRUE(action.Cards && action.SubActionEvents && action.ResourcesToSpend && action.ChosenCards &&
                action.FloodingVictimsPlayerIDs && action.PassiveEffectsTriggered);
    EXPECT_FALSE(action.GameActionID);

    StartingCardEvent starting(1, 1);
    EXPECT_EQ(starting.Corporation, -1);
    // Here the two constructors differ the other way round: with player ids the card list is
    // absent, by default it is present.
    EXPECT_FALSE(starting.SelectedCards);
    EXPECT_TRUE(StartingCardEvent().SelectedCards);

    StartingCorporationEvent corporation(5, 6);
    ASSERT_TRUE(corporation.GameActionEvent);
    // This record answers the common getters from its inner action, so ids given to the
    // constructor must have reached that action.
    EXPECT_EQ(corporation.GetPlayerLocalID(), 5);
    EXPECT_EQ(corporation.GetProxyPlayerLocalID(), 6);
    EXPECT_EQ(corporation.GameActionEvent->ActionType, -1);

    // A setter on an empty record creates the inner action first.
    StartingCorporationEvent bare;
    EXPECT_FALSE(bare.GameActionEvent);
    bare.SetTime(77);
    ASSERT_TRUE(bare.GameActionEvent);
    EXPECT_EQ(bare.GetTime(), 77);
    // The inner action made on demand gets -1 as player id, not the 0 of a default record.
    EXPECT_EQ(bare.GameActionEvent->PlayerLocalID, -1);
}

TEST(EventRecords, CopiesAndConversions)
{
    SolarPhaseEvent solar(1, 2);
    solar.OceanInputNeeded = true;
    solar.TileID = 9;
    SolarPhaseEvent fresh;
    fresh.Copy(solar);
    // Copy carries the tile but leaves OceanInputNeeded alone, and IsSameEvent still calls the two
    // equal. The flag therefore takes no part in the comparison.
    EXPECT_FALSE(fresh.OceanInputNeeded);
    EXPECT_EQ(fresh.TileID, 9);
    EXPECT_TRUE(IsSameEvent(fresh, solar));

    StartingCardEvent starting(3, 4);
    starting.SelectedCards = std::vector<std::int32_t>{1, 2};
    starting.SelectedOndrelCards = std::vector<std::int32_t>{4001};
    starting.Corporation = -5;
    // Converting from a starting card event picks out the list that belongs to the target type.
    // Each result still counts as the same kind of choice, here checked for the Ondrel list in
    // both content and comparison.
    SelectOndrelCardsEvent ondrel(starting);
    EXPECT_EQ(*ondrel.SelectedOndrelCards, (std::vector<std::int32_t>{4001}));
    EXPECT_TRUE(IsSameEvent(ondrel, starting));
    SelectResearchCardsEvent research(starting);
    EXPECT_EQ(*research.SelectedCards, (std::vector<std::int32_t>{1, 2}));
    SelectHestrelsTilesEvent hestrels(starting);
    // The source never had a tile list, and the conversion keeps it absent instead of making an
    // empty one.
    EXPECT_FALSE(hestrels.SelectedHestrelsTiles);

    // Another type gives only the common values.
    PlayerColorOrderEvent colors(starting);
    EXPECT_FALSE(colors.ColorOrder);
    EXPECT_EQ(colors.PlayerLocalID, 3);

    StartingCorporationEvent corporation(3, 4);
    corporation.Corporation = -8;
    // Copying from a corporation event replaces the corporation and nothing else of the choice: -5
    // becomes -8, and the two selected cards stay.
    starting.Copy(corporation);
    EXPECT_EQ(starting.Corporation, -8);
    EXPECT_EQ(starting.SelectedCards->size(), 2u);
    StartingCorporationEvent fromCard(starting);
    EXPECT_EQ(fromCard.Corporation, -8);
    // The conversion has to build an inner action of its own, since a starting card event has none
    // to share.
    EXPECT_EQ(fromCard.GameActionEvent->ActionType, -1);

    auto copy = std::dynamic_pointer_cast<StartingCorporationEvent>(corporation.CreateCopy());
    ASSERT_TRUE(copy);
    // The copy must own a separate inner action; with a shared pointer, setting the time on one
    // record would change the other.
    EXPECT_NE(copy->GameActionEvent, corporation.GameActionEvent);
    EXPECT_TRUE(IsSameEvent(*copy, corporation));
}

TEST(EventRecords, GameActionEventCopiesTheWholeTree)
{
    GameActionEvent root(1, 1, 2);
    root.Achievement = AchievementEventParam(1, 4);
    root.GameActionID = "12.0.3";
    auto child = std::make_shared<GameActionEvent>(1, 1, 3);
    auto grandChild = std::make_shared<GameActionEvent>(1, 1, 4);
    child->SubActionEvents->push_back(grandChild);
    root.SubActionEvents->push_back(child);
    root.PassiveEffectsTriggered->push_back(std::make_shared<GameActionEvent>(2, 1, 5));
    root.ResourcesToSpend->push_back(ResourceInformation(2, false, 3));

    auto copy = std::dynamic_pointer_cast<GameActionEvent>(root.CreateCopy());
    ASSERT_TRUE(copy);
    // The text includes nested actions, so equal strings compare the tree in depth without walking
    // it by hand.
    EXPECT_EQ(copy->ToString(), root.ToString());
    ASSERT_NE(copy->SubActionEvents->front(), child);
    // Writes two levels down in the copy, then looks at the original. A copy that cloned only the
    // first level would still share grandChild and show 99 there.
    copy->SubActionEvents->front()->SubActionEvents->front()->Quantity = 99;
    copy->Achievement->AchievementType = 7;
    EXPECT_EQ(grandChild->Quantity, 0);
    EXPECT_EQ(root.Achievement->AchievementType, 4);

    // The flag is set at the root, two levels of sub-actions and a passive effect, so a reset that
    // skips one branch is caught.
    root.ActionHasBeenHandled = child->ActionHasBeenHandled = grandChild->ActionHasBeenHandled = true;
    root.PassiveEffectsTriggered->front()->ActionHasBeenHandled = true;
    GameActionEventExtension::ResetHasPlayedAction(root);
    EXPECT_FALSE(root.ActionHasBeenHandled || child->ActionHasBeenHandled || grandChild->ActionHasBeenHandled ||
                 root.PassiveEffectsTriggered->front()->ActionHasBeenHandled);

    EXPECT_EQ(GameActionEventExtension::GetResourceToSpend(root, 2, false), 3);
    // Type and production flag both have to match; the list holds only a non-production entry of
    // type 2, so the answer is 0.
    EXPECT_EQ(GameActionEventExtension::GetResourceToSpend(root, 2, true), 0);
}

TEST(EventRecords, DraftDerivedSets)
{
    DraftCardEvent draft;
    draft.AvailableCards = OrderedIntSet{5, 9};
    draft.SelectedCards = OrderedIntSet{3, 9};
    // Displayed cards are the available ones followed by selected ones not yet in the set: 5, 9,
    // then 3. The order is that of insertion, not of value.
    EXPECT_EQ(draft.DisplayedCards().Values(), (std::vector<std::int32_t>{5, 9, 3}));
    // Turn-selected cards are those in both sets, so 3, which was selected but is not available,
    // drops out.
    EXPECT_EQ(draft.TurnSelectedCards().Values(), (std::vector<std::int32_t>{9}));
}

TEST(EventText, ContainerPrinter)
{
    std::string out;
    GameActionEvent::PrintContainer(out, "Cards", IntList(std::vector<std::int32_t>{12, 34}), "\t");
    // The first value follows the colon on the same line, and later values start on lines of their
    // own with a deeper indent.
    EXPECT_EQ(out, "\tCards(2):\t\t12\n\t\t\t\t34\n");
    out.clear();
    GameActionEvent::PrintContainer(out, "Cards", IntList(), "\t");
    // An absent list and an empty one must stay distinguishable in the text: null here, a count of
    // 0 with EMPTY below.
    EXPECT_EQ(out, "\tCards:null\n");
    out.clear();
    GameActionEvent::PrintContainer(out, "Cards", IntList(std::vector<std::int32_t>{}), "\t");
    EXPECT_EQ(out, "\tCards(0):EMPTY\n");
}

TEST(EventText, GameActionEventWithASubAction)
{
    GameActionEvent child;
    child.ActionType = 3;
    GameActionEvent root;
    root.PlayerLocalID = 1;
    root.GameActionID = "12.0.3";
    root.TilePlacement = TilePlacementInfo(5, 2);
    root.SubActionEvents->push_back(std::make_shared<GameActionEvent>(child));
    const std::string text = root.ToString();

    const std::string head = "GameActionEvent\n\tPlayerLocalID : 1\n\tProxyPlayerLocalID : 0\n\tTime : 0\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\tGameActionID : 12.0.3\n\tActionHasBeenHandled : False\n"), std::string::npos);
    // A nested record prints its name after the field and its members at the same single-tab
    // depth, while an absent one prints null.
    EXPECT_NE(text.find("\tAchievement : null\n\tTilePlacement : TilePlacementInfo\n\tTileID : 5\n\tTileType : 2\n"
                        "\tTileLocationName : 0\n\tResourceInfo : null\n"),
              std::string::npos);
    EXPECT_NE(text.find("\tCards(0):EMPTY\n"), std::string::npos);

    // The sub-action's text starts on the container's line; its further lines are indented one level deeper.
    std::string childText = child.ToString();
    // Two tabs go in after each newline, including the last one of the child's text. That leaves a
    // line holding just tabs before the next field, which the expected string has to reproduce.
    std::string indented;
    for (std::size_t i = 0; i < childText.size(); ++i) {
        indented += childText[i];
        if (childText[i] == '\n') {
            indented += "\t\t";
        }
    }
    const std::string expected = "\tSubActionEvents(1):\t\t" + indented + "\n\tPassiveEffectsTriggered(0):EMPTY\n";
    // Comparing the tail avoids spelling out the fields in between and also proves that nothing
    // follows the passive effects.
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);

    root.GameActionID = "";
    EXPECT_NE(root.ToString().find("\tGameActionID : n/a\n"), std::string::npos);
    root.GameActionID.reset();
    EXPECT_NE(root.ToString().find("\tGameActionID : n/a\n"), std::string::npos);
}

TEST(EventText, OtherRecords)
{
    SolarPhaseEvent solar;
    solar.PlayerLocalID = 2;
    solar.OceanInputNeeded = true;
    // Unlike GameActionEvent, the type name is followed by a tab with no line break, so the first
    // field shares its line.
    EXPECT_EQ(solar.ToString(),
              "SolarPhaseEvent\tPlayerLocalID : 2\n\tProxyPlayerLocalID : 0\n\tTime : 0\n"
              "\tSelectedGlobalParameter : 0\n\tTileID : 0\n\tOceanInputNeeded : True\n");

    StartingCardEvent starting(1, 1);
    // Pinning the time keeps the expected text independent of whatever the constructor stored.
    starting.Time = 0;
    EXPECT_EQ(starting.ToString(),
              "StartingCardEvent\tPlayerLocalID : 1\n\tProxyPlayerLocalID : 1\n\tTime : 0\n"
              "\tCorporation : -1\n\tSelectedCards:null\n\tSelectedOndrelCards:null\n"
              "\tSelectedHestrelsTiles:null\n");

    PlayerChange change;
    change.NextPlayers = std::vector<std::int32_t>{3, 1};
    // In this record the time comes before the proxy id, and each next player is printed as index
    // and value, so position 0 holds player 3.
    EXPECT_EQ(change.ToString(),
              "PlayerChange\tPlayerLocalID : 0\n\tTime : 0\n\tProxyPlayerLocalID : 0\n"
              "\tLastPlayingPlayerLocalID : 0\n\tSubAction : False\n\tActionType : 0\n"
              "\tIntData : 0\n\tNextPlayers :\n\t0 : 3\n\t1 : 1\n");
    change.NextPlayers.reset();
    // An absent player list drops its whole section, where the card lists above print null.
    EXPECT_EQ(change.ToString().find("NextPlayers"), std::string::npos);

    DraftCardEvent draft;
    draft.AvailableCards = OrderedIntSet{5, 9};
    draft.SelectedCards = OrderedIntSet{3, 9};
    // The two derived sets are printed along with the stored ones, so a change in how they are
    // computed also changes this text.
    EXPECT_EQ(draft.ToString(),
              "DraftCardEvent\tPlayerLocalID : 0\n\tProxyPlayerLocalID : 0\n\tTime : 0\n"
              "\tAvailableCards:\n\t\t5\n\t\t9\n\tSelectedCards:\n\t\t3\n\t\t9\n"
              "\tDisplayedCards:\n\t\t5\n\t\t9\n\t\t3\n\tTurnSelectedCards:\n\t\t9\n");

    StartingCorporationEvent corporation;
    corporation.Corporation = -3;
    // A default record has no inner action, so the type name appears a second time where the
    // common fields would otherwise stand.
    EXPECT_EQ(corporation.ToString(), "StartingCorporationEvent\tStartingCorporationEvent\n\n\tCorporation : -3\n");

    EXPECT_EQ(ResourceInformation(2, true, 5).ToString(),
              "ResourceInformation\n\tResourceType : 2\n\tIsProdResource : True\n\tQuantity : 5\n");
    EXPECT_EQ(AchievementEventParam(2, 16).ToString(),
              "AchievementEventParam\n\tAchievementCategory : 2\n\tAchievementType : 16\n");
}

#include "model/IEventHelper.h"

TEST(EventRecords, RecursiveWalkStopsAtTheFirstOtherEvent)
{
    auto a = std::make_shared<GameActionEvent>(1, 1, 1);
    auto b = std::make_shared<GameActionEvent>(1, 1, 2);
    auto effect = std::make_shared<GameActionEvent>(1, 1, 3);
    a->SubActionEvents->push_back(b);
    a->PassiveEffectsTriggered->push_back(effect);
    auto c = std::make_shared<GameActionEvent>(1, 1, 4);
    std::vector<std::shared_ptr<IEvent>> events{a, std::make_shared<PlayerChange>(), c};
    std::vector<int> visited;
    // The walk goes depth first: action 1, its sub-action 2, then its passive effect 3. The
    // PlayerChange ends it, so action 4 is not reached even though it is a game action.
    IEventHelper::ForEachGameActionEventRecursive(events,
                                                  [&](const GameActionEvent& e) { visited.push_back(e.ActionType); });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
}
