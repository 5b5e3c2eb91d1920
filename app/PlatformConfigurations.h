// The holders of each platform service kit's designer data, one singleton per kit, and two designer
// records. Client secrets and app keys are never built in: each holder reads them from its settings at
// creation (the environment variables named below), and nothing logs them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace Orvo {

// The secret of a setting, read once from the environment; empty when it is not set.
std::string PlatformSecretSetting(const char* variable);

class SteamManager : public Singleton<SteamManager> {
public:
    std::uint32_t m_AppId = 0;
    // Automatically switch to full screen mode when started in Big Picture mode.
    bool m_AutoFullScreen = false;
};

class EpicManager : public Singleton<EpicManager> {
public:
    static constexpr const char* ClientSecretSetting = "SOLWEND_EPIC_CLIENT_SECRET";
    std::string ProductName, ProductVersion, ClientId, ClientSecret, ProductId, SandboxId, DeploymentId;

protected:
    void Awake() override;
};

class GogManager : public Singleton<GogManager> {
public:
    static constexpr const char* ClientSecretSetting = "SOLWEND_GOG_CLIENT_SECRET";
    std::string clientID, clientSecret;

protected:
    void Awake() override;
};

class StoveManager : public Singleton<StoveManager> {
public:
    static constexpr const char* AppKeySetting = "SOLWEND_STOVE_APP_KEY";
    static constexpr const char* AppSecretSetting = "SOLWEND_STOVE_APP_SECRET";
    std::string Environment = "live";
    std::string AppKey, AppSecret, GameId, LogPath;
    bool LogDebug = false;
    bool ExitOnInitFailure = true;

protected:
    void Awake() override;
};

class WeGameManager : public Singleton<WeGameManager> {
public:
    std::uint32_t m_gameId = 2001;
    bool m_canRunOffline = true;
};

class GameCoreManager : public Singleton<GameCoreManager> {
public:
    const std::string& GameCoreSCID() const { return m_microsoftStoreSCID; }
    void SetGameCoreSCID(std::string scid) { m_microsoftStoreSCID = std::move(scid); }

private:
    std::string m_microsoftStoreSCID;
};

class NPToolkitManager : public Singleton<NPToolkitManager> {
public:
    enum class Region : std::int32_t { All = 0, SIEJA = 1, SIEE = 2, SIEA = 3 };
    enum class OrvoPushNotificationsFlags : std::int32_t {
        None = 0,
        NewInvitation = 2,
        UpdateBlockedUsersList = 4,
        UpdateFriendPresence = 8,
        UpdateFriendsList = 16,
        NewInGameMessage = 32,
    };
    // In the order of the countries' two-letter codes.
    enum class CountryName : std::int32_t {
        UAE,
        Argentina,
        Austria,
        Australia,
        Belgium,
        Bulgaria,
        Bahrain,
        Bolivia,
        Brazil,
        Canada,
        Switzerland,
        Chile,
        China,
        Colombia,
        Costa_Rica,
        Cyprus,
        Czech_Republic,
        Germany,
        Denmark,
        Ecuador,
        Spain,
        Finland,
        France,
        UK,
        Greece,
        Guatemala,
        Hong_Kong,
        Honduras,
        Croatia,
        Hungary,
        Indonesia,
        Ireland,
        Israel,
        India,
        Iceland,
        Italy,
        Japan,
        Korea,
        Kuwait,
        Lebanon,
        Luxembourg,
        Malta,
        Mexico,
        Malaysia,
        Nicaragua,
        Netherlands,
        Norway,
        New_Zealand,
        Oman,
        Panama,
        Peru,
        Poland,
        Portugal,
        Paraguay,
        Qatar,
        Romania,
        Russia,
        Saudi_Arabia,
        Sweden,
        Singapore,
        Slovenia,
        Slovakia,
        El_Salvador,
        Thailand,
        Turkey,
        Taiwan,
        Ukraine,
        United_States,
        Uruguay,
        South_Africa,
    };
    struct DefaultAgeRestriction {
        std::int32_t m_Age = 0;
        Region m_Region = Region::All;
    };
    struct AgeRestrictionCountry {
        CountryName m_CountryName = CountryName::UAE;
        std::int32_t m_Age = 0;
        Region m_Region = Region::All;
    };

    bool ApplyContentRestriction() const { return m_applyContentRestriction; }
    const std::vector<DefaultAgeRestriction>& DefaultAgeRestrictions() const { return m_DefaultAgeRestriction; }
    const std::vector<AgeRestrictionCountry>& CustomAgeRestrictions() const { return m_CustomAgeRestrictions; }
    const std::vector<OrvoPushNotificationsFlags>& InitFlags() const { return m_InitFlags; }

private:
    bool m_applyContentRestriction = true;
    std::vector<DefaultAgeRestriction> m_DefaultAgeRestriction;
    std::vector<AgeRestrictionCountry> m_CustomAgeRestrictions;
    std::vector<OrvoPushNotificationsFlags> m_InitFlags;
};

class PSNManagerPS5 : public Singleton<PSNManagerPS5> {};

class EventsManagerXBOX : public Singleton<EventsManagerXBOX> {
public:
    std::string Manifest;  // the designer's text asset
};

// A marker: objects carrying it are left out of builds that do not want them.
class BuildExcluder : public engine::MonoBehaviour {};

}  // namespace Orvo

// The storage sizes of a handheld console build (nothing here reads them).
struct SwitchExtraPlayerSettings {
    std::int32_t SaveDataSize = 0, SaveDataJournalSize = 0;
    std::int32_t SaveDataSizeMax = 0, SaveDataJournalSizeMax = 0, SaveDataExpandSize = 0, SaveDataJournalExpandSize = 0;
    std::int32_t CacheStorageSize = 0, CacheStorageJournalSize = 0;
    std::int32_t TemporaryStorageSize = 0;
};
