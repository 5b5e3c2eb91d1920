// The row of top buttons that open the action pop-up on its standard projects, milestones or awards, with
// the strips of the milestones claimed and the awards funded so far, and the deck counter beside them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionEvents.h"
#include "actions/PlayerAction.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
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

// One top button: its selected-state mark shows while its panel is the one open, and while the pointer holds it.
class HUD_TopActionButton : public engine::MonoBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    EActionType ActionType = EActionType::StandardProject;
    engine::Button* ActionButton = nullptr;
    engine::GameObject* SelectedStateObjects = nullptr;
    bool m_IsPressed = false;
    bool m_IsSelected = false;
    void EnableSelectedState(bool selected);
    void EnableButton(bool enabled) { ActionButton->SetInteractable(enabled); }
    EActionType GetActionType() const { return ActionType; }
    void OnPress();
    void OnRelease();
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

private:
    void RefreshSelectedState();
};

// One image per claim, in claim order, each the board's picture of the milestone (or award) on its claimer's
// colour. The strip follows the game's purchase events and is redrawn from the game's record when the HUD asks.
class HUD_PurchasedAchievements : public engine::MonoBehaviour {
public:
    struct Picture {
        int Value = 0;
        std::string Sprite;
    };
    bool Milestones = true;
    std::vector<engine::Image*> AchievementsPurchased;
    // The picture inside each image.
    std::vector<engine::Image*> Pictures;
    // The board's picture entries of this strip's kind, taken when the strip is enabled.
    std::vector<Picture> achievementDataSet;
    int AchievementsPurchasedIndex = 0;

    static HUD_PurchasedAchievements* Build(engine::Transform* parent, const std::string& name, bool milestones,
                                            float x, float y);
    void ResetAchievementsFromGameData();
    // A purchase of a type the board has a picture for draws the strip again from the record it changed.
    void OnAchievementPurchased(int type, int playerId);
    void ResetInstance();
    // The number of images shown.
    int ShownCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Picture> GetAchievementDataSet() const;
    void AttachListener();
    void DetachListener();
    const Picture* PictureOf(int type) const;
    void ShowAchievementSprite(const std::string& sprite, int playerId, const std::string& name);
    std::weak_ptr<ActionEvents> m_Events;
    engine::EventToken m_Token = 0;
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
