/*
 * Fills one player's row of a card-resource choice with pooled entries: one for each card on the
 * player's board that has the resource, or a single no-one entry for player -1. Initialize
 * acquires the entries and records them in one list, which highlighting walks and ResetInstance
 * gives back to the pool. A click on an entry passes through OnCardElementClick, which adds the
 * row's PlayerID before calling the callback. A row must go through ResetInstance before it is
 * filled for another choice, because Initialize appends to a list that is already in use.
 */
#include "ui/common/kit/PlayerCardResourceElement.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/CardResourceElement.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {
namespace {

QV_Game* Game() { return GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr; }

const QV_PlayerBoardData* Board(int playerId)
{
    // Null when the manager, the game or its data is absent; Initialize then adds no entries and
    // leaves name, icon and colours as they were.
    QV_Game* game = Game();
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(playerId) : nullptr;
}

int CurrentPlayer()
{
    QV_Game* game = Game();
    // Without a game the answer is -1, which matches no seat.
    return game && game->GameInfo ? QV_GameSettingsView(*game->GameInfo).GetCurrentPlayerLocalId() : -1;
}

}  // namespace

// Takes an entry from the pool, using the shared template and the row's own transform where no
// prefab or container is set. Returns null, with nothing recorded, when there is no resource
// manager or the instance lacks the component, so callers must check.
CardResourceElement* PlayerCardResourceElement::AcquireEntry()
{
    if (!Orvo::ResourceManager::IsInstanced()) return nullptr;
    engine::GameObject* prefab =
        m_CardResourceElementPrefab ? m_CardResourceElementPrefab : CardResourceElement::Template();
    engine::GameObject* instance = Orvo::ResourceManager::Instance()->AcquireInstance(
        prefab, m_CardResourceContainer ? m_CardResourceContainer : GetTransform());
    CardResourceElement* entry = instance ? instance->GetComponent<CardResourceElement>() : nullptr;
    // Only non-null entries get into the list, which is why the loops over it do not check.
    if (entry) m_CardResourceElements.push_back(entry);
    return entry;
}

void PlayerCardResourceElement::Initialize(int playerId, const CardResourceChoiceParameters& parameters,
                                           std::function<void(int, int)> callback, CardInfoTooltipPanel* tooltipPanel,
                                           bool solo)
{
    PlayerID = playerId;
    m_AmountToAdd = parameters.AmountToAdd;
    // Only the first call after creation, cloning or a reset starts from an empty list; dropping
    // entries here later on would lose the only record needed to release them.
    if (!m_HasList) {
        m_CardResourceElements.clear();
        m_HasList = true;
    }
    // Captures the row rather than the callback, so a click uses whatever m_Callback and PlayerID
    // hold at that moment.
    auto onClick = [this](int cardId) { OnCardElementClick(cardId); };
    if (playerId == -1) {
        if (CardResourceElement* entry = AcquireEntry()) {
            entry->GetGameObject()->SetName("CardResource_NoOne");
            entry->Initialize(-1, -1, {parameters.ResourceToAdd, m_AmountToAdd}, onClick, tooltipPanel, true, false);
        }
        if (m_CorporationName)
            m_CorporationName->SetText(solo ? std::string()
                                            : LocalizationInterface::GetLocalizedText("Board/selectNoOne"));
        if (!solo && m_CorporationIcon) m_CorporationIcon->GetGameObject()->SetActive(false);
    } else if (const QV_PlayerBoardData* board = Board(playerId)) {
        // The manager needs no check here: Board could only return a board because it is
        // instanced. The data set can still be null.
        const QV_GameDataSet* data = GameManager::Instance()->DataSet.get();
        const int current = CurrentPlayer();
        const EResourceType r = parameters.ResourceToAdd;
        for (const auto& [cardId, resources] : board->m_ResourcesOnCards) {
            auto held = resources.find(r);
            // A card with no record of the resource gets no entry; a card recorded with 0 still
            // gets one.
            if (held == resources.end()) continue;
            if (parameters.ExcludeOrigin && cardId == parameters.CardOrigin) continue;
            const int n = held->second;
            const QV_CardData* card = data ? data->GetCardById(cardId) : nullptr;
            // Protection of the card itself is asked for the resource the card is defined to hold;
            // the requested resource stands in when the card is not found.
            const EResourceType heldType = card ? card->HeldResource : r;
            const bool protectedFromAll = board->IsCardAndRessourceProtectedFromEveryone(cardId, heldType, false);
            const bool choosable = CanChooseEntry(n, parameters.MinimumAmountNeeded, m_AmountToAdd, protectedFromAll,
                                                  board->IsResourceProtected(r, false, current));
            if (CardResourceElement* entry = AcquireEntry()) {
                entry->GetGameObject()->SetName("CardResource_" + std::to_string(cardId));
                // A card that cannot be chosen is still listed, but with an empty click handler.
                entry->Initialize(cardId, playerId, {r, n}, choosable ? std::function<void(int)>(onClick) : nullptr,
                                  tooltipPanel, choosable, protectedFromAll);
            }
        }
        // Corporations share the card lookup under negative ids: enum value 5 is looked up as card
        // -5.
        const QV_CardData* corporation = data ? data->GetCardById(-static_cast<int>(board->Corporation)) : nullptr;
        if (m_CorporationIcon) {
            const auto* corp = dynamic_cast<const QV_CorporationData*>(corporation);
            Icons::Show(m_CorporationIcon, corp ? Icons::Sprite(corp->PlayerTabIcon) : nullptr);
            // The no-one row may have hidden the icon during an earlier use, so it is switched on
            // again.
            m_CorporationIcon->GetGameObject()->SetActive(true);
        }
        if (m_CorporationName) m_CorporationName->SetText(PlayerNames::CorporationName(board));
        const PlayerColorDefinition* colour = UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor);
        for (engine::Image* indicator : m_PlayerColorIndicators)
            if (indicator && colour) indicator->color = colour->MainColor;
    }
    // An empty callback keeps the one already set; ResetInstance is what clears it.
    if (callback) m_Callback = std::move(callback);
}

// The minimum applies to additions too: held 2 with minimum 3 is refused whatever the amount. With
// minimum 0, adding 1 to a card holding 0 is allowed, and removing 2 from an unprotected card
// holding 1 is allowed as well, since a removal needs one unit and not the full amount. An amount
// of 0 is refused.
bool PlayerCardResourceElement::CanChooseEntry(int held, int minimumNeeded, int amountToAdd, bool protectedFromEveryone,
                                               bool protectedFromStealer)
{
    if (held < minimumNeeded) return false;
    if (amountToAdd > 0) return true;
    return amountToAdd < 0 && !protectedFromEveryone && !protectedFromStealer && held >= 1;
}

// Every entry is updated, so the former highlight goes out in the same pass; an id with no entry
// in this row clears them all.
void PlayerCardResourceElement::CheckForHighlight(int cardId)
{
    for (CardResourceElement* entry : m_CardResourceElements)
        entry->HighlightWithQuantity(entry->CardID() == cardId, entry->CardID() == cardId ? m_AmountToAdd : 0);
}

void PlayerCardResourceElement::UnhighlightAll()
{
    for (CardResourceElement* entry : m_CardResourceElements) entry->HighlightWithQuantity(false, 0);
}

void PlayerCardResourceElement::OnCardElementClick(int cardId)
{
    if (m_Callback) m_Callback(PlayerID, cardId);
}

void PlayerCardResourceElement::ResetInstance()
{
    // Release must come before the clear, as the list is the only record of the acquired entries.
    if (Orvo::ResourceManager::IsInstanced())
        for (CardResourceElement* entry : m_CardResourceElements)
            Orvo::ResourceManager::Instance()->ReleaseInstance(entry, Orvo::ReleaseOption::KEEP);
    m_CardResourceElements.clear();
    m_HasList = false;
    m_Callback = nullptr;
}

// Remaps the child references so that the clone drives its own widgets and not the original's. The
// entries are dropped instead of remapped: they belong to the original row, and a clone that kept
// them would release them a second time.
void PlayerCardResourceElement::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    m_CardResourceContainer = map.Remap(m_CardResourceContainer);
    m_CorporationName = map.Remap(m_CorporationName);
    m_CorporationIcon = map.Remap(m_CorporationIcon);
    for (engine::Image*& indicator : m_PlayerColorIndicators) indicator = map.Remap(indicator);
    m_CardResourceElements.clear();
    m_HasList = false;
}

// Registered on the first call and found by name afterwards. The header band ends above the cards,
// which start at 44 and are 96 high, filling the row's 140.
engine::GameObject* PlayerCardResourceElement::Template()
{
    const char* name = "ChoiceList/PlayerCardResourceElement";
    if (engine::GameObject* found = ViewTemplates::Find(name)) return found;
    ViewTemplates::Register(name, [](engine::GameObject& root) {
        using engine::UiFactory::Place;
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({760.f, 140.f});
        auto* row = root.AddComponent<PlayerCardResourceElement>();
        engine::Image* stripe =
            engine::UiFactory::CreatePanel(root.GetTransform(), "ColorStripe", engine::Color::White(), 3.f);
        Place(stripe->GetRectTransform(), 0.f, 0.f, 6.f, 140.f);
        row->m_PlayerColorIndicators.push_back(stripe);
        row->m_CorporationIcon = Icons::Create(root.GetTransform(), "CorporationIcon", "", 36.f);
        Place(row->m_CorporationIcon->GetRectTransform(), 14.f, 6.f, 36.f, 36.f);
        row->m_CorporationName =
            engine::UiFactory::CreateText(root.GetTransform(), "", PageView::BodySize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        row->m_CorporationName->GetGameObject()->SetName("CorporationName");
        Place(row->m_CorporationName->GetRectTransform(), 58.f, 6.f, 690.f, 36.f);
        engine::RectTransform* cards = engine::UiFactory::CreateRect("Cards", root.GetTransform());
        Place(cards, 14.f, 44.f, 740.f, 96.f);
        auto* layout = cards->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 8.f;
        // With expansion and size control off, the entries keep their own size and are only set
        // side by side, 8 apart.
        layout->childForceExpandWidth = false;
        layout->childControlWidth = false;
        layout->childControlHeight = false;
        row->m_CardResourceContainer = cards;
    });
    return ViewTemplates::Find(name);
}

}  // namespace UI
