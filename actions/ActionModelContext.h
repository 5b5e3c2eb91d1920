// The model's view of an action's game for deck and discard operations: the given game data (live or an
// evaluation copy), the action's shared generator, and no presenter.
#pragma once

#include "actions/ActionContext.h"
#include "model/IGameModelContext.h"
#include "model/RandomGeneratorService.h"

class ActionModelContext : public IGameModelContext {
public:
    ActionModelContext(IActionContext* service, QV_GameData* data) : m_Service(service), m_Data(data) {}
    const QV_GameDataSet* GetGameDataSet() const override { return m_Service ? m_Service->GetGameDataSet() : nullptr; }
    QV_GameData* GetGameData() override { return m_Data; }
    const IQV_GameSettings* GetGameSettings() const override { return nullptr; }
    QVD::SeededRandom* GetSynchronizedRandom() override
    {
        RandomGeneratorService* random = m_Service ? m_Service->GetRandomService() : nullptr;
        return random ? &random->SynchronizedRandom : nullptr;
    }
    IGameModelPresenter* GetPresenter() override { return nullptr; }
    bool IsInActionOrOndrelPhase() const override { return m_Service && m_Service->IsInActionOrOndrelPhase(); }
    // Deals after the set-up: no custom set-up applies.
    const QV_CustomSetupData* GetCustomSetup() const override { return nullptr; }
    int* GetCorporationDrawnCounter() override { return nullptr; }
    IActionContext* Service() const { return m_Service; }

private:
    IActionContext* m_Service;
    QV_GameData* m_Data;
};
