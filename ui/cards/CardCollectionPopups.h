// The pop-ups that list what one player's cards give: the passive effects of the corporation and the played
// action cards, the resources held on cards, the tags of the played cards and of the hand, and the
// victory-point rules. Each is opened with the player's local id (as the player tray does), lists one row per
// entry with the total, and closes on its close button, the back key or a click on the in-game black overlay.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/PageBase.h"
#include "ui/common/cardview/CardInfoElements.h"

class QV_TagDataBank;

namespace UI {

class CardResourceElement;
class CardTagElement;
namespace Cards {
class CardEffectController;
}

// The row of the effects pop-up: the passive effects of one card, or of the corporation.
class CardEffectElement : public Cards::BaseCardInfoElement {
public:
    static CardEffectElement* Build(engine::Transform* parent, int cardId);
    CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const override
    {
        return CardInfoTooltipPanel::ECardInfoTooltipMode::Effect;
    }
    void Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel) override;
    // Ridaroru shows only its card discount; every other corporation all its effects.
    void ConfigureCorporationEffects(ECorporationType type, const CardEffectList& effects);
    void ResetInstance() override;
    Cards::CardEffectController* EffectController() const { return m_EffectController; }

private:
    Cards::CardEffectController* m_EffectController = nullptr;
    engine::Text* m_Name = nullptr;
};

// What the collection pop-ups share: the window with its title, total and close button, the rows' column, the
// nothing-available text, the tooltip panel, the player from the parameters and the black-overlay subscription
// (one per opening).
class CardCollectionPopupBase : public PageBase {
public:
    int PlayerId() const { return m_PlayerId; }
    engine::Text* TotalText() const { return m_TotalText; }
    engine::GameObject* NothingAvailable() const { return m_NothingAvailableText; }
    bool IsListeningToOverlay() const { return m_OverlayToken != 0; }
    void OnCloseButtonClick() override;
    bool OnBackButtonClick() override;

protected:
    void BuildCollectionWindow(const std::string& titleKey, const std::string& emptyKey, float width, float height);
    // The player of the parameters (an IntValuePageParameters), or the current player.
    int ReadPlayerId() const;
    void AttachListeners();
    void DetachListeners();
    // A pop-up destroyed while it shows (its scene unloaded) leaves the overlay's event, which outlives it.
    void OnDestroy() override;
    void InitializePage() override;
    void ResetPage() override;

    engine::Text* m_TitleText = nullptr;
    engine::Text* m_TotalText = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::RectTransform* m_CardInfoContainer = nullptr;
    engine::GameObject* m_NothingAvailableText = nullptr;
    CardInfoTooltipPanel* m_TooltipPanel = nullptr;
    engine::RectTransform* m_Window = nullptr;
    int m_PlayerId = 0;

private:
    engine::EventToken m_OverlayToken = 0;
};

class CardEffectsPopup : public CardCollectionPopupBase {
public:
    static CardEffectsPopup* Build(engine::Transform* parent);
    // The corporation (its card id, counted once per effect) and every played action card with passive effects.
    std::map<int, int> GetCardCollection(int playerLocalId) const;
    static bool ShouldDisplayCardInCollection(int cardId);
    const std::vector<CardEffectElement*>& Rows() const { return m_CardInfoElements; }

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    std::vector<CardEffectElement*> m_CardInfoElements;
};

class CardResourcesPopup : public CardCollectionPopupBase {
public:
    static CardResourcesPopup* Build(engine::Transform* parent);
    const std::vector<CardResourceElement*>& Rows() const { return m_ResourcesElements; }

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    std::vector<CardResourceElement*> m_ResourcesElements;
};

class CardTagsPopup : public CardCollectionPopupBase {
public:
    static CardTagsPopup* Build(engine::Transform* parent);
    const std::vector<CardTagElement*>& PlayedRows() const { return m_PlayedItems; }
    const std::vector<CardTagElement*>& HandRows() const { return m_HandItems; }
    engine::Text* HandTotalText() const { return m_TotalHandTagQuantityText; }
    engine::GameObject* HandEmptyMarker() const { return m_HandTagCountText; }

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    // One row per tag of the bank above 0 (the count of tagless cards included, wild tags left out); the total
    // of all of them; the empty marker when it is 0.
    int InitTagsUI(const QV_TagDataBank& bank, engine::Transform* container, engine::GameObject* emptyMarker,
                   engine::Text* totalText, std::vector<CardTagElement*>& rows);
    engine::RectTransform* m_HandCardInfoContainer = nullptr;
    engine::Text* m_TotalHandTagQuantityText = nullptr;
    engine::GameObject* m_HandTagCountText = nullptr;
    std::vector<CardTagElement*> m_PlayedItems;
    std::vector<CardTagElement*> m_HandItems;
};

class CardVictoryPointsPopup : public CardCollectionPopupBase {
public:
    static CardVictoryPointsPopup* Build(engine::Transform* parent);
    const std::vector<Cards::CardVictoryPointsElement*>& Rows() const { return m_ResourcesElements; }

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    Cards::CardVictoryPointsElement* MakeRow(int cardId, const IncreaseVictoryPointEffect& rule, bool red);
    std::vector<Cards::CardVictoryPointsElement*> m_ResourcesElements;
};

}  // namespace UI
