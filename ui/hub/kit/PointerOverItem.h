// An item of a hover panel: tells its panel whether the pointer is over it.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"

namespace CorvaneNet::UserInterface {

class PointerOverSystem;

class PointerOverItem : public engine::MonoBehaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    bool IsPointerOver = false;
    PointerOverSystem* GetSystem() const { return _pointerOverSystem.Get(); }
    void SetSystem(PointerOverSystem* system);
    // Closes its panel.
    void Close();
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::WeakRef<PointerOverSystem> _pointerOverSystem;
};

}  // namespace CorvaneNet::UserInterface
