// The row of top buttons that open the action pop-up on its standard projects, milestones or awards, with
// the strips of the milestones claimed and the awards funded so far, and the deck counter beside them.
#pragma once

#include <string>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace UI {

class HUDPage;

class HUD_Deck : public engine::MonoBehaviour {
public:
    engine::Text* cardCount = nullptr;
    engine::Text* cardsDiscarded = nullptr;
    static HUD_Deck* Build(engine::Transform* parent);
    void SetCardNumberLeftInDeck(int left, int discarded);
};

class HUD_TopActionButton : public engine::MonoBehaviour {
public:
    EActionType ActionType = EActionType::StandardProject;
    engine::Button* ActionButton = nullptr;
    engine::GameObject* SelectedStateObjects = nullptr;
    bool m_IsSelected = false;
    void EnableSelectedState(bool selected);
    void EnableButton(bool enabled) { ActionButton->SetInteractable(enabled); }
};

// One image per claim, in claim order: milestones (T = EMilestoneType) or awards (T = EAwardType).
class HUD_PurchasedAchievements : public engine::MonoBehaviour {
public:
    bool Milestones = true;
    std::vector<engine::Image*> AchievementsPurchased;
    std::vector<engine::Text*> Letters;
    static HUD_PurchasedAchievements* Build(engine::Transform* parent, const std::string& name, bool milestones,
                                            float x, float y);
    void ResetAchievementsFromGameData();
    // The number of images shown.
    int ShownCount() const;

protected:
    void Update() override;

private:
    int m_Purchased = -1;
};

class HUD_TopActionButtons : public engine::MonoBehaviour {
public:
    std::vector<HUD_TopActionButton*> ActionButtons;
    HUD_PurchasedAchievements* PurchasedMilestoneAchievements = nullptr;
    HUD_PurchasedAchievements* PurchasedAwardAchievements = nullptr;
    float EffectSpeed = 1.5f;

    static HUD_TopActionButtons* Build(engine::Transform* parent, HUDPage* page);
    void OnClick(EActionType type);
    void EnableButtons(bool enabled);
    void DisableSelectedStateAllButtons();
    void HideAwardsAndMilestoneButtons();
    void UpdateAwardsAndMilestones();
    void AnimateEffect();
    HUD_TopActionButton* Button(EActionType type) const;

protected:
    void Update() override;

private:
    HUDPage* m_Page = nullptr;
    float m_Flash = -1.f;
};

}  // namespace UI
