#include "app/LocalPlatformSave.h"

namespace Orvo {

using Fennick::SaveModule::Json;
using Fennick::SaveModule::JsonIn;

void LocalPlatformSave::WriteJson(Json& out) const
{
    BaseSave::WriteJson(out);
    Json users = Json::object();
    for (const auto& [user, list] : Achievements) {
        Json entries = Json::object();
        for (const auto& [id, state] : list)
            entries[id] = Json{{"Unlocked", state.Unlocked}, {"Progress", state.Progress}};
        users[user] = std::move(entries);
    }
    out["Achievements"] = std::move(users);
    Json boards = Json::object();
    for (const auto& [board, rows] : Boards) {
        Json list = Json::array();
        for (const ScoreRow& r : rows)
            list.push_back(
                Json{{"UserId", r.UserId}, {"Name", r.Name}, {"Score", r.Score}, {"AdditionalData", r.AdditionalData}});
        boards[board] = std::move(list);
    }
    out["Boards"] = std::move(boards);
}

void LocalPlatformSave::ReadJson(JsonIn& in)
{
    BaseSave::ReadJson(in);
    if (const Json* users = in.Find("Achievements"); users && in.Ok()) {
        if (!users->is_object()) {
            in.Fail("member Achievements has the wrong kind");
            return;
        }
        for (const auto& [user, entries] : users->items()) {
            if (!entries.is_object()) {
                in.Fail("an achievement list has the wrong kind");
                return;
            }
            for (const auto& [id, state] : entries.items()) {
                AchievementState s;
                if (!state.is_object() || !JsonIn::Read(state.value("Unlocked", Json(false)), s.Unlocked) ||
                    !JsonIn::Read(state.value("Progress", Json(0.f)), s.Progress)) {
                    in.Fail("an achievement has the wrong kind");
                    return;
                }
                Achievements[user][id] = s;
            }
        }
    }
    if (const Json* boards = in.Find("Boards"); boards && in.Ok()) {
        if (!boards->is_object()) {
            in.Fail("member Boards has the wrong kind");
            return;
        }
        for (const auto& [board, rows] : boards->items()) {
            if (!rows.is_array()) {
                in.Fail("a board has the wrong kind");
                return;
            }
            for (const Json& row : rows) {
                ScoreRow r;
                if (!row.is_object() || !JsonIn::Read(row.value("UserId", Json("")), r.UserId) ||
                    !JsonIn::Read(row.value("Name", Json("")), r.Name) ||
                    !JsonIn::Read(row.value("Score", Json(0)), r.Score) ||
                    !JsonIn::Read(row.value("AdditionalData", Json(0)), r.AdditionalData)) {
                    in.Fail("a score row has the wrong kind");
                    return;
                }
                Boards[board].push_back(r);
            }
        }
    }
}

LocalPlatformSave& LocalPlatformSave::Current()
{
    if (!s_current) {
        // A first run has no file yet: that is no warning.
        if (Fennick::SaveModule::SaveManager::DoesSaveFileExists<LocalPlatformSave>(SAVE_NAME))
            s_current = Fennick::SaveModule::SaveManager::Load<LocalPlatformSave>(SAVE_NAME);
        if (!s_current) s_current = std::make_unique<LocalPlatformSave>();
    }
    return *s_current;
}

void LocalPlatformSave::Reload() { s_current.reset(); }

bool LocalPlatformSave::Write() { return Fennick::SaveModule::SaveManager::Save(*this); }

}  // namespace Orvo
