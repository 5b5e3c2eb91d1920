// One player's row of a card-resource choice: corporation icon, name and colour, and one entry per card of the
// player holding the resource in question; or the no-one row.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "foundation/ResourceManager.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

class CardInfoTooltipPanel;
class CardResourceElement;

// What a card-resource choice asks (the opponent card resource page's parameters).
struct CardResourceChoiceParameters {
    int AmountToAdd = 0;  // negative: removes
    EResourceType ResourceToAdd = EResourceType::None;
    int MinimumAmountNeeded = 0;
    int CardOrigin = -1;
    bool ExcludeOrigin = false;
};

class PlayerCardResourceElement : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    engine::GameObject* m_CardResourceElementPrefab = nullptr;
    engine::Transform* m_CardResourceContainer = nullptr;
    engine::Text* m_CorporationName = nullptr;
    engine::Image* m_CorporationIcon = nullptr;
    std::vector<engine::Image*> m_PlayerColorIndicators;
    int PlayerID = -1;

    const std::vector<CardResourceElement*>& CardResourceElements() const { return m_CardResourceElements; }

    void Initialize(int playerId, const CardResourceChoiceParameters& parameters,
                    std::function<void(int, int)> callback, CardInfoTooltipPanel* tooltipPanel, bool solo);
    void CheckForHighlight(int cardId);
    void UnhighlightAll();
    void OnCardElementClick(int cardId);
    void ResetInstance() override;
    // Whether a card holding `held` of the resource can be chosen: enough held, and either an addition, or a
    // removal from a card not protected from everyone nor against the current player, holding at least one.
    static bool CanChooseEntry(int held, int minimumNeeded, int amountToAdd, bool protectedFromEveryone,
                               bool protectedFromStealer);

    // The row's template (registered as "ChoiceList/PlayerCardResourceElement").
    static engine::GameObject* Template();

protected:
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    CardResourceElement* AcquireEntry();

    std::function<void(int, int)> m_Callback;
    int m_AmountToAdd = 0;
    std::vector<CardResourceElement*> m_CardResourceElements;
    bool m_HasList = false;
};

}  // namespace UI
