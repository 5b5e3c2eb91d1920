#include "foundation/GameAnalyticsBase.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/CurlLibrary.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/SystemInfo.h"

namespace Orvo {

namespace {
bool IsHttps(const std::string& url)
{
    static const std::string scheme = "https://";
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

std::string PlatformName(engine::RuntimePlatform p)
{
    switch (p) {
    case engine::RuntimePlatform::OSXEditor: return "OSXEditor";
    case engine::RuntimePlatform::OSXPlayer: return "OSXPlayer";
    case engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
    case engine::RuntimePlatform::WindowsEditor: return "WindowsEditor";
    case engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case engine::RuntimePlatform::Android: return "Android";
    case engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
    case engine::RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    return "Unknown";
}

// The system language by name, from the locale settings of the environment.
std::string SystemLanguage()
{
    const char* vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::string code;
    for (const char* v : vars)
        if (const char* value = std::getenv(v); value && *value) {
            code = value;
            break;
        }
    const std::string lang = code.substr(0, 2);
    if (lang == "en" || code == "C" || code == "POSIX") return "English";
    if (lang == "fr") return "French";
    if (lang == "de") return "German";
    if (lang == "es") return "Spanish";
    if (lang == "it") return "Italian";
    if (lang == "pt") return "Portuguese";
    if (lang == "ru") return "Russian";
    if (lang == "ja") return "Japanese";
    if (lang == "zh") return "Chinese";
    if (lang == "ko") return "Korean";
    if (lang == "pl") return "Polish";
    return "Unknown";
}

// A libcurl request on its own thread; only HTTPS is accepted, redirects included.
class CurlRequest final : public PendingRequest {
public:
    explicit CurlRequest(AnalyticsRequest request) : m_request(std::move(request))
    {
        m_thread = std::thread([this] { Run(); });
    }
    ~CurlRequest() override
    {
        Abort();
        if (m_thread.joinable()) m_thread.join();
    }
    void Abort() override { m_abort = true; }

private:
    static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<CurlRequest*>(self)->m_abort.load() ? 1 : 0;
    }
    static size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

    void Run()
    {
        const CurlLibrary::Api* c = CurlLibrary::Get();
        if (!c) {
            Complete(CurlLibrary::Error());
            return;
        }
        CURL* curl = c->easy_init();
        if (!curl) {
            Complete("curl initialisation failed");
            return;
        }
        curl_slist* headers = nullptr;
        for (const auto& [name, value] : m_request.Headers)
            headers = c->slist_append(headers, (name + ": " + value).c_str());
        c->easy_setopt(curl, CURLOPT_URL, m_request.Url.c_str());
        c->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
        c->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        c->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        c->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        c->easy_setopt(curl, CURLOPT_CUSTOMREQUEST, m_request.Method.c_str());
        c->easy_setopt(curl, CURLOPT_POSTFIELDS, m_request.Body.c_str());
        c->easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_request.Body.size()));
        c->easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        c->easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
        c->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        c->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        c->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &CurlRequest::Progress);
        c->easy_setopt(curl, CURLOPT_XFERINFODATA, this);
        c->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CurlRequest::Discard);
        const CURLcode code = c->easy_perform(curl);
        long status = 0;
        c->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        c->slist_free_all(headers);
        c->easy_cleanup(curl);
        if (code != CURLE_OK) Complete(c->easy_strerror(code));
        else if (status >= 400) Complete("HTTP/1.1 " + std::to_string(status));
        else Complete({});
    }

    AnalyticsRequest m_request;
    std::atomic<bool> m_abort{false};
    std::thread m_thread;
};

class CurlSender final : public IAnalyticsSender {
public:
    std::shared_ptr<PendingRequest> Send(const AnalyticsRequest& request) override
    {
        return std::make_shared<CurlRequest>(request);
    }
};
}  // namespace

std::string PendingRequest::Error() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_error;
}

void PendingRequest::Complete(std::string error)
{
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_error = std::move(error);
    }
    m_done = true;
}

std::shared_ptr<IAnalyticsSender> CreateHttpsSender() { return std::make_shared<CurlSender>(); }

nlohmann::json GameAnalyticsBase::UserProperties::ToJson() const
{
    auto text = [](const std::optional<std::string>& v) { return v ? nlohmann::json(*v) : nlohmann::json(); };
    return {{"userId", text(userId)},
            {"appVersion", text(appVersion)},
            {"platform", text(platform)},
            {"osName", text(osName)},
            {"osVersion", text(osVersion)},
            {"deviceModel", text(deviceModel)},
            {"language", text(language)},
            {"sessionID", text(sessionID)},
            {"screenResolution", text(screenResolution)},
            {"versionBuild", text(versionBuild)},
            {"environment", text(environment)},
            {"userName", text(userName)}};
}

std::int64_t GameAnalyticsBase::GenerateTimestamp()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void GameAnalyticsBase::GenerateUserProperties(UserProperties*& properties)
{
    if (!properties) return;
    const SystemInfo& info = SystemInfo::Current();
    properties->userId = info.DeviceUniqueIdentifier;
    properties->appVersion = engine::Application::GetVersion();
    properties->platform = PlatformName(engine::Application::GetPlatform());
    properties->osName = "Unix";
    properties->osVersion = info.OperatingSystem;
    properties->deviceModel = info.DeviceModel;
    properties->language = SystemLanguage();
    properties->sessionID = std::to_string(m_sessionId);
    properties->screenResolution = Format("{0}*{1}", s_screenWidth, s_screenHeight);
    properties->versionBuild = m_versionBuild;
#ifdef NDEBUG
    properties->environment = engine::Application::IsEditor() ? "editor" : "prod";
#else
    properties->environment = engine::Application::IsEditor() ? "editor" : "dev";
#endif
    // The machine and account names identify the person: they are never sent.
    properties->userName.reset();
}

void GameAnalyticsBase::PostEvent(IEvent* event)
{
    if (!event || !m_events) return;
    m_events->push_back(event);
    Log::Info("sent event of type : " + event->GetEventType(), LogTags::Analytics, this);
}

void GameAnalyticsBase::Awake()
{
    Singleton<GameAnalyticsBase>::Awake();
    if (!IsAlive() || Instance() != this) return;
    m_sessionId = GenerateTimestamp();
    if (!m_userProperties) m_userProperties = PoolManager::Acquire<UserProperties>();
    GenerateUserProperties(m_userProperties);
    m_events = PoolManager::Acquire<AList<IEvent*>>();
    if (!m_sender) m_sender = CreateHttpsSender();
    m_postRequestsRoutine = StartCoroutine(PostRequestsRoutine());
}

void GameAnalyticsBase::OnDestroy()
{
    Singleton<GameAnalyticsBase>::OnDestroy();
    if (m_events) {
        for (IEvent* e : *m_events) e->ReleaseToPool();
        m_events->clear();
        PoolManager::Release(m_events);
    }
    PoolManager::Release(m_userProperties);
    if (m_postRequestsRoutine.IsValid()) StopCoroutine(m_postRequestsRoutine);
    if (postRequest) {
        postRequest->Abort();
        postRequest.reset();
    }
}

engine::Task GameAnalyticsBase::PostRequestsRoutine()
{
    for (;;) {
        for (int i = WaitingEvents() - 1; i >= 0; --i) {
            IEvent* event = (*m_events)[static_cast<std::size_t>(i)];
            if (IsHttps(m_postUrl)) {
                AnalyticsRequest request{
                    REQUEST_POST, m_postUrl, {{REQUEST_HEADER_NAME, REQUEST_HEADER_VALUE}}, event->ToJson().dump()};
                postRequest = m_sender ? m_sender->Send(request) : nullptr;
                if (postRequest) {
                    std::shared_ptr<PendingRequest> pending = postRequest;
                    // A named predicate: gcc 12 destroys a closure made inside a co_await expression twice.
                    const auto done = [pending] { return pending->IsDone(); };
                    co_await engine::WaitUntil(done);
                    if (std::string error = pending->Error(); !error.empty()) Log::Warning(error, GetGameObject());
                }
                postRequest.reset();
            } else {
                Log::Warning("GameAnalyticsBase: events are sent over HTTPS only; dropped for '" + m_postUrl + "'",
                             LogTags::Analytics, GetGameObject());
            }
            event->ReleaseToPool();
            m_events->erase(m_events->begin() + i);
        }
        co_await engine::WaitForFrame();
    }
}

const ObjectIndexer* IndexManager::FindByGameObject(const engine::GameObject* object) const
{
    if (!object) return nullptr;
    for (const ObjectIndexer& o : m_sceneObjects)
        if (const engine::GameObject* g = o.m_obj.Get(); g && g->GetInstanceID() == object->GetInstanceID()) return &o;
    return nullptr;
}

const ObjectIndexer* IndexManager::FindByID(int id) const
{
    for (const ObjectIndexer& o : m_sceneObjects)
        if (o.m_id == id) return &o;
    return nullptr;
}

}  // namespace Orvo
