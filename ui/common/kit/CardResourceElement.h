// One card's (or corporation's) stock of one resource in a choice page: the card to receive or lose resources,
// with the amount the choice would add and the card's tooltip after a hover.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "foundation/ResourceManager.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

class CardInfoTooltipPanel;
class CardResourceDataSet;

// Starts with no callback, no card (id -1), no player (-1) and no resource (None). Whether it can
// be clicked, whether it is highlighted and whether its tooltip is waiting are tracked separately.
class CardResourceElement : public engine::MonoBehaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public Orvo::IResetInstance {
public:
    engine::Text* m_TxtCardID = nullptr;
    // Read-only and null by default; the element looks data up through it but cannot change it.
    const CardResourceDataSet* m_CardResourceDataSet = nullptr;
    engine::Image* m_ImgResource = nullptr;
    engine::Text* m_TxtResourceAmount = nullptr;
    engine::GameObject* m_iconProtected = nullptr;
    engine::GameObject* m_Highlight = nullptr;
    engine::GameObject* m_PanelQuantityAdded = nullptr;
    engine::Text* m_TxtQuantityAdded = nullptr;
    float m_TooltipDelay = 0.5f;

    int CardID() const { return m_CardID; }
    int PlayerID = -1;
    EResourceType ResourceType = EResourceType::None;
    int DefaultAmount() const { return m_DefaultAmount; }

    void Initialize(int cardId, int playerId, std::pair<EResourceType, int> resource, std::function<void(int)> callback,
                    CardInfoTooltipPanel* tooltipPanel, bool selectable, bool isProtected);
    void HighlightWithQuantity(bool highlight, int quantityAdded);
    void UpdateSelection(bool selected);
    void SetHighlight(bool on);
    // An empty std::function converts to false, so holding a callback is itself the mark of an
    // interactable element; there is no second flag to keep in step.
    bool IsInteractable() const { return static_cast<bool>(m_Callback); }
    void OnClick();
    // False as well when the element has no highlight object.
    bool IsHighlightShown() const { return m_Highlight && m_Highlight->GetActiveSelf(); }
    bool IsTooltipPending() const { return m_TooltipPending; }

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void ResetInstance() override;

    // The element's template (registered as "ChoiceList/CardResourceElement").
    static engine::GameObject* Template();

protected:
    void Awake() override;
    // Raw pointers copied from the original still name the original's parts; the map is what turns
    // them into the copy's.
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    engine::Task SelectAfterDelay();
    void RefreshHighlight();

    int m_CardID = -1;
    std::function<void(int)> m_Callback;
    int m_DefaultAmount = 0;
    CardInfoTooltipPanel* m_TooltipPanel = nullptr;
    // Kept apart from m_HighlightedOnSelection, so both reasons for a highlight can hold at once
    // and one can end without losing the other.
    bool m_HighlightedWithQuantity = false;
    bool m_HighlightedOnSelection = false;
    bool m_IsCorpo = false;
    engine::Coroutine m_ShowTooltipCoroutine;
    // IsTooltipPending reads this flag alone, not the coroutine handle, so the two must change
    // together.
    bool m_TooltipPending = false;
};

}  // namespace UI
