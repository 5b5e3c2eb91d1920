/*
 * Holds the button logic that tiles share: selecting, using and choosing how far a trade raises
 * the track. A subclass creates the three buttons, calls WireButtons, then calls Bind for the tile
 * record it shows; the handlers read what Bind stored when they are tapped. The raise itself lives
 * in the board's shared parameters, so a change is announced through one static event, on which
 * each bound live tile runs its own Refresh.
 */
#include "ui/board/hestrels/HestrelTileControls.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"
#include "flow/QV_Game.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/hestrels/HestrelTileUI.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/GenericPopup.h"

namespace UI {

HestrelTileControls::~HestrelTileControls() { StopFollowingTradeLevel(); }

// A static local gives one event for the whole program, made on first use, so tiles that know
// nothing of each other can follow the same raise.
engine::Event<>& HestrelTileControls::OnTradeLevelChanged()
{
    static engine::Event<> s_Changed;
    return s_Changed;
}

// Token 0 stands for "not subscribed". Clearing it makes a second call harmless, which matters
// because a tile may stop on being destroyed and again in the destructor.
void HestrelTileControls::StopFollowingTradeLevel()
{
    if (m_TradeLevelToken) OnTradeLevelChanged().Unsubscribe(m_TradeLevelToken);
    m_TradeLevelToken = 0;
}

// The three buttons must exist by now. One wiring serves any number of Binds, because the handlers
// look at the members at tap time.
void HestrelTileControls::WireButtons()
{
    UseButton->OnClick().Subscribe([this] {
        if (!m_Usable || !m_Parameters) return;
        AudioInterface::PlaySound("SFX_SELECT_CARD");
        if (m_Parameters->BoardMode == EHestrelsBoardMode::SelectNewHestrels) {
            if (m_SelectedHandler) m_SelectedHandler(m_Type);
        } else if (m_Used && m_Parameters->BoardMode == EHestrelsBoardMode::BuildHestrel) {
            // A build is asked once more before it is paid for.
            GenericPopupInfo info;
            // The callback and its values are copied into the popup's handler, so the answer
            // applies to the tile asked about even if this one is bound anew meanwhile. The raise
            // is 0 here, as PickedRaise gives one only in a trade.
            info.YesButtonCallback = [used = m_Used, type = m_Type, raise = PickedRaise()] {
                AudioInterface::PlaySound("SFX_MENU_CONFIRM");
                used(type, raise);
            };
            info.NoButtonCallback = [] { AudioInterface::PlaySound("SFX_MENU_CANCEL"); };
            GenericPopup::Show(EGenericPopupPreset::YesNo, "Hestrels/TitleConfirmSelectHestrels",
                               "Hestrels/ConfirmBuildText", info);
        } else if (m_Used) {
            // The raise chosen, no higher than this tile's track allows (a tile at the top of its track hides the
            // raise buttons and raises nothing).
            m_Used(m_Type, PickedRaise());
        }
    });
    auto step = [this](int delta) {
        if (!m_Parameters) return;
        // With a maximum of 2 and a raise of 2, a further step is clamped back to 2; nothing
        // changed, so no event is raised.
        const int raise = std::clamp(m_Parameters->Value + delta, 0, m_MaxRaise);
        if (raise == m_Parameters->Value) return;
        m_Parameters->Value = raise;
        OnTradeLevelChanged().Raise();
    };
    RaiseButton->OnClick().Subscribe([step] { step(1); });
    LowerButton->OnClick().Subscribe([step] { step(-1); });
}

void HestrelTileControls::Bind(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game,
                               Used used, Selected selected)
{
    // The record and the parameters are kept by address, so both must outlive this binding.
    m_Tile = &tile;
    m_Type = tile.HestrelTileType();
    m_Parameters = &parameters;
    m_Game = game;
    m_Used = std::move(used);
    m_SelectedHandler = std::move(selected);
    m_Selected = false;
    // A tile already destroyed (its widget waits for the end of the frame to be freed) shows nothing more.
    if (!m_TradeLevelToken)
        m_TradeLevelToken = OnTradeLevelChanged().Subscribe([this] {
            if (engine::IsLive(dynamic_cast<const engine::Object*>(this))) Refresh();
        });
    const EHestrelsBoardMode mode = parameters.BoardMode;
    // The smaller of the cards' allowance and the room left on the track: an allowance of 3 at
    // level 5 of 6 gives 1. At the top it is 0, which hides the raise buttons below.
    m_MaxRaise =
        mode == EHestrelsBoardMode::TradeWithHestrel
            ? std::max(0, std::min(RaiseAllowed(parameters, game), QV_HestrelsTile::MAX_LEVEL - tile.CurrentLevel()))
            : 0;
    m_Usable = HestrelTileUI::IsUsableIn(tile, parameters, game);
    const char* key = mode == EHestrelsBoardMode::TradeWithHestrel    ? "Hestrels/Trade"
                      : mode == EHestrelsBoardMode::BuildHestrel      ? "Hestrels/Build"
                      : mode == EHestrelsBoardMode::ModifyTradeLevel  ? "Hestrels/MoveTrack"
                      : mode == EHestrelsBoardMode::SelectNewHestrels ? "Hestrels/Select"
                                                                      : "";
    if (auto* label = UseButton->GetGameObject()->GetComponentInChildren<engine::Text>())
        label->SetText(*key ? HestrelWidgets::Text(key) : "");
    UseButton->GetGameObject()->SetActive(parameters.IsPickMode());
    UseButton->SetInteractable(m_Usable);
    const bool raises = m_MaxRaise > 0 && m_Usable;
    RaiseButton->GetGameObject()->SetActive(raises);
    LowerButton->GetGameObject()->SetActive(raises);
}

int HestrelTileControls::RaiseAllowed(const HestrelsBoardPageParameters& parameters, QV_Game* game)
{
    // What the player's cards allow, not the raise picked so far (which the player may have lowered).
    const QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(parameters.PlayerID) : nullptr;
    if (board && board->PassiveValues) return board->PassiveValues->IncreasedLevelBeforeTrade;
    return parameters.Value;
}

// Value is shared by the tiles, so it can exceed what this one can take: a shared raise of 2
// counts as 1 on a tile with room for 1.
int HestrelTileControls::PickedRaise() const
{
    return m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::TradeWithHestrel && m_Usable
               ? std::min(m_Parameters->Value, m_MaxRaise)
               : 0;
}

}  // namespace UI
