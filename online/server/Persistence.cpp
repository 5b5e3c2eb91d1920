#include "online/server/Persistence.h"

namespace CorvaneDigital::Pavlune::Plugin::Manager {

void Persistence::SetCurrentGameDetails(const com::quillory::async::GameDetails* gameDetails)
{
    if (gameDetails) CurrentGameDetails.emplace(*gameDetails);
    else CurrentGameDetails.reset();
}

void Persistence::SetCurrentStatusReport(const com::quillory::async::StatusReport* statusReport)
{
    if (statusReport) CurrentGameDetails.emplace(*statusReport);
    else CurrentGameDetails.reset();
}

}  // namespace CorvaneDigital::Pavlune::Plugin::Manager
