// The running game's corporation rules at set-up: a chosen corporation's passive effects, repeatable actions,
// victory-point rule and forced action enter the seat's banks, and the Redere hand-out gives the public effect.
#pragma once

class IActionContext;
class QV_CorporationData;
class QV_PlayerBoardData;

class CorporationSetup {
public:
    explicit CorporationSetup(IActionContext& service) : m_Service(service) {}

    // Each card effect of the corporation, in order, becomes a passive effect in the seat's bank (added, then
    // initialized); the face-down corporation's are marked as its own.
    void InstallPassiveEffects(int playerLocalId);
    // The corporation's repeatable actions as one blue action in the action bank, its victory-point rule in the
    // victory-point bank and its forced action among the seat's forced corporation actions.
    void InstallActions(int playerLocalId);

    // Whether the seat's passive-effect bank holds the public Redere effect.
    bool HasRederePublicEffect(int playerLocalId) const;
    // The public Redere effect enters the seat's bank (initialized first), card id minus its corporation type.
    void GiveRederePublicEffect(int playerLocalId);

private:
    QV_PlayerBoardData* Board(int playerLocalId) const;
    const QV_CorporationData* Corporation(const QV_PlayerBoardData& board) const;

    IActionContext& m_Service;
};
