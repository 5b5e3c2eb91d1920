// What the tile placements need of the layers above them: the board view with its camera and pages, the touch
// input and the tutorial (the game's views, actions/ActionViews.h), and the passive effects' grants. A game
// without views is headless: no view, no tutorial, everything answered at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "model/HexagonalGrid.h"
#include "model/QV_PlayerBoardData.h"

class PlaceTilePlayerAction;

// One timed step of a placement's animation: the action runs, then the sequence waits the duration.
struct TileSequenceStep {
    float Duration = 0.f;
    std::function<void()> Action;
};

class TileAnimationSequence {
public:
    void Append(std::function<void()> action) { Steps.push_back({0.f, std::move(action)}); }
    void AppendInterval(float seconds) { Steps.push_back({seconds, nullptr}); }
    void AppendTimed(float seconds, std::function<void()> action) { Steps.push_back({seconds, std::move(action)}); }
    std::vector<TileSequenceStep> Steps;
};

// The resource payment page of a costly slot: a cost in money that may be paid partly with another resource.
struct TileResourcePaymentRequest {
    EResourceType PaidResource = EResourceType::MegaCredit;
    EResourceType AlternativeResource = EResourceType::Heat;
    int BaseCost = 0;
    GameActionEventPtr Event;
    EGridTileType TitleTileType = EGridTileType::Ocean;
    std::string KeyDescriptionPopup;
};

class ITileBoardView {
public:
    virtual ~ITileBoardView() = default;
    virtual bool HasTileView(int tileId) const = 0;
    virtual void HighlightTile(int tileId) = 0;
    virtual bool IsHighlighted(int tileId) const = 0;
    virtual void UnhighlightAllTiles() = 0;
    virtual void ClearLocationName(int tileId) = 0;
    virtual void SetAsOceanTile(int tileId) = 0;
    // Owner -1: no owner colour.
    virtual void SetAsTileType(int tileId, EGridTileType type, EPlayerColor color, int ownerId) = 0;
    // The slot's preview tooltip and outline; the action whose preview it shows (may be none).
    virtual void SetTileTooltip(int tileId, PlaceTilePlayerAction* action, bool outline, bool tooltip) = 0;
    virtual HexVector3 GetCameraTarget() const = 0;
    virtual HexVector3 GetTileViewPosition(int tileId) const = 0;
    virtual void MoveCameraTo(const HexVector3& target, float seconds) = 0;
    virtual void PlaySequence(TileAnimationSequence sequence) = 0;
    // A one-button pop-up with a localized text.
    virtual void ShowMessage(const std::string& key) = 0;
    virtual void PushResourcePayment(const TileResourcePaymentRequest& request,
                                     std::function<void(int, int)> onPaid) = 0;
};

// A touch released over the game: over the interface, a drag, and the board slot under it (-1: no slot).
struct TileTouchData {
    bool OverInterface = false;
    bool StartedOverInterface = false;
    bool IsDrag = false;
    int BoardTileID = -1;
};

// The tutorial and the view settings around the placements; the flow state comes from the action's context.
class ITilePlacementGame {
public:
    virtual ~ITilePlacementGame() = default;
    virtual bool IsTutorialActive() const { return false; }
    // The current tutorial step forces these slot ids (false: it forces none).
    virtual bool GetForcedTilePositions(std::vector<int>& /*ids*/) const { return false; }
    virtual std::vector<int> NonAllowedAITilePlacement() const { return {}; }
    // The slots a tutorial game keeps the AI away from.
    virtual std::vector<int> UnavailableTiles() const { return {}; }
    virtual bool DoEnablePlanetShift() const { return false; }
    // An online game whose own seat is this one.
    virtual bool IsMyOnlinePlayer(int /*playerId*/) const { return false; }
};

class TilePlacementServices {
public:
    // What one player's passive effects would grant for an action (summed per resource).
    static ResourceMap PassiveGrantsForAction(const QV_PlayerBoardData& board, PlayerAction* action,
                                              bool onOrdaluneMarker);
    // Raised by the input layer when a touch ends.
    static engine::Event<const TileTouchData&>& OnTouchUpTrigger();
    // Plays the sequence on the game's board view, or every step at once without one.
    static void Play(ITileBoardView* view, TileAnimationSequence sequence);
};
