/*
 * Connects a component to the update manager for the passes its class implements. Enabling
 * registers it, if the class wants that, and disabling unregisters it. Both go through
 * RegisterUpdate, which finds out once per class which interfaces exist and keeps the bound
 * callbacks in the instance, so that adding and removing use the same ones.
 */
#include "foundation/AMonoBehaviour.h"

#include <map>

#include "foundation/Log.h"

namespace Orvo {
namespace {
// Which passes a component class takes part in, looked up once per class. The row order is UPDATE_INFOS'.
std::map<std::type_index, std::array<bool, 3>>& MethodsByType()
{
    static std::map<std::type_index, std::array<bool, 3>> s_methodsByType;
    return s_methodsByType;
}
}  // namespace

const std::array<AMonoBehaviour::UpdateInfo, 3> AMonoBehaviour::UPDATE_INFOS = {{
    {UpdateMode::DEFAULT, "AUpdate"},
    {UpdateMode::LATE, "ALateUpdate"},
    {UpdateMode::FIXED, "AFixedUpdate"},
}};

void AMonoBehaviour::OnEnable()
{
    if (AutoUpdateRegistration()) RegisterUpdate(true);
}

void AMonoBehaviour::OnDisable() { RegisterUpdate(false); }

UpdateManager::Callback AMonoBehaviour::MakeCallback(std::size_t row)
{
    // The cases must follow the row order of UPDATE_INFOS. The interfaces are unrelated to this
    // base, so only a dynamic_cast on the live object can find them.
    switch (row) {
    case 0:
        if (auto* p = dynamic_cast<IAUpdate*>(this)) return {p, &IAUpdate::AUpdate};
        break;
    case 1:
        if (auto* p = dynamic_cast<IALateUpdate*>(this)) return {p, &IALateUpdate::ALateUpdate};
        break;
    case 2:
        if (auto* p = dynamic_cast<IAFixedUpdate*>(this)) return {p, &IAFixedUpdate::AFixedUpdate};
        break;
    }
    return {};
}

void AMonoBehaviour::RegisterUpdate(bool doRegister)
{
    // Nothing was ever registered, as when AutoUpdateRegistration() is false, so disabling has
    // nothing to undo.
    if (!doRegister && !m_updatesByMode) return;
    auto& cache = MethodsByType();
    // typeid yields the most derived class here, so each component class gets its own cache entry.
    auto found = cache.find(std::type_index(typeid(*this)));
    if (found == cache.end()) {
        std::array<bool, 3> defines{};
        for (std::size_t row = 0; row < UPDATE_INFOS.size(); ++row) defines[row] = bool(MakeCallback(row));
        found = cache.emplace(std::type_index(typeid(*this)), defines).first;
    }
    for (std::size_t row = 0; row < UPDATE_INFOS.size(); ++row) {
        if (!found->second[row]) continue;
        const UpdateInfo& info = UPDATE_INFOS[row];
        UpdateManager* manager = UpdateManager::Instance();
        if (!manager) {
            // Only registering reports a missing manager; unregistering without one returns
            // silently.
            if (doRegister)
                Log::Error(std::string(": UpdateManager not instanced, ") + info.CustomMethodName + " will not work",
                           LogTags::Default, this);
            return;
        }
        int mode = static_cast<int>(info.Mode);
        if (doRegister) {
            if (!m_updatesByMode) m_updatesByMode = std::make_unique<std::array<UpdateManager::Callback, 3>>();
            UpdateManager::Callback& callback = (*m_updatesByMode)[static_cast<std::size_t>(mode)];
            // Bound once and kept after unregistering, so enabling again reuses it.
            if (!callback) callback = MakeCallback(row);
            manager->Add(callback, info.Mode, UpdatePriority());
        } else {
            manager->Remove((*m_updatesByMode)[static_cast<std::size_t>(mode)], info.Mode, UpdatePriority());
        }
    }
}

}  // namespace Orvo
