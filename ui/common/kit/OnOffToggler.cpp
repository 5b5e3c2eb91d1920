/*
 * Keeps one on/off state and shows it by activating game objects, redrawing on each change and on
 * enabling.
 */
#include "ui/common/kit/OnOffToggler.h"

#include "engine/core/GameObject.h"

namespace CorvaneNet::UserInterface {

// Does not raise OnToggled, unlike a click.
void OnOffToggler::SetIsOn(bool on)
{
    _isOn = on;
    _UpdateUI();
}

void OnOffToggler::OnButtonClicked()
{
    _isOn = !_isOn;
    _UpdateUI();
    // Raised last, so listeners find the new state already drawn.
    OnToggled.Raise(_isOn);
}

void OnOffToggler::_UpdateUI()
{
    if (!m_useOnOffLayers) {
        GetGameObject()->SetActive(_isOn);
        return;
    }
    if (engine::GameObject* on = _ui.onLayer.Get()) on->SetActive(_isOn);
    if (engine::GameObject* off = _ui.offLayer.Get()) off->SetActive(!_isOn);
}

void OnOffToggler::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    // Remapped so that the clone switches its own layers.
    _ui.onLayer = map.Remap(_ui.onLayer.Raw());
    _ui.offLayer = map.Remap(_ui.offLayer.Raw());
}

}  // namespace CorvaneNet::UserInterface
