/*
 * Decodes the state summary packed in an online game's report, finds a seat's corporation in it
 * and puts that corporation's icon on an image.
 */
#include "ui/frontend/GameSummary.h"

#include "model/QV_RulesTypes.h"
#include "ui/common/kit/Icons.h"

namespace UI::GameSummary {

std::optional<SolwendProto::StateSummary> Of(const Fennick::CorvaneModule::StatusReport& report)
{
    if (report.summaryData.empty()) return std::nullopt;
    SolwendProto::StateSummary summary;
    if (!summary.ParseFromString(report.summaryData)) return std::nullopt;
    return summary;
}

int CorporationOf(const SolwendProto::StateSummary* summary, int seat)
{
    // Seats count from 1 and players from 0: with two players, seat 2 reads players(1) and seat 3
    // gives 0.
    if (!summary || seat <= 0 || summary->players_size() < seat) return 0;
    return summary->players(seat - 1).coporation();
}

void ShowCorporation(engine::Image* image, int corporation)
{
    const std::string icon = corporation != 0 ? Icons::Name(static_cast<ECorporationType>(corporation)) : std::string();
    image->GetGameObject()->SetActive(!icon.empty());
    if (!icon.empty()) image->sprite = Icons::Sprite(icon);
}

}  // namespace UI::GameSummary
