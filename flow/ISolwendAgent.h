// The decisions the rules ask of a seat, answered by the human or the AI agent.
#pragma once

#include <functional>
#include <vector>

#include "model/QV_CardTypes.h"

class PlayerAction;
class DraftCardEvent;

using ActionSelectedCallback = std::function<void(PlayerAction*)>;
using CorporationSelectedCallback = std::function<void(ECorporationType)>;
using CardsSelectedCallback = std::function<void(const std::vector<int>&)>;
using TilesSelectedCallback = std::function<void(const std::vector<int>&)>;
using GlobalParameterSelectedCallback = std::function<void(int)>;

// Every request is answered once, through the callback given or by writing into the event given.
class ISolwendAgent {
public:
    virtual ~ISolwendAgent() = default;
    // The Ondrel card action to play, or the discard-unplayable-Ondrel action.
    virtual void SelectOndrelAction(ActionSelectedCallback callback) = 0;
    // The action of this turn step.
    virtual void SelectAction(ActionSelectedCallback callback) = 0;
    // The offered list may be edited by the agent (the beginner corporation is taken out of it).
    virtual void SelectCorporation(std::vector<ECorporationType>& offered, CorporationSelectedCallback callback) = 0;
    virtual void SelectOndrelCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) = 0;
    virtual void SelectCardsToKeep(std::vector<int> offered, CardsSelectedCallback callback) = 0;
    // The board tile ids of the final greenery conversions.
    virtual void SelectPlantConversion(TilesSelectedCallback callback) = 0;
    // Adds card ids to the event's SelectedCards until countToSelect of this turn are selected.
    virtual void SelectDraftCard(DraftCardEvent& event, int countToSelect) = 0;
    // Closes the final plant conversion.
    virtual void HandleLastPlantConversion() = 0;
    // The parameter (an EGlobalParameter value) raised in the solar phase.
    virtual void SelectSolarPhaseGlobalParameter(GlobalParameterSelectedCallback callback) = 0;
};
