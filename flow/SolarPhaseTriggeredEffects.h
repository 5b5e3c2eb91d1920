// The solar phase's raise of a global parameter answered at once: the seats' effects that react to that
// parameter (and, for an ocean, to an ocean tile) play their actions; every other effect keeps its triggers.
#pragma once

#include "model/QV_RulesTypes.h"

class QV_GameData;

class SolarPhaseTriggeredEffects {
public:
    static void Play(QV_GameData& data, EGlobalParameter parameter);
};
