/*
 * Keeps the current game's details and its status report in step: a report sets both, details
 * alone discard the old report, and null clears both.
 */
#include "online/server/Persistence.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager {

void Persistence::SetCurrentGameDetails(const com::quillory::async::GameDetails* gameDetails)
{
    CurrentStatusReport.reset();
    if (gameDetails) CurrentGameDetails.emplace(*gameDetails);
    else CurrentGameDetails.reset();
}

void Persistence::SetCurrentStatusReport(const com::quillory::async::StatusReport* statusReport)
{
    if (statusReport) {
        // Details are built from the report as well, so IsCurrentGame works whichever way the game
        // was set.
        CurrentGameDetails.emplace(*statusReport);
        CurrentStatusReport = *statusReport;
    } else {
        CurrentGameDetails.reset();
        CurrentStatusReport.reset();
    }
}

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager
