// One player's stock or production of one resource as the target of a steal, the neutral player's entry, or the
// no-one entry.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "foundation/ResourceManager.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

class CardResourceDataSet;

// An entry can be clicked exactly as long as it holds a callback: IsInteractable tests for one and
// ResetInstance takes it away, so a reset entry stays inert until it is given a callback again.
class PlayerResourceElement : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    engine::Image* m_CorporationIcon = nullptr;
    std::vector<engine::Image*> m_PlayerColorIndicators;
    engine::Text* m_TxtPlayerCorporationName = nullptr;
    engine::Image* m_ImgResource = nullptr;
    engine::GameObject* m_ProductionBackground = nullptr;
    engine::Image* m_ImgProductionResource = nullptr;
    engine::Text* m_TxtResourceAmount = nullptr;
    const CardResourceDataSet* m_CardResourceData = nullptr;
    engine::GameObject* m_PanelAmountToSteal = nullptr;
    engine::Text* m_TxtAmountToSteal = nullptr;
    engine::GameObject* m_Highlight = nullptr;
    engine::GameObject* m_IconProtected = nullptr;
    int PlayerID = -2;

    void Initialize(int playerId, EResourceType resource, int amount, int amountToSteal, bool production,
                    std::function<void(int)> callback, bool isProtected);
    void InitializeOptional(std::function<void(int)> callback);
    void SetHighlight(bool on);
    // A std::function converts to true only when it has a target, so an entry given an empty
    // callback counts as not interactable.
    bool IsInteractable() const { return static_cast<bool>(m_Callback); }
    void OnClick();
    // Only the callback is dropped; PlayerID, the amounts and the highlight keep their last
    // values, so whoever reuses the entry must set them again.
    void ResetInstance() override { m_Callback = nullptr; }

    // The entry's template (registered as "ChoiceList/PlayerResourceElement").
    static engine::GameObject* Template();

protected:
    void Awake() override;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    // Owns whatever the callback captured, so clearing it also releases those captures.
    std::function<void(int)> m_Callback;
    int m_AmountToSteal = 0;
};

}  // namespace UI
