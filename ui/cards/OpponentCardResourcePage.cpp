/*
 * Asks for one card among rows of cards, one row per player, and passes the chosen player and card
 * to a callback. The parameters object carries the request; opening the page turns it into pooled
 * rows and preselects a card. Clicks and that preselection go through the same selection method,
 * which keeps highlights and the confirm button in step. Two negative player values differ: -2
 * means nothing is chosen yet, while -1 is the no-one row and a real answer. Resetting the page
 * gives the rows back to the pool.
 */
#include "ui/cards/OpponentCardResourcePage.h"

#include <algorithm>

#include "foundation/PoolManager.h"
#include "foundation/ResourceManager.h"
#include "ui/common/HudGame.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/CardResourceElement.h"
#include "ui/common/kit/PlayerCardResourceElement.h"

namespace UI {

OpponentCardResourcePage::PageParameters* OpponentCardResourcePage::PageParameters::Create(
    std::vector<int> players, EResourceType resource, int amount, int minimum, ETagType tag,
    std::function<void(int, int)> cb, int origin, bool exclude)
{
    // The object may have been used before, so every field is assigned here.
    auto* p = Orvo::PoolManager::Acquire<PageParameters>();
    p->PlayerIDs = std::move(players);
    p->ResourceToAdd = resource;
    p->AmountToAdd = amount;
    p->MinimumAmountNeeded = minimum;
    p->RequiredTag = tag;
    p->OnConfirmCallback = std::move(cb);
    p->CardOrigin = origin;
    p->ExcludeOrigin = exclude;
    return p;
}

void OpponentCardResourcePage::PageParameters::Reset()
{
    PlayerIDs.clear();
    // Dropping the callback also releases whatever it captured.
    OnConfirmCallback = nullptr;
    ResourceToAdd = EResourceType::None;
    RequiredTag = ETagType::None;
    AmountToAdd = MinimumAmountNeeded = 0;
    CardOrigin = -1;
    ExcludeOrigin = false;
}

OpponentCardResourcePage* OpponentCardResourcePage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<OpponentCardResourcePage>(parent, "OpponentCardResourcePage");
    page->PageEnumValue = EPage::OpponentCardResourcePage;
    page->BuildChoiceWindow("Window", 900.f, 560.f);
    return page;
}

void OpponentCardResourcePage::InitializePage()
{
    ChoicePageBase::InitializePage();
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    // Every opening starts from nothing chosen; the first card that can be chosen is then chosen.
    selectedPlayerID = NoOne;
    // Cleared before the parameter check, so without parameters Confirm finds nothing chosen and
    // returns.
    selectedCardID = -1;
    callback = nullptr;
    if (!parameters) return;
    m_AmountToAdd = parameters->AmountToAdd;
    // A zero amount gets the "add" title.
    m_TitleText->SetText(HudGame::Localized(m_AmountToAdd < 0 ? "Board/selectCardToRemove" : "Board/selectCardToAdd"));
    CardResourceChoiceParameters choice;
    choice.AmountToAdd = parameters->AmountToAdd;
    choice.ResourceToAdd = parameters->ResourceToAdd;
    choice.MinimumAmountNeeded = parameters->MinimumAmountNeeded;
    choice.CardOrigin = parameters->CardOrigin;
    choice.ExcludeOrigin = parameters->ExcludeOrigin;
    auto* pools = Orvo::ResourceManager::Instance();
    auto add = [&](int player, bool solo) {
        engine::GameObject* object =
            pools ? pools->AcquireInstance(PlayerCardResourceElement::Template(), m_Container) : nullptr;
        auto* row = object ? object->GetComponent<PlayerCardResourceElement>() : nullptr;
        // A player whose row cannot be obtained is left out of the list.
        if (!row) return;
        object->SetName("Player_" + std::to_string(player));
        row->Initialize(
            player, choice, [this](int p, int c) { OnCardElementSelected(p, c); }, nullptr, solo);
        playerCardResourceElements.push_back(row);
    };
    for (int player : parameters->PlayerIDs) add(player, false);
    // With no player listed (an opponent's card asked in a solo game) the no-one row is the only answer.
    const bool alone = parameters->PlayerIDs.size() <= 1;
    // The no-one row is offered only when removing. An amount of -2 on animals with players 1 and
    // 2 listed gives no such row unless the origin is 50; with only player 1 listed it does, as
    // one player also counts as alone.
    const bool noOne =
        parameters->AmountToAdd < 0 &&
        (alone || parameters->CardOrigin == 50 ||
         (parameters->ResourceToAdd != EResourceType::Animal && parameters->ResourceToAdd != EResourceType::Microbe));
    if (noOne) add(-1, alone);
    callback = parameters->OnConfirmCallback;
    // Runs once all rows exist; the no-one row is last, so a selectable card of a listed player
    // wins over it.
    HighlightFirstCardResource();
    // Still needed when no card was selectable, because the preselection then changes nothing.
    RefreshConfirm();
}

void OpponentCardResourcePage::HighlightFirstCardResource()
{
    // Over the rows in order and their cards in order, the first card that can be chosen starts chosen.
    for (PlayerCardResourceElement* row : playerCardResourceElements)
        for (CardResourceElement* entry : row->CardResourceElements())
            if (entry->IsInteractable()) {
                OnCardElementSelected(row->PlayerID, entry->CardID());
                return;
            }
}

void OpponentCardResourcePage::OnCardElementSelected(int playerId, int cardId)
{
    selectedPlayerID = playerId;
    selectedCardID = cardId;
    for (PlayerCardResourceElement* row : playerCardResourceElements) {
        if (row->PlayerID == playerId) row->CheckForHighlight(cardId);
        else row->UnhighlightAll();
    }
    RefreshConfirm();
}

void OpponentCardResourcePage::RefreshConfirm()
{
    // A card of a listed player, or the no-one row (player -1), is a valid answer; nothing chosen is not.
    m_ConfirmButton->SetInteractable(selectedPlayerID != NoOne);
}

void OpponentCardResourcePage::Confirm()
{
    // The selection is tested first, so TakeAnswer is not called while nothing is chosen.
    if (selectedPlayerID == NoOne || !TakeAnswer()) return;
    // Callback and selection are moved to locals before closing, so the answer does not depend on
    // page state that a reset may clear.
    std::function<void(int, int)> answer = std::move(callback);
    callback = nullptr;
    // Card 37 of player 2 answers (2, 37); the no-one row answers (-1, -1).
    const int player = selectedPlayerID, card = selectedPlayerID == -1 ? -1 : selectedCardID;
    ClosePage();
    if (answer) answer(player, card);
}

void OpponentCardResourcePage::ResetPage()
{
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (PlayerCardResourceElement* row : playerCardResourceElements)
            pools->ReleaseInstance(row->GetGameObject(), Orvo::ReleaseOption::KEEP);
    // Emptied even without a resource manager, so the next opening does not walk old row pointers.
    playerCardResourceElements.clear();
    ChoicePageBase::ResetPage();
}

}  // namespace UI
