// The human's agent of a seat. It owns an AI agent at level Hard that decides for the seat whenever another
// device plays for it. The interface side of the human's choices is brought by the human agent's own pages.
#pragma once

#include <memory>

#include "flow/BaseAgent.h"
#include "flow/ISolwendAgent.h"
#include "flow/QV_AIAgent.h"

class QV_HumanAgent : public Fennick::CorvaneModule::HumanAgent, public ISolwendAgent {
public:
    explicit QV_HumanAgent(Fennick::CorvaneModule::Player* owner);
    ~QV_HumanAgent() override;

    QV_AIAgent* AIAgent() const { return m_AIAgent.get(); }

    // Without the human's pages the seat is decided by its owned AI agent, so headless runs never stall.
    void SelectOndrelAction(ActionSelectedCallback callback) override;
    void SelectAction(ActionSelectedCallback callback) override;
    void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) override;
    void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectPlantConversion(TilesSelectedCallback callback) override;
    void SelectDraftCard(DraftCardEvent& event, int countToSelect) override;
    void HandleLastPlantConversion() override;
    void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) override;

protected:
    // The pending final-conversion answer and its tiles.
    TilesSelectedCallback m_PlantConversionCallback;
    std::vector<int> m_PlantConversionTiles;

private:
    std::unique_ptr<QV_AIAgent> m_AIAgent;
};
