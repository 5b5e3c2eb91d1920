#include "flow/QV_HumanAgent.h"

QV_HumanAgent::QV_HumanAgent(Fennick::CorvaneModule::Player* owner)
    : HumanAgent(owner), m_AIAgent(std::make_unique<QV_AIAgent>(owner))
{
    m_AIAgent->SetAILevel(EAILevel::Hard);
}

QV_HumanAgent::~QV_HumanAgent() = default;

void QV_HumanAgent::SelectOndrelAction(ActionSelectedCallback callback) { m_AIAgent->SelectOndrelAction(std::move(callback)); }

void QV_HumanAgent::SelectAction(ActionSelectedCallback callback) { m_AIAgent->SelectAction(std::move(callback)); }

void QV_HumanAgent::SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback)
{
    m_AIAgent->SelectCorporation(offered, std::move(callback));
}

void QV_HumanAgent::SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    m_AIAgent->SelectOndrelCardsToKeep(std::move(offered), std::move(callback));
}

void QV_HumanAgent::SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback)
{
    m_AIAgent->SelectCardsToKeep(std::move(offered), std::move(callback));
}

void QV_HumanAgent::SelectPlantConversion(TilesSelectedCallback callback)
{
    // The tiles are handed over when the seat closes the conversion.
    m_PlantConversionCallback = std::move(callback);
    m_AIAgent->SelectPlantConversion([this](const std::vector<int>& tiles) { m_PlantConversionTiles = tiles; });
    HandleLastPlantConversion();
}

void QV_HumanAgent::SelectDraftCard(DraftCardEvent& event, int countToSelect)
{
    m_AIAgent->SelectDraftCard(event, countToSelect);
}

void QV_HumanAgent::HandleLastPlantConversion()
{
    TilesSelectedCallback callback = std::move(m_PlantConversionCallback);
    m_PlantConversionCallback = nullptr;
    std::vector<int> tiles = std::move(m_PlantConversionTiles);
    m_PlantConversionTiles.clear();
    if (callback) callback(tiles);
}

void QV_HumanAgent::SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback)
{
    m_AIAgent->SelectSolarPhaseGlobalParameter(std::move(callback));
}
