// The selectable buttons of an action or effect choice, each with the action's or effect's card view inside,
// and a card's picture, name and action text for a repeatable action.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"
#include "ui/common/kit/CardUIDataSet.h"

namespace UI::Cards {

class BaseCardActionUI;
class SpendToGainActionUI;

// One choice button: the view of its action or effect goes into m_CardChoiceContainer; a highlight marks it as
// the selected one and a veil dims it while it cannot be taken.
class CardActionChoice : public engine::MonoBehaviour {
public:
    engine::Button* Button = nullptr;
    engine::Transform* m_CardChoiceContainer = nullptr;
    engine::Image* m_ImgHighlight = nullptr;
    engine::GameObject* m_DisableEffect = nullptr;
    int Index = 0;
    std::function<void(int)> choiceSelectedCallback;

    // A button of the given size whose container fills it, to be used as the factory's template.
    static CardActionChoice* Build(engine::Transform* parent, const std::string& name, float width, float height);
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;
    engine::Transform* CardChoiceContainer() const { return m_CardChoiceContainer; }
    void ConfigureButton(int index, std::function<void(int)> callback);
    void EnableButton(bool canEnable);
    bool IsInteractable() const;
    void SetHighlight(bool highlighted);
    bool IsHighlighted() const;
    void Rebuild();
    void OnClick();

private:
    engine::EventToken m_ClickToken = 0;
};

class CardChoiceFactory : public engine::MonoBehaviour {
public:
    engine::GameObject* m_CardActionChoicePrefab = nullptr;
    const CardEffectUIDataSet* m_CardEffectUIDataSet = nullptr;
    const CardActionUIDataSet* m_CardActionUIDataSet = nullptr;

    // One button per effect, in order; an effect without a view template leaves its button empty.
    std::vector<CardActionChoice*> CreateChoiceButtons(const CardEffectList& effects);
    // One button per action, in order; the spend-to-gain views are kept for UpdateChoiceButton.
    std::vector<CardActionChoice*> CreateChoiceButtons(const CardActionList& actions);
    void CreateActionUI(const QV_CardAction& action, engine::Transform* container);
    // The spend-to-gain view at the index (among the actions that had a template) shows its cost less the amount.
    void UpdateChoiceButton(int index, int amountToDecrease);
    const std::vector<SpendToGainActionUI*>& SpendCardActionUIs() const { return m_SpendCardActionUIs; }

private:
    CardActionChoice* AcquireButton();
    std::vector<SpendToGainActionUI*> m_SpendCardActionUIs;
};

// A card's name and action text (a repeatable action offered on its own).
class BlueCardActionPreview : public engine::MonoBehaviour {
public:
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::Image* m_CardImage = nullptr;

    // Looks the card up among the game's project cards; an unknown id is logged and changes nothing.
    void Initialize(int playerId, int cardId);
    int CardId() const { return m_CardId; }

private:
    int m_CardId = -1;
};

}  // namespace UI::Cards
