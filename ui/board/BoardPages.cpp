/*
 * Describes each board page to the page registry as an entry: which page it is, how to build it,
 * where it may be shown and, for some, how to show a sample of it. The samples push their pages
 * through the UI manager with made-up data and do nothing when there is no manager. Registration
 * ends with the two presenters, which connect the game's calls to the board views.
 */
#include "ui/board/BoardPages.h"

#include "ui/board/BoardPresenter.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/HestrelsBoardPresenter.h"
#include "ui/board/hestrels/TradePaymentPage.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/board/results/ResultPage.h"
#include "ui/common/PageRegistry.h"
#include "ui/common/UIManager.h"

namespace UI {

namespace {
// Four seats at the end of a game, for the page's picture.
void ShowSampleResults()
{
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    // The page is pushed first and then fetched from the manager to be filled; a page of another
    // type ends the sample there.
    pages->Push(EPage::ResultPage, false, nullptr);
    auto* page = dynamic_cast<ResultPage*>(pages->GetPage(EPage::ResultPage));
    if (!page) return;
    auto record = [](int id, const char* name, int corporation, int tr, int cities, int greeneries, int vp, int awards,
                     int credits) {
        PlayerScoreData data(id);
        data.PlayerName = name;
        data.Corporation = corporation;
        data.VovavedavuroScore = tr;
        data.CitiesScore = cities;
        data.GreeneriesScore = greeneries;
        data.VictoryPoints = vp;
        // Zero awards leaves the list unset, so the third sample seat shows the case of a player
        // without any.
        if (awards) data.AwardsScore = {{1, awards}};
        data.MilestonesScore = {{1, 5}};
        data.Credits = credits;
        // The 5 is the single milestone given to every seat above, so the total agrees with its
        // parts. The first seat gets 38 + 6 + 9 + 12 + 5 + 5 = 75. Credits are shown but not
        // added.
        data.FinalScore = tr + cities + greeneries + vp + awards + 5;
        return data;
    };
    page->ShowScores(
        {record(1, "Ziduzu Thermal", 4, 38, 6, 9, 12, 5, 14), record(2, "Verdalis Power Union", 12, 41, 4, 5, 8, 2, 30),
         record(3, "VOTRA Climate Office", 7, 33, 9, 11, 4, 0, 8), record(4, "Orvane Biotics", 2, 35, 3, 4, 15, 5, 22)},
        true);
}
}  // namespace

void RegisterBoardPages()
{
    PageRegistry::Entry results;
    results.Page = EPage::ResultPage;
    results.Builder = [](engine::Transform* parent) { return ResultPage::Build(parent); };
    results.ShowSample = ShowSampleResults;
    results.InMenu = true;
    results.InGame = true;
    PageRegistry::Register(results);
    PageRegistry::Entry hestrels;
    hestrels.Page = EPage::HestrelsBoard;
    hestrels.Builder = [](engine::Transform* parent) { return HestrelsBoardPage::Build(parent); };
    hestrels.NeedsGame = true;
    hestrels.InMenu = false;
    hestrels.InGame = true;
    PageRegistry::Register(hestrels);
    // Copied once the Hestrel entry is complete, so the page inherits the need for a game and its
    // absence from the menu. Just the page and its builder differ; a change to the flags above
    // reaches this page and the zoomed one as well.
    PageRegistry::Entry payment = hestrels;
    payment.Page = EPage::TradePaymentPage;
    payment.Builder = [](engine::Transform* parent) { return TradePaymentPage::Build(parent); };
    PageRegistry::Register(payment);
    // Starts from the Hestrel entry and not from the payment one, and adds a sample of its own.
    PageRegistry::Entry zoomed = hestrels;
    zoomed.Page = EPage::ZoomedHestrelsPage;
    zoomed.Builder = [](engine::Transform* parent) { return ZoomedHestrelsPage::Build(parent); };
    // A board of four tiles at their starting level, the first of them enlarged over it.
    zoomed.ShowSample = [] {
        UIManager* pages = UIManager::Instance();
        if (!pages) return;
        // Display parameters with an explicit list of tiles let the sample show a board without
        // reading one from a game.
        HestrelsBoardPageParameters* board = HestrelsBoardPageParameters::CreateForDisplayOnly(1, false);
        board->HestrelsToDisplay = {EHestrelType::Uvra, EHestrelType::Velmorin, EHestrelType::Draskel,
                                    EHestrelType::Quelith};
        board->HasHestrelsToDisplay = true;
        // The board goes first so that the zoom lies on top of it. The enlarged tile, Uvra, is
        // also the first in the list.
        pages->Push(EPage::HestrelsBoard, false, board);
        pages->Push(EPage::ZoomedHestrelsPage, true, ZoomedHestrelsPageParameters::Create(EHestrelType::Uvra));
    };
    PageRegistry::Register(zoomed);
    // The compendium's zoom shows outside any game too.
    PageRegistry::Entry compendium;
    // Built from a fresh entry instead of a copy of the Hestrel one, which would bring along its
    // need for a game.
    compendium.Page = EPage::ZoomedHestrelsCompendiumPage;
    compendium.Builder = [](engine::Transform* parent) { return ZoomedHestrelsCompendiumPage::Build(parent); };
    compendium.ShowSample = [] {
        if (UIManager* pages = UIManager::Instance())
            pages->Push(EPage::ZoomedHestrelsCompendiumPage, true,
                        ZoomedHestrelsCompendiumPageParameters::Create(EHestrelType::Uvra));
    };
    compendium.InMenu = true;
    compendium.InGame = true;
    PageRegistry::Register(compendium);
    BoardPresenter::Register();
    HestrelsBoardPresenter::Register();
}

}  // namespace UI
