// The achievement page: every visible achievement as a button, built one per frame when the page loads, and the
// selected one's picture, texts and progress in a detail panel.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Task.h"
#include "engine/ui/Graphics.h"
#include "extras/achievements/EAchievement.h"
#include "saves/UserGameData.h"
#include "ui/common/PageBase.h"

namespace Fennick::SaveModule {
class AchievementProgression;
}

namespace UI {

// One achievement of the list: its medallion (lit once unlocked), its title, its completed and selected marks.
class AchievementButton : public engine::MonoBehaviour {
public:
    static AchievementButton* Create(engine::Transform* parent);

    ::EAchievement AchievementID = ::EAchievement::FirstJourney;
    engine::Button* m_Button = nullptr;
    engine::Image* Icon = nullptr;
    engine::Text* Title = nullptr;
    engine::GameObject* CompletedMark = nullptr;
    engine::GameObject* NotCompletedMark = nullptr;
    engine::GameObject* SelectedMark = nullptr;

    void Initialize(const Fennick::SaveModule::AchievementProgression& record,
                    std::function<void(AchievementButton*)> onSelected);
    void OnPanelSelected(const AchievementButton* panel);

private:
    std::function<void(AchievementButton*)> m_OnSelected;
    engine::EventToken m_ClickToken = 0;
};

class AchievementPage : public PageBase {
public:
    static AchievementPage* Build(engine::Transform* parent);
    // The medallion's colour of an unlocked and of a locked achievement.
    static engine::Color IconColor(bool unlocked);

    engine::RectTransform* AchievementButtonsContainer = nullptr;
    engine::Image* AchievementBigIcon = nullptr;
    engine::Text* AchievementTitle = nullptr;
    engine::Text* AchievementDescription = nullptr;
    engine::Text* AchievementTextProgress = nullptr;
    engine::Text* AchievementTextTotal = nullptr;
    engine::Color AchievementCompleted = engine::Color::FromBytes(110, 200, 120);
    engine::Color AchievementNotCompleted = engine::Color::FromBytes(150, 160, 180);

    // One button per achievement while the page is loaded, in the order of the progress list.
    std::vector<std::pair<::EAchievement, AchievementButton*>> m_PanelDictionary;
    ::EAchievement m_CurrentPanelID = static_cast<::EAchievement>(0);
    bool m_HasSelectedPanel = false;

    engine::Task OnLoad() override;
    void AfterEnterStack() override;
    void OnUnload() override;
    void SetPanelSelected(AchievementButton* panel);
    void OnPanelSelected(AchievementButton* panel);
    void SetData(::EAchievement achievement);
    AchievementButton* PanelOf(::EAchievement achievement) const;

private:
    // The number of list entries: every achievement name but Invalid.
    static int ListCount();
    void Place(AchievementButton* button, int index);
    AchievementButton* AddButton(const Fennick::SaveModule::AchievementProgression& record, int index);
};

}  // namespace UI
