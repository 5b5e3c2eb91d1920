// One standard resource of the displayed player on the tray: the stock, the production, the protection marks,
// gain and loss highlights, and the feedback of a change (the amount floats by the row, then the new number
// shows). Rows hold display state only; the tray and the actions tell them what to show.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "model/QV_RulesTypes.h"

namespace UI {

class HUD_PlayerTabResource : public engine::MonoBehaviour {
public:
    EResourceType m_ResourceType = EResourceType::MegaCredit;
    engine::Image* m_ResourceIcon = nullptr;
    engine::Text* m_CurrentValue = nullptr;
    engine::Text* m_ProductionValue = nullptr;
    engine::Text* m_FeedbackQuantity = nullptr;
    engine::Image* m_ProductionBackground = nullptr;
    engine::Image* m_HighlightGain = nullptr;
    engine::Image* m_HighlightLoss = nullptr;
    engine::Image* m_ProductionHighlightGain = nullptr;
    engine::Image* m_ProductionHighlightLoss = nullptr;
    engine::GameObject* m_ResourceMissingReq = nullptr;
    engine::GameObject* m_IconProtected = nullptr;
    engine::GameObject* m_IconProtectedProduction = nullptr;
    // Seconds the floating amount stays (the shown-resource time of the HUD durations).
    float TimeResourceWonShown = 1.5f;
    // Plays a sound by id.
    static inline std::function<void(const std::string&)> PlaySound;

    static HUD_PlayerTabResource* Build(engine::Transform* parent, EResourceType type, float x, float y, float w, float h);
    EResourceType ResourceType() const { return m_ResourceType; }
    void SetValue(int value);
    void SetProduction(int value);
    int Value() const { return m_Quantity; }
    int Production() const { return m_ProductionQuantity; }
    void SetProtectedStatus(bool isProtected, bool productionProtected);
    void HighlightResource(bool highlight, bool production, bool positive);
    void HighlightMissingRequirement(bool highlight, bool production);
    // The change feedback: the signed amount floats by the row; with animate the sound of the change plays.
    void ShowQuantityChange(bool production, int increase, bool animate);
    void PlayResourceGainSound();
    bool IsShowingFeedback() const { return m_FeedbackTime > 0.f; }

protected:
    void Update() override;

private:
    int m_Quantity = 0;
    int m_ProductionQuantity = 0;
    float m_FeedbackTime = 0.f;
};

}  // namespace UI
