/*
 * Fills the panel from a seat's board: SetResources clears the old entries, looks at each resource
 * asked for and passes amounts to AddResourceElement, which builds an entry and keeps its pointer
 * in m_PlayerTabResources. Bank resources give one entry with the stock or the production. Card
 * resources are summed over the cards that hold them and split into a protected and an open part.
 * The horizontal layout made in Build places the entries in the order they are added.
 */
#include "ui/hud/HUD_PlayerTabResourceController.h"

#include "model/QV_PlayerBoardData.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_PlayerTabResourceController* HUD_PlayerTabResourceController::Build(engine::Transform* parent, float x, float y,
                                                                        float w, float h)
{
    engine::RectTransform* root = HudWidgets::Rect(parent, "ResourcePanel", x, y, w, h);
    auto* layout = root->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 4.f;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return root->GetGameObject()->AddComponent<HUD_PlayerTabResourceController>();
}

void HUD_PlayerTabResourceController::ResetInstance()
{
    for (HUD_PlayerTabResourceElement* element : m_PlayerTabResources) {
        // Hidden before it is destroyed, so the old entry does not show beside the new ones if its
        // removal comes later.
        element->GetGameObject()->SetActive(false);
        engine::Object::Destroy(element->GetGameObject());
    }
    m_PlayerTabResources.clear();
}

void HUD_PlayerTabResourceController::AddResourceElement(EResourceType type, bool production, int quantity,
                                                         bool isProtected)
{
    // A protected amount of zero gets no entry, while an open amount of zero is still shown. Cards
    // with 3 protected units and no open ones give "3" with the mark, then "0" without it.
    if (quantity <= 0 && isProtected) return;
    HUD_PlayerTabResourceElement* element = HUD_PlayerTabResourceElement::Build(GetTransform());
    element->Initialize(type, quantity, production, isProtected);
    m_PlayerTabResources.push_back(element);
}

void HUD_PlayerTabResourceController::SetResources(const std::vector<QV_StolenResourceStructure>& resources,
                                                   int playerLocalId)
{
    ResetInstance();
    const QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    if (!board) return;
    for (const QV_StolenResourceStructure& entry : resources) {
        if (ResourcesHelperMethods::IsProductionResource(entry.resourceType)) {
            const QV_PlayerProductionResourceData* bank =
                board->ResourceBank ? board->ResourceBank->GetResourceByType(entry.resourceType) : nullptr;
            const int quantity = !bank ? 0 : entry.isProd ? bank->ProductionQuantity : bank->Quantity();
            AddResourceElement(entry.resourceType, entry.isProd, quantity,
                               board->IsResourceProtected(entry.resourceType, entry.isProd));
            continue;
        }
        // A seat without one tag of the required type gets a plain 0, whatever its cards hold.
        if (entry.TagRequirement != ETagType::None &&
            (!board->TagBank || board->TagBank->GetTagQuantity(entry.TagRequirement, false) < 1)) {
            AddResourceElement(entry.resourceType, entry.isProd, 0, false);
            continue;
        }
        int protectedSum = 0;
        int otherSum = 0;
        Orvo::AList<int>* cards = board->GetCardsThatHoldResources(entry.resourceType, ETagType::None);
        for (int cardId : *cards) {
            const int amount = board->CountResourceOnCard(cardId, entry.resourceType);
            if (board->IsCardAndRessourceProtectedFromEveryone(cardId, entry.resourceType, entry.isProd))
                protectedSum += amount;
            else otherSum += amount;
        }
        // The list goes back here, after the loop: do not read it below this line.
        cards->Release();
        AddResourceElement(entry.resourceType, entry.isProd, protectedSum, true);
        AddResourceElement(entry.resourceType, entry.isProd, otherSum, false);
    }
}

}  // namespace UI
