/*
 * Finds the scroll view on its own object at the start, applies the settings to it, and then adds
 * up frame times until the next velocity check is due.
 */
#include "ui/frontend/ScrollRectController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace UI {

void ScrollRectController::Start()
{
    m_scrollRect = GetGameObject()->GetComponent<engine::ScrollRect>();
    ApplySettings();
}

void ScrollRectController::ApplySettings()
{
    if (m_scrollRect) Settings.Apply(*m_scrollRect);
}

void ScrollRectController::Update()
{
    // Unscaled time keeps the checks going while game time is slowed or stopped.
    m_SinceCheck += engine::Time::GetUnscaledDeltaTime();
    if (m_SinceCheck < VeclocityCheckInterval) return;
    m_SinceCheck = 0.f;
    CheckVelocity();
}

void ScrollRectController::CheckVelocity()
{
    if (!m_scrollRect) return;
    engine::Vector2 v = m_scrollRect->GetVelocity();
    // The absolute value covers both directions: with a minimum of 7, a speed of -5 is stopped and
    // -7 goes on.
    if (m_scrollRect->vertical && v.y != 0.f && std::fabs(v.y) < Settings.m_MinScrollVelocity) v.y = 0.f;
    if (m_scrollRect->horizontal && v.x != 0.f && std::fabs(v.x) < Settings.m_MinScrollVelocity) v.x = 0.f;
    m_scrollRect->SetVelocity(v);
}

}  // namespace UI
