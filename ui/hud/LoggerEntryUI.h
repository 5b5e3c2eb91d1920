// The views of the game log: a plain entry (the reshuffle note), one entry per player turn with one element
// per logged action, the generation header and the solar-phase entry. Elements logged while one top-level
// action is handled share its event index.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

class GameActionEvent;
class SolarPhaseEvent;

namespace UI::Cards {
class CardActionController;
class CardEffectController;
}  // namespace UI::Cards

namespace UI {

class LoggerEvent : public engine::MonoBehaviour {
public:
    enum class EBackgroundType : int { None = 0, Top = 1, Middle = 2, Bottom = 3, Solo = 4 };
    engine::Image* m_Background = nullptr;
    engine::Image* m_Lines = nullptr;
    EBackgroundType m_BackgroundType = EBackgroundType::None;
    void SetBackgroundType(EBackgroundType type);
    void SetLinesVisible(bool visible)
    {
        if (m_Lines) m_Lines->GetGameObject()->SetActive(visible);
    }
};

// One logged action: its icon by kind and its title, the acting action's log text.
class LoggerGameActionEvent : public LoggerEvent {
public:
    engine::Button* m_Hitbox = nullptr;
    engine::Text* m_ActionTitleText = nullptr;
    engine::Text* m_Icon = nullptr;
    std::shared_ptr<::GameActionEvent> m_GameActionEvent;
    std::function<void(LoggerGameActionEvent&)> m_OnClick;
    // The element's pictures at its right end: the standard project's, milestone's or award's icon, the
    // converted resource, a trade's payment with its amounts.
    engine::RectTransform* m_Visuals = nullptr;

    // The element view of the action kind: a played card and a card action show the card's own action views.
    static LoggerGameActionEvent* Create(engine::Transform* parent, EActionType type);
    // False when the event's action is not a top-level action of the seat (nothing is shown then).
    bool TryInitialize(const std::shared_ptr<::GameActionEvent>& event,
                       std::function<void(LoggerGameActionEvent&)> onClick);
    const ::GameActionEvent* Event() const { return m_GameActionEvent.get(); }
    EActionType ActionType() const;
    // The icon names shown at the element's right end, each with its amount when it has one ("steel 2").
    const std::vector<std::string>& ShownVisuals() const { return m_ShownVisuals; }
    // Gives the pooled views the element took back to their pools (before the element goes).
    virtual void ResetInstance() {}

protected:
    // Builds the kind's own views, once, when the element is made.
    virtual void CreateViews() {}
    virtual void SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action);
    // The pictures take their room from the title; an element logged while the log is closed is fitted once shown.
    void FitTitleToVisuals();
    void Update() override;
    // A row of card views at the element's right end, laid out by its content.
    engine::RectTransform* CardViewRow(engine::Transform* parent, const std::string& name);

private:
    template <typename T>
    static T* Build(engine::Transform* parent);
    void AddVisual(const std::string& icon, int amount);
    std::vector<std::string> m_ShownVisuals;
    bool m_FitPending = false;
    bool TrySetupActionEvent(const ::GameActionEvent& event);
};

// A played project card: its immediate actions and passive effects, its card actions on a panel of their own.
class LoggerPlayedCardActionElement : public LoggerGameActionEvent {
public:
    Cards::CardActionController* m_CardActionController = nullptr;
    Cards::CardEffectController* m_PassiveEffectController = nullptr;
    engine::GameObject* m_BlueCardEffectPanel = nullptr;
    void ResetInstance() override;

protected:
    void CreateViews() override;
    void SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action) override;
};

// A card action used: the card's actions, or the corporation's when no card is named, laid out from the left.
class LoggerBlueCardActionElement : public LoggerGameActionEvent {
public:
    Cards::CardActionController* m_CardActionController = nullptr;
    void ResetInstance() override;

protected:
    void CreateViews() override;
    void SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action) override;
};

// An action of a kind with no element of its own, the way a corporation's forced action is logged: a corporation's
// action is titled after the corporation and shows the corporation's forced action with the card's own view.
class LoggerCorporationForcedActionElement : public LoggerGameActionEvent {
public:
    Cards::CardActionController* m_CardActionController = nullptr;
    void ResetInstance() override;

protected:
    void CreateViews() override;
    void SetUpActionUI(const ::GameActionEvent& event, PlayerAction* action) override;
};

class LoggerEntryUI : public engine::MonoBehaviour {
public:
    engine::Text* m_EntryTitle = nullptr;
    static LoggerEntryUI* Create(engine::Transform* parent, const std::string& title, engine::Color color);
    void Initialize(const std::string& title, engine::Color color);

protected:
    static engine::RectTransform* Root(engine::Transform* parent, const std::string& name);
};

class LoggerActionEntryUI : public LoggerEntryUI {
public:
    static LoggerActionEntryUI* Create(engine::Transform* parent, int playerLocalId);
    void Initialize(int playerLocalId);
    void AddGameActionEvent(const std::shared_ptr<::GameActionEvent>& event,
                            std::function<void(LoggerGameActionEvent&)> onClick);
    bool IsLastElementLoggedOfType(EActionType type) const;
    // Drops the elements logged after the event index; true when the entry is left empty.
    bool ValidatePlayerActionsForReplay(int eventIndex);
    int PlayerLocalID() const { return m_PlayerLocalID; }
    int CountElementLogged() const { return m_CountElementLogged; }
    std::vector<LoggerGameActionEvent*> Elements() const;
    // Gives every element's pooled views back (before the entry goes).
    void ResetInstance();

private:
    void AddNewActionLog(LoggerGameActionEvent* element);
    void UpdateElementsUI();
    std::vector<std::pair<int, std::vector<LoggerGameActionEvent*>>> m_ActionPlayedLog;
    LoggerGameActionEvent* m_LastElementLogged = nullptr;
    int m_PlayerLocalID = -1;
    int m_CountElementLogged = 0;
    engine::RectTransform* m_Elements = nullptr;
};

class LoggerGenerationEntryUI : public LoggerEntryUI {
public:
    int m_GenerationLevel = 0;
    bool m_OndrelLook = false;
    static LoggerGenerationEntryUI* Create(engine::Transform* parent, int level);
    void Initialize(int level);
};

class LoggerSolarPhaseEntryUI : public LoggerEntryUI {
public:
    engine::Text* m_SolarPhaseText = nullptr;
    static LoggerSolarPhaseEntryUI* Create(engine::Transform* parent, int playerLocalId, const SolarPhaseEvent& event);
};

}  // namespace UI
