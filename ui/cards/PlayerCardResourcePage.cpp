/*
 * Shows the resources on one player's cards as a grid of entries and reports the id of the card
 * picked to gain or lose some. A caller fills pooled PageParameters and pushes the page;
 * InitializePage then copies the board's resource map, narrows it, builds the entries and
 * preselects one. Clicks reach OnCardSelected, which moves the highlight and m_SelectedCardID, and
 * Confirm sends that id to the callback. The sign of the quantity steers the rules: above zero
 * adds, below zero removes. ResetPage hands the entries back to the pool.
 */
#include "ui/cards/PlayerCardResourcePage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/ui/Layout.h"
#include "foundation/PoolManager.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/HudGame.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/CardResourceElement.h"

namespace UI {

PlayerCardResourcePage::PageParameters* PlayerCardResourcePage::PageParameters::Create(
    int playerId, int cardId, int cardIdToIgnore, EResourceType resource, int quantity, int minimum, ETagType tag,
    std::function<void(int)> callback)
{
    // The object comes from the pool and may have served an earlier request, so every field is
    // written here.
    auto* p = Orvo::PoolManager::Acquire<PageParameters>();
    p->PlayerID = playerId;
    p->CardID = cardId;
    p->CardIDToIgnore = cardIdToIgnore;
    p->ResourceToAdd = resource;
    p->ResourceQuantity = quantity;
    p->MinimumResourcesNeeded = minimum;
    p->RequiredTag = tag;
    p->OnConfirmCallback = std::move(callback);
    return p;
}

// Puts back the same defaults as the member initialisers in the class. Clearing the callback also
// frees whatever it captured while the object waits in the pool.
void PlayerCardResourcePage::PageParameters::Reset()
{
    PlayerID = 0;
    CardID = CardIDToIgnore = -1;
    ResourceQuantity = MinimumResourcesNeeded = 0;
    ResourceToAdd = EResourceType::None;
    RequiredTag = ETagType::None;
    OnConfirmCallback = nullptr;
}

PlayerCardResourcePage* PlayerCardResourcePage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<PlayerCardResourcePage>(parent, "PlayerCardResourcePage");
    page->PageEnumValue = EPage::PlayerCardResourcePage;
    page->BuildChoiceWindow("Window", 760.f, 440.f);
    // The vertical group goes first so that the grid alone places the children of the container.
    engine::Object::Destroy(page->m_Container->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>());
    auto* grid = page->m_Container->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    // Five cells with their gaps take 5 * 120 + 4 * 10 = 640; six would need 770, more than the
    // 760 wide window.
    grid->cellSize = {120.f, 96.f};
    grid->spacing = {10.f, 10.f};
    grid->childAlignment = engine::TextAnchor::UpperCenter;
    return page;
}

// Negative ids are looked up among the corporations, the others in the main card set. A missing
// data set, an unknown card or a card that is not a QV_ProjectCardData counts as not having the
// tag.
bool PlayerCardResourcePage::HasTag(int cardId, ETagType tag) const
{
    const QV_GameDataSet* data = HudGame::DataSet();
    if (!data) return false;
    const QV_CardData* card = cardId < 0
                                  ? static_cast<const QV_CardData*>(data->CorporationDataSet->GetCardById(cardId))
                                  : data->GetCardById(cardId);
    const auto* project = dynamic_cast<const QV_ProjectCardData*>(card);
    return project && std::find(project->Tags.begin(), project->Tags.end(), tag) != project->Tags.end();
}

void PlayerCardResourcePage::InitializePage()
{
    ChoicePageBase::InitializePage();
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    // Cleared before the parameter check, so a page opened without parameters keeps no selection
    // or callback from its previous use.
    m_SelectedCardID = -1;
    m_Callback = nullptr;
    if (!parameters) return;
    m_PlayerBoardData = HudGame::Board(parameters->PlayerID);
    // A CardID of -1 lets the player choose among the cards; any other value fixes the card, and
    // the remaining ones are listed but cannot be chosen.
    m_ChooseCard = parameters->CardID == -1;
    m_CardIDToIgnore = parameters->CardIDToIgnore;
    m_AmountToAdd = parameters->ResourceQuantity;
    m_TitleText->SetText(HudGame::Localized(m_AmountToAdd < 0 ? "Board/selectCardToRemove" : "Board/selectCardToAdd"));
    // A working copy: the insertions and erasures below must not reach the board's own map.
    std::map<int, std::map<EResourceType, int>> cards;
    if (m_PlayerBoardData) cards = m_PlayerBoardData->m_ResourcesOnCards;
    if (!m_ChooseCard) {
        auto& held = cards[parameters->CardID];
        // A fixed card with nothing on it would produce no entry, as entries are made per
        // resource. A zero amount makes it visible, so the first resource can still be added to
        // it.
        if (held.empty()) held[parameters->ResourceToAdd] = 0;
    } else {
        if (m_CardIDToIgnore != -1) cards.erase(m_CardIDToIgnore);
        if (parameters->RequiredTag != ETagType::None)
            for (auto it = cards.begin(); it != cards.end();)
                it = HasTag(it->first, parameters->RequiredTag) ? std::next(it) : cards.erase(it);
    }
    const QV_GameDataSet* data = HudGame::DataSet();
    auto* pools = Orvo::ResourceManager::Instance();
    for (const auto& [cardId, resources] : cards) {
        const QV_CardData* card = !data ? nullptr
                                  : cardId < 0
                                      ? static_cast<const QV_CardData*>(data->CorporationDataSet->GetCardById(cardId))
                                      : data->GetCardById(cardId);
        const bool canHold = card && card->CanHoldResource;
        for (const auto& [resource, amount] : resources) {
            // With None requested, each entry is compared with its own resource and therefore
            // matches; otherwise the requested type applies.
            const EResourceType wanted =
                parameters->ResourceToAdd == EResourceType::None ? resource : parameters->ResourceToAdd;
            const bool isProtected = m_PlayerBoardData && m_PlayerBoardData->IsCardAndRessourceProtectedFromEveryone(
                                                              cardId, resource, false);
            // Adding needs a quantity of at least 1; removing needs one unprotected resource or
            // more. A quantity of 0 makes nothing eligible. For a removal of 2 with a minimum of
            // 0, a card holding 1 still passes here, though SelectFirstValidCard passes over it.
            const bool eligible = (resource == wanted || wanted == EResourceType::WildCard) &&
                                  amount >= parameters->MinimumResourcesNeeded &&
                                  (m_AmountToAdd >= 1 || (m_AmountToAdd < 0 && amount >= 1 && !isProtected));
            const bool choosable = eligible && canHold && (m_ChooseCard || cardId == parameters->CardID);
            engine::GameObject* object =
                pools ? pools->AcquireInstance(CardResourceElement::Template(), m_Container) : nullptr;
            auto* entry = object ? object->GetComponent<CardResourceElement>() : nullptr;
            if (!entry) continue;
            object->SetName("CardResource_" + std::to_string(cardId));
            entry->Initialize(cardId, parameters->PlayerID, {resource, amount},
                              choosable ? std::function<void(int)>([this](int id) { OnCardSelected(id); }) : nullptr,
                              nullptr, choosable, isProtected);
            m_CardResourceElements.push_back(entry);
            // The first match wins, because m_SelectedCardID stops being -1 after it. A WildCard
            // request takes the first card able to hold resources, a fixed card matches by its id.
            const bool preselect =
                m_SelectedCardID == -1 && amount >= parameters->MinimumResourcesNeeded &&
                (m_ChooseCard ? (resource == wanted && parameters->ResourceToAdd != EResourceType::WildCard) ||
                                    (parameters->ResourceToAdd == EResourceType::WildCard && canHold)
                              : cardId == parameters->CardID);
            if (preselect) {
                entry->HighlightWithQuantity(true, m_AmountToAdd);
                m_SelectedCardID = cardId;
            }
        }
    }
    // Runs after all entries exist, since it searches them; for a removal it may move the
    // preselection made in the loop.
    SelectFirstValidCard(parameters->ResourceQuantity);
    m_Callback = parameters->OnConfirmCallback;
}

void PlayerCardResourcePage::SelectFirstValidCard(int quantity)
{
    // When adding, the preselection from InitializePage stands. Otherwise the entry must hold the
    // full amount: -3 looks for a choosable entry with at least 3.
    if (quantity > 0) return;
    for (CardResourceElement* entry : m_CardResourceElements) {
        if (entry->IsInteractable() && entry->DefaultAmount() >= std::abs(quantity)) {
            OnCardSelected(entry->CardID());
            return;
        }
    }
}

void PlayerCardResourcePage::OnCardSelected(int cardId)
{
    // The selection is by card, not by resource: if a card has two entries, both are highlighted.
    m_SelectedCardID = cardId;
    for (CardResourceElement* entry : m_CardResourceElements)
        entry->HighlightWithQuantity(entry->CardID() == cardId, m_AmountToAdd);
}

void PlayerCardResourcePage::Confirm()
{
    if (!TakeAnswer()) return;
    // The callback and the chosen id are taken into locals before the page closes, so resetting
    // the page cannot alter the answer. The call comes last because the callback may open this
    // page again.
    std::function<void(int)> callback = std::move(m_Callback);
    m_Callback = nullptr;
    const int chosen = m_SelectedCardID;
    ClosePage();
    if (callback) callback(chosen);
}

void PlayerCardResourcePage::ResetPage()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (CardResourceElement* entry : m_CardResourceElements)
            pools->ReleaseInstance(entry->GetGameObject(), Orvo::ReleaseOption::KEEP);
    // The pointers must not outlive the release, as the pool may hand the same objects to another
    // user.
    m_CardResourceElements.clear();
    ChoicePageBase::ResetPage();
}

}  // namespace UI
