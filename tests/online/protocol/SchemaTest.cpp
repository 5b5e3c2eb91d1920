// Schema facts and worked bytes of individual messages.
#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "online/protocol/Envelope.h"
#include "online/protocol/MessageContract.h"
#include "async.pb.h"
#include "common.pb.h"
#include "game.pb.h"
#include "push.pb.h"
#include "request.pb.h"

namespace {

using namespace protocol_test;
namespace proto = online::protocol;
namespace qa = com::quillory::async;
namespace q = com::quillory;
namespace push = com::quillory::game::push;

TEST(SchemaFiles, NamesPackagesImportsAndOrder)
{
    struct FileFacts {
        const google::protobuf::FileDescriptor* File;
        const char* Name;
        const char* Package;
        std::vector<std::string> Imports;
        int Messages;
        int Enums;
    };
    const FileFacts files[] = {
        {com::quillory::mm::Message::descriptor()->file(), "request.proto", "com.quillory.mm", {"async.proto"}, 3, 0},
        {qa::Session::descriptor()->file(),
         "async.proto",
         "com.quillory.async",
         {"game.proto", "push.proto", "common.proto"},
         108,
         2},
        {qa::PartnerToken::descriptor()->file(), "common.proto", "com.quillory.async", {"game.proto"}, 1, 0},
        {q::Player::descriptor()->file(), "game.proto", "com.quillory", {"google/protobuf/descriptor.proto"}, 14, 0},
        {push::DeviceType::descriptor()->file(), "push.proto", "com.quillory.game.push", {"game.proto"}, 3, 0},
    };
    for (const auto& facts : files) {
        SCOPED_TRACE(facts.Name);
        EXPECT_EQ(facts.File->name(), facts.Name);
        EXPECT_EQ(facts.File->package(), facts.Package);
        EXPECT_EQ(facts.File->syntax(), google::protobuf::FileDescriptor::SYNTAX_PROTO3);
        ASSERT_EQ(facts.File->dependency_count(), int(facts.Imports.size()));
        for (int i = 0; i < facts.File->dependency_count(); ++i) {
            EXPECT_EQ(facts.File->dependency(i)->name(), facts.Imports[i]);
        }
        EXPECT_EQ(facts.File->message_type_count(), facts.Messages);
        EXPECT_EQ(facts.File->enum_type_count(), facts.Enums);
    }
    const auto* async = qa::Session::descriptor()->file();
    EXPECT_EQ(async->message_type(0), qa::Session::descriptor());
    EXPECT_EQ(async->message_type(17), qa::ActionRequiredRequest::descriptor());
    EXPECT_EQ(async->message_type(101), qa::GameNotification::descriptor());
    EXPECT_EQ(async->message_type(107), qa::PlayerPregameData::descriptor());
    EXPECT_EQ(qa::StatusReport::descriptor()->nested_type(0), qa::StatusReport_PlayerClock::descriptor());
    EXPECT_EQ(async->enum_type(0), qa::GameStatus_descriptor());
    EXPECT_EQ(async->enum_type(1), qa::ErrorCode_descriptor());
    const auto* request = com::quillory::mm::Message::descriptor()->file();
    EXPECT_EQ(request->message_type(1), com::quillory::mm::Packet::descriptor());
    EXPECT_EQ(request->message_type(2), com::quillory::mm::PingRequest::descriptor());
    EXPECT_EQ(request->options().csharp_namespace(), "com.quillory.mm");
    EXPECT_EQ(request->options().java_outer_classname(), "PBRequest");
    const auto* game = q::Player::descriptor()->file();
    EXPECT_EQ(game->message_type(13), q::AccessRights::descriptor());
    ASSERT_EQ(game->extension_count(), 2);
    EXPECT_EQ(game->extension(0)->name(), "reserved");
    EXPECT_EQ(game->extension(0)->number(), 50002);
    EXPECT_EQ(game->extension(1)->name(), "experimental");
    EXPECT_EQ(game->extension(1)->number(), 50003);
    EXPECT_EQ(q::Achievement::descriptor()->enum_type(0)->name(), "Status");
    EXPECT_EQ(q::Achievement::descriptor()->enum_type(1)->name(), "Type");
}

TEST(SchemaFiles, ReservedOptionMarksExactlyThreeFields)
{
    std::vector<std::string> marked;
    for (const auto* type : AllSchemaMessages()) {
        for (int i = 0; i < type->field_count(); ++i) {
            if (type->field(i)->options().GetExtension(q::reserved)) {
                marked.push_back(type->field(i)->full_name());
            }
        }
    }
    EXPECT_EQ(marked, (std::vector<std::string>{"com.quillory.async.ActionRequiredRequest.different_player",
                                                "com.quillory.async.ClientDataRequest.present_players_only",
                                                "com.quillory.async.GameConfiguration.require_first_user_data_round"}));
    qa::ClientDataRequest data;
    data.set_present_players_only(true);
    EXPECT_EQ(proto::Encode(data), Dec({32, 1}));
}

TEST(SchemaFiles, DeprecatedZeroValuesAndJsonNames)
{
    EXPECT_TRUE(qa::GameStatus_descriptor()->value(0)->options().deprecated());
    EXPECT_TRUE(qa::GameNotification_Event_descriptor()->FindValueByNumber(0)->options().deprecated());
    EXPECT_FALSE(qa::ErrorCode_descriptor()->FindValueByNumber(0)->options().deprecated());
    EXPECT_FALSE(qa::GameConfiguration_Observers_descriptor()->FindValueByNumber(0)->options().deprecated());
    EXPECT_TRUE(push::Devices_Type_descriptor()->FindValueByNumber(0)->options().deprecated());
    EXPECT_EQ(q::Player::descriptor()->FindFieldByName("w_w_w_id")->json_name(), "wWWId");
    EXPECT_EQ(qa::PartnerToken::descriptor()->FindFieldByNumber(3)->json_name(), "sessionToken");
    EXPECT_EQ(qa::GameNotification::descriptor()->FindFieldByNumber(4)->json_name(), "recipientVyqId");
    EXPECT_EQ(qa::GameOutcomeRequest::descriptor()->field(3)->name(), "karma_update");  // declared before data
    EXPECT_EQ(q::Player::descriptor()->oneof_decl(0)->name(), "local");
    EXPECT_EQ(q::Player::descriptor()->oneof_decl(1)->name(), "global");
}

// One case per worked encoding: a message built in code and the bytes it must give.
struct WorkedBytes {
    const char* Name;
    std::function<std::string()> Build;
    std::string Expected;
};

TEST(SchemaBytes, WorkedEncodings)
{
    const std::vector<WorkedBytes> cases = {
        {"Player tz has a two-byte tag",
         [] {
             q::Player p;
             p.set_tz("x");
             return proto::Encode(p);
         },
         Dec({130, 1, 1, 'x'})},
        {"Player rank_score is 8 bytes after tag 57",
         [] {
             q::Player p;
             p.set_rank_score(1.0);
             return proto::Encode(p);
         },
         Dec({57, 0, 0, 0, 0, 0, 0, 240, 63})},
        {"Rank rank_score is 4 bytes after tag 21",
         [] {
             q::Rank r;
             r.set_rank_score(1.0f);
             return proto::Encode(r);
         },
         Dec({21, 0, 0, 128, 63})},
        {"PlayerActivity PlayingOnline",
         [] {
             q::PlayerActivity a;
             a.set_activity(q::Activity::PLAYING_ONLINE);
             return proto::Encode(a);
         },
         Dec({24, 5})},
        {"FinalScore",
         [] {
             q::FinalScore s;
             s.set_player_id(7);
             s.set_game_rank(1);
             s.set_game_score(1);
             return proto::Encode(s);
         },
         Dec({8, 7, 16, 1, 37, 0, 0, 128, 63})},
        {"DeviceType FCM without token",
         [] {
             push::DeviceType d;
             d.set_type(push::Devices::FCM);
             return proto::Encode(d);
         },
         Dec({16, 12})},
        {"DeviceType FCM with token",
         [] {
             push::DeviceType d;
             d.set_type(push::Devices::FCM);
             d.set_token("ab");
             return proto::Encode(d);
         },
         Dec({10, 2, 'a', 'b', 16, 12})},
        {"StatusReport next_player_ids packed",
         [] {
             qa::StatusReport r;
             r.add_next_player_ids(2);
             r.add_next_player_ids(1);
             return proto::Encode(r);
         },
         Dec({42, 2, 2, 1})},
        {"StatusReport active_player",
         [] {
             qa::StatusReport r;
             r.set_active_player(3);
             return proto::Encode(r);
         },
         Dec({128, 1, 3})},
        {"StatusReport idle_players",
         [] {
             qa::StatusReport r;
             r.add_idle_players(5);
             return proto::Encode(r);
         },
         Dec({242, 1, 1, 5})},
        {"AsyncAuthRequest name",
         [] {
             qa::AsyncAuthRequest a;
             a.set_name("ab");
             return proto::Encode(a);
         },
         Dec({10, 2, 97, 98})},
        {"AsyncConnectionErrorRequest BANNED",
         [] {
             qa::AsyncConnectionErrorRequest e;
             e.set_code(qa::AsyncConnectionErrorRequest::BANNED);
             return proto::Encode(e);
         },
         Dec({8, 7})},
        {"UserAgent with only full_user_agent",
         [] {
             qa::AsyncAuthRequest::UserAgent u;
             u.set_full_user_agent("z");
             return proto::Encode(u);
         },
         Dec({18, 1, 'z'})},
        {"GameCreatedRequest with only details",
         [] {
             qa::GameCreatedRequest g;
             g.mutable_details()->set_game_id(4);
             return proto::Encode(g);
         },
         Dec({58, 2, 8, 4})},
        {"EngageGameWithFriendsRequest friends packed",
         [] {
             qa::EngageGameWithFriendsRequest e;
             e.add_friends(12);
             e.add_friends(0);
             return proto::Encode(e);
         },
         Dec({10, 2, 12, 0})},
        {"AskServerStatisticsRequest subscribe false", [] { return proto::Encode(qa::AskServerStatisticsRequest()); },
         ""},
        {"AskServerStatisticsRequest subscribe true",
         [] {
             qa::AskServerStatisticsRequest a;
             a.set_subscribe(true);
             return proto::Encode(a);
         },
         Dec({8, 1})},
        {"ActionRequiredRequest different_player",
         [] {
             qa::ActionRequiredRequest a;
             a.set_different_player(true);
             return proto::Encode(a);
         },
         Dec({80, 1})},
        {"AsyncBuddy 300",
         [] {
             qa::AsyncBuddy b;
             b.set_player_id(300);
             return proto::Encode(b);
         },
         Dec({8, 172, 2})},
        {"AsyncBuddyList present packed",
         [] {
             qa::AsyncBuddyList l;
             l.add_present(7);
             l.add_present(9);
             return proto::Encode(l);
         },
         Dec({26, 2, 7, 9})},
        {"AsyncBuddyManagementRequest writes buddy without activity",
         [] {
             qa::AsyncBuddyManagementRequest m;
             m.set_operation(qa::AsyncBuddyManagementRequest::ADD);
             m.mutable_buddy()->set_player_id(5);
             return proto::Encode(m);
         },
         Dec({8, 1, 18, 2, 8, 5})},
        {"UpdateUserDataRequest broadcast is field 9",
         [] {
             qa::UpdateUserDataRequest u;
             u.set_broadcast(true);
             return proto::Encode(u);
         },
         Dec({72, 1})},
        {"CommitActionRequest from this client",
         [] {
             qa::CommitActionRequest c;
             c.set_game_id(1);
             c.set_player_id(2);
             c.set_broadcast(true);
             return proto::Encode(c);
         },
         Dec({8, 1, 16, 2, 72, 1})},
        {"PartnerToken inside AsyncAuthRequest",
         [] {
             qa::AsyncAuthRequest a;
             a.mutable_partner_token()->set_sessiontoken("k");
             return proto::Encode(a);
         },
         Dec({0x1A, 3, 0x1A, 1, 'k'})},
        {"PartnerToken with an empty access token",
         [] {
             qa::AsyncAuthRequest a;
             a.mutable_partner_token();
             return proto::Encode(a);
         },
         Dec({0x1A, 0})},
        {"MulticastChatRequest for the lobby",
         [] {
             qa::MulticastChatRequest m;
             m.set_text("hi");
             return proto::Encode(m);
         },
         Dec({18, 2, 'h', 'i'})},
        {"GameConfiguration public game without bot swap",
         [] {
             qa::GameConfiguration g;
             g.set_game_mode(qa::GameConfiguration::ASYNCHRONOUS);
             g.set_private_(false);
             return proto::Encode(g);
         },
         Dec({72, 2})},
        {"SwitchedToGameRequest on leaving", [] { return proto::Encode(qa::SwitchedToGameRequest()); }, ""},
        {"EnterLobbyRequest", [] { return proto::Encode(qa::EnterLobbyRequest()); }, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(c.Build()), ToHex(c.Expected)) << c.Name;
    }
}

// Bytes received in a form other than the one written: each decodes and re-encodes as given.
struct ReadBack {
    const google::protobuf::Descriptor* Type;
    std::string Received;
    std::string Written;
};

TEST(SchemaBytes, ReceivedFormsAndKeptUnknownFields)
{
    const std::vector<ReadBack> cases = {
        {qa::StatusReport::descriptor(), Dec({40, 2, 40, 1}), Dec({42, 2, 2, 1})},
        {qa::StatusReport::descriptor(), Dec({136, 1, 4, 240, 1, 6}), Dec({138, 1, 1, 4, 242, 1, 1, 6})},
        {qa::StatusReport::descriptor(), Dec({248, 1, 9, 240, 1, 5}), Dec({242, 1, 1, 5, 248, 1, 9})},  // field 31
        {qa::EngageGameWithFriendsRequest::descriptor(), Dec({8, 12, 8, 0}), Dec({10, 2, 12, 0})},
        {qa::AsyncBuddyList::descriptor(), Dec({24, 7, 24, 9}), Dec({26, 2, 7, 9})},
        {qa::ActionRequiredRequest::descriptor(), Dec({32, 3, 72, 1}), Dec({34, 1, 3, 72, 1})},    // field 9 kept
        {qa::AsyncAuthRequest::descriptor(), Dec({18, 1, 'q', 58, 0}), Dec({58, 0, 18, 1, 'q'})},  // field 2 kept
        {qa::GameCreatedRequest::descriptor(), Dec({8, 77}), Dec({8, 77})},                        // deprecated game_id
        {q::FinalScore::descriptor(), Dec({24, 1}), Dec({24, 1})},                                 // deprecated winner
        {push::DeviceType::descriptor(), Dec({16, 3}), Dec({16, 3})},  // type 3 has no member
        {qa::GameUserDataUpdatedRequest::descriptor(), Dec({32, 1}), Dec({32, 1})},
        {qa::UserDataUpdateRequiredRequest::descriptor(), Dec({16, 1}), Dec({16, 1})},
        {qa::UpdateUserDataRequest::descriptor(), Dec({40, 1, 8, 2}), Dec({8, 2, 40, 1})},
        {q::Player::descriptor(), Dec({24, 1, 10, 1, 'n'}), Dec({10, 1, 'n', 24, 1})},
        {qa::CommitActionRequest::descriptor(), Dec({88, 1, 88, 2, 64, 3}), Dec({66, 1, 3, 90, 2, 1, 2})},
        {qa::MulticastDataRequest::descriptor(), Dec({24, 1, 24, 2}), Dec({26, 2, 1, 2})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type->full_name() + " " + ToHex(c.Received));
        auto message = NewMessage(c.Type);
        ASSERT_EQ(proto::MergeFrom(*message, c.Received), proto::DecodeError::None);
        EXPECT_EQ(ToHex(proto::Encode(*message)), ToHex(c.Written));
    }
}

TEST(SchemaBytes, PlayerOneofsGiveIdsPresence)
{
    auto player = proto::Parse<q::Player>(Dec({72, 0}));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->global_case(), q::Player::kWWWId);
    EXPECT_EQ(player->local_case(), q::Player::LOCAL_NOT_SET);
    EXPECT_EQ(player->id(), 0);
    EXPECT_EQ(proto::Encode(*player), Dec({72, 0}));
}

TEST(SchemaBytes, InterruptionMessagesEncodeTheirFields)
{
    qa::InterruptActionErrorRequest error;
    error.set_game_id(1);
    error.set_error_code(qa::InterruptActionErrorRequest::FORBIDDEN);
    EXPECT_EQ(proto::Encode(error), Dec({8, 1, 16, 3}));
    qa::InterruptActionRequest interrupt;
    interrupt.set_interruption_data("d");
    interrupt.set_no_more_interruption(true);
    EXPECT_EQ(proto::Encode(interrupt), Dec({34, 1, 'd', 40, 1}));
    qa::InterruptionOverRequest over;
    over.set_turn_index(4);
    EXPECT_EQ(proto::Encode(over), Dec({16, 4}));
}

}  // namespace
