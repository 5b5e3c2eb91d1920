/*
 * Carries out the game's requests on the hex board and passes the player's touches back as
 * answers. Most calls look up the current board or tile anew and do nothing when there is none, so
 * the game logic can run without a view. Where the caller waits for a reply, the missing view is
 * answered with a default instead, so the flow doesn't hang. Two subscriptions to the touch
 * trigger, one for a general listener and one for the ocean question, are tracked by tokens, with
 * 0 meaning none.
 */
#include "ui/board/BoardPresenter.h"

#include <algorithm>

#include "engine/core/WeakRef.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "actions/IResourceChoicePages.h"
#include "model/GameActionEvent.h"
#include "app/LocalizationInterface.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// A board still being built counts as no board, so calls that arrive early can't touch half-made
// tiles.
HexagonalBoard* Board()
{
    HexagonalBoard* board = HexagonalBoard::Current();
    return board && board->IsBuilt() ? board : nullptr;
}

// Returns null for an id that isn't on this board, which saves the callers a range check of their
// own.
HexagonalBoardTile* Tile(int tileId)
{
    HexagonalBoard* board = Board();
    return board && board->IsBoardTileIDValid(tileId) ? board->GetTileByID(tileId) : nullptr;
}
}  // namespace

BoardPresenter& BoardPresenter::Instance()
{
    // One object lives for the rest of the program, because Register hands its address to the
    // bridge under five interfaces.
    static BoardPresenter s_Presenter;
    return s_Presenter;
}

void BoardPresenter::Register()
{
    PresenterBridge::RegisterView<IGameBoardView>(&Instance());
    PresenterBridge::RegisterView<ITileBoardView>(&Instance());
    PresenterBridge::RegisterView<IHumanAgentBoardInput>(&Instance());
    PresenterBridge::RegisterView<IOceanSlotView>(&Instance());
    PresenterBridge::RegisterView<ITooltipHost>(&Instance());
}

bool BoardPresenter::HasHUDPage() const
{
    UIManager* pages = UIManager::Instance();
    return pages && pages->IsPageInStack(EPage::HUDPage);
}

void BoardPresenter::ShowBoardTooltipIndicator(bool show, engine::Vector3 position, bool isScreenPosition)
{
    // A position that isn't in screen units can't be placed here, so it hides the indicator even
    // when show is true.
    if (HexagonalBoard* board = Board())
        board->Tooltips().ShowIndicator(show && isScreenPosition, {position.x, position.y});
}

void BoardPresenter::InitializeBoard(QV_Game& game, std::function<void()> done)
{
    const QV_GameBoardData* data = game.GetGameData() ? game.GetGameData()->BoardData.get() : nullptr;
    if (!data) {
        // Without board data there is nothing to build, but the callback still runs so that a
        // waiting caller goes on.
        if (done) done();
        return;
    }
    // Must come before the old board is destroyed: it ends a pending ocean question and hides the
    // prompt on that board.
    StopAskingOceanSlot();
    if (HexagonalBoard* old = HexagonalBoard::Current()) engine::Object::Destroy(old->GetGameObject());
    HexagonalBoard* board = HexagonalBoard::Create();
    // The coroutine runs on the new board itself, and done travels with it to be called by
    // Initialize. Until the board reports itself built, Board() returns null to the other methods.
    board->StartCoroutine(board->Initialize(*data, std::move(done)));
}

bool BoardPresenter::HasTileView(int tileId) const { return Tile(tileId) != nullptr; }

void BoardPresenter::HighlightTile(int tileId)
{
    if (HexagonalBoard* board = Board(); board && board->IsBoardTileIDValid(tileId)) board->HighlightTile(tileId);
}

bool BoardPresenter::IsHighlighted(int tileId) const
{
    HexagonalBoardTile* tile = Tile(tileId);
    return tile && tile->IsHighlighted();
}

void BoardPresenter::UnhighlightAllTiles()
{
    if (HexagonalBoard* board = Board()) board->UnhighlightAllTiles();
}

void BoardPresenter::ClearLocationName(int tileId)
{
    if (HexagonalBoardTile* tile = Tile(tileId)) tile->ClearLocationName();
}

void BoardPresenter::SetAsOceanTile(int tileId)
{
    if (HexagonalBoardTile* tile = Tile(tileId)) tile->SetAsOceanTile();
}

void BoardPresenter::SetAsTileType(int tileId, EGridTileType type, EPlayerColor color, int ownerId)
{
    HexagonalBoardTile* tile = Tile(tileId);
    if (!tile) return;
    const PlayerColorDefinition* seat = UIDataSets::Colors().GetPlayerColorDefinition(color);
    // A color without a definition, or None, falls back to white, so a tile that belongs to nobody
    // isn't tinted.
    tile->SetAsTileType(type, seat && color != EPlayerColor::None ? seat->MainColor : engine::Color::White(), ownerId);
}

void BoardPresenter::SetTileTooltip(int tileId, PlaceTilePlayerAction* action, bool outline, bool tooltip)
{
    HexagonalBoardTile* tile = Tile(tileId);
    if (!tile) return;
    // The action and the preview flag are stored before SetPreview is called on the tile, and they
    // are kept even when the tile has no trigger.
    tile->placeTilePlayerAction = action;
    tile->ShowsBonusPreview = tooltip;
    BoardTooltips::SetPreview(*tile, tooltip);
    auto* trigger = tile->GetGameObject()->GetComponent<TooltipTrigger>();
    if (!trigger) return;
    if (outline) {
        trigger->enableTileOutline = true;
        return;
    }
    // The slot is reset: no outline, no tooltip.
    trigger->ObjectOutlineOff();
    trigger->ClearTileOutline();
    trigger->DisableTooltip();
}

HexVector3 BoardPresenter::GetCameraTarget() const
{
    HexagonalBoard* board = Board();
    return board ? board->CameraController()->Target() : HexVector3{};
}

HexVector3 BoardPresenter::GetTileViewPosition(int tileId) const
{
    HexagonalBoardTile* tile = Tile(tileId);
    // An unknown tile yields the present camera target, so a move to it leaves the view where it
    // is.
    if (!tile) return GetCameraTarget();
    const engine::Vector2 at = HexagonalBoard::BoardPointOf(tile->Position());
    // Finding the tile proved that a built board exists, so Board() can't be null here. With a
    // zoom-out distance of 10 and a zoom-in distance of 4, the result is 10 - 6 * 0.66 = 6.04.
    const PerspectiveCameraController* camera = Board()->CameraController();
    // A tile is looked at from two thirds of the way to full zoom-in.
    return {at.x, at.y, camera->MaxZoomOutDistance + (camera->MaxZoomInDistance - camera->MaxZoomOutDistance) * 0.66f};
}

void BoardPresenter::MoveCameraTo(const HexVector3& target, float seconds)
{
    HexagonalBoard* board = Board();
    if (!board) return;
    // Zero or negative time means at once: the target is set and the camera snaps to it, with no
    // sequence of zero length to run.
    if (seconds <= 0.f) {
        board->CameraController()->SetTarget(target);
        board->CameraController()->SnapToTarget();
        return;
    }
    board->CameraController()->MoveToSequence(target, seconds, nullptr);
}

void BoardPresenter::PlaySequence(TileAnimationSequence sequence)
{
    if (HexagonalBoard* board = Board()) {
        board->PlaySequence(std::move(sequence));
        return;
    }
    // With no board to animate on, the steps' actions still run, in order and immediately, so what
    // they do isn't lost along with the animation.
    for (TileSequenceStep& step : sequence.Steps)
        if (step.Action) step.Action();
}

void BoardPresenter::ShowMessage(const std::string& key) { GenericPopup::Show(EGenericPopupPreset::YesOnly, key); }

void BoardPresenter::PushResourcePayment(const TileResourcePaymentRequest& request,
                                         std::function<void(int, int)> onPaid)
{
    // The player says how much of the cost the alternative resource pays, on the payment page.
    if (IResourceChoicePages* pages = PresenterBridge::View<IResourceChoicePages>()) {
        // The page takes over the callback and answers whenever the player decides, so the method
        // returns here with nothing paid yet.
        pages->ShowResourcePayment(request.PaidResource, request.AlternativeResource, request.BaseCost, request.Event,
                                   static_cast<int>(request.TitleTileType), request.KeyDescriptionPopup.c_str(),
                                   std::move(onPaid));
        return;
    }
    // No page to ask on: money first, the alternative resource for what money leaves unpaid.
    int money = request.BaseCost;
    // Without an event or a player board, money stays at the full cost and the alternative pays
    // nothing.
    if (request.Event) {
        QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
        const QV_PlayerBoardData* board = game && game->GetGameData()
                                              ? game->GetGameData()->GetPlayerBoardData(request.Event->PlayerLocalID)
                                              : nullptr;
        // Money is held between 0 and the cost. With a cost of 8 and 5 in the bank the player pays
        // 5 in money and 3 in the alternative; with 20 in the bank it is 8 and 0.
        if (board) money = std::min(request.BaseCost, std::max(0, board->ResourceBank->MegaCredits()->Quantity()));
    }
    if (onPaid) onPaid(money, request.BaseCost - money);
}

void BoardPresenter::RemoveAllHighlights() { UnhighlightAllTiles(); }

void BoardPresenter::HighlightTiles(const std::vector<int>& tileIds)
{
    for (int id : tileIds) HighlightTile(id);
}

void BoardPresenter::ShowTileBonusPreview(int tileId)
{
    if (HexagonalBoardTile* tile = Tile(tileId)) {
        tile->ShowsBonusPreview = true;
        BoardTooltips::SetPreview(*tile, true);
    }
}

void BoardPresenter::SetBoardTouchListener(std::function<void(int tileId)> listener)
{
    // There is one listener at a time: the old subscription goes before the new one is made, and
    // an empty listener just removes it.
    if (m_TouchToken) TilePlacementServices::OnTouchUpTrigger().Unsubscribe(m_TouchToken);
    m_TouchToken = 0;
    if (!listener) return;
    m_TouchToken = TilePlacementServices::OnTouchUpTrigger().Subscribe(
        [listener = std::move(listener)](const TileTouchData& touch) {
            // Drags and touches that began or ended over the interface aren't meant for the board.
            if (touch.OverInterface || touch.StartedOverInterface || touch.IsDrag) return;
            listener(touch.BoardTileID);
        });
}

void BoardPresenter::StopAskingOceanSlot()
{
    if (m_OceanToken) TilePlacementServices::OnTouchUpTrigger().Unsubscribe(m_OceanToken);
    // The prompt is hidden only if a question was open. The lit cells are left as they are;
    // callers unlight them where needed.
    if (m_OceanToken)
        if (HexagonalBoard* board = HexagonalBoard::Current()) board->HidePrompt();
    m_OceanToken = 0;
    m_OceanSlots.clear();
}

void BoardPresenter::AskOceanSlot(int /*playerLocalId*/, std::function<void(int)> done)
{
    // A new question replaces the old one, whose callback is then never called.
    StopAskingOceanSlot();
    QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
    std::vector<int> free;
    if (game && game->GetGameData() && game->GetGameData()->BoardData)
        for (const QV_GridSlotTileData* slot : game->GetGameData()->BoardData->GetAvailableOceanSlots(false))
            free.push_back(slot->TileID());
    HexagonalBoard* board = Board();
    std::vector<int> shown;
    if (board)
        for (int id : free)
            if (board->IsBoardTileIDValid(id)) shown.push_back(id);
    // With no cell to click, the answer is given at once: the first free slot, or -1 when there is
    // none. Free slots 12 and 30 with no board on screen give 12.
    if (shown.empty()) {
        if (done) done(free.empty() ? -1 : free.front());
        return;
    }
    board->UnhighlightAllTiles();
    for (int id : shown) board->HighlightTile(id);
    m_OceanSlots = shown;
    board->ShowPrompt(LocalizationInterface::GetLocalizedText("Board/ChooseOceanSlot"));
    // Remembers which board was asked without keeping it alive, so a touch on a later board can't
    // answer for this one.
    engine::WeakRef<HexagonalBoard> asked(board);
    m_OceanToken = TilePlacementServices::OnTouchUpTrigger().Subscribe(
        [this, asked, done = std::move(done)](const TileTouchData& touch) {
            // The game of the ask was left: its answer goes nowhere.
            if (!asked || HexagonalBoard::Current() != asked.Get()) {
                StopAskingOceanSlot();
                return;
            }
            if (touch.OverInterface || touch.StartedOverInterface || touch.IsDrag || touch.BoardTileID < 0) return;
            // A touch on any other cell is ignored and the question stays open.
            if (std::find(m_OceanSlots.begin(), m_OceanSlots.end(), touch.BoardTileID) == m_OceanSlots.end()) return;
            const int chosen = touch.BoardTileID;
            // The answer may ask again: this ask ends first.
            auto answer = done;
            // If the answer ran first and asked again, this call would cancel the new question and
            // the next one would unlight its cells. The callback is copied beforehand because
            // unsubscribing may release the lambda that holds it.
            StopAskingOceanSlot();
            UnhighlightAllTiles();
            if (answer) answer(chosen);
        });
}

}  // namespace UI
