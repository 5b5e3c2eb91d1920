// The pages of a human seat as a script, put in the game's views: it records what the agent shows and answers
// pop-ups as told. Opened pages wait until the test answers them, as a user would between frames.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "flow/QV_HumanAgent.h"

// Stands in for the user interface without drawing anything. Pop-ups are answered inside the call
// that shows them unless PopupAnswer is Hold, while pages only store their parameters or callback
// until the test replies through ConfirmCards, ChooseCorporation or the stored function.
struct ScriptedHumanPages : IHumanAgentPresenter {
    enum class EAnswer { Yes, No, Hold };

    // Settings.
    bool DisableConfirmDialogs = false;
    bool AutomaticallyEndTurn = false;
    bool OndrelTutorialDone = true;
    int OndrelTutorialOffers = 0;
    // How Yes/No pop-ups are answered; held ones wait in HeldYes/HeldNo.
    EAnswer PopupAnswer = EAnswer::Yes;

    std::vector<std::string> Popups;  // the texts of every pop-up, in order
    std::vector<EPopupIcon> Icons;
    // Filled only under Hold, and the test calls them itself. A later held pop-up of the same kind
    // replaces the earlier callbacks.
    std::function<void()> HeldYes, HeldNo, HeldClose;
    std::set<EHumanAgentPage> Open;
    // The history of openings, repeats included. Popping a page removes it from Open but leaves it
    // here.
    std::vector<EHumanAgentPage> Pushed;
    std::vector<ECorporationType> OfferedCorporations;
    std::function<void(ECorporationType)> CorporationAnswer;
    // Holds the parameters of the latest card page. ConfirmCards empties it, but PopPage does not.
    std::optional<CardSelectionPageParameters> CardPage;
    std::vector<int> ViewedOndrelCards;
    std::optional<SellPatentPageParameters> SellPage;
    std::function<void(int)> GlobalParameterAnswer;
    std::function<void(int)> TouchListener;
    std::vector<int> Highlighted;
    std::string Callout;
    bool EndTurnButton = false;

    bool DoDisableConfirmDialogs() const override { return DisableConfirmDialogs; }
    bool DoAutomaticallyEndTurn() const override { return AutomaticallyEndTurn; }
    bool IsOndrelTutorialDone() const override { return OndrelTutorialDone; }
    void AskForTutorialOndrel() override
    {
        ++OndrelTutorialOffers;
        // One offer counts as finishing the tutorial, so an agent that checks IsOndrelTutorialDone
        // first will not offer it again.
        OndrelTutorialDone = true;
    }

    void ShowPopup(const std::string&, const std::string& text, EPopupIcon icon, std::function<void()> closed) override
    {
        Popups.push_back(text);
        Icons.push_back(icon);
        // Yes and No make no difference here, since there is only one way to close this pop-up.
        // The callback may be empty, which is why it is tested before the call.
        if (PopupAnswer == EAnswer::Hold) {
            HeldClose = std::move(closed);
        } else if (closed) {
            closed();
        }
    }
    void ShowYesNo(const std::string&, const std::string& text, EPopupIcon icon, std::function<void()> yes,
                   std::function<void()> no) override
    {
        // Recorded before any answer runs, because a callback can show another pop-up and the
        // texts must stay in the order they appeared.
        Popups.push_back(text);
        Icons.push_back(icon);
        switch (PopupAnswer) {
        case EAnswer::Yes:
            if (yes) yes();
            break;
        case EAnswer::No:
            if (no) no();
            break;
        case EAnswer::Hold: HeldYes = std::move(yes), HeldNo = std::move(no); break;
        }
    }

    bool IsPageOpen(EHumanAgentPage page) const override { return Open.count(page) != 0; }
    void PopPage(EHumanAgentPage page) override { Open.erase(page); }
    // Opening a page that is already open leaves Open unchanged but adds another entry to Pushed.
    void Push(EHumanAgentPage page)
    {
        Open.insert(page);
        Pushed.push_back(page);
    }
    void PushCorporationSelection(const std::vector<ECorporationType>& offered,
                                  std::function<void(ECorporationType)> selected) override
    {
        Push(EHumanAgentPage::CorporationSelectionPopup);
        OfferedCorporations = offered;
        CorporationAnswer = std::move(selected);
    }
    void PushCardSelectionPage(const CardSelectionPageParameters& parameters) override
    {
        Push(EHumanAgentPage::CardSelectionPage);
        CardPage = parameters;
    }
    void PushViewOndrelCardsPage(int, const std::vector<int>& cards) override
    {
        Push(EHumanAgentPage::ViewPlayerCardsPage);
        ViewedOndrelCards = cards;
    }
    void PushExpandPlayerCardsPage(int, int, EExpandedCardState, const std::vector<int>&) override
    {
        Push(EHumanAgentPage::ExpandPlayerCardsPage);
    }
    void PushSellPatentPage(const SellPatentPageParameters& parameters) override
    {
        Push(EHumanAgentPage::SellPatentPopupPage);
        SellPage = parameters;
    }
    void PushCardActionsPopup(int) override { Push(EHumanAgentPage::CardActionsPopup); }
    void PushGlobalParameterSelection(std::function<void(int)> selected) override
    {
        Push(EHumanAgentPage::GlobalParameterSelection);
        GlobalParameterAnswer = std::move(selected);
    }

    void RemoveAllHighlights() override { Highlighted.clear(); }
    void HighlightTiles(const std::vector<int>& tileIds) override { Highlighted = tileIds; }
    void ShowStickyCallout(const std::string& text) override { Callout = text; }
    void HideCallout() override { Callout.clear(); }
    void ShowEndTurnButton(bool shown) override { EndTurnButton = shown; }
    // Only the latest listener is kept, and an empty function removes it. A test imitates a touch
    // by calling it.
    void SetBoardTouchListener(std::function<void(int)> listener) override { TouchListener = std::move(listener); }

    // The user closes the card selection page with these cards.
    void ConfirmCards(const std::vector<int>& cards)
    {
        // Needs an open card page, as the optional is dereferenced unchecked. The copy is taken
        // and the page cleared first, because the callback may push a new card page; clearing
        // afterwards would wipe that one out.
        CardSelectionPageParameters page = *CardPage;
        CardPage.reset();
        Open.erase(EHumanAgentPage::CardSelectionPage);
        // The cards reach the agent one by one before the callback tells it that the selection is
        // complete.
        for (int card : cards) page.Agent->AddSelectedCard(card);
        page.OnCardsSelectedCallback();
    }
    void ChooseCorporation(ECorporationType corporation)
    {
        Open.erase(EHumanAgentPage::CorporationSelectionPopup);
        auto answer = std::move(CorporationAnswer);
        // A moved-from function has no specified content, so it is emptied explicitly. This comes
        // before the call, so that a selection opened from within the answer keeps its own
        // callback. Calling this with no selection waiting throws std::bad_function_call.
        CorporationAnswer = nullptr;
        answer(corporation);
    }
};
