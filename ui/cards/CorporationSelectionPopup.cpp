/*
 * Shows the corporations on offer as cards and passes the chosen one back. Opening the page
 * filters the offer into m_Offer and gives each card a click handler; a click ends the selection
 * directly, or after a yes/no question for the beginner corporation. Ending it uses up
 * m_ChoiceCallback, calls the opener and then pops the pages involved, so an empty
 * m_ChoiceCallback means that the choice is already made.
 */
#include "ui/cards/CorporationSelectionPopup.h"

#include "flow/QV_Game.h"
#include "flow/QV_HumanAgent.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardDataSet.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/PageView.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/UIManager.h"

namespace UI {

CorporationSelectionPopup::InitParam* CorporationSelectionPopup::InitParam::Create(
    std::vector<ECorporationType> types, std::function<void(ECorporationType)> callback)
{
    // The object comes from a pool, so Reset has to empty every field that is filled here.
    auto* p = Orvo::PoolManager::Acquire<InitParam>();
    p->CorporationTypes = std::move(types);
    p->CorporationActions = std::move(callback);
    return p;
}

void CorporationSelectionPopup::InitParam::Reset()
{
    CorporationTypes.clear();
    CorporationActions = nullptr;
}

CorporationSelectionPopup* CorporationSelectionPopup::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CorporationSelectionPopup>(parent, "CorporationSelectionPopup");
    page->PageEnumValue = EPage::CorporationSelectionPopup;
    page->PreventBackButtonTransition = true;
    page->BuildWindow("Window", 1200.f, 600.f, 3, 1, true);
    return page;
}

std::vector<int> CorporationSelectionPopup::GetCardIDsList() const
{
    // The ids come from the filtered offer, so a corporation that was skipped on opening is not
    // listed.
    std::vector<int> ids;
    for (ECorporationType type : m_Offer) ids.push_back(QV_CorporationDataSet::GetCardID(type));
    return ids;
}

void CorporationSelectionPopup::InitializePage()
{
    BaseCardsPage::InitializePage();
    auto* parameters = dynamic_cast<InitParam*>(Orvo::UIPageBase::Parameters());
    // Cards and grids of an earlier opening go before the new offer is drawn, otherwise both sets
    // would share the page.
    ReleaseCards();
    ReleaseGrids();
    m_Offer.clear();
    m_SelectedCorporation = ECorporationType::None;
    m_ChoiceCallback = parameters ? parameters->CorporationActions : nullptr;
    // Online the choice belongs to this machine's own seat; in a local game the seat is that of
    // the player whose turn it is.
    const int seat = HudGame::IsOnline() ? HudGame::MyPlayerLocalId() : HudGame::CurrentPlayerLocalId();
    QV_HumanAgent* agent = HudGame::HumanAgent(seat);
    m_TitleText->SetText(HudGame::Localized("Board/corporation_select"));
    if (!parameters) return;
    // A tutorial with its own corporations offers them in place of the game's.
    std::vector<ECorporationType> offer = parameters->CorporationTypes;
    if (TutorialCardRules::CorporationOffer)
        if (std::vector<ECorporationType> tutorial = TutorialCardRules::CorporationOffer(); !tutorial.empty())
            offer = std::move(tutorial);
    for (ECorporationType type : offer) {
        // A player who already took a corporation is not offered the beginner one again.
        if (type == ECorporationType::Beginner && agent && agent->SelectedCorporationID != 0) continue;
        m_Offer.push_back(type);
        Cards::CorporationCard* card =
            AddCorporationCard(type, [this](ECorporationType chosen) { OnCorporationCardSelect(chosen); });
        // The seat's choice so far is marked; the player may still change it.
        const bool current = agent && agent->SelectedCorporationID == QV_CorporationDataSet::GetCardID(type);
        if (current) card->SetSelectionState(true);
    }
    ShowGridPage(0);
}

void CorporationSelectionPopup::OnCorporationCardSelect(ECorporationType type)
{
    // Stored before the question is asked, because the yes callback reads it from the page.
    // Without a yes, m_ChoiceCallback is still in place and another card can be clicked.
    m_SelectedCorporation = type;
    QV_Game* game = HudGame::Current();
    if (type == ECorporationType::Beginner && !(game && game->ActionContext().IsTutorialActive())) {
        GenericPopupInfo info;
        info.YesButtonCallback = [this] { EndCorporationSelection(); };
        QV_GenericPopup::ShowOptionnal(EGenericPopupPreset::YesNo, "", "GameMessage/BeginnerCorpConfirm", info);
        return;
    }
    EndCorporationSelection();
}

void CorporationSelectionPopup::EndCorporationSelection()
{
    // The callback answers the agent's request once; a second click on the way out does nothing.
    std::function<void(ECorporationType)> callback = std::move(m_ChoiceCallback);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly for the
    // test on the next call.
    m_ChoiceCallback = nullptr;
    if (!callback) return;
    // The opener is called before the pages are popped and may change the stack itself, so each
    // pop checks first that its page is still there.
    callback(m_SelectedCorporation);
    UIManager* pages = UIManager::Instance();
    if (!pages) return;
    if (pages->IsPageInStack(EPage::CardSelectionPage)) pages->Pop(EPage::CardSelectionPage);
    if (pages->IsPageInStack(EPage::CorporationSelectionPopup))
        pages->PopAndAddToHistory(EPage::CorporationSelectionPopup);
}

void CorporationSelectionPopup::ResetPage()
{
    ReleaseCards();
    ReleaseGrids();
    BaseCardsPage::ResetPage();
}

}  // namespace UI
