// What the running tutorial step allows on the card pages: which cards a click may select, the offer a card
// selection page shows in place of the game's, the one card whose action may be used and the one alternative of a
// choice that may be taken, and the corporations offered. The tutorial sets these while it runs; unset, every card may
// be selected, the game's offer stands and nothing is forced.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "model/QV_RulesTypes.h"

namespace UI {

struct TutorialCardOffer {
    std::vector<int> AvailableCardIds;
    std::vector<int> SelectedCardIds;
};

// A step that says which cards may be selected: the cards it offers and those already chosen for the learner.
struct TutorialCardSelection {
    std::vector<int> SelectableCardIds;
    std::vector<int> SelectedAvailableCardIds;
};

// The board's controls a tutorial step may leave usable while it blocks the rest of the interface.
enum class ETutorialBoardControl { Other, TradeFleet, UseHestrelTile, OpenHestrelTile };

// The running tutorial step as the board reads it: whether it blocks the interface buttons, the one control it
// allows, and the Hestrel tiles it limits the taps to (when it allows taps on its selected tiles only).
struct TutorialBoardStep {
    bool BlocksButtons = false;
    ETutorialBoardControl Allowed = ETutorialBoardControl::Other;
    bool OnlySelectedTiles = false;
    std::vector<EHestrelType> SelectedTiles;
};

struct TutorialCardRules {
    static inline std::function<bool(int cardId)> CanSelectCard;
    // The running step's card selection when it restricts which cards may be selected (none: no restriction).
    static inline std::function<std::optional<TutorialCardSelection>()> RestrictingSelection;
    // Whether the running tutorial lets the card be opened in full (unset: no tutorial, always).
    static inline std::function<bool(int cardId)> CanExpandCard;
    static inline std::function<std::optional<TutorialCardOffer>()> ForcedOffer;
    // The corporations the running tutorial offers in place of the game's (empty: the game's).
    static inline std::function<std::vector<ECorporationType>()> CorporationOffer;

    // The card whose action the step makes the learner use, and the alternative it makes them take (-1: none).
    static inline std::function<int()> ForcedBluePlayerActionID;
    static inline std::function<int()> ForcedActionMultipleChoiceIndex;
    // Whether the running step lets the enlarged Hestrel tile's build button (or its trade button) be used
    // (unset: no tutorial, always); the tutorial raises OnStepChanged when it moves to another step.
    static inline std::function<bool(bool build)> AllowsHestrelButton;
    static inline engine::Event<> OnStepChanged;
    // The running tutorial's current step (none: no tutorial runs).
    static inline std::function<std::optional<TutorialBoardStep>()> BoardStep;

    static bool Allows(int cardId) { return !CanSelectCard || CanSelectCard(cardId); }
    static std::optional<TutorialCardSelection> Restricting()
    {
        return RestrictingSelection ? RestrictingSelection() : std::nullopt;
    }
    static bool AllowsExpand(int cardId) { return !CanExpandCard || CanExpandCard(cardId); }
    static bool AllowsHestrel(bool build) { return !AllowsHestrelButton || AllowsHestrelButton(build); }
    static std::optional<TutorialBoardStep> RunningBoardStep() { return BoardStep ? BoardStep() : std::nullopt; }
    // A tap on a fleet starts a trade unless the running step blocks the interface for another control.
    static bool AllowsFleetTap()
    {
        const std::optional<TutorialBoardStep> step = RunningBoardStep();
        return !step || !step->BlocksButtons || step->Allowed == ETutorialBoardControl::TradeFleet;
    }
    // During a tutorial a tile's control is usable only at a step that blocks the interface and allows exactly
    // that control, and, when the step limits the taps to its selected tiles, only on those.
    static bool AllowsTileControl(const TutorialBoardStep& step, ETutorialBoardControl control, EHestrelType tile)
    {
        if (!step.BlocksButtons || step.Allowed != control) return false;
        if (!step.OnlySelectedTiles || step.SelectedTiles.empty()) return true;
        return std::find(step.SelectedTiles.begin(), step.SelectedTiles.end(), tile) != step.SelectedTiles.end();
    }
    static int ForcedBlueAction() { return ForcedBluePlayerActionID ? ForcedBluePlayerActionID() : -1; }
    static int ForcedChoice() { return ForcedActionMultipleChoiceIndex ? ForcedActionMultipleChoiceIndex() : -1; }
    // A card's action may be used unless the step forces another card's.
    static bool AllowsCardAction(int cardId)
    {
        const int forced = ForcedBlueAction();
        return forced == -1 || forced == cardId;
    }
};

}  // namespace UI
