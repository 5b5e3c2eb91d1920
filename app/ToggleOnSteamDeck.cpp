/*
 * Sets its object's active state to the opposite of m_Toggle, calling SetActive only when that
 * changes something.
 */
#include "app/ToggleOnSteamDeck.h"

#include "engine/core/GameObject.h"

bool ToggleOnSteamDeck::TryToShow()
{
    const bool show = !m_Toggle;
    if (engine::GameObject* object = GetGameObject(); object && object->GetActiveSelf() != show)
        object->SetActive(show);
    return show;
}
