/*
 * Pins the exact bytes that CorvaneNetSerializer writes for game states, events, messages, seats
 * and server player records, and what it accepts when reading. Records are built in memory,
 * serialized and compared with golden hex, then read back and inspected or written again. The
 * bytes follow the protobuf wire format, where a key is the field number times 8 plus the wire
 * type. Other valid encodings must come back in one canonical form, while malformed, cut or too
 * deeply nested input must give null instead of a partial record.
 */
#include "model/CorvaneNetSerializer.h"

#include <gtest/gtest.h>

#include "model/EventLog.pb.h"
#include "model/GameEvents.h"
#include "model/EventLogTestUtil.h"

namespace {

// A failed write is reported but does not stop the test; the caller then goes on with whatever is
// in out, so a second failure on the hex comparison is to be expected.
std::string Write(const GameStateBase& state)
{
    std::string out;
    std::string error;
    EXPECT_TRUE(CorvaneNetSerializer::Serialize(out, state, &error)) << error;
    return out;
}

std::string WriteEvent(const IEvent& event)
{
    std::string out;
    std::string error;
    EXPECT_TRUE(CorvaneNetSerializer::Serialize(out, event, &error)) << error;
    return out;
}

// Seven bits per byte, lowest first, with the high bit set while more follow. 300 gives AC 02: 300
// & 0x7F is 2C, with the high bit AC, and 300 >> 7 is 2. Zero still writes one byte.
std::string Varint(std::size_t v)
{
    std::string out;
    while (v >= 0x80) {
        out += static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
    return out;
}

std::shared_ptr<GameStateBase> Read(const std::string& hex)
{
    return CorvaneNetSerializer::DeserializeGameStateBase(Bytes(hex));
}

}  // namespace

TEST(CorvaneNetSerializer, GoldenLogWithOneActionAndNextPlayers)
{
    GameStateBase state;
    auto action = std::make_shared<GameActionEvent>(1, 1, 1);
    // A zero time is left out of the bytes. Any other value would add a field and break the golden
    // string.
    action->Time = 0;
    state.Events = std::vector<std::shared_ptr<IEvent>>{action};
    state.NextPlayers.emplace({1, 2});
    // 0A 15 opens the event wrapper of 21 bytes and 7A 13 the action of 19. In it 08 and 18 carry
    // the player and the action type, B8 01 is field 23 with -1, and D0 01 is field 26. A negative
    // int32 is sign-extended to 64 bits and takes ten bytes. The next players follow as one 10 key
    // per element.
    EXPECT_EQ(Hex(Write(state)), "0A 15 7A 13 08 01 18 01 B8 01 FF FF FF FF FF FF FF FF FF 01 D0 01 01 10 01 10 02");

    auto back = CorvaneNetSerializer::DeserializeGameStateBase(Write(state));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->Events);
    ASSERT_EQ(back->Events->size(), 1u);
    auto* read = dynamic_cast<GameActionEvent*>(back->Events->front().get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->PlayerLocalID, 1);
    EXPECT_EQ(read->ActionType, 1);
    EXPECT_EQ(read->TargetChildActionID, -1);
    EXPECT_EQ(read->ProxyPlayerLocalID, 1);
    EXPECT_EQ(*back->NextPlayers, (std::vector<std::int32_t>{1, 2}));
    EXPECT_FALSE(back->PlayerSeats);
}

TEST(CorvaneNetSerializer, GoldenMessagesAndEmptyLog)
{
    std::string out;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(out, Pavlune::PlayerReadyMessage(2)));
    EXPECT_EQ(Hex(out), "62 02 08 02");
    auto message = CorvaneNetSerializer::DeserializeMessage(out);
    auto* ready = dynamic_cast<Pavlune::PlayerReadyMessage*>(message.get());
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->PlayerLocalID, 2);

    GameStateBase empty;
    // A state without content takes no bytes at all, and zero bytes are valid input: they give a
    // state whose lists are absent, not a null result.
    EXPECT_EQ(Write(empty), "");
    auto back = CorvaneNetSerializer::DeserializeGameStateBase("");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Events);
    EXPECT_FALSE(back->NextPlayers);
    EXPECT_FALSE(back->PlayerSeats);

    // An empty list writes the same as an absent one.
    empty.Events.emplace();
    empty.NextPlayers.emplace();
    EXPECT_EQ(Write(empty), "");

    GameStateBase zero;
    zero.NextPlayers.emplace({0});
    // List elements are written even when they are 0, unlike plain event fields, because leaving
    // one out would shorten the list. The order of the elements is kept, as the next check shows.
    EXPECT_EQ(Hex(Write(zero)), "10 00");
    zero.NextPlayers = std::vector<std::int32_t>{3, 1, 2};
    EXPECT_EQ(Hex(Write(zero)), "10 03 10 01 10 02");
}

TEST(CorvaneNetSerializer, DefaultsOfTheConstructorsReachTheBytes)
{
    auto solar = SolarPhaseEvent(3, 4);
    solar.Time = 0;
    // The two ten-byte runs are fields 4 and 5, which this constructor leaves at -1. They have to
    // be written, since an omitted field reads back as 0, as the check below shows.
    EXPECT_EQ(Hex(WriteEvent(solar)),
              "5A 1A 08 03 10 04 20 FF FF FF FF FF FF FF FF FF 01 28 FF FF FF FF FF FF FF FF FF 01");
    // Omitted fields read back as the parameterless defaults.
    auto read = CorvaneNetSerializer::DeserializeEvent(Bytes("5A 04 08 03 10 04"));
    auto* back = dynamic_cast<SolarPhaseEvent*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->SelectedGlobalParameter, 0);
    EXPECT_EQ(back->TileID, 0);

    // An empty record nested is its key and a zero length.
    GameActionEvent empty;
    empty.Achievement.emplace();
    empty.GameActionID = "";
    // An achievement that is present but empty and an empty id string still leave a key and a zero
    // length, so a reader can tell them from absent ones.
    EXPECT_EQ(Hex(WriteEvent(empty)), "7A 04 22 00 7A 00");
}

TEST(CorvaneNetSerializer, ServerPlayerRecordDefaults)
{
    quillory::Player player;
    std::string out;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(out, player));
    // Fields 2 and 9 are written even when they are zero, unlike the zero fields of events.
    EXPECT_EQ(Hex(out), "10 00 48 00");

    quillory::Rank rank;
    // push_back stores a copy, so the changes to rank below reach only the second entry.
    player.ranks.push_back(rank);
    rank.rank_score = 1499.5f;
    rank.name = "gold";
    player.ranks.push_back(rank);
    out.clear();
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(out, player));
    // The first rank has length 0 because its values equal the defaults, rank 1 and score 1500.
    // The second writes its score as a fixed32 float and its name, but not its rank. A reader must
    // therefore start from these defaults and not from zero.
    EXPECT_EQ(Hex(out), "10 00 48 00 8A 01 00 8A 01 0B 15 00 70 BB 44 1A 04 67 6F 6C 64");

    auto back = CorvaneNetSerializer::DeserializePlayer(out);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->ranks.size(), 2u);
    EXPECT_EQ(back->ranks[0].rank, 1);
    EXPECT_EQ(back->ranks[0].rank_score, 1500.0f);
    EXPECT_EQ(back->ranks[1].rank_score, 1499.5f);
    EXPECT_EQ(back->ranks[1].name, "gold");
    EXPECT_FALSE(back->name);
    EXPECT_EQ(back->tz, "");
}

TEST(CorvaneNetSerializer, SeatNamesAndKinds)
{
    GameStateBase state;
    state.PlayerSeats.emplace();
    state.PlayerSeats->push_back(std::make_shared<LocalPlayerSeat>(2, ""));
    state.PlayerSeats->push_back(std::make_shared<RobotPlayerSeat>());
    quillory::Player player;
    player.id = 7;
    player.name = "Ana";
    state.PlayerSeats->push_back(std::make_shared<DistantPlayerSeat>(player, true));
    const std::string bytes = Write(state);
    // Each seat is a field 3 wrapper whose inner key tells the kind: 5A local, 62 robot, 52
    // distant. The empty local name is written as 1A 00, while the robot's absent name writes
    // nothing. The distant seat repeats the player's id and name after the nested player record,
    // as the constructor took them over.
    EXPECT_EQ(Hex(bytes),
              "1A 06 5A 04 10 02 1A 00 1A 02 62 00 1A 16 52 14 0A 09 0A 03 41 6E 61 10 07 48 00 10 07 1A "
              "03 41 6E 61 20 01");

    auto back = CorvaneNetSerializer::DeserializeGameStateBase(bytes);
    ASSERT_TRUE(back && back->PlayerSeats);
    ASSERT_EQ(back->PlayerSeats->size(), 3u);
    auto* local = dynamic_cast<LocalPlayerSeat*>((*back->PlayerSeats)[0].get());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Name, std::optional<std::string>(""));
    auto* robot = dynamic_cast<RobotPlayerSeat*>((*back->PlayerSeats)[1].get());
    ASSERT_NE(robot, nullptr);
    EXPECT_FALSE(robot->Name);
    auto* distant = dynamic_cast<DistantPlayerSeat*>((*back->PlayerSeats)[2].get());
    ASSERT_NE(distant, nullptr);
    EXPECT_TRUE(distant->Online);
    EXPECT_EQ(distant->LocalId, 7);
    ASSERT_TRUE(distant->VyqPlayer);
    EXPECT_EQ(distant->VyqPlayer->name, std::optional<std::string>("Ana"));
    EXPECT_EQ(Write(*back), bytes);
}

TEST(CorvaneNetSerializer, AlternativeFormsReadBackCanonical)
{
    struct Case {
        const char* name;
        const char* input;
        const char* canonical;
    };
    // Each input is valid but not what the writer produces. In the first, 12 is field 2 with a
    // length, holding both values in one block, and it comes back as two separate 10 entries.
    // Repeated scalars keep the last value, repeated nested records merge field by field, and the
    // draft set keeps the order of first appearance.
    const Case cases[] = {
        {"packed next players", "12 02 01 02", "10 01 10 02"},
        {"packed and unpacked mixed", "10 05 12 02 01 02 10 03", "10 05 10 01 10 02 10 03"},
        {"fixed32 and fixed64 list elements", "15 07 00 00 00 11 FE FF FF FF FF FF FF FF",
         "10 07 10 FE FF FF FF FF FF FF FF FF 01"},
        {"unknown root field dropped", "20 05 10 01", "10 01"},
        {"repeated scalar keeps the last", "0A 06 7A 04 08 01 08 02", "0A 04 7A 02 08 02"},
        {"group instead of length prefix", "0A 04 7B 08 01 7C", "0A 04 7A 02 08 01"},
        {"fields out of order", "0A 06 7A 04 18 05 08 02", "0A 06 7A 04 08 02 18 05"},
        {"draft set ignores duplicates", "0A 08 6A 06 20 07 20 03 20 07", "0A 06 6A 04 20 07 20 03"},
        {"unknown event field skipped", "0A 07 7A 05 C0 02 05 08 01", "0A 04 7A 02 08 01"},
        {"nested record read twice merges", "0A 0C 7A 0A 22 02 08 01 22 02 10 02 08 01",
         "0A 0A 7A 08 08 01 22 04 08 01 10 02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = Read(c.input);
        ASSERT_TRUE(state);
        EXPECT_EQ(Hex(Write(*state)), c.canonical);
    }
}

TEST(CorvaneNetSerializer, UnknownFieldsKeptOnlyInServerPlayerRecords)
{
    // Avatar with field 40 after its own fields; it comes back after field 3.
    const std::string player = Bytes("10 00 48 00 72 0A C0 02 09 08 05 12 01 61 1A 00 B0 01 2A");
    // The nested record shrinks from 10 to 8 bytes: its empty field 3 is not written again, while
    // the unknown field 40 is kept and moves behind the known ones.
    auto back = CorvaneNetSerializer::DeserializePlayer(player);
    ASSERT_TRUE(back && back->avatar);
    EXPECT_EQ(back->avatar->id, 5);
    EXPECT_EQ(back->avatar->location, "a");
    std::string out;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(out, *back));
    EXPECT_EQ(Hex(out), "10 00 48 00 72 08 08 05 12 01 61 C0 02 09 B0 01 2A");

    // A player's unknown field 22 comes back after field 20.
    auto withUnknown = CorvaneNetSerializer::DeserializePlayer(Bytes("B0 01 01 10 03 A0 01 01 48 00"));
    ASSERT_TRUE(withUnknown);
    out.clear();
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(out, *withUnknown));
    // Known and unknown fields are written together in order of field number, whatever order they
    // arrived in.
    EXPECT_EQ(Hex(out), "10 03 48 00 A0 01 01 B0 01 01");
}

TEST(CorvaneNetSerializer, MalformedBytesFailCleanly)
{
    struct Case {
        const char* name;
        const char* input;
    };
    // In the wrapping case the five length bytes encode 2^32 + 4. Cut to 32 bits that would be 4,
    // exactly the bytes that follow, so the length has to be checked at full width. The last case
    // holds 2^32 in a fixed64, which does not fit an int32 and must be refused rather than
    // truncated.
    const Case cases[] = {
        {"truncated event", "0A 15 7A 13 08 01 18"},
        {"truncated varint", "10 FF"},
        {"length past the end", "0A 7F 7A 02 08 01"},
        {"huge length that wraps in 32 bits", "0A 84 80 80 80 10 7A 02 08 01"},
        {"huge packed length", "12 FF FF FF FF 0F 01"},
        {"nested length past its parent", "0A 03 7A 05 08 01 10 01"},
        {"string length past the end", "0A 05 7A 03 7A 09 41"},
        {"wrong wire type for an int", "0A 03 7A 01 0B"},
        {"string as a number", "0A 04 7A 02 0A 00"},
        {"bool other than 0 or 1", "0A 04 7A 02 88 01 02"},
        {"bool with fixed32", "0A 07 7A 05 8D 01 01 00 00 00"},
        {"wire type 7", "0F"},
        {"field number 0", "02 00"},
        {"end group without start", "0C"},
        {"group without its end", "0A 04 7B 08 01 00"},
        {"unknown event wrapper", "0A 02 AA 01"},
        {"empty event wrapper", "0A 00"},
        {"unknown field before the event", "0A 06 C8 01 01 7A 00 00"},
        {"two event kinds in one wrapper", "0A 04 7A 00 82 01 00"},
        {"wrong type as a sub-action", "0A 06 7A 04 3A 02 82 01 00"},
        {"wrong type inside a starting corporation", "0A 06 A2 01 03 12 02 82 01"},
        {"empty seat wrapper", "1A 00"},
        {"unknown seat kind", "1A 02 6A 00"},
        {"int32 from fixed64 that does not fit", "11 00 00 00 00 01 00 00 00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(CorvaneNetSerializer::DeserializeGameStateBase(Bytes(c.input), &error), nullptr);
        EXPECT_FALSE(error.empty());
    }

    std::string error;
    EXPECT_EQ(CorvaneNetSerializer::DeserializeMessage(Bytes("5A 02 10 02"), &error), nullptr);
    EXPECT_NE(error.find("message type"), std::string::npos) << error;
}

TEST(CorvaneNetSerializer, EveryTruncationOfAValidLogFails)
{
    GameStateBase state;
    auto action = std::make_shared<GameActionEvent>(1, 2, 5);
    action->Cards = std::vector<std::int32_t>{12, 34};
    action->GameActionID = "3.0.1";
    action->SubActionEvents->push_back(std::make_shared<GameActionEvent>(1, 2, 7));
    state.Events = std::vector<std::shared_ptr<IEvent>>{action};
    state.NextPlayers.emplace({1, 2});
    const std::string bytes = Write(state);
    // Cutting at any point inside the first event must never give a partial log.
    const std::size_t eventEnd = bytes.size() - 4;
    for (std::size_t cut = 1; cut < eventEnd; ++cut) {
        EXPECT_EQ(CorvaneNetSerializer::DeserializeGameStateBase(bytes.substr(0, cut)), nullptr) << "cut " << cut;
    }
}

TEST(CorvaneNetSerializer, NestingDeeperThanTheLimitFails)
{
    // Makes a chain with the given number of sub-actions below the root event. Each child gets a
    // non-zero quantity, so every level below the root has content of its own to survive the round
    // trip.
    auto build = [](int depth) {
        auto root = std::make_shared<GameActionEvent>();
        auto node = root;
        for (int i = 0; i < depth; ++i) {
            auto child = std::make_shared<GameActionEvent>();
            child->Quantity = i + 1;
            node->SubActionEvents->push_back(child);
            node = child;
        }
        GameStateBase state;
        state.Events = std::vector<std::shared_ptr<IEvent>>{root};
        return state;
    };
    // Each level of sub-actions is two records, the wrapper and the event: 49 levels below the root event reach
    // depth 100, the most the reader takes.
    const std::string fine = Write(build(49));
    auto back = CorvaneNetSerializer::DeserializeGameStateBase(fine);
    ASSERT_TRUE(back);
    EXPECT_EQ(Write(*back), fine);

    // The writer refuses what the reader would refuse.
    std::string out;
    std::string error;
    // 50 levels below the root make 51 events of two records each, depth 102, which is over the
    // limit of 100.
    EXPECT_FALSE(CorvaneNetSerializer::Serialize(out, build(50), &error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
    EXPECT_TRUE(out.empty());

    // Hand-made bytes nested one level more than the limit.
    std::string nested;
    // Built from the inside out, as each length must be known before its key is written. The first
    // pass makes an empty event; each later pass wraps the result as a sub-action (3A) inside a
    // new event (7A).
    for (int i = 0; i < 51; ++i) {
        std::string body = nested.empty() ? std::string() : "\x3A" + Varint(nested.size()) + nested;
        nested = "\x7A" + Varint(body.size()) + body;
    }
    const std::string deep = "\x0A" + Varint(nested.size()) + nested;
    EXPECT_EQ(CorvaneNetSerializer::DeserializeGameStateBase(deep, &error), nullptr);
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;

    // Deep unknown groups are refused as well.
    std::string groups;
    for (int i = 0; i < 200; ++i) {
        groups += Bytes("A3 06");  // start group 100
    }
    EXPECT_EQ(CorvaneNetSerializer::DeserializeGameStateBase(groups), nullptr);
}

TEST(CorvaneNetSerializer, WritingRefusesAbsentElementsAndBadMessageTypes)
{
    GameStateBase state;
    state.Events = std::vector<std::shared_ptr<IEvent>>{nullptr};
    // A marker value: a failed write must leave the caller's string untouched, so neither a
    // partial record nor an emptied string may show up in it.
    std::string out = "kept";
    std::string error;
    EXPECT_FALSE(CorvaneNetSerializer::Serialize(out, state, &error));
    EXPECT_EQ(out, "kept");

    auto action = std::make_shared<GameActionEvent>();
    // The missing element sits one level down here, so the check has to cover nested lists and not
    // just the log's own.
    action->PassiveEffectsTriggered->push_back(nullptr);
    state.Events = std::vector<std::shared_ptr<IEvent>>{action};
    EXPECT_FALSE(CorvaneNetSerializer::Serialize(out, state, &error));

    Pavlune::Message message(std::make_shared<GameStateBase>(), static_cast<Pavlune::MessageType>(5));
    EXPECT_FALSE(CorvaneNetSerializer::Serialize(out, message, &error));
    EXPECT_EQ(out, "kept");
}

// The numbers are fixed per type and do not depend on an instance. A type the serializer does not
// know, such as int, gives -1.
TEST(CorvaneNetSerializer, TypeKeys)
{
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(GameStateBase)), 24);
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(GameActionEvent)), 25);
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(RobotPlayerSeat)), 22);
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(Pavlune::PlayerReadyMessage)), 23);
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(quillory::AccessRights::Right)), 31);
    EXPECT_EQ(CorvaneNetSerializer::GetKeyImpl(typeid(int)), -1);
}

TEST(CorvaneNetSerializer, StartingCorporationWithoutItsInnerAction)
{
    // Bytes that carry only the corporation: the identity getters answer 0 instead of failing.
    auto event = CorvaneNetSerializer::DeserializeEvent(Bytes("A2 01 02 08 05"));
    // A2 01 is the key of field 20, the starting corporation, and its two bytes 08 05 set only the
    // corporation.
    auto* corporation = dynamic_cast<StartingCorporationEvent*>(event.get());
    ASSERT_NE(corporation, nullptr);
    EXPECT_EQ(corporation->Corporation, 5);
    EXPECT_FALSE(corporation->GameActionEvent);
    EXPECT_EQ(corporation->GetPlayerLocalID(), 0);
    EXPECT_EQ(corporation->GetTime(), 0);
    EXPECT_EQ(Hex(WriteEvent(*corporation)), "A2 01 02 08 05");

    // Its inner action read twice merges into one action.
    event = CorvaneNetSerializer::DeserializeEvent(Bytes("A2 01 0C 12 04 7A 02 08 03 12 04 7A 02 18 07"));
    // Field 12 appears twice, the first time with player 3 and the second with action type 7. Both
    // values must be there afterwards, so the second occurrence may not replace the first.
    corporation = dynamic_cast<StartingCorporationEvent*>(event.get());
    ASSERT_NE(corporation, nullptr);
    ASSERT_TRUE(corporation->GameActionEvent);
    EXPECT_EQ(corporation->GetPlayerLocalID(), 3);
    EXPECT_EQ(corporation->GameActionEvent->ActionType, 7);
}
