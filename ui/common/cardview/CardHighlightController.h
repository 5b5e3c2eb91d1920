// While a card is looked at in the big card view, the HUD points at what playing it would change (resource and
// production rows, global parameters, card action, effect and resource counters, victory points, rating) or, for
// a card that cannot be played, at what it lacks. A collector computes these categories once from the card and
// then switches them all on or off together.
#pragma once

#include <map>

#include "model/QV_CardData.h"
#include "model/QV_RulesTypes.h"

class PlayerAction;

namespace UI::Cards {

// The HUD's side of the highlights (registered with PresenterBridge::RegisterView). Without it, the resource,
// production and victory-point categories go to the tray highlighter (ITrayHighlighter) and the others to nothing.
class ICardHighlightView {
public:
    virtual ~ICardHighlightView() = default;
    virtual void HighlightResources(bool on, bool production, const std::map<EResourceType, int>& amounts) = 0;
    virtual void HighlightMissingRequiredResources(bool on, bool production,
                                                   const std::map<EResourceType, int>& amounts) = 0;
    virtual void ShowAffectedGlobalParams(EGlobalParameter parameter, bool on, int steps) = 0;
    // What a card action row's actions would change on the HUD (the parameters they raise).
    virtual void ShowAffectedHUDElements(const CardActionList& actions, bool on) = 0;
    virtual void ShowMissingGlobalParams(EGlobalParameter parameter, bool on) = 0;
    virtual void HighlightCardActions(bool on) = 0;
    virtual void HighlightCardEffects(bool on) = 0;
    virtual void HighlightCardResources(bool on) = 0;
    virtual void HighlightMissingTags(bool on) = 0;
    virtual void HighlightVictoryPoints(bool on, int points) = 0;
    virtual void HighlightVovavedavuroRating(bool on) = 0;
};

class BaseCardHighlightController {
public:
    virtual ~BaseCardHighlightController() = default;

    // Switches every category that holds something on or off, in the order resources, production, global
    // parameters, card actions, passive effects, card resources, tags, victory points, rating.
    void DispatchHighlights(bool highlight);
    void AddGlobalParamToDictionary(EGlobalParameter parameter, int amount);
    // Production adds to the production map; a resource on a card (card id other than -1) only to the card
    // resource count; anything else to the stock map.
    void AddResourceToDictionary(EResourceType type, bool production, int amount, int cardId);

    const std::map<EResourceType, int>& Resources() const { return m_Resources; }
    const std::map<EResourceType, int>& ProductionResources() const { return m_ProductionResources; }
    const std::map<EGlobalParameter, int>& GlobalParameters() const { return m_GlobalParameters; }
    int NumCardResources() const { return m_NumCardResources; }
    int NumVovavedavuroRating() const { return m_NumVovavedavuroRating; }
    int NumTags() const { return m_NumTags; }
    int NumVP() const { return m_NumVP; }
    int NumBlueActions() const { return m_NumBlueActions; }
    int NumPassiveEffects() const { return m_NumPassiveEffects; }

protected:
    virtual void HighlightResources(bool highlight);
    virtual void HighlightProductionResources(bool highlight);
    virtual void HighlightGlobalParameters(bool highlight);
    virtual void HighlightTags(bool highlight);
    void HighlightBlueCardActions(bool highlight);
    void HighlightPassiveEffects(bool highlight);
    void HighlightCardResources(bool highlight);
    void HighlightVictoryPoints(bool highlight);
    void HighlightVovavedavuroRating(bool highlight);
    // The tray's own highlighter gets each entry of a map, as a gain or a loss.
    static void ToTray(bool highlight, bool production, const std::map<EResourceType, int>& amounts, bool missing);

    std::map<EResourceType, int> m_Resources;
    std::map<EResourceType, int> m_ProductionResources;
    std::map<EGlobalParameter, int> m_GlobalParameters;
    int m_NumCardResources = 0;
    int m_NumVovavedavuroRating = 0;
    int m_NumTags = 0;
    int m_NumVP = 0;
    int m_NumBlueActions = 0;
    int m_NumPassiveEffects = 0;
};

// What playing the card would change for the player.
class CardHighlightController : public BaseCardHighlightController {
public:
    CardHighlightController(int playerId, const QV_ProjectCardData& card);

private:
    int m_PlayerID = 0;
};

// What the player lacks to play the card: failed mandatory parts of its play action, failed requirements, and the
// money when it is too expensive.
class MissingRequirementHighlightController : public BaseCardHighlightController {
public:
    MissingRequirementHighlightController(int playerId, const QV_ProjectCardData& card, bool canAffordCard,
                                          PlayerAction* playAction);
    // A requirement failed: the big card also shows its tab of missing requirements.
    bool CardTopTabComponent() const { return m_CardTopTabComponent; }

protected:
    void HighlightResources(bool highlight) override;
    void HighlightProductionResources(bool highlight) override;
    void HighlightGlobalParameters(bool highlight) override;
    void HighlightTags(bool highlight) override;

private:
    void CollectFailedParts(PlayerAction& parent);
    int m_PlayerID = 0;
    bool m_CardTopTabComponent = false;
};

}  // namespace UI::Cards
