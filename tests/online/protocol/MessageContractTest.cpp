// The contract every message class keeps: round trips, equality, hashing, copying, encoding rules.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "online/protocol/MessageContract.h"
#include "online/protocol/MessageText.h"
#include "async.pb.h"
#include "game.pb.h"
#include "request.pb.h"

namespace {

using namespace protocol_test;
namespace proto = online::protocol;
namespace qa = com::quillory::async;
namespace q = com::quillory;

// Checks what the helpers of the message contract promise for the generated classes: encoding,
// size, equality, hash, text and merging. The registry tests walk all schema types through
// reflection, with Fill giving values that depend on a seed and Perturb changing one field, so a
// new type is covered without a test of its own. The contract tests then fix single rules on
// hand-written bytes, mostly where presence, zeros, unknown fields or merging could go either way.
// In those bytes a tag is the field number * 8 plus the wire type.
TEST(MessageRegistry, CoversEveryTypeOfTheFiveSchemaFiles)
{
    const auto types = AllSchemaMessages();
    // request 3, async 108 + 4 nested, common 1, game 14 + 1 nested, push 3
    EXPECT_EQ(types.size(), 134u);
}

TEST(MessageRegistry, EveryMessageRoundTripsFilledAndEmpty)
{
    // An empty message must give no bytes and no bytes must give an empty message; only then are
    // the filled rounds worth comparing.
    for (const auto* type : AllSchemaMessages()) {
        SCOPED_TRACE(type->full_name());
        auto empty = NewMessage(type);
        EXPECT_EQ(proto::Encode(*empty), "");
        auto decodedEmpty = NewMessage(type);
        ASSERT_EQ(proto::MergeFrom(*decodedEmpty, std::string_view()), proto::DecodeError::None);
        EXPECT_TRUE(proto::Equals(*decodedEmpty, *empty));

        for (int seed = 0; seed < 3; ++seed) {
            auto original = NewMessage(type);
            Fill(*original, seed);
            const std::string bytes = proto::Encode(*original);
            // The size is computed apart from the encoding, so the two have to be held together.
            EXPECT_EQ(bytes.size(), proto::CalculateSize(*original));
            // A type without fields stays empty however it is filled, and its encoding with it.
            if (type->field_count() > 0) {
                EXPECT_FALSE(bytes.empty());
            }
            auto decoded = NewMessage(type);
            ASSERT_EQ(proto::MergeFrom(*decoded, bytes), proto::DecodeError::None);
            EXPECT_TRUE(proto::Equals(*decoded, *original)) << proto::ToText(*decoded) << "\n"
                                                            << proto::ToText(*original);
            EXPECT_EQ(proto::Hash(*decoded), proto::Hash(*original));
            // Encoding the decoded message again must give the same bytes, which catches a field
            // that decodes to an equal value but is written differently.
            EXPECT_EQ(proto::Encode(*decoded), bytes);
            EXPECT_FALSE(proto::ToText(*decoded).empty());
        }
    }
}

TEST(MessageRegistry, EqualityNoticesAChangeInEveryField)
{
    for (const auto* type : AllSchemaMessages()) {
        auto original = NewMessage(type);
        Fill(*original, 1);
        for (int i = 0; i < type->field_count(); ++i) {
            SCOPED_TRACE(type->field(i)->full_name());
            std::unique_ptr<google::protobuf::Message> changed(original->New());
            // Each field starts from a fresh copy, so a difference can come only from the one
            // field that Perturb changes; the equality check before it makes sure of that.
            changed->CopyFrom(*original);
            ASSERT_TRUE(proto::Equals(*changed, *original));
            Perturb(*changed, type->field(i));
            EXPECT_FALSE(proto::Equals(*changed, *original));
            // Equality is asked in both directions, since a comparison that walks only the left
            // side's fields could miss what only the right side holds.
            EXPECT_FALSE(proto::Equals(*original, *changed));
        }
    }
}

TEST(MessageContract, CloneIsDeepAndEqualWithTheSameHash)
{
    qa::StatusReport report;
    Fill(report, 2);
    qa::StatusReport clone(report);
    EXPECT_TRUE(proto::Equals(clone, report));
    EXPECT_EQ(proto::Hash(clone), proto::Hash(report));
    // The changes go to a sub-message and to an element of a repeated field, the two places where
    // a shallow copy would share data with the original.
    clone.mutable_configuration()->set_name("changed");
    clone.mutable_players(0)->set_karma(12345);
    EXPECT_NE(report.configuration().name(), "changed");
    EXPECT_NE(report.players(0).karma(), 12345);
    EXPECT_FALSE(proto::Equals(clone, report));
}

TEST(MessageContract, EqualsWithNoMessageIsFalse)
{
    qa::Session session;
    // The pointer form accepts null on either side and answers false; two messages of different
    // classes are unequal even when both are empty.
    EXPECT_FALSE(proto::Equals(&session, nullptr));
    EXPECT_FALSE(proto::Equals(nullptr, &session));
    EXPECT_TRUE(proto::Equals(&session, &session));
    qa::KarmaUpdate other;
    EXPECT_FALSE(proto::Equals(session, other));  // another class
}

TEST(MessageContract, OneofScalarSetToZeroIsPresentAndWritten)
{
    q::Player player;
    player.set_id(0);
    // A plain field at 0 would be left out, but a oneof member records that it was set. So id 0 is
    // written as tag 16, field 2 as a varint, and value 0, and the case survives decoding.
    EXPECT_EQ(proto::Encode(player), Dec({16, 0}));
    auto decoded = proto::Parse<q::Player>(proto::Encode(player));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->local_case(), q::Player::kId);
    EXPECT_EQ(decoded->id(), 0);

    player.set_w_w_w_id(42);
    // The player has two separate oneofs, so clearing one leaves the id in the other, zero value
    // included.
    player.clear_global();
    EXPECT_EQ(player.w_w_w_id(), 0);
    EXPECT_EQ(proto::Encode(player), Dec({16, 0}));
}

TEST(MessageContract, PresentEmptySubMessageIsWrittenAndDiffersFromAbsence)
{
    qa::AsyncConnectedRequest withEmpty;
    withEmpty.mutable_session();
    // Tag 10 is field 1, length-delimited, followed by length 0: presence alone costs two bytes
    // and is kept by decoding.
    EXPECT_EQ(proto::Encode(withEmpty), Dec({10, 0}));
    auto decoded = proto::Parse<qa::AsyncConnectedRequest>(proto::Encode(withEmpty));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->has_session());
    EXPECT_FALSE(proto::Equals(withEmpty, qa::AsyncConnectedRequest()));
}

TEST(MessageContract, FloatingPointZerosAndNaN)
{
    q::Player negativeZero;
    negativeZero.set_rank_score(-0.0);
    // The encoder treats negative zero as the default and leaves it out, while equality compares
    // bits. A message holding -0.0 is therefore not equal to its own round trip, which comes back
    // with a positive zero.
    EXPECT_EQ(proto::Encode(negativeZero), "");
    EXPECT_EQ(proto::CalculateSize(negativeZero), 0u);
    EXPECT_FALSE(proto::Equals(negativeZero, q::Player()));  // compared by bit pattern before encoding
    auto decoded = proto::Parse<q::Player>(proto::Encode(negativeZero));
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(std::signbit(decoded->rank_score()));

    // A negative zero deep inside is left out too, without touching the original.
    qa::StatusReport report;
    report.add_ranking_update()->set_old_rank_score(-0.0);
    // Tag 58 is field 7, length-delimited. The entry itself must stay, with length 0, or the
    // repeated field would lose an element.
    EXPECT_EQ(proto::Encode(report), Dec({58, 0}));
    EXPECT_TRUE(std::signbit(report.ranking_update(0).old_rank_score()));

    q::Player a, b;
    a.set_rank_score(std::numeric_limits<double>::quiet_NaN());
    b.set_rank_score(std::numeric_limits<double>::quiet_NaN());
    // By value NaN never equals itself; comparing bits makes two identical NaNs equal, so a
    // message with one still equals its copy. A flipped sign bit is a different pattern and makes
    // them differ.
    EXPECT_TRUE(proto::Equals(a, b));
    // One tag byte and the eight bytes of a double.
    EXPECT_EQ(proto::Encode(a).size(), 9u);  // NaN is written
    b.set_rank_score(-std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(proto::Equals(a, b));
}

TEST(MessageContract, UnknownFieldsSurviveAfterKnownFieldsGroupedByNumber)
{
    // Unknown 3 (varint 1), name "a", unknown 4 (bytes "z"), unknown 3 again (varint 2).
    const std::string wire = Dec({24, 1, 10, 1, 'a', 34, 1, 'z', 24, 2});
    auto player = proto::Parse<q::Player>(wire);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->name(), "a");
    // The name moves to the front, both values of field 3 follow in the order they arrived, then
    // field 4.
    EXPECT_EQ(proto::Encode(*player), Dec({10, 1, 'a', 24, 1, 24, 2, 34, 1, 'z'}));

    // Within one number: varints, then 4-byte, then 8-byte, then length-delimited values.
    const std::string mixed = Dec({29, 1, 0, 0, 0, 26, 0, 24, 5, 25, 2, 0, 0, 0, 0, 0, 0, 0});
    auto grouped = proto::Parse<q::Player>(mixed);
    ASSERT_TRUE(grouped);
    // Tags 24, 29, 25 and 26 are all field 3, with wire types 0, 5, 1 and 2. The order of arrival
    // across wire types is lost, so the output is stable but need not repeat the input.
    EXPECT_EQ(proto::Encode(*grouped), Dec({24, 5, 29, 1, 0, 0, 0, 25, 2, 0, 0, 0, 0, 0, 0, 0, 26, 0}));

    auto other = proto::Parse<q::Player>(wire);
    EXPECT_TRUE(proto::Equals(*player, *other));
    EXPECT_EQ(proto::Hash(*player), proto::Hash(*other));
    // Unknown fields count in equality: the same name without them is another message.
    EXPECT_FALSE(proto::Equals(*player, *proto::Parse<q::Player>(Dec({10, 1, 'a'}))));
}

TEST(MessageContract, RepeatedScalarsReadPackedAndUnpackedWrittenPacked)
{
    // 5 unpacked, then a packed run of 6 and 7, then 8 unpacked.
    const std::string wire = Dec({40, 5, 42, 2, 6, 7, 40, 8});
    auto report = proto::Parse<qa::StatusReport>(wire);
    ASSERT_TRUE(report);
    ASSERT_EQ(report->next_player_ids_size(), 4);
    EXPECT_EQ(report->next_player_ids(0), 5);
    EXPECT_EQ(report->next_player_ids(3), 8);
    // Tag 40 is field 5 as a single varint and 42 the same field as a packed run. Both forms
    // append in order of arrival, and the output is one run of 4 bytes.
    EXPECT_EQ(proto::Encode(*report), Dec({42, 4, 5, 6, 7, 8}));
}

TEST(MessageContract, OneofMessageMemberMergesOnRepeatAndIsReplacedByAnother)
{
    com::quillory::mm::Message first;
    first.mutable_error_request()->set_code(qa::UNKNOWN_GAME);
    com::quillory::mm::Message second;
    second.mutable_error_request()->set_msg("late");
    // Joining two encodings amounts to merging the messages, so the code from the first and the
    // text from the second end up in one error request.
    const std::string twice = proto::Encode(first) + proto::Encode(second);
    auto merged = proto::Parse<com::quillory::mm::Message>(twice);
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->error_request().code(), qa::UNKNOWN_GAME);
    EXPECT_EQ(merged->error_request().msg(), "late");

    com::quillory::mm::Message third;
    third.mutable_commit_action_request()->set_game_id(9);
    // A different case arriving last wins and drops the merged error as a whole; oneof members
    // merge only with their own case.
    auto replaced = proto::Parse<com::quillory::mm::Message>(twice + proto::Encode(third));
    ASSERT_TRUE(replaced);
    EXPECT_EQ(replaced->request_case(), com::quillory::mm::Message::kCommitActionRequest);
    EXPECT_FALSE(replaced->has_error_request());

    replaced->set_allocated_commit_action_request(nullptr);
    EXPECT_EQ(replaced->request_case(), com::quillory::mm::Message::REQUEST_NOT_SET);
}

TEST(MessageContract, OpenEnumerationsKeepUnknownNumbers)
{
    auto report = proto::Parse<qa::StatusReport>(Dec({16, 12}));
    ASSERT_TRUE(report);
    // 12 has no name in the enumeration, yet it is stored, written back unchanged and shown in the
    // text as a bare number.
    EXPECT_EQ(static_cast<int>(report->status()), 12);
    EXPECT_EQ(proto::Encode(*report), Dec({16, 12}));
    EXPECT_EQ(proto::ToText(*report), "{ \"status\": 12 }");

    auto error = proto::Parse<qa::ErrorRequest>(Dec({16, 12}));
    ASSERT_TRUE(error);
    EXPECT_EQ(static_cast<int>(error->code()), 12);
    EXPECT_FALSE(qa::ErrorCode_IsValid(12));

    auto achievement = proto::Parse<q::Achievement>(Dec({32, 2, 40, 1, 64, 3}));
    ASSERT_TRUE(achievement);
    EXPECT_EQ(static_cast<int>(achievement->type()), 2);
    // Tags 32, 40 and 64 are varints of fields 4, 5 and 8; the type comes from field 4.
    EXPECT_EQ(proto::Encode(*achievement), Dec({32, 2, 40, 1, 64, 3}));  // 5 and 8 kept as unknown fields
}

TEST(MessageContract, MergingKeepsOwnValuesWhereTheOtherHoldsDefaults)
{
    qa::StatusReport target;
    target.set_turn_index(7);
    target.add_forfeiters(1);
    qa::StatusReport other;
    other.set_game_id(3);
    other.add_forfeiters(2);
    other.mutable_configuration()->set_name("n");
    // The other message has turn index 0, which counts as not set and so does not overwrite 7.
    // Repeated fields are appended, giving 2 forfeiters, and the missing configuration is created.
    proto::MergeFrom(target, &other);
    // Merging from null changes nothing.
    proto::MergeFrom(target, nullptr);
    EXPECT_EQ(target.turn_index(), 7);
    EXPECT_EQ(target.game_id(), 3);
    EXPECT_EQ(target.forfeiters_size(), 2);
    EXPECT_EQ(target.configuration().name(), "n");
}

}  // namespace
