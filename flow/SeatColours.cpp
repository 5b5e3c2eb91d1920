#include "flow/SeatColours.h"

#include <algorithm>

#include "flow/QV_AIAgent.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"

namespace SeatColours {

using Fennick::SaveModule::EPlayerColor;
using Fennick::SaveModule::PlayerColorPreference;

namespace {
// A person's seat: a human's, or an AI's standing in for a person (it plays by a person's rules).
bool PlayedByAPerson(const QV_Player* seat)
{
    return seat && (seat->IsHuman() || (seat->AIAgent() && seat->AIAgent()->PlaysAsPerson));
}
}  // namespace

int PersonSeat(const QV_GameInfo& info)
{
    if (PlayedByAPerson(info.CurrentPlayer())) return info.CurrentPlayerLocalId();
    for (int position = 1; position <= info.GetPlayerCount(); ++position)
        if (PlayedByAPerson(info.GetPlayerWithLocalId(position))) return position;
    return 0;
}

std::vector<int> DealFor(const QV_GameInfo& info, int seatCount, EPlayerColor preferred)
{
    std::vector<EPlayerColor> dealt =
        PlayerColorPreference::GetPlayerColorOrder(seatCount, PersonSeat(info), preferred);
    // Five seats without a person's seat run past the pool when the preferred colour is its last: the seat left
    // over takes the colour nobody holds.
    for (auto& c : dealt)
        if (c == EPlayerColor::None)
            for (EPlayerColor free : PlayerColorPreference::colorPool())
                if (std::find(dealt.begin(), dealt.end(), free) == dealt.end()) {
                    c = free;
                    break;
                }
    std::vector<int> colors;
    for (EPlayerColor c : dealt) colors.push_back(static_cast<int>(c));
    return colors;
}

}  // namespace SeatColours
