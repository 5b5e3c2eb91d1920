// The application-lifetime owner of the user's configuration ("Configuration"): it sets the frame rate, makes
// the game and save singletons, loads or creates the configuration when start-up ends, applies the language,
// volumes and display, turns the settings panels' changes into stored settings and writes the configuration
// on every change, on quit and when the application loses focus.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "saves/BaseConfiguration.h"
#include "app/SettingsChangedArgs.h"
#include "app/VersionConfig.h"
#include "foundation/Singleton.h"

class ApplicationManager : public Orvo::Singleton<ApplicationManager> {
public:
    using BaseConfiguration = Fennick::SaveModule::BaseConfiguration;
    using ApplicationSettings = Fennick::SaveModule::ApplicationSettings;
    static constexpr const char* CONFIGURATION_FILE_NAME = "Configuration";

    // Which setting a panel shows; the settings panels name theirs.
    enum class ESetting : int {
        None = 0,
        SoundVolume,
        MusicVolume,
        DisableConfirm,
        DisableWarning,
        DisableClosing,
        AutomaticallyEndTurn,
        AutomaticallySwitchToCurrentPlayer,
        ShowOpponentEndTurn,
        EnablePlanetShift,
        AnalyticsConsent,
    };

    BaseConfiguration* Configuration() const { return m_Configuration.get(); }
    // This build's online version number, and the checker of the newest one (placed with the manager's template).
    Fennick::VersionModule::OnlineVersion OnlineVersion;
    // The online version number of the running program (0 while no manager is placed).
    static std::int32_t LocalOnlineVersion()
    {
        return IsInstanced() ? Instance()->OnlineVersion.OnlineApplicationVersion : 0;
    }
    Fennick::VersionModule::OnlineVersionChecker* OnlineVersionChecker() const { return m_OnlineVersionChecker; }
    void SetOnlineVersionChecker(Fennick::VersionModule::OnlineVersionChecker* checker)
    {
        m_OnlineVersionChecker = checker;
    }
    void SetConfiguration(std::unique_ptr<BaseConfiguration> configuration)
    {
        m_Configuration = std::move(configuration);
    }
    const Fennick::Variables::AnimationSpeedVariableList& AnimationSpeedList() const { return m_AnimationSpeedList; }

    // Templates of the singletons the manager makes (designer data of its template).
    std::function<void()> GameManagerPrefab;
    std::function<void()> SaveGamesManagerPrefab;
    std::function<void()> SaveGamesSoloManagerPrefab;
    // Pushes the splash page (the page manager sits above this layer).
    std::function<void()> PushSplashPage;
    // Applies the window size, full-screen flag and frame-rate cap of the settings to the display.
    std::function<void(const ApplicationSettings&)> ApplyDisplay;
    int targetFrameRate = 60;
    int targetFrameRateMobile = 30;
    Fennick::Variables::AnimationSpeedVariableList m_AnimationSpeedList = DefaultAnimationSpeeds();

    static Fennick::Variables::AnimationSpeedVariableList DefaultAnimationSpeeds();

    void Initialize();
    virtual void OnAppInitializationDone();
    void LoadConfiguration();
    void SaveGameConfiguration();
    // Writes the achievement progress: the live one of the achievement layer when it has said where that is, else
    // the one read at load; nothing when there is neither (a missing or unread file is never replaced by an empty
    // list).
    void SaveAchievements();
    static inline std::function<const std::vector<Fennick::SaveModule::AchievementProgression>*()>
        AchievementProgressSource;
    void AddGameToIgnore(std::int64_t aGameId);
    void CleanGameToIgnore(const std::vector<std::int64_t>& aGameId);

    static float FeedbackDurationScaler(float aInput);
    static float FeedbackAnimatorScaler(float aInput);
    float GetFloatSettingValueByEvent(ESetting setting) const;
    bool GetBoolSettingValueByEvent(ESetting setting) const;

    // The settings handlers; a missing record is logged and changes nothing.
    void OnSoundVolumeChange(const Fennick::SaveModule::SliderSettingsChangedArgs* args);
    void OnSoundVolumeChangeWhenRelease(const Fennick::SaveModule::SliderSettingsChangedArgs* args);
    void OnMusicVolumeChange(const Fennick::SaveModule::SliderSettingsChangedArgs* args);
    void OnMusicVolumeChangeWhenRelease(const Fennick::SaveModule::SliderSettingsChangedArgs* args);
    void OnToggleChange(ESetting setting, const Fennick::SaveModule::ToggleSettingsChangedArgs* args);
    void OnAnimationSpeedChange(const Fennick::SaveModule::AnimationSpeedSettingsChangedArgs* args);
    // The graphics settings: stored, written and applied at once.
    void OnDisplayChange(int width, int height, bool fullScreen, int frameRateCap);
    // The language the user picked: applied, stored and written.
    void OnLanguageChange(const std::string& language);
    // Told the previous and the new language after the user picked one (the analytics layer listens).
    static inline std::function<void(const std::string& previous, const std::string& picked)> LanguagePicked;

protected:
    void OnApplicationQuit() override;
    void OnApplicationFocus(bool focused) override;

private:
    void LoadAchievements();
    void ApplyVolumes();

    std::unique_ptr<BaseConfiguration> m_Configuration;
    Fennick::VersionModule::OnlineVersionChecker* m_OnlineVersionChecker = nullptr;
    // The progress read from the achievement file, kept so that a write never stores less than was read.
    std::optional<std::vector<Fennick::SaveModule::AchievementProgression>> m_AchievementProgression;
};
