/*
 * Mirrors the test switch into DeveloperSeats; the game's replace-humans flag is only ever raised
 * here.
 */
#include "ui/common/TestParameters.h"

#include "flow/DeveloperSeats.h"
#include "flow/QV_GameInfo.h"

void TestParameters::SetIsHumanReplacedByTestAI(bool value)
{
    m_IsHumanReplacedByTestAI = value;
    DeveloperSeats::ReplacedByTestAI = value;
    if (value) QV_GameInfo::s_DebugReplaceHumansByAI = true;
}
