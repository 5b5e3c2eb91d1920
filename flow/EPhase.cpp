#include "flow/EPhase.h"

namespace {
// Builds the name table at start-up rather than on a first lookup during play.
[[maybe_unused]] const auto& kPhaseTable = Orvo::EnumInfo<EPhase>::Table();
}  // namespace
