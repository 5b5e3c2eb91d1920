// The page that shows one player's corporation card in full, opened from the player tray; its close button and
// the back key close it.
#pragma once

#include "ui/cards/BaseCardsPage.h"
#include "ui/common/CardPageViews.h"

namespace UI {

class ViewCorporationCardPage : public BaseCardsPage, public ICorporationCardView {
public:
    static ViewCorporationCardPage* Build(engine::Transform* parent);
    void Initialize(ECorporationType corporation) override;
    std::vector<int> GetCardIDsList() const override;
    void ClosePage();
    bool OnBackButtonClick() override;
    Cards::CorporationCard* CardInstance() const
    {
        return m_CorporationCards.empty() ? nullptr : m_CorporationCards.front();
    }
    ECorporationType Corporation() const { return m_Corporation; }

protected:
    void ResetPage() override;

private:
    ECorporationType m_Corporation = ECorporationType::None;
};

}  // namespace UI
