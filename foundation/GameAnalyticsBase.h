// The framework's tools library: a base component that posts analytics events to a web endpoint (over
// HTTPS only), the records of a bug report and the records of the authors' scene preparation.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WeakRef.h"
#include "foundation/AList.h"
#include "foundation/PoolManager.h"
#include "foundation/Singleton.h"

namespace Orvo {

// One web request as the sending routine builds it.
struct AnalyticsRequest {
    std::string Method;
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;  // UTF-8
};

// A request in flight: completes on another thread, read on the main thread.
class PendingRequest {
public:
    virtual ~PendingRequest() = default;
    bool IsDone() const { return m_done.load(); }
    // Empty when the request succeeded.
    std::string Error() const;
    virtual void Abort() {}

    void Complete(std::string error);

private:
    std::atomic<bool> m_done{false};
    mutable std::mutex m_lock;
    std::string m_error;
};

// Sends requests; the default one uses libcurl and accepts HTTPS only, with the peer's certificate checked.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;
    virtual std::shared_ptr<PendingRequest> Send(const AnalyticsRequest& request) = 0;
};
std::shared_ptr<IAnalyticsSender> CreateHttpsSender();

class GameAnalyticsBase : public Singleton<GameAnalyticsBase> {
public:
    static constexpr const char* REQUEST_POST = "POST";
    static constexpr const char* REQUEST_HEADER_NAME = "Content-Type";
    static constexpr const char* REQUEST_HEADER_VALUE = "application/json";

    class IEvent {
    public:
        virtual ~IEvent() = default;
        virtual nlohmann::json ToJson() const = 0;
        virtual const std::string& GetEventType() const = 0;
        // Back to its pool.
        virtual void ReleaseToPool() = 0;
    };

    struct UserProperties : IObject {
        std::optional<std::string> userId, appVersion, platform, osName, osVersion, deviceModel, language, sessionID,
            screenResolution, versionBuild, environment, userName;
        void Reset() override { *this = UserProperties(); }
        nlohmann::json ToJson() const;
    };

    // Bases of the game-level and event-level properties a derived analytics class adds.
    struct GamePropertiesBase : IObject {
        void Reset() override {}
        virtual nlohmann::json ToJson() const { return nlohmann::json::object(); }
    };
    struct EventPropertiesBase : IObject {
        void Reset() override {}
        virtual nlohmann::json ToJson() const { return nlohmann::json::object(); }
    };

    template <typename T, typename U>
    struct Event : IEvent, IObject {
        UserProperties* m_UserProperties = nullptr;  // shared, not owned
        T* GameProperties = PoolManager::Acquire<T>();
        U* EventProperties = PoolManager::Acquire<U>();
        std::int64_t Time = 0;
        std::int32_t EventID = 0;
        std::string EventType;
        std::string CollectionName;

        Event() = default;
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
        // The properties in hand belong to the event: one deleted (with its pool, or unpooled) takes them along.
        ~Event() override
        {
            delete GameProperties;
            delete EventProperties;
        }
        void Reset() override
        {
            EventType.clear();
            CollectionName.clear();
            Time = 0;
            EventID = 0;
            PoolManager::Release(GameProperties);
            PoolManager::Release(EventProperties);
            GameProperties = PoolManager::Acquire<T>();
            EventProperties = PoolManager::Acquire<U>();
        }
        nlohmann::json ToJson() const override
        {
            return {{"UserProperties", m_UserProperties ? m_UserProperties->ToJson() : nlohmann::json()},
                    {"GameProperties", GameProperties->ToJson()},
                    {"EventProperties", EventProperties->ToJson()},
                    {"Time", Time},
                    {"EventID", EventID},
                    {"EventType", EventType},
                    {"CollectionName", CollectionName}};
        }
        const std::string& GetEventType() const override { return EventType; }
        void ReleaseToPool() override { PoolManager::Release(this); }
    };

    GameAnalyticsBase() = default;
    GameAnalyticsBase& operator=(const GameAnalyticsBase& other)
    {
        Singleton<GameAnalyticsBase>::operator=(other);
        m_versionBuild = other.m_versionBuild;
        m_postUrl = other.m_postUrl;
        return *this;
    }

    template <typename T, typename U>
    static Event<T, U>* CreateEvent(const std::string& eventType, const std::string& collectionName)
    {
        auto* e = PoolManager::Acquire<Event<T, U>>();
        GameAnalyticsBase* live = Instance();
        e->m_UserProperties = live ? live->m_userProperties : nullptr;
        e->Time = GenerateTimestamp();
        e->EventType = eventType;
        e->CollectionName = collectionName;
        e->EventID = live ? live->m_eventID++ : 0;
        return e;
    }
    virtual void PostEvent(IEvent* event);
    virtual void GenerateUserProperties(UserProperties*& properties);
    static std::int64_t GenerateTimestamp();

    void SetVersionBuild(std::string v) { m_versionBuild = std::move(v); }
    void SetPostUrl(std::string url) { m_postUrl = std::move(url); }
    void SetSender(std::shared_ptr<IAnalyticsSender> sender) { m_sender = std::move(sender); }
    // The screen size reported in the user properties; the display layer keeps it current.
    static void SetScreenSize(int width, int height)
    {
        s_screenWidth = width;
        s_screenHeight = height;
    }
    int WaitingEvents() const { return m_events ? static_cast<int>(m_events->size()) : 0; }
    const UserProperties* SharedUserProperties() const { return m_userProperties; }
    std::int64_t SessionId() const { return m_sessionId; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Task PostRequestsRoutine();

    std::string m_versionBuild;
    std::string m_postUrl;
    std::shared_ptr<PendingRequest> postRequest;
    AList<IEvent*>* m_events = nullptr;
    engine::Coroutine m_postRequestsRoutine;
    UserProperties* m_userProperties = nullptr;
    std::int64_t m_sessionId = 0;
    std::int32_t m_eventID = 0;
    std::shared_ptr<IAnalyticsSender> m_sender;
    static inline int s_screenWidth = 0;
    static inline int s_screenHeight = 0;
};

// Bug-report records.
namespace BugReport {
struct FileField {
    std::string Name, Content;
};
struct IDField {
    int ID = 0;
    std::string Name;
    IDField() = default;
    IDField(int id, std::string name) : ID(id), Name(std::move(name)) {}
};
struct NameField {
    std::string Name;
    NameField() = default;
    explicit NameField(std::string name) : Name(std::move(name)) {}
};
struct BugReportEventBase {
    int ID = 0;
    IDField Project;
    NameField Category, Reproducibility, Severity, Priority;
    std::string Summary, Description, StepsToReproduce, AdditionalInformation;
    std::vector<FileField> Files;
};
template <typename T>
class BugReportBase : public engine::MonoBehaviour {};
}  // namespace BugReport

// Scene-preparation records and components.
struct LightMapsParameters {
    int m_hdBakeResolution = 0;
    float m_hdResolution = 0.f;
    int m_sdBakeResolution = 0;
    float m_sdResolution = 0.f;
    LightMapsParameters() = default;
    LightMapsParameters(float a, int b, float c, int d)
        : m_hdBakeResolution(b), m_hdResolution(a), m_sdBakeResolution(d), m_sdResolution(c)
    {}
};

struct ObjectIndexer {
    int m_id = 0;
    engine::WeakRef<engine::GameObject> m_obj;
    ObjectIndexer() = default;
    ObjectIndexer(int id, engine::GameObject* object) : m_id(id), m_obj(object) {}
};

struct SelectionBakingParam {
    std::vector<engine::WeakRef<engine::Object>> objs;
};

class IndexManager : public engine::MonoBehaviour {
public:
    std::vector<ObjectIndexer> m_sceneObjects;
    const ObjectIndexer* FindByGameObject(const engine::GameObject* object) const;
    const ObjectIndexer* FindByID(int id) const;
};

class MeshToCombine : public engine::MonoBehaviour {
public:
    bool addMeshCollider() const { return m_addMeshCollider; }
    bool castShadow() const { return m_castShadow; }
    bool generateSecondaryUVSet() const { return m_generateSecondaryUVSet; }
    bool keepLayer() const { return m_keepLayer; }
    float maxDistance() const { return m_maxDistance; }
    bool receiveShadow() const { return m_receiveShadow; }

private:
    bool m_addMeshCollider = false;
    bool m_castShadow = true;
    bool m_generateSecondaryUVSet = false;
    bool m_keepLayer = true;
    float m_maxDistance = -1.f;
    bool m_receiveShadow = true;
};

class ConstantID : public engine::MonoBehaviour {
public:
    int m_ID = -1;
};

}  // namespace Orvo
