/*
 * Cycles through the application's animation speeds with two arrows and reports each step as a
 * change record. The views are made once and stacked in one area, and an index decides which of
 * them is active. At start the index is taken from the configuration; an arrow then moves it,
 * switches the visible view and raises the event with the old and new speed. The configuration is
 * only read here, so a handler of the event has to store the choice.
 */
#include "ui/common/AnimationSpeedSettingPanel.h"

#include <cmath>

#include "app/ApplicationManager.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"

namespace UI {

Fennick::Variables::AnimationSpeedConfig HUD_AnimationSpeedPanel::AnimationSpeedConfig() const
{
    return m_AnimationSpeedFactor ? m_AnimationSpeedFactor->Value : Fennick::Variables::AnimationSpeedConfig{};
}

void HUD_AnimationSpeedPanel::Refresh()
{
    // Without an entry both texts stay as they are. The entry's Name is part of the localization
    // key, so renaming an entry also changes which text is looked up.
    if (!m_AnimationSpeedFactor) return;
    if (m_Name)
        m_Name->SetText(
            LocalizationInterface::GetLocalizedText("Menus/AnimationSpeed_" + m_AnimationSpeedFactor->Name));
    if (m_Detail) {
        // "x2", with a decimal only when the speed has one.
        const float speed = AnimationSpeedConfig().speed;
        const float whole = std::round(speed);
        char text[16];
        // The 0.01 tolerance keeps a tiny float error from forcing a decimal: 1.5 rounds to 2,
        // differs by 0.5 and prints with one decimal, while 2.001 prints as plain 2.
        std::snprintf(text, sizeof text, std::abs(speed - whole) < 0.01f ? "\u00D7%.0f" : "\u00D7%.1f", speed);
        m_Detail->SetText(text);
    }
}

void AnimationSpeedSettingPanel::Start()
{
    if (m_Title && !m_KeyTitle.empty()) m_Title->SetText(LocalizationInterface::GetLocalizedText(m_KeyTitle));
    if (m_PopupDescription && !m_PopupDescriptionKey.empty())
        m_PopupDescription->SetText(LocalizationInterface::GetLocalizedText(m_PopupDescriptionKey));
    // Runs even when the title and description are absent, because until then every view built is
    // still active and they overlap.
    SelectStoredSpeed();
}

void AnimationSpeedSettingPanel::BuildPanels()
{
    ApplicationManager* app = ApplicationManager::Instance();
    // A filled list ends the call, so Build and SelectStoredSpeed can both call this without
    // doubling the views. Without the application or the area the list stays empty, and a later
    // call can try again.
    if (!m_AnimationSpeedPanelList.empty() || !app || !m_ViewArea) return;
    const auto& speeds = app->AnimationSpeedList();
    for (int i = 0; i < speeds.Count(); ++i) {
        engine::RectTransform* area =
            engine::UiFactory::CreateRect("Speed_" + speeds[std::size_t(i)]->Name, m_ViewArea);
        // Each view fills the whole area, one on top of the other, so the display relies on
        // RefreshPanelDisplay leaving just one active.
        area->Stretch();
        auto* view = area->GetGameObject()->AddComponent<HUD_AnimationSpeedPanel>();
        view->m_AnimationSpeedFactor = speeds[std::size_t(i)];
        view->m_Name = engine::UiFactory::CreateText(
            area, "", PageView::BodySize + 1, engine::UiFactory::GetTheme().text, engine::TextAnchor::MiddleCenter);
        engine::UiFactory::Place(PageView::RectOf(view->m_Name), 0.f, 0.f, 212.f, 24.f);
        view->m_Detail = engine::UiFactory::CreateText(
            area, "", PageView::SmallSize, engine::UiFactory::GetTheme().muted, engine::TextAnchor::MiddleCenter);
        engine::UiFactory::Place(PageView::RectOf(view->m_Detail), 0.f, 22.f, 212.f, 18.f);
        view->Refresh();
        m_AnimationSpeedPanelList.push_back(view);
    }
}

void AnimationSpeedSettingPanel::SelectStoredSpeed()
{
    BuildPanels();
    ApplicationManager* app = ApplicationManager::Instance();
    // Stays null without an application or configuration; the loop below then matches nothing and
    // the index keeps its -1.
    const auto stored = app && app->Configuration() ? app->Configuration()->Settings.AnimationSpeedFactor : nullptr;
    m_CurrentAnimSpeedPanelIndex = -1;
    for (std::size_t i = 0; i < m_AnimationSpeedPanelList.size(); ++i)
        if (stored && m_AnimationSpeedPanelList[i]->m_AnimationSpeedFactor == stored) {
            m_CurrentAnimSpeedPanelIndex = static_cast<int>(i);
            break;
        }
    // No match: the wrap takes -1 to the last view.
    ChangeAnimationSpeedPanelIndex(0);
    for (HUD_AnimationSpeedPanel* view : m_AnimationSpeedPanelList) view->Refresh();
    RefreshPanelDisplay();
}

void AnimationSpeedSettingPanel::OnAnimationSpeedPreviousClick() { Step(-1); }

void AnimationSpeedSettingPanel::OnAnimationSpeedNextClick() { Step(1); }

void AnimationSpeedSettingPanel::Step(int direction)
{
    // The index moves first, since both the display and the speed reported are taken from it.
    ChangeAnimationSpeedPanelIndex(direction);
    RefreshPanelDisplay();
    if (HUD_AnimationSpeedPanel* current = m_CurrentAnimationSpeedPanel())
        UpdateSetting(current->m_AnimationSpeedFactor);
}

void AnimationSpeedSettingPanel::UpdateSetting(const std::shared_ptr<Fennick::Variables::AnimationSpeedVariable>& speed)
{
    ApplicationManager* app = ApplicationManager::Instance();
    // The old speed is read before the event is raised, as a handler may overwrite it in the
    // configuration. The record lives on the stack, so handlers must not keep its address after
    // they return.
    Fennick::SaveModule::AnimationSpeedSettingsChangedArgs args{
        app && app->Configuration() ? app->Configuration()->Settings.AnimationSpeedFactor : nullptr, speed};
    SettingsAnimationSpeedFactorChangedEvent.Raise(this, &args);
}

void AnimationSpeedSettingPanel::ChangeAnimationSpeedPanelIndex(int direction)
{
    const int count = static_cast<int>(m_AnimationSpeedPanelList.size());
    if (count == 0) return;
    // Just the sign of the direction counts, so a call moves by one view at most; 0 stays put but
    // still brings the index into range.
    const int step = direction > 0 ? 1 : (direction < 0 ? -1 : 0);
    // The remainder of a negative number is negative in C++, hence the added count. With 4 views,
    // stepping back from 0 gives -1, then 3; stepping on from 3 gives 4, then 0.
    m_CurrentAnimSpeedPanelIndex = (((m_CurrentAnimSpeedPanelIndex + step) % count) + count) % count;
}

void AnimationSpeedSettingPanel::RefreshPanelDisplay()
{
    for (std::size_t i = 0; i < m_AnimationSpeedPanelList.size(); ++i)
        m_AnimationSpeedPanelList[i]->GetGameObject()->SetActive(static_cast<int>(i) == m_CurrentAnimSpeedPanelIndex);
}

HUD_AnimationSpeedPanel* AnimationSpeedSettingPanel::m_CurrentAnimationSpeedPanel() const
{
    // With an empty list the index means nothing; Step then gets null and raises no event.
    if (m_AnimationSpeedPanelList.empty()) return nullptr;
    return m_AnimationSpeedPanelList[std::size_t(m_CurrentAnimSpeedPanelIndex)];
}

AnimationSpeedSettingPanel* AnimationSpeedSettingPanel::Build(engine::Transform* parent, float y,
                                                              const std::string& titleKey)
{
    constexpr float kTitleWidth = 300.f, kRowHeight = 40.f;
    engine::RectTransform* row = engine::UiFactory::CreateRect("AnimationSpeedRow", parent);
    engine::UiFactory::Place(row, 40.f, y, 700.f, kRowHeight);
    auto* panel = row->GetGameObject()->AddComponent<AnimationSpeedSettingPanel>();
    panel->m_KeyTitle = titleKey;
    panel->m_Title = PageView::Label(row, titleKey, PageView::BodySize + 1, engine::TextAnchor::MiddleLeft);
    engine::UiFactory::Place(PageView::RectOf(panel->m_Title), 0.f, 0.f, kTitleWidth, kRowHeight);
    engine::Button* previous = engine::UiFactory::CreateButton(row, "<");
    previous->GetGameObject()->SetName("Previous");
    engine::UiFactory::Place(PageView::RectOf(previous), kTitleWidth, 2.f, 40.f, 36.f);
    panel->m_ViewArea = engine::UiFactory::CreateRect("Speeds", row);
    // The area starts 4 units after the previous arrow (300 + 40 + 4 = 344) and ends at 556, 4
    // units before the next arrow at 560. The 212 matches the text width in BuildPanels, so change
    // them together.
    engine::UiFactory::Place(panel->m_ViewArea, kTitleWidth + 44.f, -1.f, 212.f, kRowHeight + 2.f);
    engine::Button* next = engine::UiFactory::CreateButton(row, ">");
    next->GetGameObject()->SetName("Next");
    engine::UiFactory::Place(PageView::RectOf(next), kTitleWidth + 260.f, 2.f, 40.f, 36.f);
    previous->OnClick().Subscribe([panel] { panel->OnAnimationSpeedPreviousClick(); });
    next->OnClick().Subscribe([panel] { panel->OnAnimationSpeedNextClick(); });
    // Has to follow the creation of m_ViewArea, without which BuildPanels returns at once.
    panel->BuildPanels();
    return panel;
}

}  // namespace UI
