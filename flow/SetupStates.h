// The one-shot states of the set-up and of each generation's research and draft, and the small steps of the
// Redere and second-planet solar phases that hand the turn on. Each does its work when it is entered.
#pragma once

#include <string>
#include <vector>

#include "flow/USerializableState.h"
#include "model/QV_CardTypes.h"

class IFlowStateContext;
class QV_GameData;

class SetupState : public USerializableState {
public:
    void Update() override {}
    void End() override {}
};

// Deals each player its offered project cards: the starting hand, or a generation's research.
class InitAvailableCardsState : public SetupState {
    SOLWEND_CONTENT_CLASS(InitAvailableCardsState)
public:
    bool m_isDrawingForNewGen = false;
    int CardCountToDraw(IFlowStateContext* context) const;
    int CardCountToDraw() const { return m_LastCardCountToDraw; }
    void Begin(IServiceProvider* provider) override;

private:
    int m_LastCardCountToDraw = 0;
};

class InitAvailableCorporationsState : public SetupState {
    SOLWEND_CONTENT_CLASS(InitAvailableCorporationsState)
public:
    int m_CorporationCountToDraw = 2;
    int m_CorporationCountToDrawExtandedStart = 3;
    void Begin(IServiceProvider* provider) override;
    virtual std::vector<ECorporationType> GetAvailableCorporations(QV_GameData& data, IFlowStateContext& context);

private:
    bool m_UseBeginnerCorporation = false;
    bool m_UseExtandedStart = false;
};

class InitAvailableOndrelCardsState : public SetupState {
    SOLWEND_CONTENT_CLASS(InitAvailableOndrelCardsState)
public:
    int m_OndrelCardsCountToDraw = 4;
    int m_OndrelCardsCountToDrawExtandedStart = 6;
    void Begin(IServiceProvider* provider) override;
    virtual std::vector<int> GetAvailableOndrelCards(QV_GameData& data);

private:
    bool m_UseExtandedStart = false;
};

class InitDraftCardState : public SetupState {
    SOLWEND_CONTENT_CLASS(InitDraftCardState)
public:
    void Begin(IServiceProvider* provider) override;
};

// The cards still offered to each player pass to the next one; forward in even generations, back in odd.
class RotateRemainingDraftCardsState : public SetupState {
    SOLWEND_CONTENT_CLASS(RotateRemainingDraftCardsState)
public:
    void Begin(IServiceProvider* provider) override;

private:
    IServiceProvider* serviceProvider = nullptr;
};

class SetDraftedCardsAsAvailableState : public SetupState {
    SOLWEND_CONTENT_CLASS(SetDraftedCardsAsAvailableState)
public:
    void Begin(IServiceProvider* provider) override;
};

class SetupColorState : public SetupState {
    SOLWEND_CONTENT_CLASS(SetupColorState)
public:
    void Begin(IServiceProvider* provider) override;
};

class SkipResearchState : public SetupState {
    SOLWEND_CONTENT_CLASS(SkipResearchState)
public:
    void Begin(IServiceProvider* provider) override;
};

// Installs each player's chosen corporation: its card resource, passive effects, tags, starting effects, blue,
// victory-point and forced actions and AI bonuses; then the reactions they trigger play.
class PlayerSetupCorporationPassiveEffectsState : public USerializableState {
    SOLWEND_CONTENT_CLASS(PlayerSetupCorporationPassiveEffectsState)
public:
    void Begin(IServiceProvider* provider) override;
    void Update() override {}
    void End() override;
    bool HasFinishedHandlePassiveEffects() const { return m_HasFinishedHandlePassiveEffects; }
    void SetupPassiveEffectsForPlayer(int playerLocalId);

private:
    IFlowStateContext* m_CurrentGame = nullptr;
    QV_GameData* m_GameData = nullptr;
    bool m_HasFinishedHandlePassiveEffects = false;
};

class GiveRedereEffectState : public SetupState {
    SOLWEND_CONTENT_CLASS(GiveRedereEffectState)
public:
    void Begin(IServiceProvider* provider) override;
};

class EndGiveRedereEffectState : public SetupState {
    SOLWEND_CONTENT_CLASS(EndGiveRedereEffectState)
public:
    void Begin(IServiceProvider* provider) override;
    virtual int GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID);
};

class LastPlayerHandleGiveRedereEffectState : public SetupState {
    SOLWEND_CONTENT_CLASS(LastPlayerHandleGiveRedereEffectState)
public:
    void Begin(IServiceProvider* provider) override;
};

class DroviaSolarPhaseCalloutState : public SetupState {
    SOLWEND_CONTENT_CLASS(DroviaSolarPhaseCalloutState)
public:
    void Begin(IServiceProvider* provider) override;
};

class EndDroviaSolarPhaseState : public SetupState {
    SOLWEND_CONTENT_CLASS(EndDroviaSolarPhaseState)
public:
    void Begin(IServiceProvider* provider) override;
    virtual int GetNextPlayerLocalID(const std::vector<int>& nextPlayers, int currentPlayerID);
};

// Pauses the game behind a one-button pop-up until it is closed.
class DisplayPopupState : public SetupState {
    SOLWEND_CONTENT_CLASS(DisplayPopupState)
public:
    std::string m_LocalizationKey;
    void Begin(IServiceProvider* provider) override;
};

// The one place that grants the OskarelRepublic corporation its solo production bonus.
void GrantOskarelRepublicSoloBonus(IFlowStateContext& context, int playerLocalId);
