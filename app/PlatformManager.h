// Tells the online layer on which desktop store the application runs, and holds the store's credential
// records. A component of the online-layer root; the build picks the store by attaching one store component
// to the manager's object. The desktop build attaches none: it runs on the local platform, without a store.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::Store {

enum class EPlatformType : std::int32_t { NONE = 0, STEAM = 1, GOG = 2, EPIC = 3 };

// A store component; the base is no store.
class Platform : public engine::MonoBehaviour {
public:
    virtual EPlatformType PlatformType() const { return EPlatformType::NONE; }
};

class SteamManager : public Platform {
public:
    EPlatformType PlatformType() const override { return EPlatformType::STEAM; }
};

class GalaxyManager : public Platform {
public:
    EPlatformType PlatformType() const override { return EPlatformType::GOG; }
};

class EpicManager : public Platform {
public:
    EPlatformType PlatformType() const override { return EPlatformType::EPIC; }
    // The root's store component when it is this kind, else none.
    static EpicManager* Instance();
};

// One deployment's credentials. They come from the settings of a store build, never from data files; the
// client secret is never printed or logged.
struct EpicCredentialData {
    std::string m_ProductName = "Solwend";
    std::string m_ProductId;
    std::string m_ArtifactID;
    std::string m_SandboxId;
    std::string m_DeploymentId;
    std::string m_ClientId;
    std::string m_ClientSecret;

    // The product name and id, then the artifact, sandbox, deployment and client ids, one a line; not the
    // secret.
    std::string ToString() const;
};

class PlatformManager : public engine::MonoBehaviour {
public:
    // The root's manager, or none.
    static PlatformManager* Instance();

    // The store component of the build, or none.
    engine::WeakRef<Platform> m_platform;
    std::string m_debugModule;
    std::vector<EpicCredentialData> m_EpicCredentialDatas;

    EPlatformType PlatformType() const;
    bool IsSteam() const { return PlatformType() == EPlatformType::STEAM; }
    bool IsGOG() const { return PlatformType() == EPlatformType::GOG; }
    bool IsEpic() const { return PlatformType() == EPlatformType::EPIC; }
    // The store component as that kind; callers check the matching Is... first.
    SteamManager* AsSteamManager() const { return dynamic_cast<SteamManager*>(Store()); }
    GalaxyManager* AsGalaxyManager() const { return dynamic_cast<GalaxyManager*>(Store()); }
    EpicManager* AsEpicManager() const { return dynamic_cast<EpicManager*>(Store()); }

    // The first record whose sandbox and artifact both equal the arguments exactly, else none.
    const EpicCredentialData* GetEpicCredentialData(const std::string& sandboxID, const std::string& artifactID) const;

    // Ends the application with exit code 2.
    static void QuitApplication();

    void Awake() override;

private:
    Platform* Store() const;
};

}  // namespace CorvaneNet::Store
