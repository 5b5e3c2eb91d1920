/*
 * Starts and stops coroutines on a single host object that is made on first use and survives scene
 * changes, so that callers share one owner for their tasks.
 */
#include "ui/hub/kit/KitCoroutines.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::UserInterface {
namespace {

class CoroutineHost : public engine::MonoBehaviour {};

CoroutineHost* Host()
{
    static engine::WeakRef<CoroutineHost> host;
    if (!host) {
        engine::GameObject* o = engine::GameObject::Create("KitCoroutines");
        engine::Object::DontDestroyOnLoad(o);
        host = o->AddComponent<CoroutineHost>();
    }
    return host.Get();
}

}  // namespace

engine::Coroutine KitCoroutines::Start(engine::Task task) { return Host()->StartCoroutine(std::move(task)); }

void KitCoroutines::Stop(const engine::Coroutine& coroutine)
{
    // A handle that is not valid is ignored, and no host is made for it.
    if (coroutine.IsValid()) Host()->StopCoroutine(coroutine);
}

}  // namespace CorvaneNet::UserInterface
