// The switch that hands every seat of the next games to the AI (unattended runs, developers' AI-only games).
#pragma once

#include "flow/QV_GameInfo.h"

class DebugExperimentalCheats {
public:
    static bool IsHumanReplacedByAI() { return QV_GameInfo::s_DebugReplaceHumansByAI; }
    static void ToggleIsHumanReplacedByAI(bool value) { QV_GameInfo::s_DebugReplaceHumansByAI = value; }
};
