#include "app/PlatformManager.h"

#include "app/CoreApplication.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace CorvaneNet::Store {

std::string EpicCredentialData::ToString() const
{
    return m_ProductName + " (" + m_ProductId + ")\n" + m_ArtifactID + "\n" + m_SandboxId + "\n" + m_DeploymentId +
           "\n" + m_ClientId + "\n";
}

PlatformManager* PlatformManager::Instance()
{
    if (!Foundation::CoreApplication::HasInstance()) return nullptr;
    return Foundation::CoreApplication::Instance()->GetGameObject()->GetComponent<PlatformManager>();
}

EpicManager* EpicManager::Instance()
{
    PlatformManager* manager = PlatformManager::Instance();
    return manager ? manager->AsEpicManager() : nullptr;
}

Platform* PlatformManager::Store() const { return m_platform.Get(); }

EPlatformType PlatformManager::PlatformType() const
{
    Platform* store = Store();
    return store ? store->PlatformType() : EPlatformType::NONE;
}

const EpicCredentialData* PlatformManager::GetEpicCredentialData(const std::string& sandboxID,
                                                                 const std::string& artifactID) const
{
    for (const auto& record : m_EpicCredentialDatas)
        if (record.m_SandboxId == sandboxID && record.m_ArtifactID == artifactID) return &record;
    return nullptr;
}

void PlatformManager::QuitApplication() { engine::Application::Quit(2); }

void PlatformManager::Awake()
{
    if (Platform* store = Store()) store->SetEnabled(true);
}

}  // namespace CorvaneNet::Store
