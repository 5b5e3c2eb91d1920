/*
 * Fills the page registry with the card pages, pairing each page id with a function that builds
 * the page under a given parent, then lets the presenter and the two view groups register
 * themselves. Nothing is built here, as the lambdas call Build only when run. Entries made by the
 * local helper are for use in a game only, and the expanded card page is then registered again
 * with the menus allowed.
 */
#include "ui/cards/CardPages.h"

#include "ui/cards/CardActionViews.h"
#include "ui/cards/CardActionsPopup.h"
#include "ui/cards/CardCollectionPopups.h"
#include "ui/cards/CardPagesPresenter.h"
#include "ui/cards/CardSelectionPage.h"
#include "ui/cards/CorporationSelectionPopup.h"
#include "ui/cards/DecisionPages.h"
#include "ui/cards/OpponentCardResourcePage.h"
#include "ui/cards/PlayerCardResourcePage.h"
#include "ui/cards/ResourceChoiceViews.h"
#include "ui/cards/ExpandPlayerCardsPage.h"
#include "ui/cards/ViewPlayerCardsPage.h"
#include "ui/cards/SellPatentPopupPage.h"
#include "ui/cards/ShowOpponentCardPage.h"
#include "ui/cards/ShowPlayerLogCardPage.h"
#include "ui/cards/ViewCorporationCardPage.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"

namespace UI {
namespace {

// A picture of a card page shows the first card of the pool (the program making the picture loads the cards).
void ShowSampleCard(EPage page, const std::string& titleKey)
{
    // Looked up when the sample is shown, not when it is registered, so neither the page manager
    // nor the pool has to exist while RegisterCardPages runs.
    UIManager* pages = UIManager::Instance();
    Cards::CardPool* pool = Cards::CardPool::Instance();
    // The empty check must come before front(), which is undefined on an empty list; with no
    // manager, pool or cards, no page is pushed.
    if (!pages || !pool || pool->CardListId().empty()) return;
    pages->Push(page, true, ShowCardPageParameters::Create(1, pool->CardListId().front(), false, titleKey, nullptr));
}

}  // namespace

void RegisterCardPages()
{
    // Sets the same flags on each entry, so a page that needs others has to be changed after this
    // call, as the expanded card page is. Without a third argument ShowSample stays an empty
    // function, which must be tested before it is called.
    auto inGame = [](EPage page, Orvo::UIPageResource builder, std::function<void()> sample = {}) {
        PageRegistry::Entry entry;
        entry.Page = page;
        entry.Builder = std::move(builder);
        entry.ShowSample = std::move(sample);
        entry.NeedsGame = true;
        entry.InMenu = false;
        entry.InGame = true;
        PageRegistry::Register(entry);
    };
    inGame(EPage::CorporationSelectionPopup,
           [](engine::Transform* parent) { return CorporationSelectionPopup::Build(parent); });
    inGame(EPage::CardSelectionPage, [](engine::Transform* parent) { return CardSelectionPage::Build(parent); });
    inGame(EPage::ViewPlayerCardsPage, [](engine::Transform* parent) { return ViewPlayerCardsPage::Build(parent); });
    inGame(EPage::ExpandPlayerCardsPage,
           [](engine::Transform* parent) { return ExpandPlayerCardsPage::Build(parent); });
    // The compendium opens its cards in full from the menus too.
    PageRegistry::Entry expand = *PageRegistry::Find(EPage::ExpandPlayerCardsPage);
    // Works on a copy read back from the registry, so the page must already be registered above,
    // and the change counts only once the copy is registered again. Only InMenu differs: the
    // builder, NeedsGame and InGame carry over.
    expand.InMenu = true;
    PageRegistry::Register(expand);
    inGame(EPage::SellPatentPopupPage, [](engine::Transform* parent) { return SellPatentPopupPage::Build(parent); });
    inGame(EPage::CardActionsPopup, [](engine::Transform* parent) { return CardActionsPopup::Build(parent); });
    inGame(EPage::PlayerCardResourcePage,
           [](engine::Transform* parent) { return PlayerCardResourcePage::Build(parent); });
    inGame(EPage::OpponentCardResourcePage,
           [](engine::Transform* parent) { return OpponentCardResourcePage::Build(parent); });
    inGame(EPage::StealResourcePage, [](engine::Transform* parent) { return StealResourcePage::Build(parent); });
    inGame(EPage::ChooseCardActionCardPage,
           [](engine::Transform* parent) { return ChooseCardActionCardPage::Build(parent); });
    inGame(EPage::ChooseResourceToConvertCardPage,
           [](engine::Transform* parent) { return ChooseResourceToConvertCardPage::Build(parent); });
    inGame(EPage::CopyProductionPage, [](engine::Transform* parent) { return CopyProductionPage::Build(parent); });
    inGame(EPage::GlobalParameterSelection,
           [](engine::Transform* parent) { return GlobalParameterSelectionPage::Build(parent); });
    inGame(EPage::ResourcePayment, [](engine::Transform* parent) { return ResourcePaymentPage::Build(parent); });
    inGame(EPage::CardEffectsPopup, [](engine::Transform* parent) { return CardEffectsPopup::Build(parent); });
    inGame(EPage::CardResourcesPopup, [](engine::Transform* parent) { return CardResourcesPopup::Build(parent); });
    inGame(EPage::CardTagsPopup, [](engine::Transform* parent) { return CardTagsPopup::Build(parent); });
    inGame(EPage::CardVictoryPointsPopup,
           [](engine::Transform* parent) { return CardVictoryPointsPopup::Build(parent); });
    inGame(EPage::ViewCorporationCardPage,
           [](engine::Transform* parent) { return ViewCorporationCardPage::Build(parent); });
    // This page and the next also pass a sample, which pushes the page with a card from the pool.
    // They differ in the title key: this one has its own, the other passes an empty string.
    inGame(
        EPage::ShowOpponentCardPage, [](engine::Transform* parent) { return ShowOpponentCardPage::Build(parent); },
        [] { ShowSampleCard(EPage::ShowOpponentCardPage, "Board/drawn"); });
    inGame(
        EPage::ShowPlayerLogCardPage, [](engine::Transform* parent) { return ShowPlayerLogCardPage::Build(parent); },
        [] { ShowSampleCard(EPage::ShowPlayerLogCardPage, std::string()); });
    CardPagesPresenter::Register();
    CardActionViews::Register();
    ResourceChoiceViews::Register();
}

}  // namespace UI
