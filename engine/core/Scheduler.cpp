// Coroutines started on components: first step at once, then one step per frame while ready.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Lifecycle.h"

namespace engine::detail {
namespace {

struct Entry {
    int Id = 0;
    WeakRef<MonoBehaviour> Owner;
    // Only compared by address, never dereferenced; access to the owner goes through the weak
    // reference.
    MonoBehaviour* OwnerRaw = nullptr;
    Task Body;
    // True while the body's step is on the stack, when the body must not be destroyed.
    bool Running = false;
    bool Finished = false;
};

// Entries are allocated one by one, so a reference to one survives when a body starts more
// coroutines and the vector grows.
std::vector<std::unique_ptr<Entry>> g_Entries;
int g_NextId = 1;
// Above 0 while a step or the resume pass runs; Prune then leaves the list alone, so entries and
// indices in use stay valid.
int g_ResumeDepth = 0;

// Ends an entry; a running body is destroyed once its step returns.
void Finish(Entry& e)
{
    // Makes a second Finish harmless, so the owner is told of the end only once.
    if (e.Finished) return;
    e.Finished = true;
    if (MonoBehaviour* owner = e.Owner.Get()) Lifecycle::CoroutineEnded(*owner);
    if (!e.Running) e.Body.Reset();
}

void Prune()
{
    if (g_ResumeDepth > 0) return;
    std::erase_if(g_Entries, [](const std::unique_ptr<Entry>& e) { return e->Finished && !e->Running; });
}

void RunStep(Entry& e)
{
    e.Running = true;
    e.Body.Step();
    e.Running = false;
    if (e.Body.IsDone() && !e.Finished) Finish(e);
    // Covers a body that was stopped during its own step: Finish left it intact because Running
    // was set.
    if (e.Finished) e.Body.Reset();
}

}  // namespace

Coroutine Scheduler::Start(MonoBehaviour& owner, Task task)
{
    GameObject* go = owner.GetGameObject();
    if (!owner.IsAlive() || !go || !go->IsActiveInHierarchy()) {
        Debug::LogError(
            "Coroutine couldn't be started because the game object '" + (go ? go->GetName() : "") + "' is inactive!",
            &owner);
        return {};
    }
    if (!task.IsValid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->Id = g_NextId++;
    entry->Owner = WeakRef<MonoBehaviour>(&owner);
    entry->OwnerRaw = &owner;
    entry->Body = std::move(task);
    Entry& e = *entry;
    g_Entries.push_back(std::move(entry));
    Lifecycle::CoroutineStarted(owner);
    ++g_ResumeDepth;
    RunStep(e);
    --g_ResumeDepth;
    // The id is copied before Prune, which frees the entry if the coroutine finished in its first
    // step.
    Coroutine handle(e.Id);
    Prune();
    return handle;
}

void Scheduler::Stop(MonoBehaviour& owner, const Coroutine& coroutine)
{
    if (!coroutine.IsValid()) return;
    // The owner must match too: a component can't stop another's coroutine by its handle.
    for (auto& e : g_Entries)
        if (e->Id == coroutine.GetId() && e->OwnerRaw == &owner) Finish(*e);
    Prune();
}

void Scheduler::StopAll(MonoBehaviour& owner)
{
    for (auto& e : g_Entries)
        if (e->OwnerRaw == &owner) Finish(*e);
    Prune();
}

void Scheduler::ResumeAll()
{
    ++g_ResumeDepth;
    // Entries started during this pass ran their first step already; they wait for the next frame.
    const std::size_t n = g_Entries.size();
    // Goes by index because a step may start coroutines and reallocate the vector.
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *g_Entries[i];
        if (e.Finished) continue;
        // A coroutine whose owner is gone ends here without another step.
        if (!e.Owner) {
            Finish(e);
            continue;
        }
        bool ready = false;
        try {
            ready = e.Body.IsReady();
        } catch (const std::exception& ex) {
            Debug::Write(LogType::Exception, std::string("Task wait failed: ") + ex.what());
            // A wait that throws ends only its own coroutine; ready stays false and the pass goes
            // on.
            Finish(e);
        } catch (...) {
            Debug::Write(LogType::Exception, "Task wait failed");
            Finish(e);
        }
        if (ready) RunStep(e);
    }
    --g_ResumeDepth;
    Prune();
}

std::size_t Scheduler::Count()
{
    // Finished entries may still await pruning, so they are left out.
    return static_cast<std::size_t>(
        std::count_if(g_Entries.begin(), g_Entries.end(), [](auto& e) { return !e->Finished; }));
}

void Scheduler::Reset()
{
    for (auto& e : g_Entries) {
        // With Finished set, any Finish call that reaches these entries returns at once.
        e->Finished = true;
        e->Running = false;
    }
    // Destroying a body may release objects that stop other coroutines; move the list out first.
    auto entries = std::move(g_Entries);
    g_Entries.clear();
    entries.clear();
    g_ResumeDepth = 0;
}

}  // namespace engine::detail
