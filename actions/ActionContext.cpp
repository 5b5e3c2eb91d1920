/*
 * Supplies fallback answers for contexts, drawn from whatever game data and data set are present,
 * with null, empty or zero results otherwise.
 */
#include "actions/ActionContext.h"

#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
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
    // The cached live state was built on the previous data, so it is dropped here and GetLiveState
    // builds a new one on demand.
    m_LiveState.reset();
}

void ServicePlayerActionUT::SetGameDataSet(const QV_GameDataSet* dataSet) { m_DataSet = dataSet; }

const ActionViews& ViewsOf(const IActionContext* context)
{
    static const ActionViews none;
    return context ? context->Views() : none;
}

std::vector<int> IActionContext::GetGenerationPlayerOrder()
{
    IPlayerLiveState* live = GetLiveState();
    return live ? live->GetPlayersLocalIDs() : std::vector<int>{};
}

int IActionContext::GetNbActionLeft(int /*playerLocalId*/) const
{
    const QV_GameDataSet* dataSet = GetGameDataSet();
    return dataSet ? dataSet->MaxNbActionPerTurn : 0;
}
