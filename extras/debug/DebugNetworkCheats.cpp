/*
 * Runs a timed series of link losses as a coroutine on the application manager, and shows the
 * allocated memory in a text on every update. One series runs at a time: its flag, host and handle
 * are shared by the start, the stop and the task, and both the stop and the task's own end clear
 * them.
 */
#include "extras/debug/DebugNetworkCheats.h"

#include <malloc.h>

#include "app/ApplicationManager.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Graphics.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "online/hub/HubOnlineServices.h"
#include "online/server/ScalableServerManager.h"
#include "online/server/ServerConnection.h"

namespace Fennick::DebugModule {

namespace {
engine::Coroutine s_Running;
engine::MonoBehaviour* s_Host = nullptr;
// Whether a simulation runs: set before the task starts and cleared at its end, which may come within its start
// (a run of no executions), before the task's handle is even stored.
bool s_Active = false;

CorvaneNet::Network::ScalableServer::ServerConnection* Connection()
{
    // Looked up anew for each disconnection, because the services or their connection may be
    // absent at that moment; the series then skips one loss and goes on.
    CorvaneNet::UserInterface::HubOnlineServices* services = CorvaneNet::UserInterface::HubOnlineServices::Current();
    return services ? services->Server().GetServerConnection() : nullptr;
}
}  // namespace

bool DebugNetworkCheats::IsRunning() { return s_Active; }

void DebugNetworkCheats::RapidDisconnectReconnect(float timeBetweenDisconnectAndReconnect, int numberOfExecutions)
{
    if (IsRunning()) return;
    ::ApplicationManager* application = ::ApplicationManager::Instance();
    if (!application) return;
    s_Host = application;
    s_Active = true;
    engine::Coroutine started = application->StartCoroutine(Run(timeBetweenDisconnectAndReconnect, numberOfExecutions));
    // With a count of 0 the task ends inside StartCoroutine and has already cleared the flag, so
    // the handle of a finished task is not stored.
    if (s_Active) s_Running = started;
}

void DebugNetworkCheats::StopRapidDisconnectReconnect()
{
    if (!IsRunning()) return;
    // The handle belongs to the manager that started the task. If that one is gone or replaced,
    // only the state is cleared.
    if (::ApplicationManager* application = ::ApplicationManager::Instance(); application && application == s_Host)
        application->StopCoroutine(s_Running);
    s_Running = {};
    s_Host = nullptr;
    s_Active = false;
}

engine::Task DebugNetworkCheats::Run(float delay, int count)
{
    Orvo::Log::Debug("QuickDisconnectReconnect: Begin");
    for (int i = 0; i < count; ++i) {
        Orvo::Log::Debug("NetworkCheats");
        if (auto* connection = Connection()) connection->Disconnect(false);
        // The wait follows the last loss too: 3 losses with a delay of 2 end after about 6
        // seconds, and IsRunning stays true until then.
        co_await engine::WaitForSeconds(delay);
    }
    Orvo::Log::Debug("QuickDisconnectReconnect: End");
    s_Running = {};
    s_Host = nullptr;
    s_Active = false;
}

std::size_t MemoryCounter::AllocatedBytes()
{
    const struct mallinfo2 info = mallinfo2();
    // The first figure covers blocks inside the heap arenas, the second the large blocks mapped on
    // their own; neither includes the other.
    return info.uordblks + info.hblkhd;
}

std::string MemoryCounter::Display(std::size_t bytes)
{
    // The shift drops the fraction: 5767168 bytes, five and a half times 2 to the power 20, show
    // as "5 MB".
    return Orvo::Format(DISPLAY_FORMAT, std::to_string(bytes >> MB_OFFSET));
}

void MemoryCounter::Start()
{
    // A text assigned beforehand is kept; otherwise the one on the same object is used, and
    // without either the updates do nothing.
    if (!text) text = GetComponent<engine::Text>();
}

void MemoryCounter::Update()
{
    if (text) text->SetText(Display(AllocatedBytes()));
}

}  // namespace Fennick::DebugModule
