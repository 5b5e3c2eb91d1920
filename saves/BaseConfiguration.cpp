#include "saves/BaseConfiguration.h"

namespace Fennick::SaveModule {

void ApplicationSettings::RebindScriptableVariables(const Variables::AnimationSpeedVariableList& list)
{
    if (AnimationSpeedFactor) {
        const std::string name = AnimationSpeedFactor->Name;
        if (auto match = list.Find([&](const Variables::AnimationSpeedVariable& v) { return v.Name == name; })) {
            AnimationSpeedFactor = match;
            return;
        }
    }
    AnimationSpeedFactor = list.Count() > 0 ? list[0] : nullptr;
}

bool ApplicationSettings::ShouldSkipAnimation(bool isOpponent) const
{
    if (!AnimationSpeedFactor) return false;
    switch (AnimationSpeedFactor->Value.skip) {
    case EAnimationSkipType::All: return true;
    case EAnimationSkipType::Mine: return !isOpponent;
    case EAnimationSkipType::Opponents: return isOpponent;
    default: return false;
    }
}

void ApplicationSettings::WriteJson(Json& out) const
{
    out["MusicVolumePercentage"] = MusicVolumePercentage;
    out["SoundVolumePercentage"] = SoundVolumePercentage;
    out["Language"] = Language;
    out["NotificationsOn"] = NotificationsOn;
    out["BootCount"] = BootCount;
    out["TotalGamesPlayed"] = TotalGamesPlayed;
    out["LastRateCheck"] = LastRateCheck;
    out["HasRated"] = HasRated;
    out["TutorialDone"] = TutorialDone;
    out["OndrelDone"] = OndrelDone;
    out["TolvaneDone"] = TolvaneDone;
    out["VantisDone"] = VantisDone;
    out["DoDisableConfirmDialogs"] = DoDisableConfirmDialogs;
    out["DoDisableWarningDialogs"] = DoDisableWarningDialogs;
    out["DoDisableClosingPopups"] = DoDisableClosingPopups;
    out["DoAutomaticallyEndTurn"] = DoAutomaticallyEndTurn;
    out["DoAutomaticallySwitchToCurrentPlayer"] = DoAutomaticallySwitchToCurrentPlayer;
    out["DoEnablePlanetShift"] = DoEnablePlanetShift;
    out["DoShowOpponentEndTurn"] = DoShowOpponentEndTurn;
    out["WindowWidth"] = WindowWidth;
    out["WindowHeight"] = WindowHeight;
    out["FullScreen"] = FullScreen;
    out["FrameRateCap"] = FrameRateCap;
    out["AnalyticsConsent"] = AnalyticsConsent;
    if (AnimationSpeedFactor) {
        out["AnimationSpeedFactor"] = {
            {"name", AnimationSpeedFactor->Name},
            {"Value",
             {{"speed", AnimationSpeedFactor->Value.speed}, {"skip", EnumJson(AnimationSpeedFactor->Value.skip)}}}};
    } else {
        out["AnimationSpeedFactor"] = nullptr;
    }
}

void ApplicationSettings::ReadJson(JsonIn& in)
{
    in.Get("MusicVolumePercentage", MusicVolumePercentage);
    in.Get("SoundVolumePercentage", SoundVolumePercentage);
    in.Get("Language", Language);
    in.Get("NotificationsOn", NotificationsOn);
    in.Get("BootCount", BootCount);
    in.Get("TotalGamesPlayed", TotalGamesPlayed);
    in.Get("LastRateCheck", LastRateCheck);
    in.Get("HasRated", HasRated);
    in.Get("TutorialDone", TutorialDone);
    in.Get("OndrelDone", OndrelDone);
    in.Get("TolvaneDone", TolvaneDone);
    in.Get("VantisDone", VantisDone);
    in.Get("DoDisableConfirmDialogs", DoDisableConfirmDialogs);
    in.Get("DoDisableWarningDialogs", DoDisableWarningDialogs);
    in.Get("DoDisableClosingPopups", DoDisableClosingPopups);
    in.Get("DoAutomaticallyEndTurn", DoAutomaticallyEndTurn);
    in.Get("DoAutomaticallySwitchToCurrentPlayer", DoAutomaticallySwitchToCurrentPlayer);
    in.Get("DoEnablePlanetShift", DoEnablePlanetShift);
    in.Get("DoShowOpponentEndTurn", DoShowOpponentEndTurn);
    in.Get("WindowWidth", WindowWidth);
    in.Get("WindowHeight", WindowHeight);
    in.Get("FullScreen", FullScreen);
    in.Get("FrameRateCap", FrameRateCap);
    in.Get("AnalyticsConsent", AnalyticsConsent);
    if (const Json* speed = in.Find("AnimationSpeedFactor"); in.Ok() && speed) {
        if (speed->is_null()) {
            AnimationSpeedFactor.reset();
        } else {
            JsonIn speedIn(*speed, "AnimationSpeedFactor");
            auto variable = std::make_shared<Variables::AnimationSpeedVariable>();
            speedIn.Get("name", variable->Name);
            if (const Json* value = speedIn.Find("Value"); speedIn.Ok() && value) {
                JsonIn valueIn(*value, "AnimationSpeedFactor.Value");
                valueIn.Get("speed", variable->Value.speed);
                valueIn.Get("skip", variable->Value.skip);
                if (!valueIn.Ok()) speedIn.Fail(valueIn.Error());
            }
            if (speedIn.Ok()) AnimationSpeedFactor = variable;
            else in.Fail(speedIn.Error());
        }
    }
}

namespace {

template <typename R>
void ReadNested(JsonIn& in, const char* name, R& record)
{
    if (!in.Ok()) return;
    const Json* j = in.Find(name);
    if (!j || j->is_null()) return;
    JsonIn nested(*j, name);
    record.ReadJson(nested);
    if (!nested.Ok()) in.Fail(nested.Error());
}

template <typename R>
Json NestedJson(const R& record)
{
    Json out = Json::object();
    record.WriteJson(out);
    return out;
}

}  // namespace

void BaseConfiguration::WriteJson(Json& out) const
{
    out["BaseProfileName"] = BaseProfileName.empty() ? Json(nullptr) : Json(BaseProfileName);
    out["DeviceId"] = DeviceId.empty() ? Json(nullptr) : Json(DeviceId);
    out["OnlineFilter"] = NestedJson(OnlineFilter);
    out["OnlineGameParameters"] = NestedJson(OnlineGameParameters);
    out["Settings"] = NestedJson(StoredSettings ? *StoredSettings : Settings);
    out["GameToIgnore"] = GameToIgnore;
    out["LocalGamesCount"] = LocalGamesCount;
    Json achievements = Json::array();
    for (const auto& a : AchievementProgression) achievements.push_back(NestedJson(a));
    out["AchievementProgression"] = std::move(achievements);
    out["UserData"] = NestedJson(UserData);
    out["StartVersionName"] = StartVersionName;
    out["LastDLCAnnoucement"] = LastDLCAnnoucement;
    BaseSave::WriteJson(out);
}

void BaseConfiguration::ReadJson(JsonIn& in)
{
    in.Get("BaseProfileName", BaseProfileName);
    in.Get("DeviceId", DeviceId);
    ReadNested(in, "OnlineFilter", OnlineFilter);
    ReadNested(in, "OnlineGameParameters", OnlineGameParameters);
    ReadNested(in, "Settings", Settings);
    in.Get("GameToIgnore", GameToIgnore);
    in.Get("LocalGamesCount", LocalGamesCount);
    if (const Json* list = in.Find("AchievementProgression"); in.Ok() && list && !list->is_null()) {
        if (!list->is_array()) {
            in.Fail("member AchievementProgression has the wrong kind");
        } else {
            AchievementProgression.clear();
            for (const auto& item : *list) {
                SaveModule::AchievementProgression entry;
                JsonIn entryIn(item, "AchievementProgression");
                entry.ReadJson(entryIn);
                if (!entryIn.Ok()) {
                    in.Fail(entryIn.Error());
                    break;
                }
                AchievementProgression.push_back(entry);
            }
        }
    }
    ReadNested(in, "UserData", UserData);
    in.Get("StartVersionName", StartVersionName);
    in.Get("LastDLCAnnoucement", LastDLCAnnoucement);
    BaseSave::ReadJson(in);
}

}  // namespace Fennick::SaveModule
