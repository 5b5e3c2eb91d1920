// Every record kind through the codec and back, and the bytes checked against the generated schema.
#include <gtest/gtest.h>

#include "model/CorvaneNetSerializer.h"
#include "model/EventLog.pb.h"
#include "model/GameEvents.h"

namespace {

// The proxy id is the player id plus 10, so player 1 gets proxy 11 and a codec that swaps the two
// fields is caught.
std::shared_ptr<GameActionEvent> Action(std::int32_t player, std::int32_t type)
{
    auto e = std::make_shared<GameActionEvent>(player, player + 10, type);
    return e;
}

// Builds one log holding each record kind used here, with values mostly away from their defaults
// so that a dropped field shows up. The tests address events by position, for example 5 for the
// large action and 10 for the corporation event, so new records belong at the end and the counts
// of 11 must follow.
GameStateBase FullLog()
{
    GameStateBase log;
    log.Events.emplace();
    auto& events = *log.Events;

    auto hestrels = std::make_shared<SelectHestrelsTilesEvent>(1, 1);
    // Negative entries check that signed values in lists survive the encoding.
    hestrels->SelectedHestrelsTiles = std::vector<std::int32_t>{-3, -5};
    events.push_back(hestrels);

    auto solar = std::make_shared<SolarPhaseEvent>(2, 1);
    solar->SelectedGlobalParameter = static_cast<std::int32_t>(EGlobalParameter::OceanLevel);
    solar->TileID = 42;
    solar->OceanInputNeeded = true;
    events.push_back(solar);

    auto colors = std::make_shared<PlayerColorOrderEvent>(1, 1);
    colors->ColorOrder = std::vector<std::int32_t>{4, 0, 2};
    events.push_back(colors);

    auto draft = std::make_shared<DraftCardEvent>(3, 1);
    draft->AvailableCards = OrderedIntSet{5, 9};
    draft->SelectedCards = OrderedIntSet{3, 9};
    events.push_back(draft);

    auto plants = std::make_shared<FinalPlantConversionEvent>(1, 1);
    plants->GreeneryTilePositions = std::vector<std::int32_t>{17, 0, 23};
    events.push_back(plants);

    auto action = Action(1, 4);
    action->Achievement = AchievementEventParam(2, 8);
    action->TurnEndType = 2;
    action->Cards = std::vector<std::int32_t>{12, 1034};
    action->TilePlacement = TilePlacementInfo(31, 2);
    action->TilePlacement->TileLocationName = 6;
    action->StandardProjectType = 3;
    action->ConversionType = 1;
    action->Quantity = -4;
    action->GlobalParameterType = 1;
    action->ResourceInfo = ResourceInformation(8, true, 2);
    action->TagType = 16;
    action->GameActionID = "121.0.3";
    action->ResourcesToSpend->push_back(ResourceInformation(2, false, 3));
    action->ResourcesToSpend->push_back(ResourceInformation(1, true));
    action->ActionHasBeenHandled = true;
    action->TargetPlayerLocalID = 2;
    action->KeepStolenResource = true;
    action->IsCardFree = true;
    // INT32_MIN is the most negative value the element type can hold, so a loss of sign or width
    // would show here.
    action->ChosenCards = std::vector<std::int32_t>{INT32_MIN, 7};
    action->TemporaryDiscountType = 1;
    action->TargetChildActionID = 5;
    action->FloodingVictimsPlayerIDs = std::vector<std::int32_t>{2, 3};
    auto child = Action(1, 7);
    // Nests actions two deep, with types 4, 7 and 9, because a codec that handles only one level
    // of recursion would pass with a single child.
    child->SubActionEvents->push_back(Action(1, 9));
    action->SubActionEvents->push_back(child);
    action->PassiveEffectsTriggered->push_back(Action(2, 11));
    action->IsReuse = true;
    events.push_back(action);

    auto change = std::make_shared<PlayerChange>(2, 1);
    change->SubAction = true;
    change->IntData = 99;
    change->NextPlayers = std::vector<std::int32_t>{2, 3, 1};
    events.push_back(change);

    auto ondrel = std::make_shared<SelectOndrelCardsEvent>(1, 1);
    ondrel->SelectedOndrelCards = std::vector<std::int32_t>{4005};
    events.push_back(ondrel);

    auto research = std::make_shared<SelectResearchCardsEvent>(1, 1);
    research->SelectedCards = std::vector<std::int32_t>{1, 2, 3};
    events.push_back(research);

    auto starting = std::make_shared<StartingCardEvent>(3, 3);
    starting->SelectedCards = std::vector<std::int32_t>{10, 11};
    starting->Corporation = -4;
    starting->SelectedOndrelCards = std::vector<std::int32_t>{};
    // Absent and empty write alike; the reader's records start with empty lists.
    starting->SelectedHestrelsTiles = std::vector<std::int32_t>{};
    events.push_back(starting);

    auto corporation = std::make_shared<StartingCorporationEvent>(2, 2);
    corporation->Corporation = -9;
    events.push_back(corporation);

    log.NextPlayers = std::vector<std::int32_t>{1, 2, 3};
    log.PlayerSeats.emplace();
    quillory::Player player;
    player.name = "Vela";
    player.id = 3;
    player.score = 71;
    player.hot_swapped = true;
    player.karma = -2;
    // 1612.25 has an exact binary form, so the test can compare it with plain equality after the
    // round trip.
    player.rank_score = 1612.25;
    player.is_bot = true;
    player.w_w_w_id = 555;
    player.rank = 4;
    player.nb_games = 12;
    player.banned = true;
    player.blocked = true;
    player.avatar = quillory::Avatar{9, "eu", "a.png", {}};
    player.language = 2;
    player.tz = "UTC+1";
    player.ranks.push_back(quillory::Rank{3, 1420.5f, "silver", 8, {}});
    player.rights = quillory::AccessRights{{{"admin", "chat", {}}}, {}};
    player.resumable = true;
    player.is_active = true;
    // One seat of each kind follows, because the reader has to recreate the right derived type
    // from the bytes.
    log.PlayerSeats->push_back(std::make_shared<DistantPlayerSeat>(player, true));
    log.PlayerSeats->push_back(std::make_shared<LocalPlayerSeat>(1, "Home"));
    log.PlayerSeats->push_back(std::make_shared<RobotPlayerSeat>(2, "Bot"));
    return log;
}

std::string Encode(const GameStateBase& log)
{
    std::string bytes;
    std::string error;
    // A failed write is recorded without stopping the test, since the fatal ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_TRUE(CorvaneNetSerializer::Serialize(bytes, log, &error)) << error;
    return bytes;
}

}  // namespace

TEST(EventRoundTrip, EveryRecordKindSurvivesByteForByte)
{
    const GameStateBase log = FullLog();
    const std::string bytes = Encode(log);
    std::string error;
    auto back = CorvaneNetSerializer::DeserializeGameStateBase(bytes, &error);
    ASSERT_TRUE(back) << error;
    // Writing the decoded log again must give identical bytes, which covers fields that have no
    // assertion of their own.
    EXPECT_EQ(Encode(*back), bytes);

    ASSERT_EQ(back->Events->size(), log.Events->size());
    for (std::size_t i = 0; i < log.Events->size(); ++i) {
        // Type names are compared as text, so the check does not depend on both pointers being the
        // same literal.
        EXPECT_STREQ((*back->Events)[i]->TypeName(), (*log.Events)[i]->TypeName());
        EXPECT_EQ((*back->Events)[i]->ToString(), (*log.Events)[i]->ToString());
    }
    auto* action = dynamic_cast<GameActionEvent*>((*back->Events)[5].get());
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(action->SubActionEvents->size(), 1u);
    // The size checks are fatal because the lines after them call front(), which is undefined on
    // an empty list.
    ASSERT_EQ(action->SubActionEvents->front()->SubActionEvents->size(), 1u);
    EXPECT_EQ(action->SubActionEvents->front()->SubActionEvents->front()->ActionType, 9);
    EXPECT_EQ(action->PassiveEffectsTriggered->front()->PlayerLocalID, 2);
    EXPECT_EQ(action->ResourcesToSpend->size(), 2u);
    auto* corporation = dynamic_cast<StartingCorporationEvent*>((*back->Events)[10].get());
    ASSERT_NE(corporation, nullptr);
    EXPECT_EQ(corporation->GetPlayerLocalID(), 2);
    // The time was set when the log was built, so it is compared with the source record and not
    // with a constant.
    EXPECT_EQ(corporation->GetTime(), (*log.Events)[10]->GetTime());
    auto* distant = dynamic_cast<DistantPlayerSeat*>((*back->PlayerSeats)[0].get());
    ASSERT_NE(distant, nullptr);
    EXPECT_EQ(distant->VyqPlayer->rank_score, 1612.25);
    EXPECT_EQ(distant->VyqPlayer->rights->rights.front().feature, "chat");
}

// Reads the codec's output with the generated classes, so a mistake made alike in its writer and
// reader cannot hide behind a successful round trip.
TEST(EventRoundTrip, BytesMatchTheGeneratedSchema)
{
    const std::string bytes = Encode(FullLog());
    solwend::eventlog::GameStateBase parsed;
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    // An unexpected field number would be kept here as unknown. The set belongs to the outer
    // message only, so nested fields are checked through their values below.
    EXPECT_TRUE(parsed.unknown_fields().empty());
    ASSERT_EQ(parsed.events_size(), 11);
    // An accessor for an absent submessage returns a default instance, so a misplaced field shows
    // up as a wrong value, not as a crash.
    const auto& action = parsed.events(5).game_action_event();
    EXPECT_EQ(action.actiontype(), 4);
    EXPECT_EQ(action.gameactionid(), "121.0.3");
    EXPECT_EQ(action.quantity(), -4);
    EXPECT_EQ(action.chosencards(0), INT32_MIN);
    EXPECT_EQ(action.subactionevents(0).game_action_event().subactionevents(0).game_action_event().actiontype(), 9);
    EXPECT_EQ(action.passiveeffectstriggered(0).game_action_event().playerlocalid(), 2);
    EXPECT_EQ(parsed.events(1).solar_phase_event().tileid(), 42);
    EXPECT_EQ(parsed.events(3).draft_card_event().selectedcards_size(), 2);
    // The call is doubled because the inner action is stored in the general event wrapper, which
    // in turn holds the action itself.
    EXPECT_EQ(parsed.events(10).starting_corporation_event().game_action_event().game_action_event().playerlocalid(),
              2);
    EXPECT_EQ(parsed.playerseats(0).distant_player_seat().vyqplayer().ranks(0).name(), "silver");
    EXPECT_TRUE(parsed.playerseats(0).distant_player_seat().online());
    EXPECT_EQ(parsed.playerseats(2).robot_player_seat().name(), "Bot");

    // The generated writer packs nothing here (proto2), so its bytes read back into the same log.
    auto back = CorvaneNetSerializer::DeserializeGameStateBase(parsed.SerializeAsString());
    ASSERT_TRUE(back);
    // Compares against the codec's own bytes, so data written by the generated code is shown to
    // decode to an equal log.
    EXPECT_EQ(Encode(*back), bytes);
}

TEST(EventRoundTrip, MessagesWithAndWithoutState)
{
    auto state = std::make_shared<GameStateBase>(FullLog());
    Pavlune::Message message(state, Pavlune::MessageType::PlayerChange);
    std::string bytes;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, message));
    auto back = CorvaneNetSerializer::DeserializeMessage(bytes);
    auto* read = dynamic_cast<Pavlune::Message*>(back.get());
    // The cast gives null both when decoding failed and when another message type came back, so
    // one check covers the two cases.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->MessageType, Pavlune::MessageType::PlayerChange);
    ASSERT_TRUE(read->GameState);
    EXPECT_EQ(Encode(*read->GameState), Encode(*state));

    bytes.clear();
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, Pavlune::Message()));
    // 0x5A is field 11 with wire type 2, and the 0x00 is its length, so a default message is just
    // an empty submessage. The explicit length of 2 is needed because a plain C string would end
    // at the zero byte.
    EXPECT_EQ(bytes, std::string("\x5A\x00", 2));
    back = CorvaneNetSerializer::DeserializeMessage(bytes);
    read = dynamic_cast<Pavlune::Message*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->GameState);
    // Neither the state nor the type was written, so the reader must fall back to the same
    // defaults as the constructor.
    EXPECT_EQ(read->MessageType, Pavlune::MessageType::GameStateChanged);

    bytes.clear();
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, Pavlune::FinalPlantConversionMessage(3)));
    // The shared pointer cast keeps the decoded message alive after the temporary result is gone.
    auto plant = std::dynamic_pointer_cast<Pavlune::FinalPlantConversionMessage>(
        CorvaneNetSerializer::DeserializeMessage(bytes));
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->PlayerLocalID, 3);
}

TEST(EventRoundTrip, MergingIntoAnExistingLogAppendsAndFailsWithoutChange)
{
    GameStateBase log;
    log.NextPlayers = std::vector<std::int32_t>{4};
    std::string bytes = Encode(FullLog());
    ASSERT_TRUE(CorvaneNetSerializer::Deserialize(bytes, log));
    EXPECT_EQ(log.Events->size(), 11u);
    // Lists in the target are extended, not replaced: the existing 4 stays in front of 1, 2 and 3.
    EXPECT_EQ(*log.NextPlayers, (std::vector<std::int32_t>{4, 1, 2, 3}));

    // Dropping one byte cuts the last field short, so the failure comes after the events have been
    // parsed. Merging while reading would leave more than 11 events behind.
    bytes.pop_back();
    EXPECT_FALSE(CorvaneNetSerializer::Deserialize(bytes, log));
    EXPECT_EQ(log.Events->size(), 11u);
    EXPECT_EQ(log.NextPlayers->size(), 4u);
}

#include "foundation/SeededRandom.h"

// Damages a valid log in random ways and accepts either outcome, rejection or a decoded log.
// Whatever decodes must be writable, and its written form must be stable.
TEST(EventRoundTrip, MutatedLogsNeverCrashAndWhatDecodesWritesBack)
{
    const std::string bytes = Encode(FullLog());
    // The fixed seed makes each run repeat the same mutations, so the index printed on failure
    // identifies the case.
    QVD::SeededRandom random(20261227);
    int decoded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string mutated = bytes;
        const int edits = 1 + random.Next(3);
        for (int e = 0; e < edits; ++e) {
            const auto at = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(mutated.size())));
            switch (random.Next(3)) {
            case 0: mutated[at] = static_cast<char>(random.Next(256)); break;
            // Near the end of the string, erase removes only the bytes that are left, so the count
            // needs no clamping.
            case 1: mutated.erase(at, 1 + static_cast<std::size_t>(random.Next(4))); break;
            default: mutated.insert(at, 1, static_cast<char>(random.Next(256))); break;
            }
            // A later edit needs a valid position, which an empty string does not have, so the
            // edits go on from the full log.
            if (mutated.empty()) {
                mutated = bytes;
            }
        }
        auto log = CorvaneNetSerializer::DeserializeGameStateBase(mutated);
        if (!log) {
            continue;
        }
        ++decoded;
        std::string again;
        ASSERT_TRUE(CorvaneNetSerializer::Serialize(again, *log)) << i;
        auto reread = CorvaneNetSerializer::DeserializeGameStateBase(again);
        ASSERT_TRUE(reread) << i;
        // The comparison is with the rewritten bytes, not the mutated ones, because damaged input
        // can decode without being in the form the writer produces.
        EXPECT_EQ(Encode(*reread), again) << i;
    }
    // Without this the test would also pass if the reader rejected each of the 3000 inputs.
    EXPECT_GT(decoded, 0);
}
