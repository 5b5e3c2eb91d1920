// The pop-up that announces one achievement unlocked during a game: shown for a while, then hidden, then it tells
// the achievement manager that its showcase ended (the next queued one follows).
#pragma once

#include "engine/core/Task.h"
#include "extras/achievements/EAchievement.h"
#include "ui/common/PageBase.h"

namespace engine {
class Text;
}

namespace UI {

class AchievementPopup : public PageBaseT<PageBase::PageParameters> {
public:
    class PageParameters : public PageBase::PageParameters {
    public:
        ::EAchievement Achievement = ::EAchievement::FirstJourney;
        void Reset() override { Achievement = ::EAchievement::FirstJourney; }
        PageBase::PageParameters* CreateCopy() const override { return Create(Achievement); }
        static PageParameters* Create(::EAchievement achievement);
    };

    static AchievementPopup* Build(engine::Transform* parent);

    engine::Text* AchievementTextTotal = nullptr;
    engine::Text* AchievementDescription = nullptr;
    int m_TimeActive = 4;
    int m_TimeAnimeOut = 1;

    void InitializePage() override;

private:
    // Runs on the manager and may outlive the page, so it takes the times and not the page.
    static engine::Task ShowPopup(int timeActive, int timeOut);
};

// Registers the achievement pages and hands the manager's pop-up queue to them.
void RegisterAchievementPages();

}  // namespace UI
