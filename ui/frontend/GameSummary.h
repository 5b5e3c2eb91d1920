// What a game's state summary tells the menus about a game they list: its seats' corporations, and their marks.
#pragma once

#include <optional>

#include "engine/ui/Graphics.h"
#include "flow/OnlineRecords.h"
#include "model/Solwend.pb.h"

namespace UI::GameSummary {

// The summary an online game's report carries; none when it carries none or its bytes do not decode.
std::optional<SolwendProto::StateSummary> Of(const Fennick::CorvaneModule::StatusReport& report);
// The corporation of the seat (its player id, from 1) in the summary; 0 without a summary or such a seat.
int CorporationOf(const SolwendProto::StateSummary* summary, int seat);
// The image shows the corporation's mark; it is hidden for no corporation (0).
void ShowCorporation(engine::Image* image, int corporation);

}  // namespace UI::GameSummary
