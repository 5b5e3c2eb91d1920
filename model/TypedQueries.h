// Queries over the entries of a record that are of a given kind T (a T or derived from it). The owning records
// (passive values, project card definitions) forward their typed queries here.
#pragma once

#include <memory>

namespace TypedQueries {

// Sum of m_Value x GetMultiplier() (no parameters) over the discount entries of kind T, in list order.
template <typename T, typename DiscountList>
int GetTotalDiscountOfType(const DiscountList& genericDiscountValues)
{
    int total = 0;
    for (const auto& entry : genericDiscountValues) {
        if (const auto* discount = dynamic_cast<const T*>(std::to_address(entry))) {
            total += discount->m_Value * discount->GetMultiplier({});
        }
    }
    return total;
}

// Whether one of the passive effects is of kind T; false for a missing or empty list.
template <typename T, typename EffectList>
bool DoesPassiveEffectsContains(const EffectList* passiveEffects)
{
    if (passiveEffects == nullptr) {
        return false;
    }
    for (const auto& effect : *passiveEffects) {
        if (dynamic_cast<const T*>(std::to_address(effect)) != nullptr) {
            return true;
        }
    }
    return false;
}

}  // namespace TypedQueries
