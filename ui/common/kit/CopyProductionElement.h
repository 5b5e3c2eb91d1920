// A card whose production box can be copied, with its effects and actions drawn in miniature.
#pragma once

#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardEffect.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {
namespace Cards {
class CardActionController;
class CardEffectController;
}  // namespace Cards

class CopyProductionElement : public engine::MonoBehaviour, public Orvo::IResetInstance {
public:
    Cards::CardEffectController* m_CardEffectController = nullptr;
    Cards::CardActionController* m_CardActionController = nullptr;
    engine::Text* m_TxtCardName = nullptr;
    engine::GameObject* m_Highlight = nullptr;
    engine::GameObject* m_DisabledIndicator = nullptr;
    engine::Button* m_SelectionButton = nullptr;
    int CardID = 0;

    void Initialize(int cardId, ECorporationType corporation, bool copyable, std::function<void(int)> callback);
    void ConfigureEffects(const CardEffectList& effects);
    void ConfigureActions(const CardActionList& actions);
    void SetHighlight(bool on);
    bool IsInteractable() const { return m_SelectionButton && m_SelectionButton->GetInteractable(); }
    void OnClick();
    void ResetInstance() override;

    // The element's template (registered as "ChoiceList/CopyProductionElement"); its rows draw with the card
    // pool's small view sets.
    static engine::GameObject* Template();

protected:
    void Awake() override;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

private:
    std::function<void(int)> m_Callback;
};

}  // namespace UI
