/*
 * Builds a vertical parameter bar, fills it to a level and keeps two parallel lists of steps, the
 * numbers and the markers behind them, matched to that level. Build makes the widgets; Initialize
 * must follow to create the steps, and SetLevel and ShowGainHighlight return at once until it has.
 * SetLevel sets a target and its timing, and Update moves the value there through SetSliderValue,
 * which resizes the fill and calls UpdateActiveBarNumber to change the step states.
 * OnSetLevelFinish settles the indicators once the delays are over. Both lists run from the
 * maximum at index 0 down to the minimum, so a rising level means a falling index.
 */
#include "ui/hud/HUD_GlobalParameterBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "foundation/Log.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/HudWidgets.h"

namespace UI {

// Complete has no colour of its own: it falls to the default and shares InitialColor with the
// untouched steps.
engine::Color HUD_GlobalParameterBarNumber::StateColor() const
{
    switch (State) {
    case EGlobalParameterNumberState::Incomplete: return IncompleteColor;
    case EGlobalParameterNumberState::Active: return ActiveColor;
    default: return InitialColor;
    }
}

// Applies a state to whichever parts this step has. Numbers have a text and perhaps a bonus,
// markers only a Background, so each part is tested for null before use.
void HUD_GlobalParameterBarNumber::SetState(EGlobalParameterNumberState state)
{
    const char* text = nullptr;
    switch (state) {
    case EGlobalParameterNumberState::Initial:
    case EGlobalParameterNumberState::Incomplete: text = InitialText.c_str(); break;
    case EGlobalParameterNumberState::Active: text = ActiveText.c_str(); break;
    case EGlobalParameterNumberState::Complete: text = CompleteText.c_str(); break;
    // An unknown value is logged as fatal and leaves the step as it was, since State is written
    // only after the switch.
    default:
        Orvo::Log::Fatal("Global parameter state : " + std::to_string(static_cast<int>(state)) + " unsupported!");
        return;
    }
    // State has to be stored before the text is coloured, because StateColor reads it.
    State = state;
    const bool active = state == EGlobalParameterNumberState::Active;
    if (NumberText) {
        NumberText->color = StateColor();
        NumberText->fontStyle = active ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal;
        // An empty text, as on an unlabelled step, is written as a single space.
        HudWidgets::SetText(NumberText, *text ? std::string(text) : std::string(" "));
    }
    // The marker stays in place and is shown or hidden by its alpha alone, so of a whole column
    // only the active step's marker is visible.
    if (Background) Background->color.a = active ? 1.f : 0.f;
    // The ring is lit only while the step is active. Once the step is complete the container goes,
    // and takes the icon and the ring with it, as both are its children; the tooltip is disabled
    // before that.
    if (BonusOnObject && BonusContainerObject) {
        BonusOnObject->SetActive(active);
        const bool complete = state == EGlobalParameterNumberState::Complete;
        if (complete)
            if (auto* trigger = BonusContainerObject->GetComponent<TooltipTrigger>()) trigger->DisableTooltip();
        BonusContainerObject->SetActive(!complete);
    }
}

void HUD_GlobalParameterBarNumber::OnPointerEnter(engine::PointerEventData&)
{
    if (NumberText) NumberText->color = HoverColor;
}

// The colour is worked out again from State rather than restored from a saved one, so a state
// change during the hover is respected.
void HUD_GlobalParameterBarNumber::OnPointerExit(engine::PointerEventData&)
{
    if (NumberText) NumberText->color = StateColor();
}

HUD_GlobalParameterBar* HUD_GlobalParameterBar::Build(engine::Transform* parent, EGlobalParameter parameter, float x,
                                                      float y, float w, float h)
{
    using namespace HudWidgets;
    const char* names[] = {"TemperatureBar", "OxygenBar", "OceanBar", "DroviaBar"};
    // The mask keeps the index within the four names. The order of the names has to follow the
    // values of EGlobalParameter.
    engine::RectTransform* root = Rect(parent, names[static_cast<int>(parameter) & 3], x, y, w, h);
    auto* bar = root->GetGameObject()->AddComponent<HUD_GlobalParameterBar>();
    bar->Parameter = parameter;
    // The frame starts 22 below the top to leave room for the value text. Initialize uses the same
    // 22 as trackTop, so the two must change together or the numbers will no longer line up with
    // the fill.
    bar->Frame = Panel(root, "Frame", HudLook::SurfaceLight(), 0.f, 22.f, 14.f, h - 22.f, 7.f);
    bar->Frame->outlineColor = HudLook::MutedText();
    bar->Frame->outlineWidth = 1.f;
    bar->m_Track = bar->Frame->GetRectTransform();
    // GainFill is created before Fill and so lies behind it. Both are measured from the bottom of
    // the track, which leaves only the part of the gain above the current level visible.
    bar->GainFill = Panel(bar->Frame->GetTransform(), "GainHighlight",
                          HudLook::PlayerHighlightColor(EPlayerColor::Yellow), 2.f, 0.f, 10.f, 0.f, 5.f);
    bar->GainFill->GetGameObject()->SetActive(false);
    // The height is zero here; SetSliderValue gives the fill its real size and position.
    bar->Fill = Panel(bar->Frame->GetTransform(), "Fill", HudLook::ParameterColor(parameter), 2.f, 0.f, 10.f, 0.f, 5.f);
    bar->Fill->raycastTarget = false;
    bar->GainFill->raycastTarget = false;
    bar->MissingRequirementBar =
        Panel(root, "MissingRequirement", HudLook::Warning(), 16.f, 22.f, 3.f, h - 22.f, 1.f)->GetGameObject();
    bar->MissingRequirementBar->SetActive(false);
    engine::Image* change =
        Panel(root, "MaxOrChangeOfValueIndicator", engine::Color::Clear(), -6.f, 1.f, w - 18.f, 18.f, 5.f);
    // A ring round the value, which leaves the value's own contrast as it is.
    change->outlineColor = HudLook::ParameterColor(parameter);
    change->outlineWidth = 1.5f;
    change->raycastTarget = false;
    bar->MaxOrChangeOfValueIndicator = change->GetGameObject();
    bar->MaxOrChangeOfValueIndicator->SetActive(false);
    bar->ValueText = Label(root, "Value", "", 14, -4.f, 0.f, w - 20.f, 20.f, engine::TextAnchor::MiddleLeft);
    bar->ValueText->fontStyle = engine::Text::FontStyle::Bold;
    bar->ValueText->color = HudLook::ParameterTextColor(parameter);
    // The tick stands right of its own bar's value, clear of the next bar's.
    bar->MaxValueIndicator = Label(root, "MaxValueIndicator", "\u2713", 14, w - 24.f, 0.f, 14.f, 20.f)->GetGameObject();
    bar->MaxValueIndicator->SetActive(false);
    engine::Image* marker = Panel(root, "BarMarker", engine::Color::Clear(), -3.f, 19.f, 20.f, h - 16.f, 9.f);
    marker->outlineColor = HudLook::ParameterColor(parameter);
    marker->outlineWidth = 2.f;
    marker->raycastTarget = false;
    bar->BarMarker = marker->GetGameObject();
    bar->BarMarker->SetActive(false);
    return bar;
}

// Can be called again to give the bar a new range: the old steps are destroyed, both lists are
// rebuilt and a running slide is dropped.
void HUD_GlobalParameterBar::Initialize(int minValue, int maxValue, int stepMultiplier,
                                        const std::vector<std::pair<int, EBonusType>>& bonuses)
{
    m_Min = minValue;
    // The range is kept at least 1 wide, because the normalized level is divided by m_Max - m_Min.
    m_Max = maxValue > minValue ? maxValue : minValue + 1;
    m_StepMultiplier = stepMultiplier > 0 ? stepMultiplier : 1;
    // Both ends count as steps, hence the + 1. A range of -30 to 8 in steps of 2 gives 38 / 2 + 1
    // = 20 steps.
    m_SliderStepCount = static_cast<int>(std::nearbyint(static_cast<double>(m_Max - m_Min) / m_StepMultiplier)) + 1;
    for (auto* list : {&m_BarNumbers, &m_CurrentNumbers}) {
        for (HUD_GlobalParameterBarNumber* number : *list) engine::Object::Destroy(number->GetGameObject());
        list->clear();
    }
    // The size read below comes from the bar's own RectTransform, which Build provides.
    auto* root = dynamic_cast<engine::RectTransform*>(GetTransform());
    const float trackTop = 22.f;
    const float trackHeight = root->GetSizeDelta().y - trackTop;
    const float cell = trackHeight / static_cast<float>(m_SliderStepCount);
    const float width = root->GetSizeDelta().x - 18.f;
    const std::string unit = Parameter == EGlobalParameter::TemperatureLevel ? "\u00B0"
                             : Parameter == EGlobalParameter::OxygenLevel    ? "%"
                                                                             : "";
    for (int i = 0; i < m_SliderStepCount; ++i) {
        // Index 0 is the maximum, at the top. With a maximum of 8 and steps of 2, index 14 stands
        // for 8 - 28 = -20. UpdateActiveBarNumber and ShowGainHighlight rely on this order.
        const int value = m_Max - i * m_StepMultiplier;
        // The current-value marker behind the number, then the number.
        engine::RectTransform* markerRect =
            HudWidgets::Rect(root, "Current_" + std::to_string(value), 18.f, trackTop + i * cell, width, cell);
        auto* current = markerRect->GetGameObject()->AddComponent<HUD_GlobalParameterBarNumber>();
        current->Background =
            engine::UiFactory::CreatePanel(markerRect, "Marker", HudLook::ParameterColor(Parameter), 3.f);
        current->Background->GetRectTransform()->Stretch();
        current->Background->raycastTarget = false;
        current->SetState(EGlobalParameterNumberState::Initial);
        // Markers and numbers are added once each per pass, so one index means the same step in
        // both lists.
        m_CurrentNumbers.push_back(current);

        engine::RectTransform* rect =
            HudWidgets::Rect(root, "Number_" + std::to_string(value), 18.f, trackTop + i * cell, width, cell);
        auto* number = rect->GetGameObject()->AddComponent<HUD_GlobalParameterBarNumber>();
        // The step takes the pointer for its hover colour; the bar's tooltip still opens over it.
        rect->GetGameObject()->AddComponent<engine::Image>()->color = engine::Color::Clear();
        // Only every other number is labelled on long bars, so the texts stay readable.
        const bool labelled = !(cell < 13.f && i % 2 == 1 && i != m_SliderStepCount - 1);
        number->InitialText = labelled ? std::to_string(value) : std::string();
        // The active text is set even for an unlabelled step, so its number appears with the unit
        // while the level stands on it.
        number->ActiveText = std::to_string(value) + unit;
        number->CompleteText = number->InitialText;
        number->NumberText = HudWidgets::Label(rect, "Text", number->InitialText, 13, 2.f, 0.f, width - 2.f, cell);
        number->InitialColor = HudLook::MutedText();
        number->IncompleteColor = HudLook::Text();
        number->HoverColor = HudLook::Accent();
        number->ActiveColor = engine::Color::White();
        for (const auto& [reached, bonus] : bonuses) {
            if (reached != value || bonus == EBonusType::None) continue;
            // The mark may be slightly higher than its cell, up to 14. A cell of 10 gives a size
            // of 12 and an offset of -1, so it overhangs by 1 at the top and bottom.
            const float size = std::min(cell + 2.f, 14.f);
            engine::RectTransform* box = HudWidgets::Rect(rect, "Bonus", width - size, (cell - size) / 2.f, size, size);
            // The icon takes the pointer, while the ring around it is set not to, so the ring does
            // not block it.
            Icons::Create(box, "Icon", Icons::Name(bonus), size)->raycastTarget = true;
            engine::Image* on = HudWidgets::Panel(box, "On", engine::Color::Clear(), -1.f, -1.f, size + 2.f, size + 2.f,
                                                  size / 2.f + 1.f);
            on->outlineColor = HudLook::ParameterColor(Parameter);
            on->outlineWidth = 1.5f;
            on->raycastTarget = false;
            number->BonusContainerObject = box->GetGameObject();
            number->BonusOnObject = on->GetGameObject();
            number->BonusValue = value;
            number->Bonus = bonus;
        }
        number->SetState(EGlobalParameterNumberState::Initial);
        m_BarNumbers.push_back(number);
    }
    // The index starts at the last step, the minimum. It has to be set before SetSliderValue,
    // which compares the new position with it.
    m_CurrentActiveBarNumberIndex = static_cast<int>(m_BarNumbers.size()) - 1;
    m_Running = false;
    m_MarkerClosePending = false;
    ShowAffectedFeedback(false);
    MaxValueIndicator->SetActive(false);
    MaxOrChangeOfValueIndicator->SetActive(false);
    SetSliderValue(static_cast<float>(m_Min));
    m_Target = m_Min;
    GainFill->GetGameObject()->SetActive(false);
    if (Parameter == EGlobalParameter::DroviaScale)
        DroviaTooltipText =
            HudGame::Localized(HudGame::IsSolo() ? "Menus/DroviaScaleSoloInfoPopup" : "Board/drovia_scale_description");
}

// Sets the shown value at once, held within the range. The fill hangs from its top edge, so both
// offset and height change: on a track 190 high with a range of -30 to 8, a value of -20 gives a
// height of 50 at an offset of 140.
void HUD_GlobalParameterBar::SetSliderValue(float value)
{
    m_Value = std::clamp(value, static_cast<float>(m_Min), static_cast<float>(m_Max));
    const float normalized = (m_Value - m_Min) / static_cast<float>(m_Max - m_Min);
    const float trackHeight = m_Track->GetSizeDelta().y;
    engine::UiFactory::Place(Fill->GetRectTransform(), 2.f, (1.f - normalized) * trackHeight, 10.f,
                             normalized * trackHeight);
    // During a slide the value is fractional, so the text shows the nearest whole number: -27.4
    // reads as -27.
    HudWidgets::SetText(ValueText, std::to_string(static_cast<int>(std::lround(m_Value))) +
                                       (Parameter == EGlobalParameter::TemperatureLevel ? "\u00B0"
                                        : Parameter == EGlobalParameter::OxygenLevel    ? "%"
                                                                                        : ""));
    UpdateActiveBarNumber();
}

// Finds the step the value stands on and updates the states between it and the previous one in
// both lists. A single call may cross several steps, so the loops cover the whole stretch and not
// just the neighbours.
void HUD_GlobalParameterBar::UpdateActiveBarNumber()
{
    const int n = m_SliderStepCount;
    const float normalized = (m_Value - m_Min) / static_cast<float>(m_Max - m_Min);
    // With 20 steps from -30 to 8, a value of -28 gives 0.947 * 20 = 18.9, so index 18.
    // Multiplying by n rather than n - 1 keeps the steps between the ends clear of a whole number,
    // so float rounding cannot drop them to the index before.
    const int a = static_cast<int>((1.f - normalized) * static_cast<float>(n));
    const int c = m_CurrentActiveBarNumberIndex;
    // At the exact minimum the result is n, one past the last index, so nothing changes here.
    // OnSetLevelFinish resets the index and the numbers for that case.
    if (a == c || a < 0 || a >= static_cast<int>(m_BarNumbers.size())) return;
    for (auto* list : {&m_BarNumbers, &m_CurrentNumbers}) {
        const int count = static_cast<int>(list->size());
        // Going up, the steps below the new one become complete. Going down, the steps from the
        // new one to the old one become incomplete again.
        if (c >= a) {
            for (int i = a + 1; i < count; ++i) (*list)[i]->SetState(EGlobalParameterNumberState::Complete);
        } else {
            for (int i = std::min(a, count - 1); i >= c && i >= 0; --i)
                (*list)[i]->SetState(EGlobalParameterNumberState::Incomplete);
        }
        // This comes after the loops because the downward loop also covers index a and would leave
        // it incomplete.
        if (a < count) (*list)[a]->SetState(EGlobalParameterNumberState::Active);
    }
    m_CurrentActiveBarNumberIndex = a;
}

// Starts a change to a level, which is held within the range. A call during a slide starts from
// the value shown at that moment and restarts the delays.
void HUD_GlobalParameterBar::SetLevel(int level, bool animate)
{
    if (!IsInitialized()) return;
    // Leaving the minimum moves the numbers from the initial look to the incomplete one;
    // UpdateActiveBarNumber then marks those reached.
    if (m_Value == static_cast<float>(m_Min) && level != m_Min)
        for (HUD_GlobalParameterBarNumber* number : m_BarNumbers)
            number->SetState(EGlobalParameterNumberState::Incomplete);
    MaxOrChangeOfValueIndicator->SetActive(true);
    m_Target = std::clamp(level, m_Min, m_Max);
    m_From = m_Value;
    // Time follows the number of steps, not the raw difference: -30 to -26 in steps of 2 is 2
    // steps, so 2 seconds at 1 second per step with no DurationScaler set.
    const float steps = std::fabs(static_cast<float>(m_Target) - m_Value) / static_cast<float>(m_StepMultiplier);
    m_SlideTime = animate ? Scaled(steps * Scaled(AnimationTimePerValueChangeTic)) : 0.f;
    m_Elapsed = 0.f;
    // Set without animation too, so that Update still runs the delays and reaches
    // OnSetLevelFinish.
    m_Running = true;
    // The marker goes round the bar for the slide and its delays, when there is anything to wait for.
    m_MarkerClosePending = animate && AnimationPreDelay + m_SlideTime + AnimationPostDelay > 0.f;
    if (m_MarkerClosePending) ShowAffectedFeedback(true);
    if (!animate) {
        // Without animation the bar shows the level at once; the indicators settle at the end of the delays.
        SetSliderValue(static_cast<float>(m_Target));
    }
}

void HUD_GlobalParameterBar::Update()
{
    // The panel's fade stands before the m_Running test because it runs independently of any level
    // change.
    if (m_FadeElapsed >= 0.f && DroviaScalePanel) {
        constexpr float Duration = 0.2f;
        if (m_FadeElapsed < Duration) {
            m_FadeElapsed += engine::Time::GetDeltaTime();
            // One formula serves both directions. After 0.05 of the 0.2 seconds, fading in gives
            // |0 - 0.25| = 0.25 and fading out gives |1 - 0.25| = 0.75.
            DroviaScalePanel->alpha = std::fabs(1.f - m_FadeTarget - std::min(1.f, m_FadeElapsed / Duration));
        } else {
            DroviaScalePanel->alpha = m_FadeTarget;
            // The panel is switched off only after it has faded out, or the fade would not be
            // seen.
            if (m_FadeTarget < 0.5f) DroviaScalePanel->GetGameObject()->SetActive(false);
            m_FadeElapsed = -1.f;
        }
    }
    if (!m_Running) return;
    m_Elapsed += engine::Time::GetDeltaTime();
    // Phases follow one another on one clock. With the default delays, no scaler and a slide of 2
    // seconds, the value moves from 0.25 to 2.25, the marker closes at 2.25 and the change
    // finishes at 2.5.
    const float pre = Scaled(AnimationPreDelay);
    const float slideEnd = pre + m_SlideTime;
    if (m_Elapsed >= pre) {
        // A slide time of zero goes straight to the target and avoids a division by zero.
        const float t = m_SlideTime > 0.f ? std::min(1.f, (m_Elapsed - pre) / m_SlideTime) : 1.f;
        SetSliderValue(m_From + (static_cast<float>(m_Target) - m_From) * t);
    }
    if (m_MarkerClosePending && m_Elapsed >= slideEnd + Scaled(AnimationPostDelay)) {
        m_MarkerClosePending = false;
        ShowAffectedFeedback(false);
    }
    // Tested last, so even when one long frame passes several phases the value has been moved to
    // the target before OnSetLevelFinish reads it.
    if (m_Elapsed >= slideEnd + Scaled(AnimationPostDelay) + Scaled(IndicatorSustainDelay)) {
        m_Running = false;
        OnSetLevelFinish();
    }
}

void HUD_GlobalParameterBar::TooltipUiIndicator(bool enabled)
{
    // At the maximum the frame keeps the parameter's colour even when the tooltip closes.
    Frame->outlineColor =
        enabled || m_Value >= static_cast<float>(m_Max) ? HudLook::ParameterColor(Parameter) : HudLook::MutedText();
}

void HUD_GlobalParameterBar::OnSetLevelFinish()
{
    // The early return leaves MaxOrChangeOfValueIndicator lit at the maximum; below it the
    // indicator goes out.
    if (m_Value >= static_cast<float>(m_Max)) {
        MaxValueIndicator->SetActive(true);
        TooltipUiIndicator(true);
        return;
    }
    MaxValueIndicator->SetActive(false);
    MaxOrChangeOfValueIndicator->SetActive(false);
    TooltipUiIndicator(false);
    // Back at the minimum no step is active, so the numbers return to their initial look and the
    // index to the last step, ready for the next rise.
    if (m_Value <= static_cast<float>(m_Min)) {
        m_CurrentActiveBarNumberIndex = static_cast<int>(m_BarNumbers.size()) - 1;
        for (HUD_GlobalParameterBarNumber* number : m_BarNumbers)
            number->SetState(EGlobalParameterNumberState::Initial);
    }
}

// Previews a gain counted in steps, without touching m_Value. The call that ends the preview works
// out the same indices again, so it needs the same steps and an unchanged level to undo what the
// first call set.
void HUD_GlobalParameterBar::ShowGainHighlight(bool highlight, int steps)
{
    if (!IsInitialized()) return;
    const float gain = std::clamp(m_Value + static_cast<float>(steps * m_StepMultiplier), static_cast<float>(m_Min),
                                  static_cast<float>(m_Max));
    GainFill->GetGameObject()->SetActive(highlight);
    const float trackHeight = m_Track->GetSizeDelta().y;
    const float normalized = (gain - m_Min) / static_cast<float>(m_Max - m_Min);
    engine::UiFactory::Place(GainFill->GetRectTransform(), 2.f, (1.f - normalized) * trackHeight, 10.f,
                             normalized * trackHeight);
    // The numbers the gain would pass are complete, and the current marker stands at the previewed level while
    // the preview shows.
    const int c = m_CurrentActiveBarNumberIndex;
    // The distance is taken after clamping, so a gain beyond the maximum counts only the steps
    // that remain. At -20 (index 14), 2 steps of 2 lead to -16: k is 2 and t is 12.
    const int k = static_cast<int>(std::fabs(gain - m_Value) / static_cast<float>(m_StepMultiplier));
    const int t = c - k;
    const int count = static_cast<int>(m_BarNumbers.size());
    if (t >= 0) {
        for (int j = t; j < c && j < count; ++j)
            m_BarNumbers[j]->SetState(highlight ? EGlobalParameterNumberState::Complete
                                                : EGlobalParameterNumberState::Initial);
        if (t < static_cast<int>(m_CurrentNumbers.size()))
            m_CurrentNumbers[t]->SetState(highlight ? EGlobalParameterNumberState::Active
                                                    : EGlobalParameterNumberState::Initial);
    }
    if (c >= 0 && c < static_cast<int>(m_CurrentNumbers.size()))
        m_CurrentNumbers[c]->SetState(highlight ? EGlobalParameterNumberState::Initial
                                                : EGlobalParameterNumberState::Active);
}

void HUD_GlobalParameterBar::ShowMissingParamHighlight(bool highlight) { MissingRequirementBar->SetActive(highlight); }

void HUD_GlobalParameterBar::ShowAffectedFeedback(bool show)
{
    if (BarMarker) BarMarker->SetActive(show);
}

void HUD_GlobalParameterBar::SetActiveDroviaScalePanel(bool isActive)
{
    if (!DroviaScalePanel) return;
    // Only starts the fade, which Update carries out. The panel is activated at once when fading
    // in, while fading out leaves it active until the end.
    m_FadeTarget = isActive ? 1.f : 0.f;
    m_FadeElapsed = 0.f;
    if (isActive) DroviaScalePanel->GetGameObject()->SetActive(true);
}

}  // namespace UI
