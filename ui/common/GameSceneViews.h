// Views of the game scene that the interface libraries register with the presenter bridge: the board that
// binds to the board data, the game log, the solar phase's ocean pick, the map and Ondrel introductions and the
// Hestrel board's solar-phase animation.
#pragma once

#include <functional>
#include <memory>

#include "flow/QV_Game.h"

namespace UI {

class IGameBoardView {
public:
    virtual ~IGameBoardView() = default;
    // Binds the board view to the game's board data; done runs once every tile is bound.
    virtual void InitializeBoard(QV_Game& game, std::function<void()> done) = 0;
};

class IGameLogView {
public:
    virtual ~IGameLogView() = default;
    virtual std::unique_ptr<IGameLogger> CreateGameLogger(QV_Game& game) = 0;
};

class IOceanSlotView {
public:
    virtual ~IOceanSlotView() = default;
    virtual void AskOceanSlot(int playerLocalId, std::function<void(int)> done) = 0;
};

class IMapTutorialView {
public:
    virtual ~IMapTutorialView() = default;
    virtual void AskForMapTutorial(EBoardType board) = 0;
};

// The introduction of the Ondrel phase, offered over the first choice of opening cards.
class IOndrelTutorialView {
public:
    virtual ~IOndrelTutorialView() = default;
    virtual void AskForTutorialOndrel() = 0;
};

// The Hestrel board's part of the solar phase: the fleets return from the tiles and every track steps up; done
// runs once at its end. The rules change the model after done.
class IHestrelsSolarPhaseView {
public:
    virtual ~IHestrelsSolarPhaseView() = default;
    virtual void AnimateHestrelsSolarPhase(int playerLocalId, std::function<void()> done) = 0;
};

// The planet camera of the running game's board: the end of the game zooms it out and locks its zoom, which the
// board's inspection from the results lifts for as long as it lasts.
class IPlanetCameraView {
public:
    virtual ~IPlanetCameraView() = default;
    // Moves the camera to its zoom-out position over the seconds, then calls done; false when there is no camera
    // (done is then not kept).
    virtual bool CompleteZoomOut(float seconds, std::function<void()> done) = 0;
    virtual void LockZoom(bool locked) = 0;
    virtual bool IsZoomLocked() const = 0;
};

}  // namespace UI
