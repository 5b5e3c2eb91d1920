// Whether the log's lines are also echoed on the standard output (on unless turned off). Runs whose standard
// output carries their own results turn it off; the lines still go to Player.log.
#pragma once

namespace Orvo {
void SetLogEchoToStandardOutput(bool echo);
bool IsLogEchoedToStandardOutput();
}  // namespace Orvo
