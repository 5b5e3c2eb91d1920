/*
 * Builds the planet board's objects, makes the cell views and keeps them in step with the rules
 * board and the camera. Create sets up the canvas and its layers; Initialize then fills m_Grid
 * over several frames as a coroutine. Until that ends m_IsBuilt is false and Update does nothing.
 * Afterwards Update compares the views with the rules board, lays them out and refreshes tooltips,
 * with revision numbers and the last viewport telling it what has changed. Placement animations
 * run as sequences, and the comparison with the rules board waits while one plays.
 */
#include "ui/board/HexagonalBoard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/ApplicationManager.h"
#include "app/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "model/QV_CustomSetupData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/BoardKeyCursor.h"
#include "ui/common/HudGame.h"
#include "ui/common/MultiTabPage.h"
#include "ui/common/kit/TooltipTrigger.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
engine::WeakRef<HexagonalBoard> s_Current;

// Board units: the tiles' hexagon radius and the planet's radius.
constexpr float kHexRadius = 5.8f;
constexpr float kPlanetRadius = 53.f;
// The board's extent at full zoom-out, in board units.
constexpr float kBoardWidth = 108.f;
// LayoutTiles fits both extents into the viewport and takes the smaller scale: a viewport of 965
// by 518 pixels gives min(965 / 108, 518 / 86) = min(8.94, 6.02), so 6.02 pixels a unit, and the
// height decides.
constexpr float kBoardHeight = 86.f;

QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }

void OnBoardLayer(engine::GameObject* object) { object->SetLayer(Fennick::InputModule::Layers::Board); }

engine::Color SeatColour(EPlayerColor seat)
{
    const PlayerColorDefinition* definition = UIDataSets::Colors().GetPlayerColorDefinition(seat);
    return definition && seat != EPlayerColor::None ? definition->MainColor : engine::Color::White();
}

// The part after the last slash, or the whole text if there is none: "Maps/Grounds/Sand" gives
// "Sand". SetBackgroundMap uses it to turn a texture path into a colour key.
std::string LastPart(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

HexagonalBoard* HexagonalBoard::Current() { return s_Current.Get(); }

// Makes no cells yet; Initialize must follow. The board becomes Current before it has cells, so
// users of Current must reckon with an empty grid.
HexagonalBoard* HexagonalBoard::Create()
{
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("HexagonalBoard");
    if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>()) {
        scaler->matchWidthOrHeight = 1.f;
        scaler->Apply();
    }
    // Above the interface's background page, below every other page.
    canvas->sortingOrder = -1;
    engine::GameObject* root = canvas->GetGameObject();
    OnBoardLayer(root);
    auto* board = root->AddComponent<HexagonalBoard>();
    board->m_Root = dynamic_cast<engine::RectTransform*>(root->GetTransform());

    engine::RectTransform* backdrop = engine::UiFactory::CreateRect("Stars", root->GetTransform());
    backdrop->Stretch();
    OnBoardLayer(backdrop->GetGameObject());
    auto* stars = backdrop->GetGameObject()->AddComponent<engine::Image>();
    stars->color = UIDataSets::Color("Board/Space");
    stars->gradient = engine::Image::Gradient::Radial;
    stars->gradientColor = UIDataSets::Color("Surface/Backdrop");
    stars->raycastTarget = false;
    board->m_Stars = stars;

    engine::RectTransform* planet = engine::UiFactory::CreateRect("Planet", root->GetTransform());
    // Anchored to the canvas's top left corner, because LayoutTiles gives positions from there
    // with y negated. The cell views use the same anchors.
    planet->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    planet->SetPivot({0.5f, 0.5f});
    OnBoardLayer(planet->GetGameObject());
    board->m_Planet = planet->GetGameObject()->AddComponent<engine::Image>();
    board->m_Planet->shape = engine::Image::Shape::Circle;
    board->m_Planet->gradient = engine::Image::Gradient::Radial;
    board->m_Ground = UIDataSets::Color("Board/Planet");
    board->m_Planet->color = board->m_Ground;
    board->m_Planet->gradientColor = UIDataSets::Color("Board/PlanetEdge");
    board->m_Planet->outlineColor = UIDataSets::Color("Board/Halo");
    board->m_Planet->outlineWidth = 3.f;
    board->m_Planet->raycastTarget = false;

    board->m_TintLayer = engine::UiFactory::CreateRect("PlanetTints", root->GetTransform());
    board->m_TintLayer->Stretch();
    OnBoardLayer(board->m_TintLayer->GetGameObject());
    board->m_VisualTileController = root->AddComponent<VisualTileController>();

    board->m_TileContainer = engine::UiFactory::CreateRect("HexagonalBoardTileContainer", root->GetTransform());
    board->m_TileContainer->Stretch();
    OnBoardLayer(board->m_TileContainer->GetGameObject());
    board->m_PromptPanel =
        engine::UiFactory::CreatePanel(root->GetTransform(), "Prompt", UIDataSets::Color("Surface/Panel"), 10.f);
    auto* prompt = board->m_PromptPanel->GetRectTransform();
    // In the band the tray leaves at the bottom, which the board's cells never reach.
    prompt->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    prompt->SetPivot({0.5f, 0.5f});
    prompt->SetAnchoredPosition({0.f, board->InsetBottom * 0.5f});
    prompt->SetSizeDelta({560.f, 44.f});
    board->m_PromptPanel->outlineColor = UIDataSets::Color("Accent");
    board->m_PromptPanel->outlineWidth = 2.f;
    board->m_PromptPanel->raycastTarget = false;
    board->m_PromptText = engine::UiFactory::CreateText(prompt, "", 17, UIDataSets::Color("Text/Primary"),
                                                        engine::TextAnchor::MiddleCenter);
    board->m_PromptText->GetGameObject()->SetName("PromptText");
    board->m_PromptText->GetRectTransform()->Stretch();
    board->m_PromptText->raycastTarget = false;
    board->m_PromptPanel->GetGameObject()->SetActive(false);
    board->m_Camera = root->AddComponent<PerspectiveCameraController>();
    root->AddComponent<BoardKeyCursor>();
    board->m_Camera->PlanetShiftEnabled = [] {
        ApplicationManager* app = ApplicationManager::Instance();
        return !app || !app->Configuration() || app->Configuration()->Settings.DoEnablePlanetShift;
    };
    board->m_Tooltips.Build(*board);
    s_Current = board;
    return board;
}

// Cube coordinates to a flat position: x and y pull in opposite directions along the row and z
// picks the row. With size 1 and spacing 0.1 a step of x - y is worth 0.55 and a step of z 0.9.
HexVector3 HexagonalBoard::CalculateBoardTilePosition(const HexVector3& c, float s, float d)
{
    return {(c.x - c.y) * (s * 0.5f + d * 0.5f), 0.f, -(c.z * (s * 0.8f + d))};
}

// Flips z back so that y grows downwards, and scales to board units. Cube (1, -1, 0) gives 2 *
// 0.55 * 10 = 11 across and 0 down; (0, -1, 1) gives 5.5 across and 9 down. Cells of a row are
// thus 11 apart while a hexagon is about 10.05 wide, which leaves a thin gap.
engine::Vector2 HexagonalBoard::BoardPointOf(const HexVector3& cube)
{
    const HexVector3 p = CalculateBoardTilePosition(cube, kTileSize, kTileSpacing);
    return {p.x * kWorldScale, -p.z * kWorldScale};
}

engine::Vector2 HexagonalBoard::TiltedPoint(engine::Vector2 p, engine::Vector2 rotation)
{
    constexpr float kDegrees = 3.14159265f / 180.f;
    // Height of the point above the disc on the sphere: 53 at the middle, 0 at the rim. With a yaw
    // of 10 degrees the middle shifts by 53 * sin 10 = 9.2 units, while a point on the rim at x =
    // 53 moves from 53 to 52.2. The clamp to 0 keeps points beyond the rim from taking the root of
    // a negative number.
    const float depth = std::sqrt(std::max(0.f, kPlanetRadius * kPlanetRadius - p.x * p.x - p.y * p.y));
    const float pitch = rotation.x * kDegrees, yaw = rotation.y * kDegrees;
    return {p.x * std::cos(yaw) + depth * std::sin(yaw), p.y * std::cos(pitch) - depth * std::sin(pitch)};
}

// Gives up a frame after each cell. If the game is left or its board replaced meanwhile, it
// returns early: done is not called, m_IsBuilt stays false and Update leaves the half-made grid
// alone.
engine::Task HexagonalBoard::Initialize(const QV_GameBoardData& board, std::function<void()> done)
{
    Orvo::Log::Info("Creating Board", Orvo::LogTags::UI);
    for (auto& [id, tile] : m_Grid)
        if (tile) engine::Object::Destroy(tile->GetGameObject());
    m_Grid.clear();
    m_IsBuilt = false;
    std::vector<int> ids;
    for (const QV_GridSlotTileData* slot : board.AllTileSlots())
        if (slot) ids.push_back(slot->TileID());
    // The board data belongs to the running game: a game left while its board is laid out stops the lay-out.
    const QV_Game* owner = HudGame::Current();
    for (int id : ids) {
        // This test comes before board is used again: after a wait the reference may point to data
        // that went away with the game.
        if (HudGame::Current() != owner) co_return;
        const QV_GridSlotTileData* slot = board.GetGridElementByID(id);
        if (!slot) continue;
        HexagonalBoardTile* tile = HexagonalBoardTile::Create(m_TileContainer, id);
        tile->m_VisualTileController = m_VisualTileController;
        const TileVector3& p = slot->Infos->TilePosition;
        tile->Initialize(HexVector3{p.x, p.y, p.z}, *slot);
        m_Tooltips.Attach(*tile);
        if (m_Grid.count(id)) {
            Orvo::Log::Error("The Tile ID " + std::to_string(id) + " was already in the grid.", Orvo::LogTags::UI);
        } else {
            m_Grid.emplace(id, tile);
        }
        m_LaidOutRevision = -1;
        co_await engine::WaitForFrame();
        // The game may be left while its board is built: its rules board is gone then.
        QV_Game* running = RunningGame();
        // Compares addresses without reading board, so it also stops when the same game has been
        // given a new rules board.
        if (!running || !running->GetGameData() || running->GetGameData()->BoardData.get() != &board) co_return;
    }
    std::vector<engine::Vector2> points;
    for (const auto& [id, tile] : m_Grid) points.push_back(BoardPointOf(tile->Position()));
    m_VisualTileController->Init(points, m_TintLayer);
    PlaceLocationNames();
    m_LaidOutRevision = -1;
    QV_Game* game = RunningGame();
    if (game && game->GameInfo) InitializeCustomSetup(game->GameInfo->CustomSetupData());
    UnhighlightAllTiles();
    Orvo::Log::Info("Finished creating board", Orvo::LogTags::UI);
    if (game) {
        // The parameters of the game the board shows, and of no other game.
        if (m_StopParameter) m_StopParameter();
        m_StopParameter = SubscribeToGameEvent(game->ModelEventsHandle(), &ModelEvents::OnGlobalParameterChanged,
                                               [this](int value, QV_GlobalParameterGameData* parameter) {
                                                   OnGlobalParameterChangedHandler(value, parameter);
                                               });
    }
    m_IsInitialized = true;
    m_IsBuilt = true;
    // Both arguments go unused. The call starts the greening towards the present completion, so a
    // loaded game does not wait for the next change of a parameter.
    OnGlobalParameterChangedHandler(0, nullptr);
    if (game && GameManager::Instance()->DataSet && game->GameInfo)
        SetBackgroundMap(GameManager::Instance()->DataSet->GetBoardDataSet(game->GameInfo->BoardType));
    ShowPlacedTiles();
    // The Drovia track adds a third column left of the board: the board moves right of it, so that the place
    // names beside its left edge stay in view.
    InsetLeft = game && game->GameInfo && game->GameInfo->UseDrovia ? DroviaInsetLeft : PlainInsetLeft;
    m_LaidOutScreen = {};
    LayoutTiles();
    if (done) done();
}

void HexagonalBoard::OnDestroy()
{
    if (m_StopParameter) std::exchange(m_StopParameter, nullptr)();
    m_IsInitialized = false;
    if (PlanetTween) PlanetTween->Kill(false);
    m_Tooltips.Destroy();
    // A placement waiting on its animation still ends: its remaining steps run now.
    auto sequences = std::move(m_Sequences);
    // The list was moved out first, so an action that starts another sequence does not change what
    // is iterated. RunSequence advances the index before it runs a step, so work goes on after the
    // last started one: of four steps, with the second waiting, the index is 2 and steps 2 and 3
    // (counted from 0) run here.
    for (auto& [sequence, next] : sequences)
        for (; *next < sequence->Steps.size(); ++*next)
            if (auto& action = sequence->Steps[*next].Action) action();
    // A newer board may have taken the place already; its reference must stay.
    if (s_Current.Get() == this) s_Current = nullptr;
}

// An unknown id is logged and gives null, which the highlight methods pass over. Use
// IsBoardTileIDValid where a missing cell is no error.
HexagonalBoardTile* HexagonalBoard::GetTileByID(int boardTileId) const
{
    auto it = m_Grid.find(boardTileId);
    if (it == m_Grid.end()) {
        Orvo::Log::Error("There is no Grid Tile element of ID: " + std::to_string(boardTileId), Orvo::LogTags::UI);
        return nullptr;
    }
    return it->second;
}

void HexagonalBoard::HighlightTile(int boardTileId)
{
    if (HexagonalBoardTile* tile = GetTileByID(boardTileId)) tile->HighlightTile();
    UpdateDimming();
}

void HexagonalBoard::HighlightTile(int boardTileId, engine::Color first, engine::Color second)
{
    if (HexagonalBoardTile* tile = GetTileByID(boardTileId)) tile->HighlightTile(first, second);
    UpdateDimming();
}

void HexagonalBoard::UnhighlightTile(int boardTileId)
{
    if (HexagonalBoardTile* tile = GetTileByID(boardTileId)) tile->UnhighlightTile();
    UpdateDimming();
}

void HexagonalBoard::UnhighlightAllTiles()
{
    for (auto& [id, tile] : m_Grid)
        if (tile) {
            tile->UnhighlightTile();
            BoardTooltips::SetPreview(*tile, false);
        }
    UpdateDimming();
}

bool HexagonalBoard::IsAnyTileHighlighted() const
{
    return std::any_of(m_Grid.begin(), m_Grid.end(),
                       [](const auto& entry) { return entry.second && entry.second->IsHighlighted(); });
}

void HexagonalBoard::UpdateDimming()
{
    m_Dimming = IsAnyTileHighlighted();
    for (auto& [id, tile] : m_Grid)
        if (tile) tile->SetDimmed(m_Dimming);
}

// Works in one direction: it empties views whose slot holds nothing. Tiles the rules hold but the
// views lack are left to ShowPlacedTiles.
void HexagonalBoard::RedrawBoardBasedOnGameData()
{
    QV_Game* game = RunningGame();
    const QV_GameBoardData* board = game && game->GetGameData() ? game->GetGameData()->BoardData.get() : nullptr;
    if (!board) return;
    for (auto& [id, tile] : m_Grid) {
        const QV_GridSlotTileData* slot = board->GetGridElementByID(id);
        if (tile && slot && !slot->HasPlacedTile()) tile->ResetTile();
    }
}

// Runs in Update, frame after frame, so a view that already matches must be skipped: setting it
// again would rebuild its objects and could replay the placement sound. The match is on type,
// owner and the presence of a spawned object.
void HexagonalBoard::ShowPlacedTiles()
{
    QV_Game* game = RunningGame();
    const QV_GameBoardData* board = game && game->GetGameData() ? game->GetGameData()->BoardData.get() : nullptr;
    if (!board) return;
    for (auto& [id, tile] : m_Grid) {
        const QV_GridSlotTileData* slot = board->GetGridElementByID(id);
        if (!tile || !slot) continue;
        const QV_GridTileData* placed = slot->PlacedTile();
        if (!placed) {
            // An empty slot resets its view only if an object stands on it, so a highlight or an
            // ice fill on an empty cell survives.
            if (tile->HasSpawnedObject()) tile->ResetTile();
            continue;
        }
        // Flooding is shown as ocean, and the view then reports Ocean. Comparing the types
        // directly would find a difference in each frame.
        const bool water = placed->TileType == EGridTileType::Ocean || placed->TileType == EGridTileType::Flooding;
        if (water) {
            if (tile->CurrentTileType() != EGridTileType::Ocean || !tile->HasSpawnedObject()) tile->SetAsOceanTile();
            continue;
        }
        if (tile->CurrentTileType() == placed->TileType && tile->CurrentPlayerId() == placed->OwnerID &&
            tile->HasSpawnedObject())
            continue;
        const QV_PlayerBoardData* owner = game->GetGameData()->GetPlayerBoardData(placed->OwnerID);
        tile->SetAsTileType(placed->TileType, SeatColour(owner ? owner->PlayerColor : EPlayerColor::None),
                            placed->OwnerID);
    }
}

// Puts prepared oceans and owned tiles on the views and in the rules board together. If the slot
// were left empty, the next ShowPlacedTiles would reset the view.
void HexagonalBoard::InitializeCustomSetup(const QV_CustomSetupData* setup)
{
    QV_Game* game = RunningGame();
    QV_GameBoardData* board = game && game->GetGameData() ? game->GetGameData()->BoardData.get() : nullptr;
    if (!setup || !board) return;
    for (auto& [id, tile] : m_Grid) {
        if (!tile ||
            std::find(setup->PlacedOceansIDs.begin(), setup->PlacedOceansIDs.end(), id) == setup->PlacedOceansIDs.end())
            continue;
        tile->SetAsOceanTile();
        tile->ClearPlacementBonuses();
        if (QV_GridSlotTileData* slot = board->GetGridElementByID(id))
            slot->PlaceTile(std::make_unique<QV_GridTileData>(EGridTileType::Ocean, -1));
    }
    const std::vector<int> seats = game->GameInfo ? game->GameInfo->GetPlayersLocalIDs() : std::vector<int>{};
    for (int localId : seats) {
        // Local ids start at 1 and the list at 0: seat 2 reads CustomPlayers[1]. A seat beyond the
        // list, such as 4 with three entries, gets nothing.
        if (localId < 1 || localId > static_cast<int>(setup->CustomPlayers.size())) continue;
        const QV_CustomPlayer& custom = setup->CustomPlayers[static_cast<std::size_t>(localId - 1)];
        const QV_PlayerBoardData* player = game->GetGameData()->GetPlayerBoardData(localId);
        const engine::Color colour = SeatColour(player ? player->PlayerColor : EPlayerColor::None);
        for (auto& [id, tile] : m_Grid) {
            auto owned = std::find_if(custom.OwnedTiles.begin(), custom.OwnedTiles.end(),
                                      [id = id](const QV_CustomTile& t) { return t.TileID == id; });
            if (!tile || owned == custom.OwnedTiles.end()) continue;
            // The view gets owner -1 while the slot below gets the seat's id. ShowPlacedTiles sees
            // the two differ and sets the cell once more, this time with the owner's id.
            tile->SetAsTileType(owned->GridTileType, colour, -1);
            // SetAsTileType keeps the bonus icons of a reserved cell, so they are cleared here for
            // those types.
            tile->ClearPlacementBonuses();
            if (QV_GridSlotTileData* slot = board->GetGridElementByID(id))
                slot->PlaceTile(std::make_unique<QV_GridTileData>(owned->GridTileType, localId));
        }
    }
}

void HexagonalBoard::SetBackgroundMap(const QV_BoardDataSet* board)
{
    if (!board) return;
    if (auto ground = UIDataSets::Colors().FindColor("Board/Ground/" + LastPart(board->BoardGroundTexture)))
        m_Ground = *ground;
    if (auto space = UIDataSets::Colors().FindColor("Board/Stars/" + LastPart(board->StarsTexture)))
        m_Stars->color = *space;
    if (auto halo = engine::Color::Parse(board->BoardColor)) m_Planet->outlineColor = *halo;
    ApplyGrass(m_GrassOverlay);
}

// Eases the green share from where it stands to half the completion: 0.6 complete aims at 0.3. The
// running tween is killed first, or two would write m_GrassOverlay at once. The new one holds a
// weak reference, so a late step after the board is gone does nothing.
void HexagonalBoard::OnGlobalParameterChangedHandler(int, QV_GlobalParameterGameData*)
{
    if (PlanetTween) PlanetTween->Kill(false);
    QV_Game* game = RunningGame();
    const float target =
        0.5f * (game && game->GetGameData() ? game->GetGameData()->GetGlobalParameterCompletionPercentage() : 0.f);
    engine::WeakRef<HexagonalBoard> self(this);
    PlanetTween = engine::Tweens::Float(m_GrassOverlay, target, 1.f, [self](float value) {
                      if (self) self->ApplyGrass(value);
                  }).shared_from_this();
}

void HexagonalBoard::ApplyGrass(float value)
{
    m_GrassOverlay = value;
    if (!m_Planet) return;
    m_Planet->color = engine::Color::Lerp(m_Ground, UIDataSets::Color("Board/Grass"), value);
}

void HexagonalBoard::ShowPrompt(const std::string& text)
{
    m_PromptText->SetText(text);
    m_PromptPanel->GetGameObject()->SetActive(true);
}

void HexagonalBoard::HidePrompt() { m_PromptPanel->GetGameObject()->SetActive(false); }

HexagonalBoardTile* HexagonalBoard::TileAt(engine::Vector2 screenPoint) const
{
    for (const auto& [id, tile] : m_Grid)
        if (tile && tile->Graphic()->IsRaycastLocationValid(screenPoint)) return tile;
    return nullptr;
}

// The list entry and the counter are set before the coroutine starts, since a sequence without
// waits may finish inside StartCoroutine and remove them again. The steps and the index are shared
// with the coroutine, so OnDestroy can see how far it has come.
void HexagonalBoard::PlaySequence(TileAnimationSequence sequence)
{
    auto shared = std::make_shared<TileAnimationSequence>(std::move(sequence));
    auto next = std::make_shared<std::size_t>(0);
    m_Sequences.emplace_back(shared, next);
    ++m_PlayingSequences;
    StartCoroutine(RunSequence(shared, next));
}

engine::Task HexagonalBoard::RunSequence(std::shared_ptr<TileAnimationSequence> sequence,
                                         std::shared_ptr<std::size_t> next)
{
    while (*next < sequence->Steps.size()) {
        // The index moves on before the action runs, so a step cut off during its wait is not run
        // twice.
        TileSequenceStep& step = sequence->Steps[(*next)++];
        if (step.Action) step.Action();
        if (step.Duration > 0.f) co_await engine::WaitForSeconds(step.Duration);
    }
    m_Sequences.erase(
        std::remove_if(m_Sequences.begin(), m_Sequences.end(), [&](const auto& e) { return e.first == sequence; }),
        m_Sequences.end());
    --m_PlayingSequences;
}

void HexagonalBoard::Update()
{
    if (!m_IsBuilt) return;
    if (QV_Game* game = RunningGame()) {
        const int turn = game->GetCurrentPlayerLocalId();
        if (turn != m_TooltipTurn) {
            m_TooltipTurn = turn;
            TooltipTrigger* open = TooltipTrigger::CurrentlyEnabledTooltip();
            if (open && open->GetGameObject()->GetComponent<HexagonalBoardTile>()) open->DisableTooltip();
        }
    }
    // A sequence reveals its tiles step by step while the rules board may already hold them;
    // comparing now would show them too early.
    if (!IsPlayingSequence()) ShowPlacedTiles();
    LayoutTiles();
    for (auto& [id, tile] : m_Grid) {
        if (!tile) continue;
        int& described = m_DescribedRevision[id];
        // Revisions are stored one higher, because a new map entry starts at 0: a cell at revision
        // 0 compares 0 with 1 and still gets its first description.
        if (described == tile->LookRevision() + 1) continue;
        described = tile->LookRevision() + 1;
        BoardTooltips::Describe(*tile);
    }
}

void HexagonalBoard::PlaceLocationNames()
{
    // A name beside the first or last cell of its row lies over the planet, off every cell; a name in the
    // middle of a row stays inside its own cell.
    for (auto& [id, tile] : m_Grid) {
        if (!tile || !tile->LocationText()) continue;
        const engine::Vector2 at = BoardPointOf(tile->Position());
        bool left = false, right = false;
        for (const auto& [otherId, other] : m_Grid) {
            if (!other || other == tile) continue;
            const engine::Vector2 p = BoardPointOf(other->Position());
            // Rows lie 9 units apart, so 0.01 merely absorbs rounding.
            if (std::abs(p.y - at.y) > 0.01f) continue;
            (p.x < at.x ? left : right) = true;
        }
        // No cell to the left gives -1, none to the right gives 1, and a cell between others gives
        // 0. A cell alone in its row counts as the first.
        tile->PlaceLocationName(!left ? -1 : !right ? 1 : 0);
    }
}

void HexagonalBoard::LayoutTiles()
{
    auto* canvas = GetGameObject()->GetComponent<engine::Canvas>();
    const float scale = canvas ? canvas->GetScaleFactor() : 1.f;
    const float width = static_cast<float>(engine::Screen::Width()),
                height = static_cast<float>(engine::Screen::Height());
    // A screen narrower than the HUD's 1280 units scales the HUD down to its width, from the top left: the
    // board keeps to the room the scaled HUD leaves.
    const float fit = std::min(1.f, width / std::max(0.001f, scale) / 1280.f);
    // A 960 pixel wide screen at scale 1 gives fit 960 / 1280 = 0.75, and the left inset of 110
    // units covers 82.5 pixels.
    const float inset = scale * fit;
    const engine::Rect viewport{InsetLeft * inset, InsetTop * inset,
                                std::max(1.f, width - (InsetLeft + InsetRight) * inset),
                                std::max(1.f, height * fit - (InsetTop + InsetBottom) * inset)};
    if (!(viewport == m_LaidOutScreen)) {
        m_LaidOutScreen = viewport;
        m_Camera->SetViewport(viewport, std::min(viewport.width / kBoardWidth, viewport.height / kBoardHeight),
                              {kBoardWidth, kBoardHeight});
        m_LaidOutRevision = -1;
    }
    // Nothing moves while the view is unchanged. Code that adds cells or changes the viewport sets
    // -1 to force a pass.
    if (m_LaidOutRevision == m_Camera->ViewRevision()) return;
    m_LaidOutRevision = m_Camera->ViewRevision();
    const engine::BoardCamera& view = m_Camera->View();
    const float unit = view.zoom / scale;
    const engine::Vector2 lean = m_Camera->PlanetRotation();
    // A free look rolls the view about its centre.
    const float roll = m_Camera->ViewRoll() * 3.14159265f / 180.f;
    const float cr = std::cos(roll), sr = std::sin(roll);
    const auto rolled = [&](engine::Vector2 p) {
        if (roll == 0.f) return p;
        const engine::Vector2 d{p.x - view.position.x, p.y - view.position.y};
        return engine::Vector2{view.position.x + d.x * cr - d.y * sr, view.position.y + d.x * sr + d.y * cr};
    };
    for (auto& [id, tile] : m_Grid) {
        if (!tile) continue;
        const engine::Vector2 at = view.WorldToScreen(rolled(TiltedPoint(BoardPointOf(tile->Position()), lean)));
        auto* rect = dynamic_cast<engine::RectTransform*>(tile->GetTransform());
        rect->SetAnchoredPosition({at.x / scale, -at.y / scale});
        // A hexagon standing on a corner: sqrt(3) radii wide and 2 radii high, so 10.05 by 11.6
        // board units.
        rect->SetSizeDelta({kHexRadius * 1.7320508f * unit, kHexRadius * 2.f * unit});
    }
    for (std::size_t i = 0; i < m_VisualTileController->Vertices().size(); ++i) {
        engine::Image* disc = m_VisualTileController->DiscOf(static_cast<int>(i));
        const engine::Vector2 at = view.WorldToScreen(rolled(TiltedPoint(m_VisualTileController->Vertices()[i], lean)));
        auto* rect = dynamic_cast<engine::RectTransform*>(disc->GetTransform());
        rect->SetAnchoredPosition({at.x / scale, -at.y / scale});
        // 17.4 board units across with cells 11 apart in a row, so neighbouring tints run into
        // each other.
        rect->SetSizeDelta({kHexRadius * 3.f * unit, kHexRadius * 3.f * unit});
    }
    // The disc follows pan, zoom and roll but not the lean: only the points on it shift.
    const engine::Vector2 centre = view.WorldToScreen(rolled({0.f, 0.f}));
    auto* planet = dynamic_cast<engine::RectTransform*>(m_Planet->GetTransform());
    planet->SetAnchoredPosition({centre.x / scale, -centre.y / scale});
    planet->SetSizeDelta({kPlanetRadius * 2.f * unit, kPlanetRadius * 2.f * unit});
}

}  // namespace UI
