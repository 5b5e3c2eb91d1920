// The text form of messages: JSON mapping, and secrets never shown.
#include <limits>

#include <gtest/gtest.h>

#include "online/protocol/Envelope.h"
#include "online/protocol/MessageText.h"
#include "online/protocol/PushPayload.h"
#include "async.pb.h"

namespace {

namespace proto = online::protocol;
namespace qa = com::quillory::async;
namespace q = com::quillory;

TEST(MessageText, FollowsTheJsonMapping)
{
    EXPECT_EQ(proto::ToText(qa::StatusReport()), "{ }");

    qa::StatusReport report;
    report.set_game_id(9007199254740993);
    report.set_status(qa::IN_PROGRESS);
    report.set_data(std::string("\x01\x02\xFF", 3));
    report.add_next_player_ids(2);
    report.add_next_player_ids(1);
    report.mutable_configuration();
    report.set_summary_data("s");
    auto* player = report.add_players();
    player->set_w_w_w_id(0);
    player->set_name("A \"quoted\"\nname");
    player->set_rank_score(1.5);
    EXPECT_EQ(proto::ToText(report),
              "{ \"gameId\": \"9007199254740993\", \"status\": \"IN_PROGRESS\", \"data\": \"AQL/\", "
              "\"nextPlayerIds\": [ 2, 1 ], \"players\": [ { \"name\": \"A \\\"quoted\\\"\\nname\", "
              "\"rankScore\": 1.5, \"wWWId\": 0 } ], \"configuration\": { }, \"summaryData\": \"cw==\" }");

    q::Rank rank;
    rank.set_rank_score(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(proto::ToText(rank), "{ \"rankScore\": \"NaN\" }");
    rank.set_rank_score(0.1f);
    EXPECT_EQ(proto::ToText(rank), "{ \"rankScore\": 0.1 }");

    qa::GameNotification notification;
    notification.set_recipientvyqid(77);
    notification.set_event(qa::GameNotification::YOUR_TURN_ROBOT);
    EXPECT_EQ(proto::ToText(notification), "{ \"event\": \"YOUR_TURN_ROBOT\", \"recipientVyqId\": 77 }");
}

TEST(MessageText, TokensPasswordsAndSessionsNeverPrint)
{
    const std::string accessToken = "eyJhbGciOiJSUzI1NiJ9.secret-access-token";
    qa::AsyncAuthRequest auth;
    auth.set_name("player-one");
    auth.mutable_partner_token()->set_sessiontoken(accessToken);
    auth.mutable_session()->set_id(424242424242);
    auth.mutable_device()->set_token("fcm-registration-token");
    auth.mutable_device()->set_type(com::quillory::game::push::Devices::FCM);
    auth.mutable_user_agent()->set_full_user_agent("Solwend/1.0");

    // Through the envelope, as the traffic log prints packets.
    const std::string text = proto::ToText(proto::MakePacket(auth, 3));
    EXPECT_EQ(text.find(accessToken), std::string::npos);
    EXPECT_EQ(text.find("secret-access-token"), std::string::npos);
    EXPECT_EQ(text.find("424242424242"), std::string::npos);
    EXPECT_EQ(text.find("fcm-registration-token"), std::string::npos);
    EXPECT_EQ(text.find(proto::Base64Encode("fcm-registration-token")), std::string::npos);
    EXPECT_NE(text.find("\"partnerToken\": \"<redacted>\""), std::string::npos);
    EXPECT_NE(text.find("player-one"), std::string::npos);
    EXPECT_NE(text.find("\"type\": \"FCM\""), std::string::npos);
    EXPECT_NE(text.find("Solwend/1.0"), std::string::npos);

    // The token record printed on its own.
    EXPECT_EQ(proto::ToText(auth.partner_token()), "{ \"sessionToken\": \"<redacted>\" }");

    qa::LobbyCreateGameRequest create;
    create.set_password("private-lobby-password");
    create.mutable_configuration()->set_name("Game");
    qa::LobbyJoinGameRequest join;
    join.set_game_id(5);
    join.set_password("private-lobby-password");
    for (const std::string& printed : {proto::ToText(create), proto::ToText(join)}) {
        EXPECT_EQ(printed.find("private-lobby-password"), std::string::npos) << printed;
        EXPECT_NE(printed.find("\"password\": \"<redacted>\""), std::string::npos) << printed;
    }

    // An empty secret has nothing to hide and is left out like any default.
    qa::LobbyJoinGameRequest publicJoin;
    publicJoin.set_game_id(5);
    EXPECT_EQ(proto::ToText(publicJoin), "{ \"gameId\": \"5\" }");
}

TEST(MessageText, ExcludedFieldsAreLeftOutAtEveryDepth)
{
    qa::GameStatusReportRequest reports;
    auto* report = reports.add_reports();
    report->set_game_id(2);
    report->set_data("event log");
    report->mutable_configuration()->set_data("settings");
    report->mutable_configuration()->set_name("Named");
    EXPECT_EQ(proto::ToText(reports, {"data"}),
              "{ \"reports\": [ { \"gameId\": \"2\", \"configuration\": { \"name\": \"Named\" } } ] }");

    qa::LobbyJoinGameRequest join;
    join.set_password("hidden");
    EXPECT_EQ(proto::ToText(join, {"game_id"}), "{ \"password\": \"<redacted>\" }");
}

TEST(MessageText, EnumerationsInLogTextsUseGeneratedNames)
{
    EXPECT_EQ(proto::EnumText(qa::WAITING_INVITATION), "WaitingInvitation");
    EXPECT_EQ(proto::EnumText(qa::NOT_YOUR_TURN), "NotYourTurn");
    EXPECT_EQ(proto::EnumText(qa::AsyncConnectionErrorRequest::SERVERFULL_ERROR), "ServerfullError");
    EXPECT_EQ(proto::EnumText(com::quillory::game::push::Devices::OSX_SANDBOX), "OsxSandbox");
    EXPECT_EQ(proto::EnumText(static_cast<qa::ErrorCode>(12)), "12");
    EXPECT_EQ(proto::EnumText(static_cast<qa::GameStatus>(0)), "Reserved");
}

TEST(MessageText, SecretFieldsAreExactlyTheCredentialFields)
{
    int secrets = 0;
    for (const auto* type : {qa::AsyncAuthRequest::descriptor(), qa::PartnerToken::descriptor(),
                             qa::LobbyCreateGameRequest::descriptor(), qa::LobbyJoinGameRequest::descriptor(),
                             qa::Session::descriptor(), com::quillory::game::push::DeviceType::descriptor(),
                             com::quillory::game::push::Device::descriptor(), qa::ClientChatRequest::descriptor()}) {
        for (int i = 0; i < type->field_count(); ++i) {
            secrets += proto::IsSecretField(type->field(i)) ? 1 : 0;
        }
    }
    EXPECT_EQ(secrets, 7);
    EXPECT_FALSE(proto::IsSecretField(qa::ClientChatRequest::descriptor()->FindFieldByName("text")));
    EXPECT_FALSE(proto::IsSecretField(nullptr));
}

}  // namespace
