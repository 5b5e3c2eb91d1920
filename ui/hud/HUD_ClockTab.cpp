/*
 * Draws a seat's remaining time on a coloured plate and pulses it when time runs short.
 * UpdateClock is the per-frame entry: it has SetWarnings grade the time left, rewrites the text,
 * then blends the text colour from the base that SetExtended stored.
 */
#include "ui/hud/HUD_ClockTab.h"

#include <cmath>

#include "engine/core/Time.h"
#include "flow/QV_Player.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// The clock's full length as the server's clock status gives it; none (no warning) from a server that sends only
// the time left.
template <typename CLOCK>
std::int64_t DurationOf(const CLOCK& clock)
{
    // The test sits in a template so that the branch reading duration is discarded for a clock
    // type without that field; outside a template it would fail to compile.
    if constexpr (requires { clock.duration; }) return clock.duration;
    else return 0;
}
}  // namespace

HUD_ClockTab* HUD_ClockTab::Build(engine::Transform* parent, float x, float y, float w, float h)
{
    using namespace HudWidgets;
    engine::Image* back = Panel(parent, "ClockTab", HudLook::PlayerMainColor(EPlayerColor::None), x, y, w, h, 4.f);
    back->raycastTarget = false;
    auto* clock = back->GetGameObject()->AddComponent<HUD_ClockTab>();
    clock->BackgroundImage = back;
    clock->ClockImage =
        Label(back->GetTransform(), "ClockIcon", "\u23F1", 13, 4.f, 0.f, 18.f, h, engine::TextAnchor::MiddleCenter);
    clock->ClockText = Label(back->GetTransform(), "ClockText", "", 13, 24.f, 0.f, w - 28.f, h);
    clock->ClockText->fontStyle = engine::Text::FontStyle::Bold;
    clock->ClockImage->raycastTarget = clock->ClockText->raycastTarget = false;
    return clock;
}

// Replaces the alpha too, so the out-of-turn dimming holds only if SetExtended is called
// afterwards.
void HUD_ClockTab::SetColors(EPlayerColor color) { BackgroundImage->color = HudLook::PlayerMainColor(color); }

void HUD_ClockTab::SetExtended(bool extended)
{
    IsExtended = extended;
    const engine::Color white{1.f, 1.f, 1.f, 1.f};
    const engine::Color black{0.f, 0.f, 0.f, 1.f};
    // Kept as well as applied, because UpdateClock pulses away from this colour and returns to it.
    m_TextColor = extended ? white : black;
    ClockImage->color = m_TextColor;
    ClockText->color = m_TextColor;
    // Out of turn the plate is quieter: the seat's colour dimmed.
    BackgroundImage->color.a = extended ? 1.f : 0.55f;
}

void HUD_ClockTab::SetWarnings(std::int64_t remaining, std::int64_t duration)
{
    if (duration <= 0) {
        FirstWarningEnabled = SecondWarningEnabled = m_FirstWarning = m_SecondWarning = false;
        return;
    }
    // For a 600000 ms clock the limits are 150000 and 100000. At 120000 the first warning stands
    // alone; at 90000 both Enabled flags are true, but m_FirstWarning gives way to
    // m_SecondWarning. Exactly 150000 raises none.
    FirstWarningEnabled = remaining < duration / 4;
    SecondWarningEnabled = remaining < duration / 6;
    m_FirstWarning = remaining < duration / 4 && remaining >= duration / 6;
    m_SecondWarning = remaining < duration / 6;
}

void HUD_ClockTab::UpdateClock(const QV_Player& player)
{
    if (!player.Clock || !GetGameObject()->IsActiveInHierarchy()) return;
    SetWarnings(player.Clock->remaining, DurationOf(*player.Clock));
    HudWidgets::SetText(ClockText,
                        player.GetClockString(Fennick::CorvaneModule::EClockStringType::DayHourMinSecThreeHighest));
    // The warnings pulse the time: amber, then red and faster.
    if (!m_FirstWarning && !m_SecondWarning) {
        // Resets the phase so that the next warning starts its pulse from the same point.
        m_PulseTime = 0.f;
        ClockText->color = m_TextColor;
        return;
    }
    m_PulseTime += engine::Time::GetUnscaledDeltaTime();
    const float period = m_SecondWarning ? 0.6f : 1.2f;
    // Glow swings between 0 and 1 from a start of 0.5. With the 1.2 s period it reaches the full
    // warning colour at 0.3 s and the plain text colour at 0.9 s.
    const float glow = 0.5f + 0.5f * std::sin(m_PulseTime * 6.2831853f / period);
    const engine::Color warning = m_SecondWarning ? engine::Color{1.f, 0.25f, 0.2f, 1.f} : HudLook::Warning();
    ClockText->color = engine::Color{m_TextColor.r + (warning.r - m_TextColor.r) * glow,
                                     m_TextColor.g + (warning.g - m_TextColor.g) * glow,
                                     m_TextColor.b + (warning.b - m_TextColor.b) * glow, 1.f};
}

}  // namespace UI
