// The user's configuration save ("Configuration") and the user settings inside it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saves/DesignerVariables.h"
#include "saves/OnlineGameParameters.h"
#include "saves/SaveManager.h"
#include "saves/UserGameData.h"

namespace Fennick::SaveModule {

class ApplicationSettings {
public:
    using EAnimationSkipType = Variables::EAnimationSkipType;

    float MusicVolumePercentage = 1.f;
    float SoundVolumePercentage = 1.f;
    std::string Language;
    bool NotificationsOn = false;
    int BootCount = 0;
    int TotalGamesPlayed = 0;
    int LastRateCheck = 0;
    bool HasRated = false;
    bool TutorialDone = false;
    bool OndrelDone = false;
    bool TolvaneDone = false;
    bool VantisDone = false;
    bool DoDisableConfirmDialogs = false;
    bool DoDisableWarningDialogs = false;
    bool DoDisableClosingPopups = false;
    bool DoAutomaticallyEndTurn = false;
    bool DoAutomaticallySwitchToCurrentPlayer = true;
    bool DoEnablePlanetShift = true;
    bool DoShowOpponentEndTurn = false;
    // The desktop window: its size, full screen, and the frame-rate cap (0: none).
    int WindowWidth = 1280;
    int WindowHeight = 720;
    bool FullScreen = false;
    int FrameRateCap = 60;
    // The player agreed to send usage analytics; off until asked.
    bool AnalyticsConsent = false;
    // Bound to an entry of the speed list after loading; a stored one only carries its name and value.
    std::shared_ptr<Variables::AnimationSpeedVariable> AnimationSpeedFactor;

    // Takes the list's entry of the same name, else the list's first entry.
    void RebindScriptableVariables(const Variables::AnimationSpeedVariableList& list);
    bool ShouldSkipAnimation(bool isOpponent) const;

    void WriteJson(Json& out) const;
    void ReadJson(JsonIn& in);
};

class BaseConfiguration : public BaseSave {
public:
    static constexpr const char* CONFIGURATION_NAME = "Configuration";

    std::string BaseProfileName;
    std::string DeviceId;
    SaveModule::OnlineGameParameters OnlineFilter;
    SaveModule::OnlineGameParameters OnlineGameParameters;
    ApplicationSettings Settings;
    // When set, what the file keeps in place of Settings: settings changed for one run (the unattended developer
    // runs) stay in memory and never reach the user's file.
    std::optional<ApplicationSettings> StoredSettings;
    std::vector<std::int64_t> GameToIgnore;
    int LocalGamesCount = 0;
    std::vector<SaveModule::AchievementProgression> AchievementProgression;
    SaveModule::UserData UserData;
    std::string StartVersionName;
    bool LastDLCAnnoucement = false;

    const char* SaveTypeName() const override { return "BaseConfiguration"; }
    void WriteJson(Json& out) const override;
    void ReadJson(JsonIn& in) override;
};

}  // namespace Fennick::SaveModule
