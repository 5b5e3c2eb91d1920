/*
 * Connects slider, toggle and choice rows to the application's settings. OnEnable loads the stored
 * value into the control silently, and later input travels from the control's event to the panel
 * and on to ApplicationManager as a record of old and new value. Choice rows hold no setting
 * themselves and report an index through OnChoice. The SettingsRows functions build each row and
 * put the panel component on the row's own object.
 */
#include "ui/common/SettingsPanels.h"

#include <cmath>

#include "app/LocalizationInterface.h"
#include "ui/common/PageView.h"

namespace UI {
namespace {
ApplicationManager* App() { return ApplicationManager::Instance(); }

// Rounds to the nearest whole percent instead of cutting off, so 0.456 shows as 46%.
std::string Percent(float value) { return std::to_string(static_cast<int>(std::lround(value * 100.f))) + "%"; }
}  // namespace

void SliderSettingPanel::OnEnable()
{
    if (!m_Slider) return;
    const float stored = App() ? App()->GetFloatSettingValueByEvent(Setting) : 0.f;
    // Set silently, otherwise showing the panel would count as a change by the user.
    m_Slider->SetValueWithoutNotify(stored);
    m_OriginalSliderValue = stored;
    if (m_ValueText) m_ValueText->SetText(Percent(stored));
    // OnEnable can run many times; the token keeps the panel from subscribing again and handling
    // one change twice.
    if (m_Token == 0) m_Token = m_Slider->onValueChanged.Subscribe([this](float v) { OnValueChanged(v); });
}

// Finds the release by polling: pressed on the previous update and not on this one. OnPointerUp
// therefore runs once per press.
void SliderSettingPanel::Update()
{
    if (!m_Slider) return;
    const bool pressed = m_Slider->IsPressed();
    if (m_WasPressed && !pressed) OnPointerUp();
    m_WasPressed = pressed;
}

void SliderSettingPanel::OnValueChanged(float value)
{
    if (m_ValueText) m_ValueText->SetText(Percent(value));
    ApplicationManager* app = App();
    if (!app) return;
    // The record holds the stored value first and the slider's value second. Settings other than
    // the two volumes only update the label.
    Fennick::SaveModule::SliderSettingsChangedArgs args{app->GetFloatSettingValueByEvent(Setting), value};
    if (Setting == ApplicationManager::ESetting::SoundVolume) app->OnSoundVolumeChange(&args);
    else if (Setting == ApplicationManager::ESetting::MusicVolume) app->OnMusicVolumeChange(&args);
}

void SliderSettingPanel::OnPointerUp()
{
    ApplicationManager* app = App();
    // A drag that ends where it began reports nothing, because the value is compared with the one
    // loaded or last released.
    if (!m_Slider || !app || m_Slider->GetValue() == m_OriginalSliderValue) return;
    Fennick::SaveModule::SliderSettingsChangedArgs args{app->GetFloatSettingValueByEvent(Setting),
                                                        m_Slider->GetValue()};
    // The released value becomes the new reference, so the next press is measured from here.
    m_OriginalSliderValue = m_Slider->GetValue();
    if (Setting == ApplicationManager::ESetting::SoundVolume) app->OnSoundVolumeChangeWhenRelease(&args);
    else if (Setting == ApplicationManager::ESetting::MusicVolume) app->OnMusicVolumeChangeWhenRelease(&args);
}

void ToggleSettingPanel::OnEnable()
{
    if (!m_Toggle) return;
    const bool stored = App() && App()->GetBoolSettingValueByEvent(Setting);
    // Comparing with the invert flag flips the value only when the flag is set: stored true with
    // invert on shows the toggle off.
    m_Toggle->SetIsOnWithoutNotify(stored != m_DoInvertFlagValue);
    if (m_Token == 0) m_Token = m_Toggle->onValueChanged.Subscribe([this](bool on) { OnToggleChanged(on); });
}

void ToggleSettingPanel::OnToggleChanged(bool shown)
{
    ApplicationManager* app = App();
    if (!app) return;
    // The same comparison turns the shown state back into the stored meaning: toggle off with
    // invert on gives true.
    Fennick::SaveModule::ToggleSettingsChangedArgs args{app->GetBoolSettingValueByEvent(Setting),
                                                        shown != m_DoInvertFlagValue};
    app->OnToggleChange(Setting, &args);
}

void ChoiceSettingPanel::SetIndexWithoutNotify(int index)
{
    const int count = static_cast<int>(Choices.size());
    // The remainder of a negative number is negative in C++, so the count is added before the
    // second remainder. With 3 choices, -1 becomes 2 and 3 becomes 0. An empty list gives index 0
    // and a blank label.
    m_CurrentIndex = count == 0 ? 0 : ((index % count) + count) % count;
    if (m_Label) m_Label->SetText(count == 0 ? std::string() : Choices[std::size_t(m_CurrentIndex)]);
}

void ChoiceSettingPanel::Move(int direction)
{
    if (Choices.empty()) return;
    SetIndexWithoutNotify(m_CurrentIndex + direction);
    // Only a step by the arrows reports the choice; the index is already wrapped and shown by
    // then.
    if (OnChoice) OnChoice(m_CurrentIndex);
}

namespace SettingsRows {
namespace {
constexpr float kTitleWidth = 300.f;
constexpr float kRowHeight = 40.f;

// Common base of the three row kinds: the title fills the first 300 units of a 700-unit row, so
// controls are placed from kTitleWidth onwards.
engine::RectTransform* Row(engine::Transform* parent, float y, const std::string& titleKey, const std::string& name)
{
    engine::RectTransform* row = engine::UiFactory::CreateRect(name, parent);
    engine::UiFactory::Place(row, 40.f, y, 700.f, kRowHeight);
    engine::Text* title = PageView::Label(row, titleKey, PageView::BodySize + 1, engine::TextAnchor::MiddleLeft);
    engine::UiFactory::Place(PageView::RectOf(title), 0.f, 0.f, kTitleWidth, kRowHeight);
    return row;
}
}  // namespace

SliderSettingPanel* Slider(engine::Transform* parent, float y, const std::string& titleKey,
                           ApplicationManager::ESetting setting)
{
    engine::RectTransform* row = Row(parent, y, titleKey, titleKey + "Row");
    auto* panel = row->GetGameObject()->AddComponent<SliderSettingPanel>();
    panel->Setting = setting;
    // The slider runs from 0 to 1, the scale Percent expects. It spans 300 to 600 in the row, and
    // the percentage text sits at 610 to 690.
    panel->m_Slider = engine::UiFactory::CreateSlider(row, 0.f, 1.f, 1.f);
    engine::UiFactory::Place(PageView::RectOf(panel->m_Slider), kTitleWidth, 10.f, 300.f, 20.f);
    panel->m_ValueText = engine::UiFactory::CreateText(row, "", PageView::BodySize, engine::UiFactory::GetTheme().muted,
                                                       engine::TextAnchor::MiddleRight);
    engine::UiFactory::Place(PageView::RectOf(panel->m_ValueText), kTitleWidth + 310.f, 0.f, 80.f, kRowHeight);
    return panel;
}

ToggleSettingPanel* Toggle(engine::Transform* parent, float y, const std::string& titleKey,
                           ApplicationManager::ESetting setting, bool invert)
{
    engine::RectTransform* row = Row(parent, y, titleKey, titleKey + "Row");
    auto* panel = row->GetGameObject()->AddComponent<ToggleSettingPanel>();
    panel->Setting = setting;
    panel->m_DoInvertFlagValue = invert;
    panel->m_Toggle = engine::UiFactory::CreateToggle(row, "");
    engine::UiFactory::Place(PageView::RectOf(panel->m_Toggle), kTitleWidth, 6.f, 60.f, 28.f);
    return panel;
}

ChoiceSettingPanel* Choice(engine::Transform* parent, float y, const std::string& titleKey, const std::string& name)
{
    engine::RectTransform* row = Row(parent, y, titleKey, name);
    auto* panel = row->GetGameObject()->AddComponent<ChoiceSettingPanel>();
    engine::Button* previous = engine::UiFactory::CreateButton(row, "<");
    previous->GetGameObject()->SetName("Previous");
    engine::UiFactory::Place(PageView::RectOf(previous), kTitleWidth, 2.f, 40.f, 36.f);
    panel->m_Label = engine::UiFactory::CreateText(row, "", PageView::BodySize + 1, engine::UiFactory::GetTheme().text,
                                                   engine::TextAnchor::MiddleCenter);
    // The label takes 344 to 556, leaving 4 units to the arrows at 300 to 340 and 560 to 600.
    engine::UiFactory::Place(PageView::RectOf(panel->m_Label), kTitleWidth + 44.f, 0.f, 212.f, kRowHeight);
    engine::Button* next = engine::UiFactory::CreateButton(row, ">");
    next->GetGameObject()->SetName("Next");
    engine::UiFactory::Place(PageView::RectOf(next), kTitleWidth + 260.f, 2.f, 40.f, 36.f);
    previous->OnClick().Subscribe([panel] { panel->OnPreviousClick(); });
    next->OnClick().Subscribe([panel] { panel->OnNextClick(); });
    return panel;
}
}  // namespace SettingsRows

}  // namespace UI
