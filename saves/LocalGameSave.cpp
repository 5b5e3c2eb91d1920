/*
 * Turns an offline game into a save record and back, and keeps the list of such records. Saving
 * takes the live state's log and summary, encodes both, and only then hands the record to
 * SaveManager; WriteJson stores the encoded bytes as base64. Loading has two steps: ReadJson fills
 * the plain members and leaves the bytes encoded, then DeserializePostProcess checks the values
 * and decodes the bytes. The manager names new saves by a counter held in the configuration and
 * reports a failing save once until one succeeds again.
 */
#include "saves/LocalGameSave.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

#include "foundation/LogFile.h"
#include "model/CorvaneNetSerializer.h"
#include "saves/BaseConfiguration.h"

namespace Fennick::SaveModule {

void LocalGameSavePlayerInfo::WriteJson(Json& out) const
{
    out["PlayerLocalID"] = PlayerLocalID;
    // Both values are written under two names, with and without the prefix, and ReadJson knows
    // both.
    out["m_AgentType"] = m_AgentType;
    out["m_AILevel"] = m_AILevel;
    out["AgentType"] = m_AgentType;
    out["AILevel"] = m_AILevel;
}

void LocalGameSavePlayerInfo::ReadJson(JsonIn& in)
{
    in.Get("PlayerLocalID", PlayerLocalID);
    in.Get("m_AgentType", m_AgentType);
    in.Get("m_AILevel", m_AILevel);
    // Read after the prefixed names, so where a save holds both with different values, these win.
    in.Get("AgentType", m_AgentType);
    in.Get("AILevel", m_AILevel);
}

// DatePlayed copies DateCreated so that a new save has one instant for both. This relies on
// DateCreated being declared first, since members are initialised in declaration order.
LocalGameSave::LocalGameSave() : DateCreated(Clock::now()), DatePlayed(DateCreated) {}

LocalGameSave::LocalGameSave(const LocalGameSettings& g) : LocalGameSave()
{
    // Holding on to the state itself lets each Save fetch the log and summary as they stand then.
    m_LiveState = g.State;
    if (g.State) {
        GameStateBase = g.State->Base();
        // The summary is a copy, so later changes in the running game reach the save only through
        // Save.
        StateSummary = std::make_shared<SolwendProto::StateSummary>(g.State->StateSummary);
    }
    Players = g.Seats;
    // The order is taken once, at creation. Save does not refresh it, and RebuildGameState puts it
    // back before a replay.
    if (GameStateBase && GameStateBase->NextPlayers) StartingPlayerOrder = *GameStateBase->NextPlayers;
    m_GameVariant = static_cast<int>(g.Variant);
    GameSeed = g.GameSeed;
    CopyOptionsFrom(g);
    BoardType = g.BoardType;
    ExtensionActionCards = g.ExtensionActionCards;
    ExtensionCorporationCards = g.ExtensionCorporationCards;
    CorporationCardsDrawType = g.CorporationCardsDrawType;
    SelectedCorporationHighlightDraw = g.SelectedCorporationHighlightDraw;
    UseBeginnerCorporation = g.UseBeginnerCorporation;
    GameID = g.GameID;
    GameName = g.GameName;
    GameVersionCreated = g.GameVersionCreated;
}

bool LocalGameSave::Save()
{
    // A tutorial is not written and gives the same false as a failure, so a caller that reports
    // failures has to rule tutorials out first, as SaveCurrentGame does.
    if (IsTutorial) return false;
    DatePlayed = Clock::now();
    // A save that was loaded has no live state; it is encoded again from the log and summary it
    // already holds.
    if (m_LiveState) {
        GameStateBase = m_LiveState->Base();
        StateSummary = std::make_shared<SolwendProto::StateSummary>(m_LiveState->StateSummary);
    }
    // Both encodings go into local strings first, so that a failure in either leaves both byte
    // members as they were and nothing is written. A missing log or summary leaves its string
    // empty, which WriteJson turns into null.
    std::string log, summary, error;
    if (GameStateBase && !CorvaneNetSerializer::Serialize(log, *GameStateBase, &error)) {
        Orvo::Log::Error("LocalGameSave: the event log of " + SaveFileName + " can't be encoded: " + error,
                         Orvo::LogTags::Save);
        return false;
    }
    if (StateSummary && !StateSummary->SerializeToString(&summary)) {
        Orvo::Log::Error("LocalGameSave: the summary of " + SaveFileName + " can't be encoded", Orvo::LogTags::Save);
        return false;
    }
    m_GameStateBinary = std::move(log);
    m_StateSummaryBinary = std::move(summary);
    return SaveManager::Save(*this);
}

bool LocalGameSave::UsesExtension(EGameExtension extension) const
{
    switch (extension) {
    case EGameExtension::Ondrel: return UseOndrelPhase || UseTR63;
    // There is no flag for this one: a board other than Oskarel is what counts as using it.
    case EGameExtension::Tolvane: return BoardType != EBoardType::Oskarel;
    case EGameExtension::Drovia: return UseDrovia;
    case EGameExtension::Brennic: return UseBrennic;
    case EGameExtension::TrevanPromoPack: return UseTrevanPromoPack;
    case EGameExtension::Hestrels: return UseHestrels;
    default: return false;
    }
}

OnlineGameParameters LocalGameSave::GetExtensionParameters(const OnlineGameParameters* given) const
{
    // Starting from the given parameters keeps their values in the fields not set below; without
    // any, those fields have their defaults.
    OnlineGameParameters p = given ? *given : OnlineGameParameters{};
    // The save's flags are plain bools, so each parameter becomes 1 or 0 and the unspecified -1 of
    // the given parameters is overwritten.
    p.CopyOptionsFrom(Options());
    p.BoardType = BoardType;
    p.SetActionCardsInUse(ExtensionActionCards);
    p.SetCorporationCardsInUse(ExtensionCorporationCards);
    p.UseCorporationHighlightDraw = CorporationCardsDrawType;
    p.SelectedCorporationHighlightDraw = SelectedCorporationHighlightDraw;
    p.GameVariant = GameVariant();
    return p;
}

std::shared_ptr<GameState> LocalGameSave::RebuildGameState() const
{
    // An absent event list counts as no log, while a present but empty one still gives a state.
    if (!GameStateBase || !GameStateBase->Events) return nullptr;
    auto state = std::make_shared<GameState>();
    state->SetBase(GameStateBase);
    // Copied by value, so changes to the rebuilt state's summary do not reach the save.
    if (StateSummary) state->StateSummary = *StateSummary;
    state->ForceSetCurrentEventIndex(0);
    if (!StartingPlayerOrder.empty()) state->SetStartingPlayerOrder(StartingPlayerOrder);
    return state;
}

void LocalGameSave::WriteJson(Json& out) const
{
    out["GameID"] = GameID;
    out["DateCreated"] = FormatIsoDate(DateCreated);
    out["DatePlayed"] = FormatIsoDate(DatePlayed);
    // The log now travels as the bytes below. The member is written as null, and ReadJson passes
    // over a null here.
    out["GameState"] = nullptr;
    // Written from the bytes of the last encoding, not from GameStateBase, so Save has to run
    // before the record is written. After a load the log's bytes are cleared, and writing without
    // Save would store null.
    out["GameStateBinary"] = m_GameStateBinary.empty() ? Json(nullptr) : Json(Base64Encode(m_GameStateBinary));
    out["StateSummaryBinary"] = m_StateSummaryBinary.empty() ? Json(nullptr) : Json(Base64Encode(m_StateSummaryBinary));
    out["GameSeed"] = GameSeed;
    out["GameName"] = GameName;
    out["GameVersionCreated"] = GameVersionCreated;
    out["IsTutorial"] = IsTutorial;
    out["StartingPlayerOrder"] = StartingPlayerOrder;
    WriteOptionsJson(out);
    out["BoardType"] = EnumJson(BoardType);
    out["ExtensionActionCards"] = EnumListJson(ExtensionActionCards);
    out["ExtensionCorporationCards"] = EnumListJson(ExtensionCorporationCards);
    out["CorporationCardsDrawType"] = CorporationCardsDrawType;
    out["SelectedCorporationHighlightDraw"] = DeckMapJson(SelectedCorporationHighlightDraw);
    out["UseBeginnerCorporation"] = UseBeginnerCorporation;
    Json players = Json::array();
    for (const auto& p : Players) {
        Json item = Json::object();
        p.WriteJson(item);
        players.push_back(std::move(item));
    }
    out["Players"] = std::move(players);
    out["m_GameVariant"] = m_GameVariant;
    // Derived from UseHestrels and not read back by ReadEntryJson.
    out["UseHestrelsSolarPhase"] = UseHestrelsSolarPhase();
    out["GameVariant"] = m_GameVariant;
    BaseSave::WriteJson(out);
}

// Reads the members without decoding anything: the log and summary stay bytes, and the older
// GameState member is left to ReadJson.
void LocalGameSave::ReadEntryJson(JsonIn& in)
{
    in.Get("GameID", GameID);
    in.GetDate("DateCreated", DateCreated);
    in.GetDate("DatePlayed", DatePlayed);
    in.GetBytes("GameStateBinary", m_GameStateBinary);
    in.GetBytes("StateSummaryBinary", m_StateSummaryBinary);
    in.Get("GameSeed", GameSeed);
    in.Get("GameName", GameName);
    in.Get("GameVersionCreated", GameVersionCreated);
    in.Get("IsTutorial", IsTutorial);
    in.Get("StartingPlayerOrder", StartingPlayerOrder);
    ReadOptionsJson(in);
    in.Get("BoardType", BoardType);
    in.Get("ExtensionActionCards", ExtensionActionCards);
    in.Get("ExtensionCorporationCards", ExtensionCorporationCards);
    in.Get("CorporationCardsDrawType", CorporationCardsDrawType);
    // The test of Ok keeps an earlier failure from being replaced by this one. ReadDeckMap assigns
    // the map only after the whole object has been read, so a bad entry leaves it unchanged.
    if (const Json* j = in.Find("SelectedCorporationHighlightDraw");
        in.Ok() && j && !ReadDeckMap(*j, SelectedCorporationHighlightDraw))
        in.Fail("member SelectedCorporationHighlightDraw is not a deck map");
    in.Get("UseBeginnerCorporation", UseBeginnerCorporation);
    // A missing or null list leaves Players as it is, which for a fresh record means empty, and
    // CheckValues then refuses it. A list that is present replaces the seats.
    if (const Json* list = in.Find("Players"); in.Ok() && list && !list->is_null()) {
        if (!list->is_array()) {
            in.Fail("member Players has the wrong kind");
        } else {
            Players.clear();
            for (const auto& item : *list) {
                JsonIn playerIn(item, "Players");
                LocalGameSavePlayerInfo info;
                info.ReadJson(playerIn);
                // Each seat has a reader of its own, so its error must be passed to the outer one,
                // or the bad seat would go unnoticed.
                if (!playerIn.Ok()) {
                    in.Fail(playerIn.Error());
                    break;
                }
                Players.push_back(info);
            }
        }
    }
    in.Get("m_GameVariant", m_GameVariant);
    // Read last of the two names, so GameVariant wins over m_GameVariant where they differ.
    in.Get("GameVariant", m_GameVariant);
    BaseSave::ReadJson(in);
}

namespace {

// The log in its older JSON form: an object whose "Events" and "PlayerSeats" list each entry as the base64 text of
// its own Protocol Buffers record, and whose "NextPlayers" lists the seats' local ids. A list left out stays absent.
std::shared_ptr<::GameStateBase> ReadOlderGameState(const Json& older, std::string& error)
{
    if (!older.is_object()) {
        error = "member GameState is not an object";
        return nullptr;
    }
    auto log = std::make_shared<::GameStateBase>();
    // Serves both lists: decode turns one entry's bytes into a record, and into is the optional
    // list to fill. A missing or null member succeeds and leaves the list absent, while an empty
    // array makes it present and empty, a difference RebuildGameState looks at.
    const auto entries = [&](const char* name, auto decode, auto& into) {
        const auto it = older.find(name);
        if (it == older.end() || it->is_null()) return true;
        if (!it->is_array()) {
            error = std::string("GameState.") + name + " is not a list";
            return false;
        }
        into.emplace();
        for (const Json& item : *it) {
            std::string bytes, why;
            if (!item.is_string() || !Base64Decode(item.get<std::string>(), bytes)) {
                error = std::string("GameState.") + name + " holds an entry that is not base64 text";
                return false;
            }
            auto entry = decode(bytes, &why);
            if (!entry) {
                error = std::string("GameState.") + name + " holds an entry that does not decode: " + why;
                return false;
            }
            into->push_back(std::move(entry));
        }
        return true;
    };
    // The second list is not read once the first has failed, so error keeps the first reason.
    if (!entries(
            "Events", [](const std::string& b, std::string* w) { return CorvaneNetSerializer::DeserializeEvent(b, w); },
            log->Events) ||
        !entries(
            "PlayerSeats",
            [](const std::string& b, std::string* w) { return CorvaneNetSerializer::DeserializeSeat(b, w); },
            log->PlayerSeats))
        return nullptr;
    if (const auto it = older.find("NextPlayers"); it != older.end() && !it->is_null()) {
        if (!it->is_array()) {
            error = "GameState.NextPlayers is not a list";
            return nullptr;
        }
        log->NextPlayers.emplace();
        for (const Json& id : *it) {
            std::int32_t value = 0;
            if (!JsonIn::Read(id, value)) {
                error = "GameState.NextPlayers holds an entry that is not a seat id";
                return nullptr;
            }
            log->NextPlayers->push_back(value);
        }
    }
    return log;
}

}  // namespace

void LocalGameSave::ReadJson(JsonIn& in)
{
    ReadEntryJson(in);
    // The older JSON form of the log, read as the fall-back of a save without its bytes.
    if (const Json* older = in.Find("GameState"); in.Ok() && older && !older->is_null()) {
        m_HasOlderGameState = true;
        std::string error;
        // The decoded log is only set aside here; DeserializePostProcess chooses between it and
        // the bytes.
        m_OlderGameState = ReadOlderGameState(*older, error);
        if (!m_OlderGameState) in.Fail(error);
    }
}

bool LocalGameSave::CheckValues(std::string& error) const
{
    const auto fail = [&error](const std::string& why) {
        error = why;
        return false;
    };
    if (Players.empty() || Players.size() > static_cast<std::size_t>(MaxGameSeats))
        return fail("it has " + std::to_string(Players.size()) + " seats, not 1 to " + std::to_string(MaxGameSeats));
    // The seat numbers seen so far, used to find duplicates and afterwards to check the starting
    // order.
    std::vector<int> ids;
    for (const auto& player : Players) {
        const std::string seat = "seat " + std::to_string(player.PlayerLocalID);
        if (player.PlayerLocalID < 1 || player.PlayerLocalID > MaxGameSeats)
            return fail("it has a seat numbered " + std::to_string(player.PlayerLocalID));
        if (std::find(ids.begin(), ids.end(), player.PlayerLocalID) != ids.end())
            return fail("it has two seats numbered " + std::to_string(player.PlayerLocalID));
        ids.push_back(player.PlayerLocalID);
        if (player.m_AgentType != static_cast<int>(EAgentType::Human) &&
            player.m_AgentType != static_cast<int>(EAgentType::AI))
            return fail(seat + " has the unknown agent type " + std::to_string(player.m_AgentType));
        if (!IsEnumDefined(player.AILevel()))
            return fail(seat + " has the unknown AI level " + std::to_string(player.m_AILevel));
    }
    // The order may leave seats out: with seats 1, 2 and 3, the order 2, 1 passes, while 2, 2 and
    // 4, 1 are refused. An empty order passes too.
    for (auto id = StartingPlayerOrder.begin(); id != StartingPlayerOrder.end(); ++id) {
        if (std::find(ids.begin(), ids.end(), *id) == ids.end())
            return fail("its starting order names seat " + std::to_string(*id) + ", which it does not have");
        // Searches only the entries before this one; getting id back means none was equal. In 1,
        // 3, 1 the third entry is found at the first place and refused.
        if (std::find(StartingPlayerOrder.begin(), id, *id) != id)
            return fail("its starting order names seat " + std::to_string(*id) + " twice");
    }
    if (!IsEnumDefined(BoardType))
        return fail("it has the unknown board " + std::to_string(static_cast<int>(BoardType)));
    if (!IsEnumDefined(GameVariant())) return fail("it has the unknown game variant " + std::to_string(m_GameVariant));
    for (ECardDeckId deck : ExtensionActionCards)
        if (!IsEnumDefined(deck)) return fail("it has the unknown card deck " + std::to_string(static_cast<int>(deck)));
    for (ECorporationDeckId deck : ExtensionCorporationCards)
        if (!IsEnumDefined(deck))
            return fail("it has the unknown corporation deck " + std::to_string(static_cast<int>(deck)));
    // -1 when the creation page left it unset, 0 for the common draw, 1 for the separate one.
    if (CorporationCardsDrawType < -1 || CorporationCardsDrawType > 1)
        return fail("it has the unknown corporation draw type " + std::to_string(CorporationCardsDrawType));
    // A count of zero is accepted; only a negative one or an unknown deck is refused.
    for (const auto& [deck, count] : SelectedCorporationHighlightDraw)
        if (!IsEnumDefined(deck) || count < 0)
            return fail("its corporation draw of deck " + std::to_string(static_cast<int>(deck)) + " is out of range");
    return true;
}

bool LocalGameSave::DeserializePostProcess(std::string& error)
{
    // Checked before any decoding, so a refused save has its log and bytes unchanged.
    if (!CheckValues(error)) return false;
    // The bytes come first, then the older JSON form. With neither, the log is dropped but the
    // load can still succeed, and RebuildGameState then returns none.
    if (!m_GameStateBinary.empty()) {
        std::string why;
        auto log = CorvaneNetSerializer::DeserializeGameStateBase(m_GameStateBinary, &why);
        if (!log) {
            error = "the event log does not decode: " + why;
            return false;
        }
        GameStateBase = std::move(log);
    } else if (m_HasOlderGameState && m_OlderGameState) {
        GameStateBase = m_OlderGameState;
    } else {
        GameStateBase.reset();
    }
    // The decoded log now stands in for these; GameStateBinary is empty from here until the next
    // Save encodes it again.
    m_GameStateBinary.clear();
    m_HasOlderGameState = false;
    m_OlderGameState.reset();
    auto summary = std::make_shared<SolwendProto::StateSummary>();
    // A save without summary bytes gets the default summary, so StateSummary is set after every
    // successful load.
    if (!m_StateSummaryBinary.empty()) {
        if (!summary->MergeFromString(m_StateSummaryBinary)) {
            error = "the state summary does not decode";
            return false;
        }
    } else {
        *summary = SolwendProtoExtensions::GenerateDefaultStateSummary();
    }
    StateSummary = std::move(summary);
    return true;
}

void SaveGameManager::InitializeLocalSaveGames()
{
    // Adds to the list without clearing it, so a second call would list the same saves again.
    for (auto& [name, record] : SaveManager::LoadAll<LocalGameSave>())
        _localSaveGames.push_back(std::shared_ptr<LocalGameSave>(std::move(record)));
}

std::string SaveGameManager::GetCurrentLocalSaveName(const LocalGameSave& save) const
{
    int counter = Configuration ? Configuration->LocalGamesCount : 0;
    char digits[16];
    // Pads to four digits but does not cut: 7 gives 0007 and 12345 stays whole. The longest int
    // takes 11 characters, which fits the buffer with its end mark.
    std::snprintf(digits, sizeof digits, "%04d", counter);
    // The day is that of creation, so the name does not depend on when it is asked for.
    return std::string("Local_") + digits + "_" + FormatLocalDay(save.DateCreated);
}

bool SaveGameManager::NameTaken(const std::string& name) const
{
    // The list is searched as well as the folder, because a save whose writing failed has a name
    // but may have no file.
    for (const auto& s : _localSaveGames)
        if (s && s->SaveFileName == name) return true;
    std::error_code ec;
    auto path = SaveManager::TypeFolder(LocalGameSave::TYPE_NAME) / name;
    // A file held as unreadable keeps its name taken, so a new game is not given it.
    return std::filesystem::exists(path, ec) || SaveManager::IsHeldUnreadable(path);
}

std::string SaveGameManager::GetLocalSaveName(const LocalGameSave& save)
{
    std::string name = GetCurrentLocalSaveName(save);
    // With the counter at 7 and that name taken, 8 is tried; if free it is returned and the
    // counter is left at 9. Without a configuration the name could not change and the loop would
    // not end, so the first name is returned as it is.
    while (NameTaken(name)) {
        if (Configuration) ++Configuration->LocalGamesCount;
        else return name;
        name = GetCurrentLocalSaveName(save);
    }
    if (Configuration) ++Configuration->LocalGamesCount;
    return name;
}

std::shared_ptr<LocalGameSave> SaveGameManager::CreateLocalGame(LocalGameSettings& settings)
{
    // A new game is told apart from every other by its id (the running game, the solo leaderboard's entries).
    if (settings.GameID == 0) {
        std::random_device entropy;
        // The range starts at 1 because a GameID of 0 means that none has been given yet.
        std::uniform_int_distribution<std::int64_t> ids(1, std::numeric_limits<std::int64_t>::max());
        settings.GameID = ids(entropy);
    }
    auto save = std::make_shared<LocalGameSave>(settings);
    _localSaveGames.push_back(save);
    // The save is already in the list here, but its own file name is still empty and so cannot
    // match the name being tried.
    save->SaveFileName = GetLocalSaveName(*save);
    save->Save();
    // Naming the save moved the counter, so the configuration is written too, for the next run to
    // go on from there.
    if (Configuration) SaveManager::Save(*Configuration);
    // SaveCurrentGame finds the save through this member; without it the running game would not be
    // saved.
    settings.LocalGameSave = save;
    return save;
}

bool SaveGameManager::RemoveLocalGame(const std::shared_ptr<LocalGameSave>& save)
{
    // An unnamed save has no file to delete. True means that the save had a name; it does not tell
    // how the deletion went.
    if (!save || save->SaveFileName.empty()) return false;
    _localSaveGames.erase(std::remove(_localSaveGames.begin(), _localSaveGames.end(), save), _localSaveGames.end());
    Orvo::Log::Info("Remove Local Save " + save->SaveFileName, Orvo::LogTags::Save);
    SaveManager::Delete<LocalGameSave>(save->SaveFileName);
    return true;
}

bool SaveGameManager::SaveCurrentGame()
{
    LocalGameSettings* game = CurrentGame ? CurrentGame() : nullptr;
    // Having nothing to save is not a failure: it returns false without a message and leaves
    // m_SaveFailing as it was.
    if (!game || !game->LocalGameSave || game->LocalGameSave->IsTutorial) return false;
    if (game->LocalGameSave->Save()) {
        // Ends the run of failures, so the next one is told again: failing twice, succeeding once
        // and failing again tells the player two times.
        m_SaveFailing = false;
        return true;
    }
    // The game goes on (the last good save stays in place), and the player hears of it once, not at every event.
    if (m_SaveFailing) return false;
    m_SaveFailing = true;
    const std::string& name = game->LocalGameSave->SaveFileName;
    Orvo::Log::Error(
        "Save: the game " + name + " could not be saved; it goes on and is saved again after its next event",
        Orvo::LogTags::Save);
    // Asked directly after the error was logged, since the answer concerns the last line only. If
    // that line did not reach the log file either, standard error is the place left to report it.
    if (!Orvo::LogFileTookTheLastLine())
        std::fprintf(stderr, "solwend: the game %s could not be saved, and the log %s could not be written either\n",
                     name.c_str(), Orvo::Log::AndroidLogFilePath().c_str());
    if (TellSaveFailed) TellSaveFailed(name);
    return false;
}

}  // namespace Fennick::SaveModule
