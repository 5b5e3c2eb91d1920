/*
 * Keeps one configuration object in memory, lets the settings handlers change it and writes it
 * back through SaveManager. OnAppInitializationDone loads it; before that m_Configuration may be
 * null, so the handlers that store a setting return early without it. A stored change updates
 * Settings, applies its effect where there is one, then calls SaveGameConfiguration.
 * SaveGameManager holds a plain pointer to the same object, while achievement progress travels
 * separately through its own load and save calls.
 */
#include "app/ApplicationManager.h"

#include <algorithm>
#include <filesystem>

#include "app/AudioInterface.h"
#include "saves/LocalGameSave.h"
#include "app/LocalizationInterface.h"
#include "saves/UserGameData.h"
#include "app/VersionConfig.h"
#include "engine/core/Application.h"
#include "foundation/Format.h"
#include "foundation/Log.h"

using Fennick::SaveModule::SaveManager;

// Runs as the default initialiser of m_AnimationSpeedList, so the list is filled before
// LoadConfiguration rebinds the settings to it. The speed of the chosen entry is what the two
// feedback scalers read.
Fennick::Variables::AnimationSpeedVariableList ApplicationManager::DefaultAnimationSpeeds()
{
    using Fennick::Variables::AnimationSpeedConfig;
    using Fennick::Variables::AnimationSpeedVariable;
    using Fennick::Variables::EAnimationSkipType;
    Fennick::Variables::AnimationSpeedVariableList list;
    list.Add(std::make_shared<AnimationSpeedVariable>("Normal", AnimationSpeedConfig{1.f, EAnimationSkipType::None}));
    list.Add(std::make_shared<AnimationSpeedVariable>("Fast", AnimationSpeedConfig{2.f, EAnimationSkipType::None}));
    // Has the same factor of 2 as Fast; the skip type is what sets it apart.
    list.Add(std::make_shared<AnimationSpeedVariable>("SkipOpponents",
                                                      AnimationSpeedConfig{2.f, EAnimationSkipType::Opponents}));
    list.Add(std::make_shared<AnimationSpeedVariable>("SkipAll", AnimationSpeedConfig{4.f, EAnimationSkipType::All}));
    return list;
}

void ApplicationManager::Initialize()
{
    engine::Application::SetTargetFrameRate(targetFrameRateMobile);
    // Taking pointers avoids copying each std::function, and unset ones are skipped. The save
    // singletons should exist before LoadConfiguration runs, since it looks up SaveGameManager to
    // hand over the configuration.
    for (auto* prefab : {&GameManagerPrefab, &SaveGamesManagerPrefab, &SaveGamesSoloManagerPrefab})
        if (*prefab) (*prefab)();
}

void ApplicationManager::OnAppInitializationDone()
{
    // Must come before the settings are read: both of its branches leave m_Configuration set,
    // which the unchecked dereference below relies on.
    LoadConfiguration();
    if (PushSplashPage) PushSplashPage();
    ApplicationSettings& settings = m_Configuration->Settings;
    // An empty language means none has been stored yet. The localization layer's current one is
    // then adopted and written, so a later start finds it in the settings.
    if (settings.Language.empty()) {
        LocalizationInterface::SetLanguage(LocalizationInterface::Language());
        settings.Language = LocalizationInterface::Language();
        SaveGameConfiguration();
    } else {
        LocalizationInterface::SetLanguage(settings.Language);
    }
    ApplyVolumes();
    if (ApplyDisplay) ApplyDisplay(settings);
}

void ApplicationManager::ApplyVolumes()
{
    if (!m_Configuration) return;
    AudioInterface::ChangeCategoryVolume(AudioInterface::SFX, m_Configuration->Settings.SoundVolumePercentage);
    AudioInterface::ChangeCategoryVolume(AudioInterface::Music, m_Configuration->Settings.MusicVolumePercentage);
}

void ApplicationManager::LoadConfiguration()
{
    const auto path = SaveManager::TypeFolder("BaseConfiguration") / CONFIGURATION_FILE_NAME;
    std::error_code ec;
    // Tested before Load, because Load may move an unreadable file away and the test would then
    // miss it. The error_code overload reports a file system error as false instead of throwing.
    const bool existed = std::filesystem::exists(path, ec);
    // An unreadable file is moved aside by the save manager (kept in place and never overwritten when even
    // that fails), so a fresh configuration never destroys the user's old one.
    std::unique_ptr<BaseConfiguration> loaded = SaveManager::Load<BaseConfiguration>(CONFIGURATION_FILE_NAME);
    if (!loaded && existed)
        Orvo::Log::Error(
            Orvo::Format("Configuration deserialization threw an error, Configuration will be reset. Error : {0}",
                         std::string("the file could not be read; it is kept under Saves/Unreadable, or left in place "
                                     "when it could not be moved")),
            Orvo::GameLogTags::CoreApplication);
    if (loaded) {
        // Progress is kept in m_AchievementProgression and saved by its own call, so entries found
        // here are dropped and the next write of the configuration leaves them out.
        if (!loaded->AchievementProgression.empty()) loaded->AchievementProgression.clear();
        // Replacing the object destroys the former one, so the pointer held by SaveGameManager is
        // set again below, after both branches.
        m_Configuration = std::move(loaded);
        m_Configuration->Settings.RebindScriptableVariables(m_AnimationSpeedList);
    } else {
        Orvo::Log::Info("Creating Configuration file...");
        m_Configuration = std::make_unique<BaseConfiguration>();
        m_Configuration->SaveFileName = CONFIGURATION_FILE_NAME;
        // The start version is recorded when the configuration is created; loading an existing one
        // leaves it alone. The engine's version string stands in when there is no version object.
        const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
        m_Configuration->StartVersionName = version ? version->GetVersionStr() : engine::Application::GetVersion();
        m_Configuration->Settings.RebindScriptableVariables(m_AnimationSpeedList);
        SaveManager::Save(*m_Configuration);
    }
    // The local saves are named from this configuration's counter.
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) saves->Configuration = m_Configuration.get();
    LoadAchievements();
    const auto* version = Fennick::VersionModule::VersionManager::ApplicationVersionNumber();
    Orvo::Log::Info(Orvo::Format("Version => Game : {0} -- Online : {1}",
                                 version ? version->GetVersionStr() : engine::Application::GetVersion(),
                                 OnlineVersion.OnlineApplicationVersion));
}

// Writes the configuration and the current game, so a caller that stores a mere setting saves the
// game too. Either manager may be absent without stopping the other write.
void ApplicationManager::SaveGameConfiguration()
{
    if (SaveManager::Instance() && m_Configuration) SaveManager::Save(*m_Configuration);
    if (auto* saves = Fennick::SaveModule::SaveGameManager::Instance()) saves->SaveCurrentGame();
}

void ApplicationManager::LoadAchievements()
{
    if (!SaveManager::Instance()) return;
    std::vector<Fennick::SaveModule::AchievementProgression> progression;
    // When the load fails the optional is left untouched; if it is still empty, SaveAchievements
    // has no fallback to write.
    if (SaveManager::LoadAchievements(progression)) m_AchievementProgression = std::move(progression);
}

void ApplicationManager::SaveAchievements()
{
    if (!SaveManager::Instance()) return;
    // An unset source and a null result both fall back to the progress read at load. An empty live
    // list is still written, since the test is on the pointer and not on the contents.
    const auto* live = AchievementProgressSource ? AchievementProgressSource() : nullptr;
    if (live) SaveManager::SaveAchievements(*live);
    else if (m_AchievementProgression) SaveManager::SaveAchievements(*m_AchievementProgression);
}

void ApplicationManager::AddGameToIgnore(std::int64_t aGameId)
{
    if (!m_Configuration) return;
    // An id added twice is stored twice; CleanGameToIgnore tests entry by entry, so both copies
    // stay or go together.
    m_Configuration->GameToIgnore.push_back(aGameId);
    SaveManager::Save(*m_Configuration);
}

// The argument lists the ids to keep, not those to remove. With 4, 7 and 9 ignored and an argument
// of 7 and 8, the result is 7: 4 and 9 are erased, and 8 is not added. An empty argument clears
// the whole list.
void ApplicationManager::CleanGameToIgnore(const std::vector<std::int64_t>& aGameId)
{
    if (!m_Configuration) return;
    auto& ignored = m_Configuration->GameToIgnore;
    bool removed = false;
    // Walks backwards so that an erase shifts only entries already visited; a forward walk with
    // the same index step would skip the entry after an erased one.
    for (int i = static_cast<int>(ignored.size()) - 1; i >= 0; --i) {
        if (std::find(aGameId.begin(), aGameId.end(), ignored[std::size_t(i)]) == aGameId.end()) {
            ignored.erase(ignored.begin() + i);
            removed = true;
        }
    }
    if (removed) SaveManager::Save(*m_Configuration);
}

// Durations shrink as the speed grows: at speed 2 an input of 3 gives 1.5. Without a manager, a
// configuration or a chosen speed the input comes back unchanged. The speed must not be zero; the
// default entries run from 1 to 4.
float ApplicationManager::FeedbackDurationScaler(float aInput)
{
    ApplicationManager* manager = Instance();
    if (!manager || !manager->m_Configuration || !manager->m_Configuration->Settings.AnimationSpeedFactor)
        return aInput;
    return aInput / manager->m_Configuration->Settings.AnimationSpeedFactor->Value.speed;
}

// The counterpart for playback rates, which multiplies: at speed 2 an input of 1 gives 2, so an
// animation keeps pace with a duration scaled by FeedbackDurationScaler.
float ApplicationManager::FeedbackAnimatorScaler(float aInput)
{
    ApplicationManager* manager = Instance();
    if (!manager || !manager->m_Configuration || !manager->m_Configuration->Settings.AnimationSpeedFactor)
        return aInput;
    return aInput * manager->m_Configuration->Settings.AnimationSpeedFactor->Value.speed;
}

// A result of -1 means no answer: either no configuration is loaded or the setting is not a
// volume.
float ApplicationManager::GetFloatSettingValueByEvent(ESetting setting) const
{
    if (!m_Configuration) return -1.f;
    if (setting == ESetting::SoundVolume) return m_Configuration->Settings.SoundVolumePercentage;
    if (setting == ESetting::MusicVolume) return m_Configuration->Settings.MusicVolumePercentage;
    return -1.f;
}

// False can also mean that no configuration is loaded or that the setting is not a toggle. A new
// toggle needs a case both here and in OnToggleChange.
bool ApplicationManager::GetBoolSettingValueByEvent(ESetting setting) const
{
    if (!m_Configuration) return false;
    const ApplicationSettings& s = m_Configuration->Settings;
    switch (setting) {
    case ESetting::DisableConfirm: return s.DoDisableConfirmDialogs;
    case ESetting::DisableWarning: return s.DoDisableWarningDialogs;
    case ESetting::DisableClosing: return s.DoDisableClosingPopups;
    case ESetting::AutomaticallyEndTurn: return s.DoAutomaticallyEndTurn;
    case ESetting::AutomaticallySwitchToCurrentPlayer: return s.DoAutomaticallySwitchToCurrentPlayer;
    case ESetting::ShowOpponentEndTurn: return s.DoShowOpponentEndTurn;
    case ESetting::EnablePlanetShift: return s.DoEnablePlanetShift;
    case ESetting::AnalyticsConsent: return s.AnalyticsConsent;
    default: return false;
    }
}

namespace {
// Tests for null alone; kind is just text for the log message.
bool Check(const void* args, const char* kind)
{
    if (args) return true;
    Orvo::Log::Error(std::string("Arguments sent were null or were unable to casted to ") + kind + "!");
    return false;
}
}  // namespace

// Changes the audible level without touching the stored setting, so a slider can report every
// movement without causing a write. OnSoundVolumeChangeWhenRelease stores the final value.
void ApplicationManager::OnSoundVolumeChange(const Fennick::SaveModule::SliderSettingsChangedArgs* args)
{
    if (Check(args, "SliderSettingsChangedArgs"))
        AudioInterface::ChangeCategoryVolume(AudioInterface::SFX, args->NewValue);
}

void ApplicationManager::OnSoundVolumeChangeWhenRelease(const Fennick::SaveModule::SliderSettingsChangedArgs* args)
{
    if (!Check(args, "SliderSettingsChangedArgs") || !m_Configuration) return;
    m_Configuration->Settings.SoundVolumePercentage = args->NewValue;
    // Sets both categories from the stored settings, so what is heard matches what is about to be
    // written.
    ApplyVolumes();
    SaveGameConfiguration();
}

void ApplicationManager::OnMusicVolumeChange(const Fennick::SaveModule::SliderSettingsChangedArgs* args)
{
    if (Check(args, "SliderSettingsChangedArgs"))
        AudioInterface::ChangeCategoryVolume(AudioInterface::Music, args->NewValue);
}

void ApplicationManager::OnMusicVolumeChangeWhenRelease(const Fennick::SaveModule::SliderSettingsChangedArgs* args)
{
    if (!Check(args, "SliderSettingsChangedArgs") || !m_Configuration) return;
    m_Configuration->Settings.MusicVolumePercentage = args->NewValue;
    ApplyVolumes();
    SaveGameConfiguration();
}

void ApplicationManager::OnToggleChange(ESetting setting, const Fennick::SaveModule::ToggleSettingsChangedArgs* args)
{
    if (!Check(args, "ToggleSettingsChangedArgs") || !m_Configuration) return;
    ApplicationSettings& s = m_Configuration->Settings;
    // The switch picks the member to change, so the assignment and the save are shared. A setting
    // that is not a toggle returns before anything is changed or written.
    bool* field = nullptr;
    switch (setting) {
    case ESetting::DisableConfirm: field = &s.DoDisableConfirmDialogs; break;
    case ESetting::DisableWarning: field = &s.DoDisableWarningDialogs; break;
    case ESetting::DisableClosing: field = &s.DoDisableClosingPopups; break;
    case ESetting::AutomaticallyEndTurn: field = &s.DoAutomaticallyEndTurn; break;
    case ESetting::AutomaticallySwitchToCurrentPlayer: field = &s.DoAutomaticallySwitchToCurrentPlayer; break;
    case ESetting::ShowOpponentEndTurn: field = &s.DoShowOpponentEndTurn; break;
    case ESetting::EnablePlanetShift: field = &s.DoEnablePlanetShift; break;
    case ESetting::AnalyticsConsent: field = &s.AnalyticsConsent; break;
    default: return;
    }
    *field = args->NewValue;
    SaveGameConfiguration();
}

void ApplicationManager::OnAnimationSpeedChange(const Fennick::SaveModule::AnimationSpeedSettingsChangedArgs* args)
{
    if (!Check(args, "AnimationSpeedSettingsChangedArgs") || !m_Configuration) return;
    // The feedback scalers read this on each call, so the new speed counts from their next use.
    m_Configuration->Settings.AnimationSpeedFactor = args->NewValue;
    SaveGameConfiguration();
}

void ApplicationManager::OnDisplayChange(int width, int height, bool fullScreen, int frameRateCap)
{
    if (!m_Configuration) return;
    ApplicationSettings& s = m_Configuration->Settings;
    s.WindowWidth = width;
    s.WindowHeight = height;
    s.FullScreen = fullScreen;
    s.FrameRateCap = frameRateCap;
    // Runs after the fields are set, because the callback receives the whole settings object.
    if (ApplyDisplay) ApplyDisplay(s);
    SaveGameConfiguration();
}

void ApplicationManager::OnLanguageChange(const std::string& language)
{
    if (!m_Configuration) return;
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    // Copied before the setting is overwritten, since LanguagePicked is told both values.
    const std::string previous = m_Configuration->Settings.Language;
    LocalizationInterface::SetLanguage(language);
    // Read back from the localization layer rather than taken from the argument, so the setting
    // holds what that layer reports as current.
    m_Configuration->Settings.Language = LocalizationInterface::Language();
    SaveGameConfiguration();
    if (LanguagePicked) LanguagePicked(previous, m_Configuration->Settings.Language);
}

void ApplicationManager::OnApplicationQuit()
{
    Orvo::Singleton<ApplicationManager>::OnApplicationQuit();
    SaveGameConfiguration();
}

void ApplicationManager::OnApplicationFocus(bool focused)
{
    // Gaining focus writes nothing; saving on its loss covers a program that is later ended in the
    // background without a quit call.
    if (!focused) SaveGameConfiguration();
}
