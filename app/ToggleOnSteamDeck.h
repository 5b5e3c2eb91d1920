// Hides its object when set (meant for the handheld console's build); shows it otherwise.
#pragma once

#include "engine/core/MonoBehaviour.h"

class ToggleOnSteamDeck : public engine::MonoBehaviour {
public:
    bool m_Toggle = false;
    // Shows or hides the object; whether it ends up shown.
    bool TryToShow();

protected:
    void Awake() override { TryToShow(); }
    void OnEnable() override { TryToShow(); }
};
