/*
 * Keeps the list of finished solo games and moves it to and from JSON. The manager loads the
 * record when first needed, trims the front of the list to make room, appends the new game at the
 * back and writes the whole record again. Since games join only at the back, position is age, and
 * trimming from the front drops the oldest. While reading, nested JsonIn readers each hold their
 * own error, which is handed outward until it reaches the caller's reader.
 */
#include "saves/LocalSoloGameSave.h"

#include <algorithm>

namespace Fennick::SaveModule {

namespace {

// Starting from Json::array() makes an empty list come out as [] and not as null. A pair (3, 5)
// becomes an object with Item1 3 and Item2 5.
Json PairsJson(const std::vector<std::pair<int, int>>& pairs)
{
    Json out = Json::array();
    for (const auto& [a, b] : pairs) out.push_back({{"Item1", a}, {"Item2", b}});
    return out;
}

// Replaces pairs only when the whole list reads well. A missing or null member, or an earlier
// error in the reader, leaves the target as it was.
void ReadPairs(JsonIn& in, const char* name, std::vector<std::pair<int, int>>& pairs)
{
    if (!in.Ok()) return;
    const Json* list = in.Find(name);
    if (!list || list->is_null()) return;
    if (!list->is_array()) {
        in.Fail(std::string("member ") + name + " has the wrong kind");
        return;
    }
    // Collected apart from the target, so a bad third item does not leave the first two behind in
    // it.
    std::vector<std::pair<int, int>> out;
    for (const auto& item : *list) {
        JsonIn pairIn(item, name);
        std::pair<int, int> p{};
        pairIn.Get("Item1", p.first);
        pairIn.Get("Item2", p.second);
        if (!pairIn.Ok()) {
            // Each level puts its context in front, so a bad pair ends up reported as
            // "localSoloGameDatas: ScoreData: AwardsScore: ..." by the time ReadJson of the save
            // passes it on.
            in.Fail(pairIn.Error());
            return;
        }
        out.push_back(p);
    }
    pairs = std::move(out);
}

}  // namespace

void PlayerScoreData::WriteJson(Json& out) const
{
    out["PlayerLocalId"] = m_PlayerLocalId;
    out["PlayerName"] = PlayerName;
    out["Corporation"] = Corporation;
    out["AwardsScore"] = PairsJson(AwardsScore);
    out["MilestonesScore"] = PairsJson(MilestonesScore);
    out["VovavedavuroScore"] = VovavedavuroScore;
    out["CitiesScore"] = CitiesScore;
    out["GreeneriesScore"] = GreeneriesScore;
    out["VictoryPoints"] = VictoryPoints;
    out["HasEquality"] = HasEquality;
    out["IsWinner"] = IsWinner;
    out["FinalScore"] = FinalScore;
    out["Credits"] = Credits;
}

void PlayerScoreData::ReadJson(JsonIn& in)
{
    in.Get("PlayerName", PlayerName);
    in.Get("Corporation", Corporation);
    ReadPairs(in, "AwardsScore", AwardsScore);
    ReadPairs(in, "MilestonesScore", MilestonesScore);
    in.Get("VovavedavuroScore", VovavedavuroScore);
    in.Get("CitiesScore", CitiesScore);
    in.Get("GreeneriesScore", GreeneriesScore);
    in.Get("VictoryPoints", VictoryPoints);
    in.Get("HasEquality", HasEquality);
    in.Get("IsWinner", IsWinner);
    in.Get("FinalScore", FinalScore);
    in.Get("Credits", Credits);
}

// Builds a new entry from the settings of the game just played. The score comes by value, so
// overwriting its corporation and name leaves the caller's object alone.
void LocalSoloGameSave::AddSoloSave(const LocalGameSettings& g, PlayerScoreData score, int corporation,
                                    const std::string& playerName)
{
    auto save = std::make_shared<LocalGameSave>();
    save->GameSeed = g.GameSeed;
    save->GameName = g.GameName;
    save->GameVersionCreated = g.GameVersionCreated;
    save->UseOndrelPhase = g.UseOndrelPhase;
    save->UseDrovia = g.UseDrovia;
    save->UseDroviaSolarPhase = g.UseDroviaSolarPhase;
    save->UseTR63 = g.UseTR63;
    save->BoardType = g.BoardType;
    save->UseBrennic = g.UseBrennic;
    save->UseTrevanPromoPack = g.UseTrevanPromoPack;
    save->UseHestrels = g.UseHestrels;
    save->ExtensionActionCards = g.ExtensionActionCards;
    save->ExtensionCorporationCards = g.ExtensionCorporationCards;
    save->CorporationCardsDrawType = g.CorporationCardsDrawType;
    save->SelectedCorporationHighlightDraw = g.SelectedCorporationHighlightDraw;
    // The variant is fixed here and not taken from the settings: an entry in this list is a solo
    // game.
    save->SetGameVariant(EGameVariant::SoloMode);
    save->Players = g.Seats;
    score.Corporation = corporation;
    score.PlayerName = playerName;
    localSoloGameDatas.push_back(std::make_shared<LocalSoloGameData>(LocalSoloGameData{save, std::move(score)}));
}

// Takes entries from the front, which are the oldest ones; with entries A, B, C and a count of 2,
// only C stays.
void LocalSoloGameSave::RemoveLastSoloSave(int count)
{
    // Keeps the iterator arithmetic below inside the list: a count of -1 becomes 0, and 5 on a
    // list of 3 becomes 3.
    count = std::clamp(count, 0, static_cast<int>(localSoloGameDatas.size()));
    localSoloGameDatas.erase(localSoloGameDatas.begin(), localSoloGameDatas.begin() + count);
}

bool LocalSoloGameSave::RemoveSoloSave(const std::shared_ptr<LocalSoloGameData>& entry)
{
    // Compares pointers, not contents. An entry obtained before the record was loaded again no
    // longer matches, even when its values are equal.
    auto it = std::find(localSoloGameDatas.begin(), localSoloGameDatas.end(), entry);
    if (it == localSoloGameDatas.end()) return false;
    localSoloGameDatas.erase(it);
    return true;
}

void LocalSoloGameSave::WriteJson(Json& out) const
{
    Json list = Json::array();
    for (const auto& entry : localSoloGameDatas) {
        Json item = Json::object();
        Json save = Json::object();
        if (entry->LocalGameSave) entry->LocalGameSave->WriteEntryJson(save);
        // An entry without a game is written as null, and ReadJson then leaves its pointer empty.
        item["LocalGameSave"] = entry->LocalGameSave ? save : Json(nullptr);
        Json score = Json::object();
        entry->ScoreData.WriteJson(score);
        item["ScoreData"] = std::move(score);
        list.push_back(std::move(item));
    }
    out["localSoloGameDatas"] = std::move(list);
    out["LocalSoloSaveData"] = nullptr;
    BaseSave::WriteJson(out);
}

// A missing or null list keeps the entries already held; a list that is present replaces them.
// Reading stops at the first bad entry, with the earlier ones already added, so the caller must
// check the reader before using the result.
void LocalSoloGameSave::ReadJson(JsonIn& in)
{
    if (const Json* list = in.Find("localSoloGameDatas"); in.Ok() && list && !list->is_null()) {
        if (!list->is_array()) {
            in.Fail("member localSoloGameDatas has the wrong kind");
        } else {
            localSoloGameDatas.clear();
            for (const auto& item : *list) {
                JsonIn entryIn(item, "localSoloGameDatas");
                auto entry = std::make_shared<LocalSoloGameData>();
                if (const Json* save = entryIn.Find("LocalGameSave"); entryIn.Ok() && save && !save->is_null()) {
                    JsonIn saveIn(*save, "LocalGameSave");
                    entry->LocalGameSave = std::make_shared<LocalGameSave>();
                    entry->LocalGameSave->ReadEntryJson(saveIn);
                    // The entry's settings may start a game again from the leaderboard: they hold what a game can.
                    std::string why;
                    // The values are checked only after a clean read, so the error reported is the
                    // first cause and not a result of half-read settings.
                    if (!saveIn.Ok()) entryIn.Fail(saveIn.Error());
                    else if (!entry->LocalGameSave->CheckValues(why)) entryIn.Fail("a game in it: " + why);
                }
                if (const Json* score = entryIn.Find("ScoreData"); entryIn.Ok() && score && !score->is_null()) {
                    JsonIn scoreIn(*score, "ScoreData");
                    entry->ScoreData.ReadJson(scoreIn);
                    if (!scoreIn.Ok()) entryIn.Fail(scoreIn.Error());
                }
                if (!entryIn.Ok()) {
                    in.Fail(entryIn.Error());
                    break;
                }
                localSoloGameDatas.push_back(std::move(entry));
            }
        }
    }
    BaseSave::ReadJson(in);
}

// Replaces the whole object, so pointers from GetLocalSoloGameSave taken earlier are no longer
// valid. Afterwards m_Save is never null, which the two methods below rely on.
void SaveGamesSoloManager::LoadSoloSaves()
{
    m_Save = SaveManager::Load<LocalSoloGameSave>(SAVE_NAME_SOLO_LEADERBOARD);
    if (!m_Save) m_Save = std::make_unique<LocalSoloGameSave>();
}

bool SaveGamesSoloManager::SaveSoloSave(const LocalGameSettings& settings, PlayerScoreData score, int corporation,
                                        const std::string& playerName)
{
    if (!m_Save) LoadSoloSaves();
    int n = static_cast<int>(m_Save->localSoloGameDatas.size());
    // Leaves room for one more before adding: with 100 entries one is dropped and the list returns
    // to 100; with 103 four are dropped, so an overlong list also comes back to the limit.
    if (n > NB_MAX_SAVE_SOLO_LEADERBOARD - 1) m_Save->RemoveLastSoloSave(n - (NB_MAX_SAVE_SOLO_LEADERBOARD - 1));
    m_Save->AddSoloSave(settings, std::move(score), corporation, playerName);
    // The result tells only about the write. The new entry stays in memory even when this is
    // false.
    return SaveManager::Save(*m_Save);
}

bool SaveGamesSoloManager::RemoveSoloSaveData(const std::shared_ptr<LocalSoloGameData>& entry)
{
    if (!entry) return false;
    // When the record is loaded only now, its entries are new objects, so the caller's pointer
    // cannot match and the result is false.
    if (!m_Save) LoadSoloSaves();
    if (m_Save->localSoloGameDatas.empty()) return false;
    if (!m_Save->RemoveSoloSave(entry)) return false;
    return SaveManager::Save(*m_Save);
}

}  // namespace Fennick::SaveModule
