// What the live model's operations need of the game around them, handed to them explicitly so that evaluation
// copies and headless runs answer from their own data. The game flow and the action service implement these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/SeededRandom.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class AIValuesDataSet;
class QV_GameData;
class QV_GameDataSet;
class QV_CustomSetupData;

// The game's settings as the model reads them.
class IQV_GameSettings {
public:
    virtual ~IQV_GameSettings() = default;
    virtual EBoardType GetBoardType() const = 0;
    // The seats' local ids, in the order the settings hold the players.
    virtual std::vector<int> GetPlayersLocalIDs() const = 0;
    virtual EAILevel GetPlayerAILevel(int playerLocalId) const = 0;
    virtual EGameVariant GetVariantType() const = 0;
    virtual bool IsOnline() const = 0;
    virtual bool UseTR63() const = 0;
    virtual bool UseDrovia() const = 0;
    virtual bool UseHestrels() const = 0;
    virtual bool IsVovavedavuroRateReached(int vovavedavuroRating) const = 0;
    virtual int GetCurrentPlayerLocalId() const = 0;
    // None and unknown values answer false.
    virtual bool IsExtensionUsed(EGameExtension extension) const = 0;
    // Seat names and replacement by the AI, for the online name label; an unknown seat answers false.
    virtual bool TryGetPlayerName(int playerLocalId, std::string& name) const = 0;
    virtual bool IsPlayerReplaced(int playerLocalId) const = 0;
    // The AI weights the running tutorial step imposes on every AI seat; none outside such a step.
    virtual const AIValuesDataSet* GetTutorialAIValues() const = 0;
    bool IsSoloModeGame() const { return GetVariantType() == EGameVariant::SoloMode; }
};

// The live interface's side of the model's changes. Declared here, implemented by the interface layers.
class IGameModelPresenter {
public:
    virtual ~IGameModelPresenter() = default;
    // The deck counter: cards left in the draw deck and cards in the discard pile.
    virtual void SetCardNumberLeftInDeck(int cardsLeft, int cardsDiscarded) = 0;
    // The game log's reshuffle entry.
    virtual void LogCardsShuffle() = 0;
    // The HUD's reshuffle notification.
    virtual void DisplayReshuffleNotification() = 0;
    // The callout that the planet is fully terraformed (text key, duration in seconds).
    virtual void ShowCallout(const std::string& textKey, float duration) = 0;
};

// The game one model operation works on.
class IGameModelContext {
public:
    virtual ~IGameModelContext() = default;
    virtual const QV_GameDataSet* GetGameDataSet() const = 0;
    // The game data the operation evaluates: the live one or an evaluation copy.
    virtual QV_GameData* GetGameData() = 0;
    // None without settings (headless fixtures that need none).
    virtual const IQV_GameSettings* GetGameSettings() const = 0;
    // The generator of every draw that changes shared state; none when no game runs.
    virtual QVD::SeededRandom* GetSynchronizedRandom() = 0;
    // None when no live interface listens (headless runs, tools).
    virtual IGameModelPresenter* GetPresenter() = 0;
    // True while the game flow is in the action phase or the Ondrel phase.
    virtual bool IsInActionOrOndrelPhase() const = 0;
    // The prepared set-up of a custom game; none in ordinary play.
    virtual const QV_CustomSetupData* GetCustomSetup() const = 0;
    // The game's counter of opening corporations dealt from the custom set-up; none where no set-up is dealt.
    virtual int* GetCorporationDrawnCounter() = 0;
    // Runs the routine once the given number of frames has passed (the game manager's frame routines); where no
    // frames pass (headless runs) it runs at once.
    virtual void RunAfterFrames(int /*frames*/, std::function<void()> routine) { routine(); }
};
