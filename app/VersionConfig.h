// The application's version record, the version manager's comparisons, and the check of the newest online
// version number against the remote version file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/RuntimeConfig.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "foundation/Singleton.h"

namespace engine {
class Text;
}

namespace Fennick::VersionModule {

class VersionConfig {
public:
    struct Version {
        std::int32_t MajorVersion = 0, MinorVersion = 0, PatchVersion = 0, CodeVersion = 0;
        bool operator==(const Version&) const = default;
    };

    // Following the record's changes does not change it: a read-only record can be followed too.
    mutable engine::Event<VersionConfig&> OnVersionChanged;

    Version CurrentVersion() const { return _Version; }
    std::int32_t MajorVersion() const { return _Version.MajorVersion; }
    std::int32_t MinorVersion() const { return _Version.MinorVersion; }
    std::int32_t PatchVersion() const { return _Version.PatchVersion; }
    std::int32_t CodeVersion() const { return _Version.CodeVersion; }

    // Pieces split at "." and line feeds: major, minor, patch, code; a piece that is no whole number gives 0 and
    // a missing piece keeps its number. Raises nothing.
    void SetFromString(const std::string& aVersionStr);
    void SetMajorVersion(std::int32_t v);
    void SetMinorVersion(std::int32_t v);
    void SetPatchVersion(std::int32_t v);
    void SetCodeVersion(std::int32_t v);
    void IncrementMajorVersion();
    void IncrementMinorVersion();
    void IncrementPatchVersion();
    void OnVersionChangedTrigger() { OnVersionChanged.Raise(*this); }

    std::string GetVersionStr() const;
    std::string GetVersionShortStr() const;
    std::string GetVersionStrWithConfiguration(const RuntimeConfig& config) const;
    std::string GetVersionStrWithNetwork(RuntimeConfig::ScalableServerEnvironment environment) const;
    // The rest of the first line of "<data folder>/VersionNumber.txt" that holds the platform text.
    static std::string ReadVersionNumberFromFile(const std::string& plateform);

private:
    void Set(std::int32_t& field, std::int32_t value);
    Version _Version;
};

class VersionManager : public Orvo::Singleton<VersionManager> {
public:
    static const VersionConfig* ApplicationVersionNumber() { return m_ApplicationVersionNumber; }
    static void SetApplicationVersionNumber(const VersionConfig* aApplicationVersion)
    {
        m_ApplicationVersionNumber = aApplicationVersion;
    }
    // True without a version, or for this build's major.minor.
    static bool CheckVersion(const std::optional<std::string>& version);
    // Logs the mismatch and returns the pop-up's message, from the localized texts given.
    static std::string DisplayPopupVersionMismatch(const std::optional<std::string>& gameVersionCreated,
                                                   const std::function<std::string(const std::string&)>& localize);

private:
    static inline const VersionConfig* m_ApplicationVersionNumber = nullptr;
};

// Shows a version record's major.minor.patch in its text, and follows the record's later changes.
class VersionPage : public engine::MonoBehaviour {
public:
    engine::Text* VersionText = nullptr;

    void SetVersion(const VersionConfig* aVersion);
    void SetVersionText(const std::string& aVersionStr);
    const VersionConfig* Version() const { return m_Version; }

protected:
    void OnDestroy() override;

private:
    void OnVersionChanged(const VersionConfig& aNewVersion);
    const VersionConfig* m_Version = nullptr;
    engine::EventToken m_Token = 0;
};

// This build's online version number: written into the online games it creates and compared with the newest one.
struct OnlineVersion {
    std::int32_t OnlineApplicationVersion = 0;
};

// Reads the newest online version number from the version file; the first number read is kept for good. Without
// an address no file is asked for and every check reports failure (the callers then go on).
class OnlineVersionChecker : public engine::MonoBehaviour {
public:
    using FetchDone = std::function<void(bool ok, const std::string& body, const std::string& error)>;
    // Starts a GET of the address; calls back once, on the main thread. Set by the web layer; tests feed files.
    using Fetcher = std::function<void(const std::string& url, FetchDone done)>;
    static inline Fetcher FetchFile;

    std::string _BucketURL;
    std::string _FileName = "OnlineVersion.json";
    // This build's online version number.
    std::int32_t OnlineApplicationVersion = 0;
    RuntimeConfig Runtime;

    void HasLatestVersion(std::function<void(bool success, bool hasLatest)> callback);
    void GetOnlineVersion(std::function<void(bool success, int version)> aCallback);
    bool IsCheckingOnlineVersion() const { return m_fetchJSONDataCoroutine.IsValid(); }
    void AbordOnlineVersionCheck();

    // Reads the member of the running build's kind; a value that is not a whole number reads nothing.
    void DecriptJson(const std::string& text);
    bool AreDataAcquired() const { return m_AreDataAcquired; }
    int ServerVersion() const { return m_ServerVersion; }

private:
    void FetchJSONData(std::function<void(bool, int)> aCallback);
    engine::Task FetchTask(std::function<void(bool, int)> aCallback, int generation);

    bool m_AreDataAcquired = false;
    int m_ServerVersion = -1;
    engine::Coroutine m_fetchJSONDataCoroutine;
    int m_generation = 0;
};

}  // namespace Fennick::VersionModule
