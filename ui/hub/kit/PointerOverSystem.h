// The hover panel: fades in when opened and fades out by itself once the pointer has been over one of its items
// and has left them all; opening it closes the panels listed as exclusive with it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"

namespace CorvaneNet::UserInterface {

class PointerOverItem;

class PointerOverSystem : public engine::MonoBehaviour {
public:
    engine::WeakRef<engine::CanvasGroup> _target;
    float _fadeTime = 0.4f;
    std::vector<engine::WeakRef<PointerOverSystem>> _pointerSystemsForExclusiveUse;

    void Show();
    void Hide();
    void Switch();
    void AddItem(PointerOverItem* item);
    void RemoveItem(PointerOverItem* item);
    bool IsFadingIn() const { return _coroutineFadeIn.has_value(); }
    bool IsFadingOut() const { return _coroutineFadeOut.has_value(); }
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void OnEnable() override { Show(); }
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Task FadeIn();
    engine::Task FadeOut();
    std::vector<engine::WeakRef<PointerOverItem>> _pointerItems;
    std::optional<engine::Coroutine> _coroutineFadeIn, _coroutineFadeOut;
    bool _enterDetected = false;
};

}  // namespace CorvaneNet::UserInterface
