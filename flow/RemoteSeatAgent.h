// The agent of a seat that decides on another device: it answers no request itself, since the seat's choice
// arrives as the event the game server's log holds for that request. The flow asks it as it asks an AI seat, the
// way the deciding client, which plays its seat by its AI, asks it.
#pragma once

#include "flow/BaseAgent.h"
#include "flow/ISolwendAgent.h"

class RemoteSeatAgent : public Fennick::CorvaneModule::AiAgent, public ISolwendAgent {
public:
    using AiAgent::AiAgent;
    void SelectOndrelAction(ActionSelectedCallback callback) override;
    void SelectAction(ActionSelectedCallback callback) override;
    void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) override;
    void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) override;
    void SelectPlantConversion(TilesSelectedCallback callback) override;
    void SelectDraftCard(DraftCardEvent& event, int countToSelect) override;
    void HandleLastPlantConversion() override;
    void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) override;
    // How many requests this seat was asked to answer here.
    int Requests() const { return m_Requests; }

private:
    int m_Requests = 0;
};
