/*
 * Looks up the two conversion log texts by fixed keys on each call, keeping no copy here.
 */
#include "model/ConversionUtility.h"

#include "model/QV_Localization.h"

std::string ConversionUtility::GetPlantConversionLogLocalizedText()
{
    return QV_Localization::GetLocalizedText("Log/PlantConversion");
}

std::string ConversionUtility::GetHeatConversionLogLocalizedText()
{
    return QV_Localization::GetLocalizedText("Log/HeatConversion");
}
