// Writes a small seed corpus for every fuzz target from the program's own encoders and a short AI game:
// `fuzz_make_seeds <folder>` fills <folder>/<target>/.
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "saves/LocalGameSave.h"
#include "app/SaveBlobContainer.h"
#include "saves/SaveJson.h"
#include "engine/core/PlayerPrefs.h"
#include "flow/QV_GameInfo.h"
#include "model/ByteConverter.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "online/protocol/Envelope.h"
#include "online/protocol/MessageContract.h"
#include "online/protocol/PushPayload.h"
#include "online/server/ScalableServerHelper.h"
#include "online/services/StringCipher.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/solwend-sim/SimRunner.h"

namespace fs = std::filesystem;
namespace qa = com::quillory::async;
using Json = nlohmann::json;

namespace {

// Builds the seeds in one pass: main sets this output root, switches to a private data folder and
// makes the event logs, then each writer adds files for its targets. The logs are made first
// because the log seeds, the local save and the archive all use them. Saves and preferences are
// written through the program's own code into the private folder and copied from there, so those
// seeds have the form found on disk.
fs::path s_Out;

// Needs s_Out to be set. A seed of the same name from an earlier run is replaced.
void Write(const std::string& target, const std::string& name, const std::string& bytes)
{
    const fs::path folder = s_Out / target;
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Deflate(const std::string& bytes)
{
    // zlib needs room for the worst case up front. compress2 then overwrites size with the length
    // really used, and the resize below cuts off the unused tail.
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(),
              Z_BEST_COMPRESSION);
    out.resize(size);
    return out;
}

// A log of a few events, and the log of a short AI game with every expansion.
std::vector<std::string> Logs()
{
    // The small log goes in first, and Saves takes the front one, so its seeds stay small when
    // that log serialized.
    std::vector<std::string> logs;
    GameStateBase small;
    std::vector<std::shared_ptr<IEvent>> events;
    // The first argument alternates between 1 and 2: the three events are (2, 1, 1), (1, 2, 2) and
    // (2, 3, 3).
    for (int i = 1; i <= 3; ++i) events.push_back(std::make_shared<GameActionEvent>(i % 2 + 1, i, i));
    small.Events = events;
    std::string bytes;
    if (CorvaneNetSerializer::Serialize(bytes, small)) logs.push_back(bytes);

    SimOptions options;
    options.Players = 2;
    options.Ondrel = options.Drovia = options.Hestrel = true;
    options.Assets = fuzzsupport::SourceRoot() / "assets";
    options.Replay = false;
    SimRunner runner(options);
    std::string error, game;
    // Without the content no game can be played; the small log is still returned, and main reports
    // the shortfall in its exit code.
    if (!runner.Load(error)) {
        std::fprintf(stderr, "fuzz_make_seeds: %s\n", error.c_str());
        return logs;
    }
    runner.PlayOnly(1, game);
    if (!game.empty()) logs.push_back(game);
    return logs;
}

// The same bytes seed three targets, named log-0, log-1 by their place in the list.
void EventLogs(const std::vector<std::string>& logs)
{
    for (std::size_t i = 0; i < logs.size(); ++i) {
        Write("event_log_binary", "log-" + std::to_string(i), logs[i]);
        Write("event_log_text", "log-" + std::to_string(i), logs[i]);
        Write("replay", "log-" + std::to_string(i), logs[i]);
    }
}

void Frames()
{
    std::string stream(1, '\x07');  // pieces of eight bytes
    stream += CorvaneNet::Network::ScalableServer::ScalableServerHelper::BuildFrame(
        online::protocol::EncodePacket(online::protocol::MakePingPacket(1700000000, 3)));
    qa::MulticastChatRequest chat;
    chat.set_text("good game");
    chat.set_game_id(42);
    // Appended straight after the first frame, so the stream also exercises finding where one
    // frame ends and the next begins.
    stream += CorvaneNet::Network::ScalableServer::ScalableServerHelper::BuildFrame(
        online::protocol::EncodePacket(online::protocol::MakePacket(chat, 4)));
    Write("packet_framing", "ping-and-chat", stream);
}

void Payloads()
{
    qa::GameNotification notification;
    notification.set_game_id(1234);
    notification.set_event(qa::GameNotification::YOUR_TURN);
    notification.set_turn_index(7);
    Write("push_payload", "your-turn", online::protocol::EncodeGameNotification(notification));

    qa::GameList games;
    for (int i = 0; i < 2; ++i) {
        auto* game = games.add_games();
        game->set_game_id(1000 + i);
        game->mutable_configuration()->set_name("Game " + std::to_string(i));
        game->mutable_configuration()->set_max_players(4);
        game->add_players()->set_w_w_w_id(50 + i);
    }
    // Lobby messages are compressed before they are written, unlike the notification above, which
    // is stored just as its encoder returns it.
    Write("lobby_payload", "game-list", Deflate(online::protocol::Encode(games)));
    qa::LobbyPlayerListRequest::PlayerList players;
    players.add_players()->set_name("Ada");
    Write("lobby_payload", "player-list", Deflate(online::protocol::Encode(players)));
}

void ContentAssets()
{
    std::vector<fs::path> small;
    for (const auto& entry : fs::recursive_directory_iterator(fuzzsupport::SourceRoot() / "assets"))
        if (entry.is_regular_file() && entry.path().extension() == ".json" && entry.file_size() < 3000 &&
            entry.path().string().find("localization") == std::string::npos)
            small.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the six files taken below the same
    // from run to run for the same assets.
    std::sort(small.begin(), small.end());
    for (std::size_t i = 0; i < small.size() && i < 6; ++i)
        Write("content_asset", small[i].filename().string(), ReadAll(small[i]));
}

void Saves(const std::vector<std::string>& logs)
{
    using namespace Fennick::SaveModule;
    LocalGameSave save;
    save.SaveFileName = "Local_0001_2026-12-28";
    save.GameName = "Seed";
    // With no log at all the save carries a null state, and the other fields are still written.
    save.GameStateBase = logs.empty() ? nullptr : CorvaneNetSerializer::DeserializeGameStateBase(logs.front());
    save.StartingPlayerOrder = {1, 2};
    Write("save_json", "local-game", save.Serialize());
    // Serialize gives the record as text, while Save puts a file on disk; the second seed is that
    // file, and is left out if saving fails.
    if (save.Save())
        Write("save_json", "local-game-with-log",
              ReadAll(SaveManager::TypeFolder("LocalGameSave") / save.SaveFileName));
    Write("save_json", "user-data", SealedJsonText(Json{{"ColorOrderPreference", {1, 2, 3}}, {"RandomColor", true}}));

    const std::string archive = (fuzzsupport::DataFolder() / "seed-archive").string();
    {
        Orvo::SaveBlobContainerArchive writer(archive, Orvo::SaveBlobOpenMode::ClearAndWrite);
        const Orvo::Bytes profile{'p', 'r', 'o', 'f', 'i', 'l', 'e'};
        // Without a log this blob is empty, but the archive still holds two entries.
        const Orvo::Bytes game(logs.empty() ? Orvo::Bytes{} : Orvo::Bytes(logs.front().begin(), logs.front().end()));
        writer.WriteBlob("Profile", &profile);
        writer.WriteBlob("Game", &game);
        // The archive is closed before it is read back below, so the seed is the finished file.
        writer.Close();
    }
    Write("save_binary", "two-blobs", ReadAll(archive));
}

void Settings()
{
    engine::PlayerPrefs::SetInt("Volume", 7);
    engine::PlayerPrefs::SetFloat("Speed", 1.5f);
    engine::PlayerPrefs::SetString("Language", "French");
    // The values must reach the file before the next line copies it.
    engine::PlayerPrefs::Save();
    Write("settings", "player-prefs", ReadAll(engine::PlayerPrefs::GetFilePath()));
    // One version is a number and the other a quoted string, so the seed holds both JSON forms.
    Write("settings", "online-version", Json{{"Production", 12}, {"Beta", "13"}}.dump());
    Write("settings", "version-text", "1.4.2.57");

    QV_GameInfo::QV_GameInfoData record;
    record.GameSeed = 424242;
    record.ExtensionActionCards = std::vector<std::int32_t>{4, 8};
    record.SelectedCorporationHighlightDraw = std::map<std::int32_t, std::int32_t>{{0, 1}, {7, 0}};
    record.GameName = "Ferrous night";
    Write("settings_record", "stream", QV_GameInfo::EncodeGameInfoData(record));
    // The same record in a second encoding, so the target starts from both forms.
    Write("settings_record", "own-format", *ByteConverter::ObjectToByteArray(&record));
}

void Texts()
{
    // The second unit differs from the first in two ways: it has a state attribute, and markup
    // nested inside its target text.
    Write("xliff", "french",
          R"(<?xml version="1.0" encoding="utf-8"?>
<xliff version="1.2" xmlns="urn:oasis:names:tc:xliff:document:1.2">
  <file source-language="en-US" target-language="fr-FR" datatype="plaintext" original="hub">
    <body>
      <trans-unit id="1"><source>Hub.Title</source><target xml:lang="fr-FR">Communauté</target></trans-unit>
      <trans-unit id="2"><source>Hub.Chat</source><target xml:lang="fr-FR" state="needs-translation">Discussion <b>vive</b></target></trans-unit>
    </body>
  </file>
</xliff>
)");
    Write("cipher", "refresh-token",
          CorvaneNet::Utils::StringCipher::Encrypt("refresh-token-0123", u"installation key"));
    Write(
        "rest_reply", "error",
        Json{{"error", true},
             {"status", 400},
             {"data", {{"error", "bad_email"}, {"status", 400}, {"error_description", "taken"}, {"error_code", "E12"}}}}
            .dump());
    Write("rest_reply", "token",
          Json{{"access_token", "a1"}, {"refresh_token", "r1"}, {"expires_in", 3600}, {"token_type", "bearer"}}.dump());
    // The page lists two names of a total of three and links to the next one, so it is not the
    // last. A braced list becomes an object only when each item is a pair starting with a string;
    // {"ann", "bo"} therefore stays an array.
    Write("rest_reply", "page",
          Json{{"data",
                {{"total", 3},
                 {"_links", {{"next", "https://api.example.org/main/v2/friends?page=2"}}},
                 {"friends", {"ann", "bo"}}}}}
              .dump());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <folder>\n");
        return 2;
    }
    s_Out = argv[1];
    // Must come before anything that saves, so that the files made on the way land in the private
    // folder, which is removed at exit.
    fuzzsupport::DataFolder();
    const auto logs = Logs();
    EventLogs(logs);
    Frames();
    Payloads();
    ContentAssets();
    Saves(logs);
    Settings();
    Texts();
    std::printf("seeds written to %s\n", s_Out.string().c_str());
    // Both logs are expected. If one is missing the exit code is 1, although the other seeds have
    // been written; wrong usage gives 2.
    return logs.size() == 2 ? 0 : 1;
}
