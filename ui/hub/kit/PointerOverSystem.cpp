/*
 * Fades a hover panel by changing its canvas group's alpha over time. Activating the panel calls
 * Show, and the fade out ends by deactivating it; Show and Hide each stop the other's fade before
 * starting their own. LateUpdate reads the items' flags and starts the fade out once the pointer
 * has left them. The tasks run on a host apart from the panel, so they check after each wait that
 * it still exists.
 */
#include "ui/hub/kit/PointerOverSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "ui/hub/kit/KitCoroutines.h"
#include "ui/hub/kit/PointerOverItem.h"

namespace CorvaneNet::UserInterface {

void PointerOverSystem::Show()
{
    if (_coroutineFadeIn) return;
    for (const auto& other : _pointerSystemsForExclusiveUse)
        if (other && other.Get() != this && other->IsActiveAndEnabled()) other->Hide();
    if (_coroutineFadeOut) {
        KitCoroutines::Stop(*_coroutineFadeOut);
        _coroutineFadeOut.reset();
    }
    // Cleared so that the panel stays open until the pointer has reached an item again.
    _enterDetected = false;
    _coroutineFadeIn = KitCoroutines::Start(FadeIn());
}

void PointerOverSystem::Hide()
{
    if (_coroutineFadeOut) return;
    if (_coroutineFadeIn) {
        KitCoroutines::Stop(*_coroutineFadeIn);
        _coroutineFadeIn.reset();
    }
    _coroutineFadeOut = KitCoroutines::Start(FadeOut());
}

void PointerOverSystem::Switch()
{
    if (IsActiveAndEnabled()) Hide();
    else GetGameObject()->SetActive(true);
}

void PointerOverSystem::AddItem(PointerOverItem* item)
{
    if (item) _pointerItems.push_back(item);
}

void PointerOverSystem::RemoveItem(PointerOverItem* item)
{
    auto it = std::find_if(_pointerItems.begin(), _pointerItems.end(), [&](const auto& i) { return i.Get() == item; });
    if (it != _pointerItems.end()) _pointerItems.erase(it);
}

engine::Task PointerOverSystem::FadeIn()
{
    engine::WeakRef<PointerOverSystem> self(this);
    for (;;) {
        if (!self) co_return;
        engine::CanvasGroup* group = self->_target.Get();
        if (!group || group->alpha >= 1.f) break;
        // Goes on from the present alpha, so a fade in that interrupts a fade out at 0.3 takes 0.7
        // * 0.4 = 0.28 seconds with the default fade time.
        group->alpha = std::min(1.f, group->alpha + engine::Time::GetDeltaTime() / self->_fadeTime);
        co_await engine::WaitForFrame{};
    }
    if (self) self->_coroutineFadeIn.reset();
}

engine::Task PointerOverSystem::FadeOut()
{
    engine::WeakRef<PointerOverSystem> self(this);
    for (;;) {
        if (!self) co_return;
        engine::CanvasGroup* group = self->_target.Get();
        if (!group || group->alpha <= 0.f) break;
        group->alpha = std::max(0.f, group->alpha - engine::Time::GetDeltaTime() / self->_fadeTime);
        co_await engine::WaitForFrame{};
    }
    if (!self) co_return;
    self->_coroutineFadeOut.reset();
    self->GetGameObject()->SetActive(false);
}

void PointerOverSystem::LateUpdate()
{
    for (const auto& item : _pointerItems)
        if (item && item->IsPointerOver) {
            _enterDetected = true;
            return;
        }
    // This is reached on each frame after the pointer has left; Hide ignores the repeated calls
    // while its fade out is stored.
    if (_enterDetected) Hide();
}

void PointerOverSystem::OnDestroy()
{
    if (_coroutineFadeIn) KitCoroutines::Stop(*_coroutineFadeIn);
    if (_coroutineFadeOut) KitCoroutines::Stop(*_coroutineFadeOut);
}

void PointerOverSystem::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    _target = map.Remap(_target.Raw());
    for (auto& s : _pointerSystemsForExclusiveUse) s = map.Remap(s.Raw());
    // The copied entries and handles belong to the original panel. Items add themselves to their
    // panel in OnEnable.
    _pointerItems.clear();
    _coroutineFadeIn.reset();
    _coroutineFadeOut.reset();
}

}  // namespace CorvaneNet::UserInterface
