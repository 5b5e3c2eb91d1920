// The lasting rules a card, a corporation or the base game gives a player. An effect either writes its
// owner's passive values once when it enters the bank, or prepares reaction actions and counts the model
// events that trigger them; the event player turns the counted triggers into reactions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "actions/ActionContext.h"
#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "foundation/Log.h"

class IActionContext;
class QV_CardAction;
class QV_CardEffect;
class QV_GameData;
class QV_GlobalParameterGameData;
class QV_GridSlotTileData;
class QV_PlayerBoardData;
class QV_PlayerResourceData;
class QV_ProjectCardData;
class AIPlayerDynamicValues;

class PlayerPassiveEffect : public Orvo::IObject {
public:
    PlayerPassiveEffect() = default;
    ~PlayerPassiveEffect() override;
    PlayerPassiveEffect(const PlayerPassiveEffect&) = delete;
    PlayerPassiveEffect& operator=(const PlayerPassiveEffect&) = delete;

    bool OwnedByDovidoruZadir = false;
    int CardID = 0;
    int TriggerCount = 0;
    int PlayerID = 0;
    // How many times its reactions were played, and how many live triggers it counted, in this game (statistics;
    // no rule reads them).
    int FiredCount = 0;
    int TriggeredCount = 0;

    virtual std::string ClassName() const = 0;
    // The effect's own AI worth, added to that of its created actions.
    virtual float GetPassiveEffectCustomValue() = 0;
    virtual void InitializeData() {}
    // The game's events (on its action context and its live data); subscribed once per effect object.
    virtual void AttachStaticListeners() {}
    // Events of particular model objects; subscribed on every Initialize.
    virtual void AttachNonStaticListeners() {}
    virtual void DetachListeners();
    virtual void Init(const PlayerActionCreationArgs& args);
    // Own fields first, then the base: listeners detached, created actions back to their pool.
    void Reset() override;
    // The actions offered for one trigger.
    virtual std::vector<PlayerAction*> GetActivatedPlayerActions();
    // The actions offered for all pending triggers: the one-trigger offer TriggerCount times in a row.
    virtual std::vector<PlayerAction*> GetActivatedPlayerActionsForMultipleTriggers();
    // Called when the effect enters a bank: creates the actions or writes the passive values.
    virtual void ActivatePassiveEffect() {}
    // What the effect would bring (or cost) if the action were played; an estimate.
    virtual ResourceMap GetResourcesForAction(PlayerAction* action, bool targetOrdalune);
    virtual ResourceMap GetResourcesCostForAction(PlayerAction* action, bool targetOrdalune);

    void Initialize();
    bool IsInitialized() const { return m_IsInitialized; }
    // Files the action in the owner's action bank among the passive-effect actions.
    void AddPlayerAction(PlayerAction* action);
    void TriggerEffect(int count);
    void ResetTrigger() { TriggerCount = 0; }
    bool HasBeenAddedToPassiveBank() const;
    bool HasBeenTriggered() const { return TriggerCount > 0 && HasBeenAddedToPassiveBank(); }
    float GetPassiveEffectPointsValue();
    void OnPassiveEffectAddedToBank();

    const std::vector<PlayerAction*>& CreatedPlayerActions() const { return _CreatedPlayerActions; }
    IActionContext* ServicePlayerAction() const { return m_Service; }
    // The owner's board in the context's game data.
    QV_PlayerBoardData* PlayerBoardData() const;
    AIPlayerDynamicValues* PlayerDynamicValues() const;
    // The owner's GetGenLeftMultiplier; 0 without AI weights.
    float GenLeftMultiplier() const;
    // Forgets the subscriptions to model objects without touching them: the model is going away.
    void AbandonNonStaticListeners();

protected:
    // Subscribes a handler to one of the events of the effect's game (its context's) until the listeners are
    // detached; nothing without a context. Another game's plays never reach it.
    template <typename... Args, typename F>
    void ListenGame(engine::Event<Args...> ActionEvents::*member, F handler)
    {
        if (!m_Service) return;
        const std::shared_ptr<bool> alive = m_Alive;
        m_StaticSubscriptions.push_back(
            SubscribeToGameEvent(m_Service->EventsHandle(), member, [alive, handler](Args... args) {
                if (*alive) handler(args...);
            }));
    }
    // The same for one of the events of the effect's live game data (its context's): a change of this game's
    // data, never of another game's; nothing without live data.
    template <typename... Args, typename F>
    void ListenModel(engine::Event<Args...> ModelEvents::*member, F handler)
    {
        const std::shared_ptr<ModelEvents> events = LiveModelEvents();
        if (!events) return;
        const std::shared_ptr<bool> alive = m_Alive;
        m_StaticSubscriptions.push_back(SubscribeToGameEvent(events, member, [alive, handler](Args... args) {
            if (*alive) handler(args...);
        }));
    }
    // The same for an event of a model object that lives as long as the game data.
    template <typename... Args, typename F>
    void ListenNonStatic(engine::Event<Args...>& event, F handler)
    {
        const std::shared_ptr<bool> alive = m_Alive;
        const engine::EventToken token = event.Subscribe([alive, handler](Args... args) {
            if (*alive) handler(args...);
        });
        m_NonStaticSubscriptions.push_back([&event, token] { event.Unsubscribe(token); });
    }

    // Whether model events count now: not while an evaluation runs, and only with a context.
    bool IsCounting() const;
    // Whether the model object belongs to the context's live game data (not to an evaluation copy).
    bool IsLiveBoard(const QV_PlayerBoardData* board) const;
    // A copy's production record relays through its source board: the record itself must be the live one.
    bool IsLiveRecord(const QV_PlayerBoardData* board, const QV_PlayerResourceData* record) const;
    bool IsLiveSlot(const QV_GridSlotTileData* slot) const;
    bool IsLiveParameter(const QV_GlobalParameterGameData* parameter) const;
    QV_GameData* GameData() const;
    // The events of the context's live game data; none without it.
    std::shared_ptr<ModelEvents> LiveModelEvents() const;
    // The owner's seat has an AI decision maker above level 1.
    bool OwnerHasAdvancedAI() const;
    // The action of a definition for the owner with the given card id, or none.
    PlayerAction* CreateAction(QV_CardAction& definition, int cardId) const;
    PlayerActionCreationArgs CreationArgs(int cardId) const;
    // The per-key sum of the mandatory income of a temporary action made from each definition.
    ResourceMap TemporaryActionsIncome(const std::vector<std::shared_ptr<QV_CardAction>>& definitions, int cardId,
                                       int repeat = 1) const;

    std::vector<PlayerAction*> _CreatedPlayerActions;
    bool m_IsInitialized = false;
    IActionContext* m_Service = nullptr;

private:
    void ReleaseCreatedActions();

    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    std::vector<std::function<void()>> m_StaticSubscriptions;
    std::vector<std::function<void()>> m_NonStaticSubscriptions;
};

// The effects whose reaction is the definition's list of gained actions.
template <typename T>
class GainOnPassiveEffect : public PlayerPassiveEffect {
public:
    T* EffectData = nullptr;

    using PlayerPassiveEffect::Init;
    virtual void Init(const PlayerActionCreationArgs& args, QV_CardEffect* definition)
    {
        PlayerPassiveEffect::Init(args);
        EffectData = dynamic_cast<T*>(definition);
    }
    void Reset() override
    {
        EffectData = nullptr;
        PlayerPassiveEffect::Reset();
    }
    void ActivatePassiveEffect() override
    {
        if (!EffectData) return;
        for (const auto& gained : EffectData->GainedActions)
            if (gained) AddPlayerAction(CreateAction(*gained, 0));
    }
    ResourceMap GetResourcesForAction(PlayerAction* action, bool /*targetOrdalune*/) override
    {
        if (!EffectData || !action || !IsCardPlayAction(*action)) return {};
        if (action->OwnerPlayerID() != PlayerID && EffectData->Target != ECardTarget::Everyone) return {};
        return TemporaryActionsIncome(EffectData->GainedActions, 0);
    }
    float GetPassiveEffectCustomValue() override { return 0.0f; }

protected:
    static bool IsCardPlayAction(PlayerAction& action);
};

// What the effects read of the actions they estimate: the card a card play plays (none for other actions),
// the tile kind a placement places, whether an action buys a standard project.
const QV_ProjectCardData* GetPlayedCardData(PlayerAction& action);
bool GetPlacedTileType(PlayerAction& action, EGridTileType& type);
bool IsStandardProjectPlayerAction(PlayerAction& action);

template <typename T>
bool GainOnPassiveEffect<T>::IsCardPlayAction(PlayerAction& action)
{
    return GetPlayedCardData(action) != nullptr;
}
