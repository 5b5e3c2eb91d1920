// The running game's commit flags, set from the game server's word on whose turn it is: this device's seat is asked
// to commit its own move, or one for a seat it plays on another's behalf; any other seat to act clears both.
#pragma once

namespace com::quillory::async {
class StatusReport;
}

namespace CorvaneNet::Network::ScalableServer {

// Main thread. Nothing happens without a running game.
void ApplyReportedActivePlayer(const com::quillory::async::StatusReport& report);

}  // namespace CorvaneNet::Network::ScalableServer
