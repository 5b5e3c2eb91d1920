// The log texts of the two conversions a player makes from the tray: plants into a greenery, heat into a
// temperature step.
#pragma once

#include <string>

class ConversionUtility {
public:
    static std::string GetPlantConversionLogLocalizedText();
    static std::string GetHeatConversionLogLocalizedText();
};
