// A two-state switch: with on/off layers, the on layer shows exactly when on and the off layer exactly when off;
// without, the toggler's own object is active exactly when on. Its button flips the state.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::UserInterface {

class OnOffToggler : public engine::MonoBehaviour {
public:
    struct UI {
        engine::WeakRef<engine::GameObject> onLayer;
        engine::WeakRef<engine::GameObject> offLayer;
    };

    bool m_useOnOffLayers = true;
    UI _ui;
    engine::Event<bool> OnToggled;

    bool GetIsOn() const { return _isOn; }
    void SetIsOn(bool on);
    // Bound to the switch's button: flips the state and redraws.
    void OnButtonClicked();
    void _UpdateUI();
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void OnEnable() override { _UpdateUI(); }

private:
    bool _isOn = false;
};

}  // namespace CorvaneNet::UserInterface
