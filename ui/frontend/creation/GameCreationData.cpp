/*
 * Fills, copies and clears the parameters that open the game creation page, using pooled objects.
 * Create assigns each field that Reset clears, so nothing from an earlier use shows through.
 */
#include "ui/frontend/creation/GameCreationData.h"

#include "foundation/PoolManager.h"
#include "saves/LocalGameSave.h"

namespace UI {

GameCreationData* GameCreationData::Create(ECreationPanel panel, bool online, bool isPrivate,
                                           std::optional<CommonGameDetails> details,
                                           std::optional<Fennick::CorvaneModule::StatusReport> report,
                                           std::shared_ptr<Fennick::SaveModule::LocalGameSave> save)
{
    auto* data = Orvo::PoolManager::Acquire<GameCreationData>();
    data->DefaultPanel = panel;
    data->IsOnline = online;
    data->IsPrivate = isPrivate;
    data->GameDetails = std::move(details);
    data->StatusReport = std::move(report);
    data->LocalGameSave = std::move(save);
    return data;
}

PageBase::PageParameters* GameCreationData::CreateCopy() const
{
    // The details and the report are copied, but the save is a shared pointer: both objects refer
    // to the same one.
    return Create(DefaultPanel, IsOnline, IsPrivate, GameDetails, StatusReport, LocalGameSave);
}

void GameCreationData::Reset()
{
    DefaultPanel = ECreationPanel::None;
    IsOnline = false;
    IsPrivate = false;
    GameDetails.reset();
    StatusReport.reset();
    // Gives up this object's share of the save, so a pooled object does not keep it alive.
    LocalGameSave.reset();
}

}  // namespace UI
