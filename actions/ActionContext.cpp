#include "actions/ActionContext.h"

#include "model/QV_GameData.h"
#include "model/QV_GameDataLiveState.h"

IPlayerLiveState* ServicePlayerActionUT::GetLiveState()
{
    if (!m_GameData) return nullptr;
    if (!m_LiveState) m_LiveState = std::make_unique<QV_GameDataLiveState>(*m_GameData, nullptr);
    return m_LiveState.get();
}

void ServicePlayerActionUT::SetGameData(QV_GameData* data)
{
    m_GameData = data;
    m_LiveState.reset();
}

void ServicePlayerActionUT::SetGameDataSet(const QV_GameDataSet* dataSet) { m_DataSet = dataSet; }
