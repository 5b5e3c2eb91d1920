/*
 * Sorts card previews by a chosen method and remembers that method and its modifier, so they can
 * be saved for the next opening. Both public ways of sorting get a comparer from the factory,
 * settle its modifier and end in the same stable sort. SaveSortConfiguration writes out whatever
 * the last sort left behind, so it belongs after one.
 */
#include "ui/common/CardSorter.h"

#include <algorithm>
#include <optional>

#include "actions/GameCardSortContext.h"
#include "app/ApplicationManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "saves/BaseConfiguration.h"
#include "ui/common/HudGame.h"

namespace UI {

// Applies a given modifier, such as a saved one, instead of toggling it. A method without a
// comparer leaves both the cards and the remembered method as they were.
void CardSorter::InitializeSort(Cards& cards, ESortingMethod method, int modifier)
{
    BaseCardComparer* comparer = CardComparerFactory::GetCardComparer(method);
    if (!comparer) return;
    comparer->Modifier = modifier;
    SortCards(cards, method, *comparer);
}

void CardSorter::SortCards(Cards& cards, ESortingMethod method, bool changeModifier)
{
    BaseCardComparer* comparer = CardComparerFactory::GetCardComparer(method);
    if (!comparer) return;
    // The modifier changes only when the current method is chosen again; switching to another
    // method uses its comparer's modifier as it stands.
    if (changeModifier && method == m_CurrentSortingMethod) comparer->ChangeModifier();
    SortCards(cards, method, *comparer);
}

void CardSorter::SortCards(Cards& cards, ESortingMethod method, BaseCardComparer& comparer)
{
    // Both fields are set before sorting because ComparePreviews looks its comparer up by
    // m_CurrentSortingMethod.
    m_CurrentModifier = comparer.Modifier;
    m_CurrentSortingMethod = method;
    // The playability and chronological orders read the running game's boards.
    QV_Game* game = HudGame::Current();
    // The context lives on the stack for this one sort. Without a running game the comparers get
    // null instead.
    std::optional<GameCardSortContext> boards;
    if (game && game->GetGameData()) boards.emplace(*game->GetGameData());
    const ICardSortContext* context = boards ? &*boards : nullptr;
    // Equal cards keep their order, so the same list sorts the same way on every opening.
    std::stable_sort(cards.begin(), cards.end(),
                     [this, context](const UI::Cards::BaseCardPreview* a, const UI::Cards::BaseCardPreview* b) {
                         return ComparePreviews(*a, *b, context) < 0;
                     });
}

// A negative result puts a first. A missing comparer or missing card data gives 0, so neither goes
// before the other.
int CardSorter::ComparePreviews(const UI::Cards::BaseCardPreview& a, const UI::Cards::BaseCardPreview& b,
                                const ICardSortContext* game) const
{
    BaseCardComparer* comparer = CardComparerFactory::GetCardComparer(m_CurrentSortingMethod);
    if (!comparer || !a.CardData() || !b.CardData()) return 0;
    return comparer->Compare(*a.CardData(), *b.CardData(), game);
}

// Tiles can be ordered only by ID or Name; under any other method they all compare as equal.
int CardSorter::CompareTiles(const QV_HestrelsTileData& a, const QV_HestrelsTileData& b) const
{
    if (m_CurrentSortingMethod != ESortingMethod::ID && m_CurrentSortingMethod != ESortingMethod::Name) return 0;
    const HestrelsTileComparer* comparer =
        HestrelsTilesComparerFactory::GetHestrelsTileComparer(m_CurrentSortingMethod);
    return comparer ? comparer->Compare(a, b) : 0;
}

// Stores the last sort on the seat, and also in the user's configuration when the game is online
// or a human plays the seat. Without a game, or with a playerId below 1, it logs an error and
// saves nothing.
void CardSorter::SaveSortConfiguration(EViewCardsPageMode mode, int playerId) const
{
    QV_Game* game = HudGame::Current();
    if (!game || playerId < 1) {
        Orvo::Log::Error(Orvo::Format("Game is null : {0} or playerId <= 0 : {1}, it might be due to {2} not doing {3}",
                                      game ? "false" : "true", playerId, "ViewPlayerCardsPage", "InitializePage"),
                         Orvo::GameLogTags::Cards);
        return;
    }
    // None means there is no choice to keep, so earlier saved settings are not overwritten.
    if (m_CurrentSortingMethod == ESortingMethod::None) return;
    QV_Player* seat = HudGame::Seat(playerId);
    if (!seat) return;
    const bool handMode =
        mode == EViewCardsPageMode::ViewHandCards || mode == EViewCardsPageMode::ViewHandCardsDuringAction;
    if (HudGame::IsOnline() || dynamic_cast<QV_HumanAgent*>(seat->PlayingAgent)) {
        auto* app = ApplicationManager::Instance();
        if (app && app->Configuration()) {
            auto& user = app->Configuration()->UserData;
            if (handMode) {
                user.CardSortingMethod = static_cast<decltype(user.CardSortingMethod)>(m_CurrentSortingMethod);
                user.CardSortingModifier = m_CurrentModifier;
            } else if (mode == EViewCardsPageMode::ViewPlayerUsedCards) {
                // The configuration keeps the played-card order only for ViewPlayerUsedCards,
                // while the seat below takes it from every mode that is not a hand mode.
                user.PlayedCardSortingMethod =
                    static_cast<decltype(user.PlayedCardSortingMethod)>(m_CurrentSortingMethod);
                user.PlayedCardSortingModifier = m_CurrentModifier;
            }
            app->SaveGameConfiguration();
        }
    }
    if (handMode) {
        seat->CardSortingMethod = m_CurrentSortingMethod;
        seat->CardSortingModifier = m_CurrentModifier;
    } else {
        seat->PlayedCardSortingMethod = m_CurrentSortingMethod;
        seat->PlayedCardSortingModifier = m_CurrentModifier;
    }
}

}  // namespace UI
