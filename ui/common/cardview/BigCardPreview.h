// The big card: the small card's anatomy twice as large, with the card's description and number.
#pragma once

#include "ui/common/cardview/CardPreview.h"

namespace UI::Cards {

class BigCardPreview : public CardPreview {
public:
    // Card ids whose description is never shown.
    static const std::vector<int> m_CardIDWithoutDesc;
    engine::Text* DescriptionText() const { return m_TxtActionDescription; }

protected:
    void Build() override;
    void OnInitialize() override;
    void HandleState(ECardState state) override;

private:
    engine::Text* m_TxtActionDescription = nullptr;
    engine::Text* m_TxtCardNumber = nullptr;
};

}  // namespace UI::Cards
