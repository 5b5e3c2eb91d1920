// Packed lobby lists and the base64 push payload.
#include <zlib.h>

#include <gtest/gtest.h>

#include "ProtocolTestSupport.h"
#include "online/protocol/MessageContract.h"
#include "online/protocol/PackedList.h"
#include "online/protocol/PushPayload.h"
#include "support/ZlibPack.h"

namespace {

using namespace protocol_test;
using SolwendTest::ZlibPack;
namespace proto = online::protocol;
namespace qa = com::quillory::async;

qa::GameList SampleGames()
{
    qa::GameList list;
    for (int i = 0; i < 3; ++i) {
        auto* game = list.add_games();
        game->set_game_id(1000 + i);
        game->mutable_configuration()->set_name("Game " + std::to_string(i));
        game->mutable_configuration()->set_max_players(4);
        game->add_players()->set_w_w_w_id(50 + i);
    }
    return list;
}

TEST(PackedList, GameAndPlayerListsInflate)
{
    const qa::GameList games = SampleGames();
    auto decoded = proto::GetObjectFromDeflateData<qa::GameList>(ZlibPack(proto::Encode(games)));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(proto::Equals(*decoded, games));

    qa::LobbyPlayerListRequest::PlayerList players;
    auto* small = players.add_players();
    small->set_w_w_w_id(8);
    small->set_name("eight");
    small->mutable_partner_user()->set_partner_id("p");
    qa::LobbyPlayerListRequest request;
    request.set_player_list(ZlibPack(proto::Encode(players)));
    auto list = proto::GetObjectFromDeflateData<qa::LobbyPlayerListRequest::PlayerList>(request.player_list());
    ASSERT_TRUE(list);
    EXPECT_TRUE(proto::Equals(*list, players));

    // An empty list record packs to a valid stream too.
    auto empty = proto::GetObjectFromDeflateData<qa::GameList>(ZlibPack(""));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->games_size(), 0);
}

TEST(PackedList, HeaderUncheckedTrailerIgnored)
{
    const qa::GameList games = SampleGames();
    std::string packed = ZlibPack(proto::Encode(games));
    packed[0] = 'Z';
    packed[1] = 'Z';
    packed[packed.size() - 1] ^= 0x55;  // adler-32 trailer
    packed += "trailing bytes";
    auto decoded = proto::GetObjectFromDeflateData<qa::GameList>(packed);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(proto::Equals(*decoded, games));
}

TEST(PackedList, DamagedDataYieldsNothing)
{
    const std::string packed = ZlibPack(proto::Encode(SampleGames()));
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"header only", packed.substr(0, 2)},
        {"cut inside the deflate data", packed.substr(0, packed.size() / 2)},
        {"not deflate data", "\x78\x9C" + std::string(40, '\xFF')},
        {"inflates to a malformed message", ZlibPack(Dec({0x0A, 50, 1}))},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(proto::GetObjectFromDeflateData<qa::GameList>(bytes)) << name;
    }
}

TEST(PackedList, InflationBeyondTheLimitIsRefused)
{
    // A few kilobytes that would inflate to 64 MiB.
    const std::string bomb = ZlibPack(std::string(std::size_t(64) << 20, '\0'), Z_BEST_COMPRESSION);
    EXPECT_LT(bomb.size(), std::size_t(256) << 10);
    EXPECT_FALSE(proto::InflatePackedList(proto::AsBytes(bomb)));
    const std::string small = ZlibPack(std::string(1000, 'a'));
    EXPECT_FALSE(proto::InflatePackedList(proto::AsBytes(small), 999));
    auto exact = proto::InflatePackedList(proto::AsBytes(small), 1000);
    ASSERT_TRUE(exact);
    EXPECT_EQ(*exact, std::string(1000, 'a'));
}

TEST(PushPayload, GameNotificationDecodesFromBase64)
{
    qa::GameNotification notification;
    notification.set_game_id(0x1234ABCD);
    notification.set_event(qa::GameNotification::YOUR_TURN);
    notification.set_turn_index(17);
    notification.set_recipientvyqid(4242);
    const std::string text = proto::EncodeGameNotification(notification);
    EXPECT_EQ(text, proto::Base64Encode(proto::Encode(notification)));

    auto decoded = proto::DecodeGameNotification(text);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(proto::Equals(*decoded, notification));

    // A fixed payload: game 5, event YOUR_TURN_INVITE, recipient 9.
    auto fixed = proto::DecodeGameNotification("CAUQAyAJ");
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->game_id(), 5);
    EXPECT_EQ(fixed->event(), qa::GameNotification::YOUR_TURN_INVITE);
    EXPECT_EQ(fixed->recipientvyqid(), 9);

    // Line breaks inside the text are skipped; an event without a member keeps its number.
    auto wrapped = proto::DecodeGameNotification("CAUQ\nYyAJ");
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(static_cast<int>(wrapped->event()), 99);
}

TEST(PushPayload, MalformedTextOrMessageYieldsNothing)
{
    for (const char* bad : {"CAUQAyA", "CAU=QAyA", "CA*QAyAJ", "CAUQAy===", "Cw=="}) {
        EXPECT_FALSE(proto::DecodeGameNotification(bad)) << bad;
    }
    auto empty = proto::DecodeGameNotification("");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->game_id(), 0);
}

TEST(PushPayload, Base64RoundTripsEveryLength)
{
    std::string bytes;
    for (int length = 0; length < 20; ++length) {
        auto decoded = proto::Base64Decode(proto::Base64Encode(bytes));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
        bytes += static_cast<char>(length * 37 + 200);
    }
    EXPECT_EQ(proto::Base64Encode("Ma"), "TWE=");
    EXPECT_EQ(proto::Base64Encode("Man"), "TWFu");
    EXPECT_EQ(proto::Base64Encode("M"), "TQ==");
}

}  // namespace
