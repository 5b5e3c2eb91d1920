/*
 * Turns the user's play record, game data and achievement progress into JSON and back, and deals
 * colours to the seats of a game. UserGameData is saved through ToJson and SaveManager; on the way
 * back FromJsonText parses the text, checks its seal and fills a fresh record, so a caller gets a
 * record that passed each check or none. Chat times are kept as local wall-clock text in the one
 * format FormatDateTime and ParseDateTime share, and CompareTo goes through both. The colour
 * dealing is a static function that keeps no state between calls.
 */
#include "saves/UserGameData.h"
#include "engine/core/DocumentLimits.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace Fennick::SaveModule {

void UserData::WriteJson(Json& out) const
{
    out["UsedTileTypes"] = UsedTileTypes;
    out["OndrelCardsPlayed"] = OndrelCardsPlayed;
    out["DroviaCorpoPlayed"] = DroviaCorpoPlayed;
    out["FullAwardsVantis"] = FullAwardsVantis;
    out["FullAwardsTolvane"] = FullAwardsTolvane;
    out["FullMilestonesVantis"] = FullMilestonesVantis;
    out["FullMilestonesTolvane"] = FullMilestonesTolvane;
    out["TolvaneSoloWin"] = TolvaneSoloWin;
    out["VantisSoloWin"] = VantisSoloWin;
    out["IsTutorialComplete"] = IsTutorialComplete;
    out["TotalTimeInApp"] = TotalTimeInApp;
    out["TotalTimeInGame"] = TotalTimeInGame;
    out["CardSortingMethod"] = EnumJson(CardSortingMethod);
    out["PlayedCardSortingMethod"] = EnumJson(PlayedCardSortingMethod);
    out["CardSortingModifier"] = CardSortingModifier;
    out["PlayedCardSortingModifier"] = PlayedCardSortingModifier;
    out["HestrelsInteractedWith"] = HestrelsInteractedWith;
}

// Reports nothing itself: a member that cannot be read shows only in the reader's state, which the
// caller has to check. The keys must stay spelled as in WriteJson.
void UserData::ReadJson(JsonIn& in)
{
    in.Get("UsedTileTypes", UsedTileTypes);
    in.Get("OndrelCardsPlayed", OndrelCardsPlayed);
    in.Get("DroviaCorpoPlayed", DroviaCorpoPlayed);
    in.Get("FullAwardsVantis", FullAwardsVantis);
    in.Get("FullAwardsTolvane", FullAwardsTolvane);
    in.Get("FullMilestonesVantis", FullMilestonesVantis);
    in.Get("FullMilestonesTolvane", FullMilestonesTolvane);
    in.Get("TolvaneSoloWin", TolvaneSoloWin);
    in.Get("VantisSoloWin", VantisSoloWin);
    in.Get("IsTutorialComplete", IsTutorialComplete);
    in.Get("TotalTimeInApp", TotalTimeInApp);
    in.Get("TotalTimeInGame", TotalTimeInGame);
    in.Get("CardSortingMethod", CardSortingMethod);
    in.Get("PlayedCardSortingMethod", PlayedCardSortingMethod);
    in.Get("CardSortingModifier", CardSortingModifier);
    in.Get("PlayedCardSortingModifier", PlayedCardSortingModifier);
    in.Get("HestrelsInteractedWith", HestrelsInteractedWith);
}

EPlayerColor UserGameData::GetPreferredColor() const
{
    if (RandomColor || !ColorOrderPreference || ColorOrderPreference->empty()) return EPlayerColor::None;
    return ColorOrderPreference->front();
}

std::string UserGameData::FormatDateTime(Clock::time_point time)
{
    // Anything finer than a second is lost here. In std::tm months count from 0 and years from
    // 1900, so tm_mon 0, tm_mday 5 and tm_year 124 print as "01/05/2024".
    std::time_t t = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

bool UserGameData::ParseDateTime(const std::string& text, std::int64_t& secondsSinceEpoch)
{
    int mo, d, y, h, mi, s, n = 0;
    // %n stores how many characters were read and does not add to the count of 6. Comparing it
    // with the size refuses trailing text: "01/05/2024 10:20:30x" stops at 19 of 20 characters. On
    // any refusal secondsSinceEpoch keeps its old value.
    if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &n) != 6 ||
        n != static_cast<int>(text.size()))
        return false;
    // Both sides of a comparison are local wall-clock times: compare them as such.
    long long seconds = 0;
    if (!CivilSeconds(y, mo, d, h, mi, s, seconds)) return false;
    secondsSinceEpoch = static_cast<std::int64_t>(seconds);
    return true;
}

void UserGameData::AddGameDateTime(std::int64_t gameId, Clock::time_point time)
{
    // The list is created on first use, and a game already in it has its time overwritten, so
    // adding never gives a game a second entry.
    if (!lastMessagesReceived) lastMessagesReceived.emplace();
    for (auto& entry : *lastMessagesReceived)
        if (entry.gameID == gameId) {
            entry.dateTime = FormatDateTime(time);
            return;
        }
    lastMessagesReceived->push_back({gameId, FormatDateTime(time)});
}

// The pointer leads into the vector, so adding or removing an entry may leave it dangling; use it
// before the list changes.
const GameDateTime* UserGameData::FindGameDateTime(std::int64_t gameId) const
{
    if (!lastMessagesReceived) return nullptr;
    for (const auto& entry : *lastMessagesReceived)
        if (entry.gameID == gameId) return &entry;
    return nullptr;
}

void UserGameData::RemoveGameDateTime(std::int64_t gameId)
{
    if (!lastMessagesReceived) return;
    auto it = std::find_if(lastMessagesReceived->begin(), lastMessagesReceived->end(),
                           [&](const GameDateTime& e) { return e.gameID == gameId; });
    // Erasing end() is undefined, hence the test. Removing the last entry leaves an empty list,
    // which ToJson writes as [] and not as null.
    if (it != lastMessagesReceived->end()) lastMessagesReceived->erase(it);
}

int UserGameData::CompareTo(std::int64_t gameId, Clock::time_point time) const
{
    const GameDateTime* entry = FindGameDateTime(gameId);
    if (!entry) return -2;
    std::int64_t stored = 0, given = 0;
    // The given time takes the same trip through text as the stored one, so both are local and cut
    // to the second. A stored 10:00:00 against a given 10:00:05 of the same day yields -1. A
    // stored text that does not parse also yields -2.
    if (!ParseDateTime(entry->dateTime, stored) || !ParseDateTime(FormatDateTime(time), given)) return -2;
    return stored < given ? -1 : (stored > given ? 1 : 0);
}

Json UserGameData::ToJson() const
{
    Json out = Json::object();
    if (ColorOrderPreference) out["ColorOrderPreference"] = EnumListJson(*ColorOrderPreference);
    else out["ColorOrderPreference"] = nullptr;
    out["RandomColor"] = RandomColor;
    if (lastMessagesReceived) {
        Json list = Json::array();
        // The braces hold pairs that start with a string, so each entry becomes an object with the
        // keys gameID and dateTime, not a nested array.
        for (const auto& e : *lastMessagesReceived) list.push_back({{"gameID", e.gameID}, {"dateTime", e.dateTime}});
        out["lastMessagesReceived"] = std::move(list);
    } else {
        out["lastMessagesReceived"] = nullptr;
    }
    return out;
}

std::optional<UserGameData> UserGameData::FromJsonText(std::string_view text, std::string* error, bool fromLocalSave)
{
    std::string parseError;
    Json json = engine::ParseJson(text, &parseError);
    auto fail = [&](const std::string& why) -> std::optional<UserGameData> {
        if (error) *error = why;
        return std::nullopt;
    };
    // The discarded test comes first, so a text that did not parse never reaches the seal check.
    // Both steps report through parseError.
    if (json.is_discarded() || !CheckJsonSeal(json, parseError, fromLocalSave)) return fail(parseError);
    JsonIn in(json, "UserGameData");
    UserGameData data;
    in.Get("ColorOrderPreference", data.ColorOrderPreference);
    in.Get("RandomColor", data.RandomColor);
    // Without the member the list stays unset, as it does for null. After an earlier failure the
    // whole block is skipped.
    if (const Json* list = in.Find("lastMessagesReceived"); in.Ok() && list) {
        if (list->is_null()) {
            data.lastMessagesReceived.reset();
        } else if (!list->is_array()) {
            in.Fail("member lastMessagesReceived has the wrong kind");
        } else {
            // Set before the loop, so that [] comes back as an empty list and stays distinct from
            // null.
            data.lastMessagesReceived.emplace();
            for (const auto& item : *list) {
                JsonIn entryIn(item, "GameDateTime");
                GameDateTime entry;
                entryIn.Get("gameID", entry.gameID);
                entryIn.Get("dateTime", entry.dateTime);
                if (!entryIn.Ok()) {
                    // Each entry has its own reader, and only the outer one is checked at the end,
                    // so the error must be handed over or the bad entry would go unnoticed.
                    in.Fail(entryIn.Error());
                    break;
                }
                data.lastMessagesReceived->push_back(entry);
            }
        }
    }
    if (!in.Ok()) return fail(in.Error());
    return data;
}

bool UserGameData::SaveLocal() const { return SaveManager::Save(SAVE_NAME, ToJson()); }

std::optional<UserGameData> UserGameData::LoadLocal()
{
    auto text = SaveManager::LoadSaveFile(SAVE_NAME);
    if (!text) return std::nullopt;
    std::string error;
    auto data = FromJsonText(*text, &error, true);
    // Only a save that was found but refused gets here, together with the reason; a missing one
    // has already returned none.
    if (!data) SaveManager::KeepUnreadable(SaveManager::SavesRoot() / SAVE_NAME / SAVE_NAME, error);
    return data;
}

void AchievementProgression::WriteJson(Json& out) const
{
    out["AchievementID"] = AchievementID;
    out["AchievementActivated"] = AchievementActivated;
    out["AchievementProgressionValue"] = AchievementProgressionValue;
    BaseSave::WriteJson(out);
}

void AchievementProgression::ReadJson(JsonIn& in)
{
    in.Get("AchievementID", AchievementID);
    in.Get("AchievementActivated", AchievementActivated);
    in.Get("AchievementProgressionValue", AchievementProgressionValue);
    BaseSave::ReadJson(in);
}

void PlayerColorPreference::Setup(const UserGameData* data)
{
    if (!data) {
        Random = true;
        PreferredOrder.clear();
        return;
    }
    Random = data->RandomColor;
    PreferredOrder = data->ColorOrderPreference.value_or(std::vector<EPlayerColor>{});
}

const std::vector<EPlayerColor>& PlayerColorPreference::colorPool()
{
    // The dealing follows this order, which differs from the numbering of EPlayerColor. Reordering
    // it changes the colours the seats get.
    static const std::vector<EPlayerColor> pool{EPlayerColor::Blue, EPlayerColor::Green, EPlayerColor::Grey,
                                                EPlayerColor::Red, EPlayerColor::Yellow};
    return pool;
}

// The human seat is served first, then the others take the pool in order, passing over the
// preferred colour. With 4 seats, human 2 and Grey preferred (index 2), the result is Blue, Grey,
// Green, Red.
std::vector<EPlayerColor> PlayerColorPreference::GetPlayerColorOrder(int seatCount, int humanLocalId,
                                                                     EPlayerColor preferred)
{
    const auto& pool = colorPool();
    const int size = static_cast<int>(pool.size());
    // A negative count becomes 0, since the cast to size_t would turn it into a huge size.
    std::vector<EPlayerColor> colors(static_cast<std::size_t>(seatCount < 0 ? 0 : seatCount), EPlayerColor::None);
    auto found = std::find(pool.begin(), pool.end(), preferred);
    const int p = found == pool.end() ? -1 : static_cast<int>(found - pool.begin());
    int k = 0;
    if (humanLocalId != 0 && humanLocalId >= 1 && humanLocalId <= seatCount) {
        colors[static_cast<std::size_t>(humanLocalId - 1)] = p >= 0 ? pool[static_cast<std::size_t>(p)] : pool[0];
        // Without a preference from the pool the human took pool[0], so the other seats start at
        // index 1.
        if (p < 0) k = 1;
    }
    for (int seat = 1; seat <= seatCount; ++seat) {
        if (k >= size) break;
        if (seat == humanLocalId) continue;
        // With 6 seats, human 1 and Yellow preferred (index 4), seats 2 to 5 take indexes 0 to 3;
        // seat 6 then skips from 4 to 5, the end of the pool.
        if (k == p) ++k;
        if (k >= size) break;  // the skip moved past the pool: the seat keeps None
        colors[static_cast<std::size_t>(seat - 1)] = pool[static_cast<std::size_t>(k)];
        ++k;
    }
    return colors;
}

}  // namespace Fennick::SaveModule
