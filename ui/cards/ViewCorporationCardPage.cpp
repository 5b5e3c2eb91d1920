/*
 * Shows a single corporation card in a window with a one-card grid. Initialize can be called
 * repeatedly: it releases the old card and grid, stores the corporation and builds the new view.
 * The close button and the back key both go through ClosePage.
 */
#include "ui/cards/ViewCorporationCardPage.h"

#include "model/QV_CardDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"

namespace UI {

ViewCorporationCardPage* ViewCorporationCardPage::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<ViewCorporationCardPage>(parent, "ViewCorporationCardPage");
    page->PageEnumValue = EPage::ViewCorporationCardPage;
    constexpr float W = 440.f, H = 580.f;
    page->BuildWindow("Window", W, H, 1, 1, true);
    engine::Button* close = HudWidgets::Button(page->m_Window, "CloseButton", "\u2715", W - 52.f, 12.f, 36.f, 36.f, 18);
    close->OnClick().Subscribe([page] { page->ClosePage(); });
    return page;
}

std::vector<int> ViewCorporationCardPage::GetCardIDsList() const
{
    // None means no card was chosen, so the list is empty and no card id is looked up.
    if (m_Corporation == ECorporationType::None) return {};
    return {QV_CorporationDataSet::GetCardID(m_Corporation)};
}

void ViewCorporationCardPage::Initialize(ECorporationType corporation)
{
    // Released first, so that showing a second corporation replaces the first card and does not
    // add to it.
    ReleaseCards();
    ReleaseGrids();
    m_Corporation = corporation;
    m_TitleText->SetText(HudGame::Localized("Board/corporation_view"));
    // None leaves the window with its title and no card.
    if (corporation == ECorporationType::None) return;
    AddCorporationCard(corporation, nullptr);
    ShowGridPage(0);
}

void ViewCorporationCardPage::ClosePage()
{
    // Asks the stack first, so a second close request does nothing.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ViewCorporationCardPage))
        pages->Pop(EPage::ViewCorporationCardPage);
}

bool ViewCorporationCardPage::OnBackButtonClick()
{
    ClosePage();
    // True reports the key as handled.
    return true;
}

void ViewCorporationCardPage::ResetPage()
{
    ReleaseCards();
    ReleaseGrids();
    m_Corporation = ECorporationType::None;
    BaseCardsPage::ResetPage();
}

}  // namespace UI
