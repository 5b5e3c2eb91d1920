// The pop-up that offers the corporations a human player may start with, as corporation cards; it hands the
// chosen corporation to the opener once the choice is final.
#pragma once

#include <functional>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "ui/cards/BaseCardsPage.h"

namespace UI {

class CorporationSelectionPopup : public BaseCardsPage {
public:
    class InitParam : public PageBase::PageParameters {
    public:
        std::vector<ECorporationType> CorporationTypes;
        std::function<void(ECorporationType)> CorporationActions;
        static InitParam* Create(std::vector<ECorporationType> types, std::function<void(ECorporationType)> callback);
        PageBase::PageParameters* CreateCopy() const override { return Create(CorporationTypes, CorporationActions); }
        void Reset() override;
    };

    static CorporationSelectionPopup* Build(engine::Transform* parent);
    std::vector<int> GetCardIDsList() const override;
    void OnCorporationCardSelect(ECorporationType type);
    // The selection cannot be left with the back key.
    bool OnBackButtonClick() override { return true; }
    ECorporationType SelectedCorporation() const { return m_SelectedCorporation; }
    const std::vector<ECorporationType>& Offer() const { return m_Offer; }

protected:
    void InitializePage() override;
    void ResetPage() override;

private:
    void EndCorporationSelection();
    std::vector<ECorporationType> m_Offer;
    std::function<void(ECorporationType)> m_ChoiceCallback;
    ECorporationType m_SelectedCorporation = ECorporationType::None;
};

}  // namespace UI
