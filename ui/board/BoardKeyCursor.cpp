/*
 * Steers a cursor over the lit tiles by polling the keys once a frame. Update first drops a cursor
 * whose tile is no longer lit, then handles at most one arrow or an Enter. MoveTo and Leave work
 * as a pair: whatever one switches on for a tile, the other switches off, and both keep the tile
 * reference and its id in step. A choice goes out through the same trigger as a touch, so
 * listeners need no code for the keyboard.
 */
#include "ui/board/BoardKeyCursor.h"

#include <cmath>
#include <limits>

#include "actions/TilePlacementServices.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/board/HexagonalBoard.h"
#include "ui/board/HexagonalBoardTile.h"
#include "ui/common/PageShortcuts.h"
#include "ui/common/kit/TooltipTrigger.h"

namespace UI {

namespace {

engine::Vector2 CentreOf(const HexagonalBoardTile& tile)
{
    // A tile without a RectTransform is placed at the origin rather than failing.
    auto* rect = dynamic_cast<engine::RectTransform*>(tile.GetTransform());
    return rect ? rect->GetScreenRect().center() : engine::Vector2{};
}

// Key repeat counts as a press, so holding an arrow keeps the cursor moving. Enter doesn't use
// this, so holding it can't choose twice.
bool Pressed(engine::KeyCode key) { return engine::Input::GetKeyDown(key) || engine::Input::GetKeyRepeat(key); }

}  // namespace

void BoardKeyCursor::Awake()
{
    // The claim is a stored callback that can be asked after this component is gone; the weak
    // reference then makes it answer false instead of reaching a dead object.
    engine::WeakRef<BoardKeyCursor> self(this);
    PageShortcuts::ClaimArrowsAndEnter([self] { return self && self->IsActive(); });
}

void BoardKeyCursor::OnDestroy()
{
    Leave();
    PageShortcuts::ClaimArrowsAndEnter(nullptr);
}

bool BoardKeyCursor::IsActive() const
{
    const auto* board = GetGameObject()->GetComponent<HexagonalBoard>();
    return IsActiveAndEnabled() && board && board->IsBuilt() && board->IsAnyTileHighlighted() &&
           PageShortcuts::IsTopPage(EPage::HUDPage);
}

HexagonalBoardTile* BoardKeyCursor::Next(const HexagonalBoard& board, const HexagonalBoardTile* from,
                                         engine::Vector2 direction)
{
    std::vector<HexagonalBoardTile*> lit;
    engine::Vector2 middle{};
    // The cast is there only because Grid() isn't const; the tiles are just read.
    for (const auto& [id, tile] : const_cast<HexagonalBoard&>(board).Grid())
        if (tile && tile->IsHighlighted()) {
            lit.push_back(tile);
            const engine::Vector2 c = CentreOf(*tile);
            middle = {middle.x + c.x, middle.y + c.y};
        }
    if (lit.empty()) return nullptr;
    HexagonalBoardTile* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    // With no usable start the direction is ignored and the lit tile nearest the average centre is
    // taken. Lit centres at x = 0, 10 and 50 average 20, so the one at 10 wins.
    if (!from || !from->IsHighlighted()) {
        middle = {middle.x / static_cast<float>(lit.size()), middle.y / static_cast<float>(lit.size())};
        for (HexagonalBoardTile* tile : lit) {
            const engine::Vector2 c = CentreOf(*tile);
            const float d = std::hypot(c.x - middle.x, c.y - middle.y);
            if (d < bestScore) bestScore = d, best = tile;
        }
        return best;
    }
    const engine::Vector2 origin = CentreOf(*from);
    const float length = std::hypot(direction.x, direction.y);
    if (length <= 0.f) return nullptr;
    for (HexagonalBoardTile* tile : lit) {
        if (tile == from) continue;
        const engine::Vector2 c = CentreOf(*tile);
        const float dx = c.x - origin.x, dy = c.y - origin.y;
        const float distance = std::hypot(dx, dy);
        // Guards the division below against a tile lying at the same point as the start.
        if (distance <= 0.f) continue;
        const float cosine = (dx * direction.x + dy * direction.y) / (distance * length);
        // A cosine of 0.5 is 60 degrees, and a tile exactly on that edge still counts.
        if (cosine < 0.5f) continue;
        // Straight ahead first: a cell off the line counts as further away.
        const float score = distance * (1.f + 2.f * (1.f - cosine));
        // A tile 100 away straight ahead scores 100, while one 80 away at 60 degrees scores 80 * 2
        // = 160 and loses. On a tie the first tile in grid order stays.
        if (score < bestScore) bestScore = score, best = tile;
    }
    return best;
}

void BoardKeyCursor::Update()
{
    auto* board = GetGameObject()->GetComponent<HexagonalBoard>();
    if (!board || !IsActive()) {
        Leave();
        return;
    }
    HexagonalBoardTile* current = m_Tile.Get();
    // Lighting can change between frames, for instance when another placement starts. The next
    // arrow then begins again from the middle.
    if (current && !current->IsHighlighted()) {
        Leave();
        current = nullptr;
    }
    static const std::pair<engine::KeyCode, engine::Vector2> arrows[] = {
        {engine::KeyCode::LeftArrow, {-1.f, 0.f}},
        {engine::KeyCode::RightArrow, {1.f, 0.f}},
        {engine::KeyCode::UpArrow, {0.f, -1.f}},
        {engine::KeyCode::DownArrow, {0.f, 1.f}},
    };
    // The first pressed arrow in the table's order wins. The frame ends there even if no tile lies
    // that way, so an Enter in the same frame isn't read.
    for (const auto& [key, direction] : arrows) {
        if (!Pressed(key)) continue;
        if (HexagonalBoardTile* next = Next(*board, current, direction)) MoveTo(next);
        return;
    }
    const bool enter =
        engine::Input::GetKeyDown(engine::KeyCode::Return) || engine::Input::GetKeyDown(engine::KeyCode::KeypadEnter);
    if (!enter || !current) return;
    // Copied because Leave sets the id back to -1. Leaving comes first so that listeners, which
    // may unlight or replace the board, run with no cursor on it. The three false flags pass the
    // listeners' filters for drags and interface touches.
    const int chosen = m_TileID;
    Leave();
    TilePlacementServices::OnTouchUpTrigger().Raise(TileTouchData{false, false, false, chosen});
}

void BoardKeyCursor::MoveTo(HexagonalBoardTile* tile)
{
    // Staying on the same tile must not send exit and enter again, which would disturb the tooltip
    // already showing.
    if (tile == m_Tile.Get()) return;
    Leave();
    m_Tile = engine::WeakRef<HexagonalBoardTile>(tile);
    m_TileID = tile->BoardTileID();
    if (auto* board = GetGameObject()->GetComponent<HexagonalBoard>())
        board->Tooltips().ShowIndicator(true, CentreOf(*tile));
    // Sends the tile's trigger the event a pointer would, so the tooltip follows its normal path.
    if (auto* trigger = tile->GetGameObject()->GetComponent<TooltipTrigger>()) {
        engine::PointerEventData data;
        trigger->OnPointerEnter(data);
    }
}

void BoardKeyCursor::Leave()
{
    // The fields are cleared before anything is called, so code reached from here already sees no
    // cursor. With no tile held it stops after that.
    HexagonalBoardTile* tile = m_Tile.Get();
    m_Tile.Reset();
    m_TileID = -1;
    if (!tile) return;
    if (auto* board = GetGameObject()->GetComponent<HexagonalBoard>()) board->Tooltips().ShowIndicator(false, {});
    if (auto* trigger = tile->GetGameObject()->GetComponent<TooltipTrigger>()) {
        engine::PointerEventData data;
        trigger->OnPointerExit(data);
    }
}

}  // namespace UI
