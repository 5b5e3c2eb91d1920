/*
 * Runs the save managers against real files and compares what comes back in memory with what lies
 * on disk. Tests either save a record and load it again, or plant a file by hand that is old,
 * renamed or damaged. Disk faults come from small SaveFileOps subclasses given to
 * SaveManager::SetFileOps, where null brings back the normal operations. That setting,
 * SaveGameManager's CurrentGame and Configuration, and the achievement cipher are shared by the
 * whole process, so the order in which a test sets and resets them matters.
 */
#include <sys/stat.h>

#include "SaveTestSupport.h"
#include "model/CorvaneNetSerializer.h"
#include "model/GameActionEvent.h"
#include "saves/BaseConfiguration.h"
#include "saves/UserGameData.h"

using namespace Fennick::SaveModule;
using namespace savetest;

namespace {

// Builds a game in progress with a log of one event, a summary and its seats. The values set here,
// such as 17, generation 4 and the order {2, 1}, are the ones the round-trip test looks for after
// loading. The player order is {1} for one seat and {2, 1} for any other count, so it fits games
// of one or two seats.
LocalGameSettings MakeGame(int seats = 2)
{
    LocalGameSettings g;
    g.State = std::make_shared<GameState>();
    auto log = std::make_shared<GameStateBase>();
    auto action = std::make_shared<GameActionEvent>(1, 1, 1);
    action->Time = 42;
    log->Events = std::vector<std::shared_ptr<IEvent>>{action};
    g.State->SetBase(log);
    if (seats == 1) log->NextPlayers.emplace({1});
    else log->NextPlayers.emplace({2, 1});
    // Protobuf's mutable_players(0) returns an existing element and does not add one, so this
    // relies on a new GameState's summary already having players.
    g.State->StateSummary.mutable_players(0)->set_coporation(17);
    g.State->StateSummary.set_generation(4);
    for (int i = 1; i <= seats; ++i) {
        LocalGameSavePlayerInfo p;
        p.PlayerLocalID = i;
        // Seat 1 keeps the default agent; later seats become hard AI, which gives the round trip a
        // value other than the default to check.
        if (i > 1) {
            p.SetAgentType(EAgentType::AI);
            p.SetAILevel(EAILevel::Hard);
        }
        g.Seats.push_back(p);
    }
    g.GameSeed = 1234;
    g.UseDrovia = true;
    g.BoardType = EBoardType::Vantis;
    g.ExtensionActionCards = {ECardDeckId::Drovia};
    g.SelectedCorporationHighlightDraw = {{ECorporationDeckId::Drovia, 1}};
    g.GameID = 99;
    g.GameName = "Evening";
    g.GameVersionCreated = "1.3";
    return g;
}

}  // namespace

TEST_F(SaveTest, ConfigurationRoundTripsAndUnnamedRecordsTakeTheFirstFreeName)
{
    BaseConfiguration config;
    config.SaveFileName = BaseConfiguration::CONFIGURATION_NAME;
    config.Settings.Language = "fr_FR";
    config.Settings.MusicVolumePercentage = 0.25f;
    config.Settings.AnimationSpeedFactor = std::make_shared<Fennick::Variables::AnimationSpeedVariable>(
        "Fast", Fennick::Variables::AnimationSpeedConfig{2.f, Fennick::Variables::EAnimationSkipType::Mine});
    // The second id, 1099511627776, does not fit in 32 bits, so it comes back intact only if ids
    // keep their full width.
    config.GameToIgnore = {7, 1ll << 40};
    config.LocalGamesCount = 12;
    config.OnlineFilter.BoardType = EBoardType::Tolvane;
    // Stores an explicit 0 for one deck. After loading, that deck must still answer 0 while a deck
    // that was never set answers -1, so the two states must not merge in the file.
    config.OnlineFilter.SetActionCardsInUse(ECardDeckId::Hestrels, 0);
    config.UserData.CardSortingMethod = ESortingMethod::Tags;
    config.UserData.OndrelCardsPlayed = {"K12"};
    ASSERT_TRUE(SaveManager::Save(config));
    EXPECT_TRUE(fs::is_regular_file(Saves() / "BaseConfiguration" / "Configuration"));
    // Saves hold the account's games and settings: their owner alone reads them.
    EXPECT_EQ(fs::status(Saves() / "BaseConfiguration" / "Configuration").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SaveManager::ListVisibleFiles(Saves() / "BaseConfiguration"),
              (std::vector<std::string>{"Configuration"}));
    // ListVisibleFiles skips names with a leading dot, so a leftover temporary file has to be
    // looked for by its own path.
    EXPECT_FALSE(fs::exists(Saves() / "BaseConfiguration" / ".Configuration.tmp"));

    auto back = SaveManager::Load<BaseConfiguration>("Configuration");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Settings.Language, "fr_FR");
    EXPECT_FLOAT_EQ(back->Settings.MusicVolumePercentage, 0.25f);
    ASSERT_TRUE(back->Settings.AnimationSpeedFactor);
    EXPECT_EQ(back->Settings.AnimationSpeedFactor->Name, "Fast");
    // Asks through behaviour rather than the stored value: with the skip type Mine the answer must
    // change with the argument.
    EXPECT_TRUE(back->Settings.ShouldSkipAnimation(false));
    EXPECT_FALSE(back->Settings.ShouldSkipAnimation(true));
    EXPECT_EQ(back->GameToIgnore, config.GameToIgnore);
    EXPECT_EQ(back->LocalGamesCount, 12);
    EXPECT_EQ(back->OnlineFilter.BoardType, EBoardType::Tolvane);
    EXPECT_EQ(back->OnlineFilter.UseActionCards(ECardDeckId::Hestrels), 0);
    EXPECT_EQ(back->OnlineFilter.UseActionCards(ECardDeckId::Base), -1);
    EXPECT_EQ(back->UserData.CardSortingMethod, ESortingMethod::Tags);
    EXPECT_EQ(back->UserData.OndrelCardsPlayed, (std::vector<std::string>{"K12"}));
    EXPECT_TRUE(back->Settings.DoEnablePlanetShift);

    // Rebinding: a name the list lacks falls back to its first entry.
    Fennick::Variables::AnimationSpeedVariableList speeds;
    speeds.Add(std::make_shared<Fennick::Variables::AnimationSpeedVariable>(
        "Normal", Fennick::Variables::AnimationSpeedConfig{}));
    // Same name as the loaded variable but a different configuration, without the skip type, so
    // the match that follows can rest on the name alone.
    auto fast = std::make_shared<Fennick::Variables::AnimationSpeedVariable>(
        "Fast", Fennick::Variables::AnimationSpeedConfig{2.f});
    speeds.Add(fast);
    back->Settings.RebindScriptableVariables(speeds);
    // Comparing shared pointers compares identity: the setting must now point at the list's own
    // object, not at an equal copy built while loading.
    EXPECT_EQ(back->Settings.AnimationSpeedFactor, fast);
    back->Settings.AnimationSpeedFactor = std::make_shared<Fennick::Variables::AnimationSpeedVariable>(
        "Gone", Fennick::Variables::AnimationSpeedConfig{});
    back->Settings.RebindScriptableVariables(speeds);
    EXPECT_EQ(back->Settings.AnimationSpeedFactor, speeds[0]);

    // Neither record has a name, so Save picks one and writes it back into the record. The first
    // takes the plain type name; the second finds it in use and gets the suffix 0.
    BaseConfiguration a, b;
    ASSERT_TRUE(SaveManager::Save(a));
    ASSERT_TRUE(SaveManager::Save(b));
    EXPECT_EQ(a.SaveFileName, "BaseConfiguration");
    EXPECT_EQ(b.SaveFileName, "BaseConfiguration0");
}

TEST_F(SaveTest, LocalGameIsNamedByCounterAndDateAndItsLogComesBackFromProtobufBytes)
{
    BaseConfiguration config;
    config.SaveFileName = "Configuration";
    auto* games = SaveGameManager::Instance();
    // The manager keeps a plain pointer to the record, so the record has to live for as long as
    // the manager uses it.
    games->Configuration = &config;
    LocalGameSettings game = MakeGame();
    auto save = games->CreateLocalGame(game);
    // The counter appears as it was before this game, padded to four digits: 0 gives 0000, and
    // only then does the count become 1. The day is taken from the save itself rather than from
    // the clock, so a test running across midnight still expects the right name.
    const std::string name = "Local_0000_" + FormatLocalDay(save->DateCreated);
    EXPECT_EQ(save->SaveFileName, name);
    EXPECT_EQ(game.LocalGameSave, save);
    EXPECT_EQ(config.LocalGamesCount, 1);
    // Read back from disk, because the raised counter must be stored along with the new game and
    // not only changed in memory.
    auto storedConfig = SaveManager::Load<BaseConfiguration>("Configuration");
    ASSERT_TRUE(storedConfig);
    EXPECT_EQ(storedConfig->LocalGamesCount, 1);

    // The stored bytes are the model's codec's bytes of the running log.
    std::string expected;
    // Encodes the log separately with the model's codec, so the file is compared with an
    // independent result and not with whatever the save code produced.
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(expected, *game.State->Base()));
    auto json = Json::parse(ReadText(Saves() / "LocalGameSave" / name));
    EXPECT_EQ(json["GameStateBinary"], Base64Encode(expected));
    EXPECT_TRUE(json["GameState"].is_null());
    EXPECT_EQ(json["GameVariant"], 0);
    EXPECT_EQ(json["SelectedCorporationHighlightDraw"]["Drovia"], 1);

    // A new event is saved through the current game.
    game.State->SaveEvent(std::make_shared<GameActionEvent>(2, 3, 2));
    // CurrentGame is a function called when a save is wanted, not a stored game. The lambda refers
    // to a local, so it must not be called after that local is gone.
    SaveGameManager::CurrentGame = [&] { return &game; };
    EXPECT_TRUE(games->SaveCurrentGame());

    auto loaded = SaveManager::LoadAll<LocalGameSave>();
    // Still one file after two writes: saving the current game replaces its own file and does not
    // add another under a new name.
    ASSERT_EQ(loaded.size(), 1u);
    auto& back = *loaded.begin()->second;
    ASSERT_TRUE(back.GameStateBase);
    ASSERT_TRUE(back.GameStateBase->Events);
    ASSERT_EQ(back.GameStateBase->Events->size(), 2u);
    EXPECT_EQ(back.GameStateBase->Events->at(1)->GetPlayerLocalID(), 2);
    ASSERT_TRUE(back.StateSummary);
    EXPECT_EQ(back.StateSummary->players(0).coporation(), 17);
    EXPECT_EQ(back.StateSummary->generation(), 4);
    EXPECT_EQ(back.StartingPlayerOrder, (std::vector<int>{2, 1}));
    ASSERT_EQ(back.Players.size(), 2u);
    EXPECT_EQ(back.Players[1].AgentType(), EAgentType::AI);
    EXPECT_EQ(back.Players[1].AILevel(), EAILevel::Hard);
    EXPECT_EQ(back.BoardType, EBoardType::Vantis);
    EXPECT_TRUE(back.UsesExtension(EGameExtension::Tolvane));
    EXPECT_EQ(back.GetExtensionParameters().IsDraftUsed, 0);
    // The rebuilt state holds the whole log of two events while its index stands at 0, so the
    // events are there to be replayed from the start.
    auto replay = back.RebuildGameState();
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->EventsCount(), 2);
    EXPECT_EQ(replay->CurrentEventIndex, 0);

    // Tutorials and games without a local save are never written.
    save->IsTutorial = true;
    EXPECT_FALSE(games->SaveCurrentGame());
    // This game never went through CreateLocalGame, so it has no local save attached and there is
    // nothing to write.
    LocalGameSettings online = MakeGame();
    SaveGameManager::CurrentGame = [&] { return &online; };
    EXPECT_FALSE(games->SaveCurrentGame());
    save->IsTutorial = false;

    EXPECT_TRUE(games->RemoveLocalGame(save));
    EXPECT_FALSE(fs::exists(Saves() / "LocalGameSave" / name));
    // A record that was never stored has no file to remove, and the call answers false.
    EXPECT_FALSE(games->RemoveLocalGame(std::make_shared<LocalGameSave>()));
}

// A running game whose saves fail (a full disk) goes on; the player is told once for each run of failures, the log
// says it once, and when the log cannot be written either, standard error says it.
TEST_F(SaveTest, AFailedSaveIsToldOnceForEachRunOfFailures)
{
    BaseConfiguration config;
    auto* games = SaveGameManager::Instance();
    games->Configuration = &config;
    LocalGameSettings game = MakeGame();
    // The game has to be created while the disk still works, since it writes its first file here;
    // the faults start only in the steps below.
    auto save = games->CreateLocalGame(game);
    SaveGameManager::CurrentGame = [&] { return &game; };
    std::vector<std::string> told;
    SaveGameManager::TellSaveFailed = [&](const std::string& name) { told.push_back(name); };
    // Replaces the write alone. Every other file operation is inherited, so the failure can come
    // from nowhere else.
    struct FullDisk : SaveFileOps {
        bool WriteFile(const fs::path&, std::string_view, std::string& error) override
        {
            error = "No space left on device";
            return false;
        }
    };
    const auto full = std::make_shared<FullDisk>();
    // Each step: whether the disk is full, whether the save succeeds, how often the player has been told.
    const struct {
        bool diskFull;
        bool saved;
        std::size_t told;
    } steps[] = {{true, false, 1}, {true, false, 1}, {true, false, 1},
                 {false, true, 1}, {true, false, 2}, {false, true, 2}};
    // The told column is a running total. Three failures in a row bring it to 1 and leave it
    // there, the success ends that run without a message, the next failure brings it to 2, and the
    // last success leaves it at 2. That success also matters for what follows, as it makes the
    // next failure the first of a new run.
    for (const auto& step : steps) {
        SaveManager::SetFileOps(step.diskFull ? full : nullptr);
        EXPECT_EQ(games->SaveCurrentGame(), step.saved);
        EXPECT_EQ(told.size(), step.told);
    }
    EXPECT_EQ(told, (std::vector<std::string>{save->SaveFileName, save->SaveFileName}));
    // The log follows the same rule as the player's message: four failed saves in two runs give
    // two lines.
    EXPECT_EQ(log.Count("could not be saved; it goes on"), 2);

    // With no log file to write (a folder in its place), the failure reaches standard error.
    const std::string logPath = Orvo::Log::AndroidLogFilePath();
    const std::string keptLog = logPath + ".kept";
    std::error_code ec;
    fs::rename(logPath, keptLog, ec);
    // A folder with the log's name cannot be opened as a file for writing, which makes logging
    // fail without changing any permissions.
    fs::create_directory(logPath);
    SaveManager::SetFileOps(full);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(games->SaveCurrentGame());
    const std::string said = testing::internal::GetCapturedStderr();
    // The folder has to go first, because a file cannot be renamed onto a folder. This remove
    // takes only an empty one, so the folder must have stayed empty.
    fs::remove(logPath);
    fs::rename(keptLog, logPath, ec);
    EXPECT_NE(said.find("solwend: the game " + save->SaveFileName + " could not be saved, and the log " + logPath +
                        " could not be written either"),
              std::string::npos)
        << said;
    // The failure above began a third run, so the player is told once more even though the log
    // could not be written.
    EXPECT_EQ(told.size(), 3u);
    SaveManager::SetFileOps(nullptr);
    // The callback refers to the local list of told names, so it is cleared before that list goes
    // out of scope.
    SaveGameManager::TellSaveFailed = nullptr;
}

TEST_F(SaveTest, NewLocalSaveNeverTakesAnExistingNameEvenAfterTheConfigurationIsRecreated)
{
    BaseConfiguration config;
    auto* games = SaveGameManager::Instance();
    games->Configuration = &config;
    LocalGameSettings first = MakeGame();
    auto one = games->CreateLocalGame(first);
    // Keeps the first file's text, to show at the end that creating the second game left it as it
    // was.
    const std::string firstText = ReadText(Saves() / "LocalGameSave" / one->SaveFileName);

    BaseConfiguration fresh;  // the counter starts again at 0
    games->Configuration = &fresh;
    LocalGameSettings second = MakeGame();
    // The fresh counter offers 0000, which the first game already holds for that day, so the name
    // moves on to 0001. The counter then becomes 2, one past the number used, and not merely 1.
    auto two = games->CreateLocalGame(second);
    EXPECT_NE(two->SaveFileName, one->SaveFileName);
    // Eleven characters cover "Local_", four digits and the second underscore, leaving out the
    // day.
    EXPECT_EQ(two->SaveFileName.substr(0, 11), "Local_0001_");
    EXPECT_EQ(fresh.LocalGamesCount, 2);
    EXPECT_EQ(ReadText(Saves() / "LocalGameSave" / one->SaveFileName), firstText);

    // The ten-thousandth game has five digits.
    fresh.LocalGamesCount = 10000;
    // Four digits are a minimum width: 10000 is written in full and not cut, so the prefix is
    // twelve characters long here.
    EXPECT_EQ(games->GetLocalSaveName(*two).substr(0, 12), "Local_10000_");
}

TEST_F(SaveTest, LocalSavesWithoutLogOrSummaryLoadAsNotPlayableWithTheDefaultSummary)
{
    // Both forms of the log are present but hold nothing: the byte form is an empty string and the
    // older form is null. Neither counts as damage.
    WriteSaveText(Saves() / "LocalGameSave" / "Local_0003_2026-01-02",
                  R"({"SaveFileName":"Local_0003_2026-01-02","GameStateBinary":"","GameState":null,"GameName":"Old",)"
                  R"("Players":[{"PlayerLocalID":1}]})");
    // The name inside differs from the file's own name, and both log members are missing
    // altogether.
    WriteSaveText(Saves() / "LocalGameSave" / "Renamed",
                  R"({"SaveFileName":"Local_0004_2026-01-02","Players":[{"PlayerLocalID":1}]})");
    WriteText(Saves() / "LocalGameSave" / ".hidden", R"({"SaveFileName":".hidden"})");
    SaveGameManager::Instance()->InitializeLocalSaveGames();
    const auto& games = SaveGameManager::Instance()->GetLocalGames();
    // Three files were planted and two games are listed, since the one with a leading dot is
    // passed over. The checks below also rely on the Local_0003 game coming first.
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0]->SaveFileName, "Local_0003_2026-01-02");
    EXPECT_FALSE(games[0]->GameStateBase);
    // Without a log there is nothing to replay, so the rebuild gives null and a caller has to
    // check for it.
    EXPECT_FALSE(games[0]->RebuildGameState());
    ASSERT_TRUE(games[0]->StateSummary);
    // The default summary has five players although the file names one, so its player count says
    // nothing about the seats of the game.
    EXPECT_EQ(games[0]->StateSummary->players_size(), 5);
    EXPECT_EQ(games[0]->StateSummary->generation(), 0);
    EXPECT_TRUE(games[0]->UseBeginnerCorporation);
    // A file renamed outside takes its file's name, and the file stores it.
    EXPECT_EQ(games[1]->SaveFileName, "Renamed");
    EXPECT_EQ(Json::parse(ReadText(Saves() / "LocalGameSave" / "Renamed"))["SaveFileName"], "Renamed");
    // Missing logs and a corrected name are ordinary cases, so loading these files must not log an
    // error.
    EXPECT_EQ(ErrorCount(), 0);
}

// A save written before the log was kept as bytes holds it in its older JSON form: read back as the fall-back, and
// never over the bytes; an older log that does not decode makes the file unreadable, and it is kept aside.
TEST_F(SaveTest, ALocalSaveWithoutItsBytesTakesItsLogFromTheOlderJsonForm)
{
    // In the older form each event is encoded by itself and stored as its own base64 string,
    // unlike the byte form, where one string holds the whole log.
    std::string first, second;
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(first, GameActionEvent(1, 4, 1)));
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(second, GameActionEvent(2, 3, 2)));
    const std::string older = R"("GameState":{"Events":[")" + Base64Encode(first) + R"(",")" + Base64Encode(second) +
                              R"("],"NextPlayers":[2,1]},)";
    WriteSaveText(Saves() / "LocalGameSave" / "Local_0001_2026-01-02",
                  R"({"SaveFileName":"Local_0001_2026-01-02",)" + older +
                      R"("Players":[{"PlayerLocalID":1},{"PlayerLocalID":2}]})");
    // Both forms: the bytes win.
    std::string bytes;
    // This log has one event while the older form beside it has two, so the number of events
    // loaded tells which of the two was read.
    GameStateBase one;
    one.Events.emplace();
    one.Events->push_back(std::make_shared<GameActionEvent>(1, 9, 1));
    ASSERT_TRUE(CorvaneNetSerializer::Serialize(bytes, one));
    WriteSaveText(Saves() / "LocalGameSave" / "Local_0002_2026-01-02",
                  R"({"SaveFileName":"Local_0002_2026-01-02",)" + older + R"("GameStateBinary":")" +
                      Base64Encode(bytes) + R"(","Players":[{"PlayerLocalID":1}]})");
    // An event that is not base64 makes the whole record unreadable; it does not load as a game
    // with a shorter log.
    const auto broken = Saves() / "LocalGameSave" / "Local_0003_2026-01-02";
    WriteSaveText(
        broken,
        R"({"SaveFileName":"Local_0003_2026-01-02","GameState":{"Events":["not base64!"]},"Players":[{"PlayerLocalID":1}]})");
    SaveGameManager::Instance()->InitializeLocalSaveGames();
    const auto& games = SaveGameManager::Instance()->GetLocalGames();
    ASSERT_EQ(games.size(), 2u);
    const auto& log = games[0]->GameStateBase;
    ASSERT_TRUE(log && log->Events);
    ASSERT_EQ(log->Events->size(), 2u);
    EXPECT_EQ(log->Events->at(1)->GetPlayerLocalID(), 2);
    // The older form keeps the player order beside the events, and it has to come through too.
    // PlayerSeats has no value in that file, so it stays unset and is not filled with an empty
    // list.
    EXPECT_EQ(log->NextPlayers, (std::optional<std::vector<std::int32_t>>{{2, 1}}));
    EXPECT_FALSE(log->PlayerSeats);
    ASSERT_TRUE(games[0]->RebuildGameState());
    EXPECT_EQ(games[0]->RebuildGameState()->EventsCount(), 2);
    ASSERT_TRUE(games[1]->GameStateBase && games[1]->GameStateBase->Events);
    EXPECT_EQ(games[1]->GameStateBase->Events->size(), 1u);
    EXPECT_TRUE(fs::exists(Saves() / "Unreadable" / "LocalGameSave" / "Local_0003_2026-01-02"));
    // Written again, the record keeps its log as bytes and the older member null.
    ASSERT_TRUE(games[0]->Save());
    const auto json = Json::parse(ReadText(Saves() / "LocalGameSave" / "Local_0001_2026-01-02"));
    EXPECT_TRUE(json["GameState"].is_null());
    EXPECT_FALSE(json["GameStateBinary"].is_null());
}

TEST_F(SaveTest, SoloLeaderboardKeepsAtMostOneHundredEntriesAndRefusesToRemoveAMissingOne)
{
    LocalSoloGameSave seeded;
    LocalGameSettings game = MakeGame(1);
    // The scores 0 to 104 double as entry numbers. With the 500 saved below, 106 entries are added
    // in all; the limit of 100 drops the six oldest, 0 to 5, so the list runs from 6 to 104 and
    // ends with 500.
    for (int i = 0; i < 105; ++i) {
        PlayerScoreData score(1);
        score.FinalScore = i;
        seeded.AddSoloSave(game, score, 5, "Corp");
    }
    ASSERT_TRUE(SaveManager::Save(seeded));
    // The record had no name and took its type's name, the same file that the solo manager reads
    // and writes below.
    EXPECT_EQ(seeded.SaveFileName, "LocalSoloGameSave");

    auto* solo = SaveGamesSoloManager::Instance();
    PlayerScoreData last(1);
    last.FinalScore = 500;
    last.AwardsScore = {{2, 5}};
    ASSERT_TRUE(solo->SaveSoloSave(game, last, 8, "Halden Works"));
    // Loads from disk again, so the checks see what was stored and not the list the manager held
    // in memory.
    solo->LoadSoloSaves();
    auto& entries = solo->GetLocalSoloGameSave()->localSoloGameDatas;
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front()->ScoreData.FinalScore, 6);
    EXPECT_EQ(entries.back()->ScoreData.FinalScore, 500);
    // The corporation's number and name were passed beside the score, and the stored entry carries
    // them inside its score data.
    EXPECT_EQ(entries.back()->ScoreData.Corporation, 8);
    EXPECT_EQ(entries.back()->ScoreData.PlayerName, "Halden Works");
    EXPECT_EQ(entries.back()->ScoreData.AwardsScore, (std::vector<std::pair<int, int>>{{2, 5}}));
    // An entry keeps the settings and seats of its game but not the game in progress: the id 99
    // becomes 0, and neither log nor summary is stored.
    auto& entrySave = *entries.back()->LocalGameSave;
    EXPECT_EQ(entrySave.GameID, 0);
    EXPECT_EQ(entrySave.m_GameVariant, 3);
    EXPECT_EQ(entrySave.Players.size(), 1u);
    EXPECT_FALSE(entrySave.GameStateBase);
    EXPECT_FALSE(entrySave.StateSummary);

    // An entry from before a reload is no longer in the list: nothing is removed and nothing written.
    auto stale = entries.front();
    solo->LoadSoloSaves();
    const auto path = Saves() / "LocalSoloGameSave" / "LocalSoloGameSave";
    const std::string before = ReadText(path);
    // Equal text alone would not reveal a file rewritten with the same content, so the time of the
    // last write is compared as well.
    const auto stamp = fs::last_write_time(path);
    EXPECT_FALSE(solo->RemoveSoloSaveData(stale));
    EXPECT_FALSE(solo->RemoveSoloSaveData(nullptr));
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(fs::last_write_time(path), stamp);
    EXPECT_TRUE(solo->RemoveSoloSaveData(solo->GetLocalSoloGameSave()->localSoloGameDatas.front()));
    // Reloading shows that the removal reached the file: 100 entries become 99.
    solo->LoadSoloSaves();
    EXPECT_EQ(solo->GetLocalSoloGameSave()->localSoloGameDatas.size(), 99u);
}

// A leaderboard holding a game no game can be (its settings may start one again) is kept aside like a damaged file.
TEST_F(SaveTest, ALeaderboardWithValuesNoGameCanHaveIsKeptAside)
{
    auto* solo = SaveGamesSoloManager::Instance();
    ASSERT_TRUE(solo->SaveSoloSave(MakeGame(1), PlayerScoreData(1), 1, "x"));
    const fs::path path = Saves() / "LocalSoloGameSave" / "LocalSoloGameSave";
    // A file written by the manager itself serves as the base, so each case differs from a
    // loadable leaderboard only by its own change.
    const Json good = Json::parse(ReadText(path));
    struct Case {
        const char* Says;
        void (*Change)(Json&);
    };
    const std::vector<Case> cases{
        {"a game in it: seat 1 has the unknown agent type 7",
         [](Json& j) {
             Json& seat = j["localSoloGameDatas"][0]["LocalGameSave"]["Players"][0];
             // The agent type is stored under two member names. Both get the value, so the result
             // does not depend on which of them is read.
             seat["AgentType"] = seat["m_AgentType"] = 7;
         }},
        {"a game in it: it has 0 seats",
         [](Json& j) { j["localSoloGameDatas"][0]["LocalGameSave"]["Players"] = Json::array(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Says);
        // Clears the copy kept by the case before, so the check at the end of the loop speaks for
        // this case alone.
        fs::remove_all(Saves() / "Unreadable");
        Json json = good;
        // The old digest belongs to the unchanged content. It is taken out and the text sealed
        // again after the change, so that the refusal comes from the impossible value and not from
        // a digest that no longer fits.
        json.erase("ContentDigest");
        c.Change(json);
        WriteText(path, SealedJsonText(json));
        log.lines.clear();
        solo->LoadSoloSaves();
        EXPECT_TRUE(solo->GetLocalSoloGameSave()->localSoloGameDatas.empty());
        EXPECT_EQ(log.Count(c.Says), 1) << (log.lines.empty() ? "" : log.lines.back());
        EXPECT_TRUE(fs::exists(Saves() / "Unreadable" / "LocalSoloGameSave" / "LocalSoloGameSave"));
    }
    // The unchanged document, with its own digest, loads again, which shows that the refusals
    // above came from the changed values.
    WriteText(path, good.dump());
    solo->LoadSoloSaves();
    EXPECT_EQ(solo->GetLocalSoloGameSave()->localSoloGameDatas.size(), 1u);
}

TEST_F(SaveTest, AchievementFileRoundTripsEncipheredAndABadFileLeavesTheListAlone)
{
    std::vector<AchievementProgression> list{AchievementProgression(3), AchievementProgression(11)};
    list[1].AchievementActivated = true;
    list[1].AchievementProgressionValue = 7;
    ASSERT_TRUE(SaveManager::SaveAchievements(list));
    const auto path = Saves() / "Achievements" / "AchievementProgression";
    const std::string bytes = ReadText(path);
    // The file is enciphered in blocks of 16 bytes, so its length must be a whole number of
    // blocks.
    EXPECT_EQ(bytes.size() % 16, 0u);
    EXPECT_EQ(bytes.find("AchievementID"), std::string::npos);
    std::string plain;
    // Deciphers the file by hand, separately from LoadAchievements, to check that the content
    // underneath is JSON with the expected values.
    ASSERT_TRUE(SaveManager::Decrypt(bytes, SaveManager::DefaultCipher().Key, SaveManager::DefaultCipher().IV, plain));
    EXPECT_EQ(Json::parse(plain)[1]["AchievementProgressionValue"], 7);

    std::vector<AchievementProgression> back;
    ASSERT_TRUE(SaveManager::LoadAchievements(back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].AchievementID, 11);
    EXPECT_TRUE(back[1].AchievementActivated);
    EXPECT_EQ(back[1].AchievementProgressionValue, 7);

    // The key is a setting: another key cannot read the file.
    SaveManager::AchievementCipher().Key[0] ^= 0xFF;
    // Starts with one entry, because a failed load must leave the caller's list as it was and not
    // empty it.
    std::vector<AchievementProgression> other{AchievementProgression(1)};
    EXPECT_FALSE(SaveManager::LoadAchievements(other));
    EXPECT_EQ(other.size(), 1u);
    // The cipher setting is shared, so the default is put back; left changed, later achievement
    // saves in this process would use the altered key.
    SaveManager::AchievementCipher() = SaveManager::DefaultCipher();
    // To the loader a wrong key looks the same as damage, so a file that is whole is moved aside
    // too.
    EXPECT_TRUE(fs::exists(Saves() / "Unreadable" / "Achievements" / "AchievementProgression"));
}

// Each kind of save, each kind of damage: an error line, a clean default, the file kept aside and never
// overwritten, the other saves untouched.
TEST_F(SaveTest, DamagedFilesGiveCleanDefaultsAndAreKeptAside)
{
    // Describes one sort of save: where its file lies, a check that loading gives only the
    // default, and a write that puts a new file in the same place. The loop below needs both
    // functions to refer to this same path.
    struct Kind {
        std::string folder, file;
        std::function<bool()> loadsNothing;
        std::function<bool()> save;
    };
    auto* solo = SaveGamesSoloManager::Instance();
    std::vector<Kind> kinds{
        {"BaseConfiguration", "Configuration", [] { return !SaveManager::Load<BaseConfiguration>("Configuration"); },
         [] {
             BaseConfiguration c;
             c.SaveFileName = "Configuration";
             return SaveManager::Save(c);
         }},
        {"LocalGameSave", "Local_0000_2026-01-01", [] { return SaveManager::LoadAll<LocalGameSave>().empty(); },
         [] {
             LocalGameSave s;
             s.SaveFileName = "Local_0000_2026-01-01";
             return SaveManager::Save(s);
         }},
        {"LocalSoloGameSave", "LocalSoloGameSave",
         [solo] {
             // The manager keeps its list in memory, so it must load again before the list says
             // anything about the file now on disk.
             solo->LoadSoloSaves();
             return solo->GetLocalSoloGameSave()->localSoloGameDatas.empty();
         },
         [solo] { return solo->SaveSoloSave(MakeGame(1), PlayerScoreData(1), 1, "x"); }},
        {"GameData", "GameData", [] { return !UserGameData::LoadLocal(); }, [] { return UserGameData().SaveLocal(); }},
        {"Achievements", "AchievementProgression",
         [] {
             // For achievements the clean default is the caller's own list, so success here means
             // the load fails and the one entry stays.
             std::vector<AchievementProgression> list{AchievementProgression(4)};
             return !SaveManager::LoadAchievements(list) && list.size() == 1;
         },
         [] { return SaveManager::SaveAchievements({}); }},
    };
    struct Damage {
        const char* name;
        std::string bytes;
        bool readFails = false;  // the device refuses to read the file
    };
    // Fails the read of one chosen path and passes all others on, so the neighbour and the kept
    // copy stay readable. An empty target stands for no failure at all.
    struct FailingRead : SaveFileOps {
        fs::path target;
        bool ReadFile(const fs::path& path, std::string& bytes, std::string& error) override
        {
            if (path == target) {
                error = "input/output error";
                return false;
            }
            return SaveFileOps::ReadFile(path, bytes, error);
        }
    };
    auto failingRead = std::make_shared<FailingRead>();
    // The last case holds "{}", which is valid JSON, so only the failing read can make it
    // unreadable. The wrong-type text mixes members of several kinds of save, so that one text can
    // serve them all.
    const std::vector<Damage> damages{
        {"truncated", R"({"SaveFileName":"x","localSoloGameDatas":[{"Score)"},
        {"malformed", "not json at all \x01\x02 \xff"},
        {"wrong type", R"({"SaveFileName":"x","LocalGamesCount":"many","GameID":"one","RandomColor":3,)"
                       R"("localSoloGameDatas":{}})"},
        {"unreadable", "{}", true},
    };
    for (const auto& kind : kinds) {
        // Five kinds with four damages each give twenty rounds, and every round starts from an
        // empty Saves folder.
        for (const auto& damage : damages) {
            SCOPED_TRACE(kind.folder + " / " + damage.name);
            fs::remove_all(Saves());
            // SaveManager remembers files from earlier rounds. That memory has to go along with
            // the files, or it could affect a round that uses the same path again.
            SaveManager::ForgetHeldFiles();
            const fs::path path = Saves() / kind.folder / kind.file;
            WriteText(path, damage.bytes);
            failingRead->target = damage.readFails ? path : fs::path();
            SaveManager::SetFileOps(failingRead);
            // A healthy neighbour of another kind.
            const fs::path neighbour = Saves() / "Neighbour" / "Neighbour";
            // Lies in a folder of its own, to show that setting one file aside does not disturb
            // another folder.
            WriteText(neighbour, "{\"kept\":true}");

            log.lines.clear();
            EXPECT_TRUE(kind.loadsNothing());
            EXPECT_GE(ErrorCount(), 1);
            const fs::path kept = Saves() / "Unreadable" / kind.folder / kind.file;
            ASSERT_TRUE(fs::exists(kept));
            // Byte for byte the same, even for text that is not valid UTF-8: the damaged file is
            // moved, not parsed and written again.
            EXPECT_EQ(ReadText(kept), damage.bytes);
            EXPECT_EQ(ReadText(neighbour), "{\"kept\":true}");

            // The default is written afresh; the kept copy stays as it was.
            EXPECT_TRUE(kind.save());
            EXPECT_TRUE(fs::is_regular_file(path));
            EXPECT_EQ(ReadText(kept), damage.bytes);
        }
    }
}

TEST_F(SaveTest, UnreadableFileThatCannotBeMovedIsNeverOverwritten)
{
    // Refuses only moves into the Unreadable folder. Other renames still work, so the failed save
    // below cannot be blamed on the save's own final rename.
    struct NoMoveOps : SaveFileOps {
        bool Rename(const fs::path& from, const fs::path& to, std::string& error) override
        {
            if (to.string().find("Unreadable") != std::string::npos) {
                error = "refused";
                return false;
            }
            return SaveFileOps::Rename(from, to, error);
        }
    };
    SaveManager::SetFileOps(std::make_shared<NoMoveOps>());
    const auto path = Saves() / "BaseConfiguration" / "Configuration";
    WriteText(path, "{broken");
    EXPECT_FALSE(SaveManager::Load<BaseConfiguration>("Configuration"));
    BaseConfiguration fresh;
    fresh.SaveFileName = "Configuration";
    // The damaged bytes could not be set aside and this path holds their only copy, so Save
    // refuses rather than replace them.
    EXPECT_FALSE(SaveManager::Save(fresh));
    EXPECT_EQ(ReadText(path), "{broken");
    EXPECT_TRUE(log.Count("not overwritten") >= 1);
}

TEST_F(SaveTest, AFailedRenameLeavesThePreviousSaveIntact)
{
    BaseConfiguration config;
    config.SaveFileName = "Configuration";
    config.LocalGamesCount = 3;
    ASSERT_TRUE(SaveManager::Save(config));
    const auto path = Saves() / "BaseConfiguration" / "Configuration";
    const std::string before = ReadText(path);

    // Writing still works and only the rename fails, which stops the save at its last step, after
    // the new content has gone to the temporary file.
    struct FailingRename : SaveFileOps {
        bool Rename(const fs::path&, const fs::path&, std::string& error) override
        {
            error = "device gone";
            return false;
        }
    };
    SaveManager::SetFileOps(std::make_shared<FailingRename>());
    config.LocalGamesCount = 4;
    EXPECT_FALSE(SaveManager::Save(config));
    EXPECT_TRUE(log.Count("device gone") >= 1);
    EXPECT_EQ(ReadText(path), before);
    EXPECT_EQ(SaveManager::ListVisibleFiles(path.parent_path()).size(), 1u);
    // The temporary file must be removed on failure too. The count of visible files would not show
    // it, because its name begins with a dot.
    EXPECT_FALSE(fs::exists(path.parent_path() / ".Configuration.tmp"));
    SaveManager::SetFileOps(nullptr);
    // The stored count is still 3, from the first save; the 4 never reached the file.
    EXPECT_EQ(SaveManager::Load<BaseConfiguration>("Configuration")->LocalGamesCount, 3);
}

TEST_F(SaveTest, SaveNamesStayInsideTheirFolder)
{
    // Two dots are refused anywhere in a name, even in "x..y", and a backslash is refused like a
    // slash. The empty name and a single dot are refused as well, since they would point at the
    // folder itself.
    for (const char* bad : {"../escape", "a/b", "/etc/passwd", "..", ".", "", "a\\b", "x..y"})
        EXPECT_FALSE(IsSafeSaveName(bad)) << bad;
    EXPECT_TRUE(IsSafeSaveName("Local_0001_2026-12-27"));

    WriteSaveText(Saves() / "BaseConfiguration" / "Configuration", R"({"SaveFileName":"../../outside"})");
    // The name inside the file is not followed: the loaded record takes the name of the file it
    // came from, just as a renamed game does.
    auto config = SaveManager::Load<BaseConfiguration>("Configuration");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->SaveFileName, "Configuration");
    // Sets the name in memory, past the correction made on loading, so Save has to check the name
    // for itself.
    config->SaveFileName = "../../outside";
    EXPECT_FALSE(SaveManager::Save(*config));
    EXPECT_FALSE(fs::exists(dataDir / "outside"));
    // This path leads to a file that does exist, so the refusal can only come from the form of the
    // name.
    EXPECT_FALSE(SaveManager::Load<BaseConfiguration>("../BaseConfiguration/Configuration"));
    EXPECT_FALSE(SaveManager::Save("../x", Json::object()));
    EXPECT_FALSE(SaveManager::LoadSaveFile("../BaseConfiguration"));
}

TEST_F(SaveTest, UserGameDataRoundTripsThroughItsNamedSave)
{
    UserGameData data;
    data.RandomColor = false;
    data.ColorOrderPreference = std::vector<EPlayerColor>{EPlayerColor::Red, EPlayerColor::Blue};
    // Uses the current time, so the equality check after loading also shows that the stored form
    // loses none of its precision.
    data.AddGameDateTime(5, Clock::now());
    ASSERT_TRUE(data.SaveLocal());
    EXPECT_TRUE(log.Has("[INFO] Saving GameData file"));
    auto back = UserGameData::LoadLocal();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetPreferredColor(), EPlayerColor::Red);
    ASSERT_TRUE(back->FindGameDateTime(5));
    EXPECT_EQ(back->FindGameDateTime(5)->dateTime, data.FindGameDateTime(5)->dateTime);
    // A text with members missing is still accepted. The colour list stays unset, and the
    // preferred colour is then None and not some default colour.
    auto partial = UserGameData::FromJsonText(R"({"RandomColor":false})");
    ASSERT_TRUE(partial);
    EXPECT_FALSE(partial->ColorOrderPreference);
    EXPECT_EQ(partial->GetPreferredColor(), EPlayerColor::None);
}

// Needs no folder or manager, so it is a plain test without the fixture. Each case writes the same
// moment in both forms, the message form with the month before the day, and both parsers must
// agree on it.
TEST(SaveDates, FieldsOutOfTheirRangeAreRefusedInBothDateForms)
{
    struct Case {
        const char* iso;
        const char* messageTime;
        bool valid;
    };
    // The leap years cover the century rule: 2024 has a 29 February, 2026 does not, and neither
    // does 1900, which divides by 100 but not by 400. Hour 24, minute 60, month 0, month 13 and a
    // negative hour are refused rather than carried over into the next field.
    const std::vector<Case> cases{
        {"2024-02-29T10:00:00Z", "02/29/2024 10:00:00", true},  {"2026-12-31T23:59:59Z", "12/31/2026 23:59:59", true},
        {"2026-02-29T10:00:00Z", "02/29/2026 10:00:00", false}, {"1900-02-29T10:00:00Z", "02/29/1900 10:00:00", false},
        {"2026-04-31T10:00:00Z", "04/31/2026 10:00:00", false}, {"2026-13-01T10:00:00Z", "13/01/2026 10:00:00", false},
        {"2026-00-10T10:00:00Z", "00/10/2026 10:00:00", false}, {"2026-05-10T24:00:00Z", "05/10/2026 24:00:00", false},
        {"2026-05-10T10:60:00Z", "05/10/2026 10:60:00", false}, {"2026-05-10T-1:00:00Z", "05/10/2026 -1:00:00", false},
    };
    for (const auto& c : cases) {
        Clock::time_point time{};
        std::int64_t seconds = 0;
        EXPECT_EQ(ParseIsoDate(c.iso, time), c.valid) << c.iso;
        EXPECT_EQ(UserGameData::ParseDateTime(c.messageTime, seconds), c.valid) << c.messageTime;
    }
    // A valid message time keeps its order against another.
    std::int64_t a = 0, b = 0;
    ASSERT_TRUE(UserGameData::ParseDateTime("12/31/2026 23:59:59", a));
    ASSERT_TRUE(UserGameData::ParseDateTime("01/01/2027 00:00:00", b));
    // The two times lie on either side of the turn of the year, so a difference of exactly 1 shows
    // that the seconds run on without a gap.
    EXPECT_EQ(b - a, 1);
}
