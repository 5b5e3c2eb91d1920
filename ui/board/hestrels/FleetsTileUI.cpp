/*
 * Shows the trade fleets of the players and the price of a trade, on a panel made once and
 * refilled at will. Build makes the frame and two empty areas; Init must follow, and it clears the
 * old content, then lays one row of fleet buttons per player board and a line of alternative
 * costs. The list of fleets it fills is what the lookups, the animations, the taps and the
 * tutorial filter work on afterwards. Those change only what is shown; a trade starts through
 * HestrelsUtils when a tap passes its checks.
 */
#include "ui/board/hestrels/FleetsTileUI.h"

#include "actions/HestrelTradeCosts.h"
#include "actions/HestrelsUtils.h"
#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Tween.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

// The two areas stored here are the parents Init places its buttons and costs in, so a tile has to
// come from Build before Init is called on it.
FleetsTileUI* FleetsTileUI::Build(engine::Transform* parent, float x, float y)
{
    engine::Image* panel = Panel(parent, "FleetsTile", "Surface/PanelLight", x, y, 236.f, 310.f, 10.f);
    panel->outlineColor = UIDataSets::Color("Hestrel/Trade");
    panel->outlineWidth = 2.f;
    auto* tile = panel->GetGameObject()->AddComponent<FleetsTileUI>();
    Icon(panel->GetTransform(), "Icon", Icons::TradeFleetIcon, 8.f, 8.f, 30.f);
    Label(panel->GetTransform(), "Title", Text("Hestrels/FleetsTitle"), 15, 44.f, 8.f, 184.f, 30.f)->fontStyle =
        engine::Text::FontStyle::Bold;
    tile->m_FleetsArea = Place(panel->GetTransform(), "Fleets", 8.f, 44.f, 220.f, 190.f);
    Label(panel->GetTransform(), "CostTitle", Text("Hestrels/TradeCost"), 13, 8.f, 238.f, 220.f, 22.f);
    tile->m_CostsArea = Place(panel->GetTransform(), "Costs", 8.f, 262.f, 220.f, 40.f);
    return tile;
}

// Destroys just the objects Init recorded in m_Created, so the panel, its titles and the two areas
// survive for the next fill. m_Fleets is emptied in the same step because its entries point to the
// destroyed buttons.
void FleetsTileUI::ResetInstance()
{
    for (engine::GameObject* object : m_Created) engine::Object::Destroy(object);
    m_Created.clear();
    m_Fleets.clear();
    m_ShownCosts.clear();
}

void FleetsTileUI::Init(bool clickableFleets, const HestrelsBoardPageParameters& parameters, QV_Game* game)
{
    // The reset comes before the null check, so an Init without a usable game leaves an empty tile
    // and not the fleets of the previous call.
    ResetInstance();
    m_Game = game;
    if (!game || !game->GetGameData() || !game->GameInfo) return;
    const int me = game->GetMyPlayerLocalId();
    const bool myTurn = game->GameInfo->IsItMyTurn();
    // While the player inspects the board no fleet is ready or engaged, and none takes a tap.
    const IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
    const bool inspecting = hud && hud->HasHud() && hud->IsInspectingBoard();
    const bool canPay = myTurn && !inspecting && HestrelsUtils::CanPlayerPayForTrade(game->ActionContext(), me);
    float row = 0.f;
    for (const auto& [id, board] : game->GetGameData()->PlayerBoardData) {
        if (!board) continue;
        const PlayerColorDefinition* colour = UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor);
        // At most one fleet of a row is marked: the first unused one that meets the conditions
        // clears this flag, and the later ones stay Normal.
        bool firstReady = true;
        // The fleet a gain brings shows as one more place (prepared to appear) before the rules add it.
        const std::size_t owned = board->m_TradeFleetsAvailable.size();
        // Value is the index the new fleet will have. With 2 fleets owned and Value 2, the loop
        // below runs for 0, 1 and 2 and the last is the extra place; once the rules hold 3 fleets
        // the test fails, so the fleet is not drawn twice.
        const bool gaining = parameters.BoardMode == EHestrelsBoardMode::AnimateAddNewFleet &&
                             id == parameters.PlayerID && static_cast<int>(owned) == parameters.Value;
        for (std::size_t i = 0; i < owned + (gaining ? 1 : 0); ++i) {
            Fleet fleet;
            fleet.PlayerId = id;
            fleet.IndexForCurrentPlayer = static_cast<int>(i);
            fleet.Clickable = clickableFleets && myTurn && !inspecting;
            // This test has to stay first: the extra place has no entry in m_TradeFleetsAvailable,
            // and the next branch would read past its end.
            if (i >= owned) {
                fleet.State = EState::None;
            } else if (!board->m_TradeFleetsAvailable[i]) {
                fleet.State = EState::Disabled;
            } else if (id == me && firstReady && canPay &&
                       (parameters.BoardMode == EHestrelsBoardMode::DisplayOnly ||
                        parameters.BoardMode == EHestrelsBoardMode::TradeWithHestrel)) {
                fleet.State = parameters.BoardMode == EHestrelsBoardMode::DisplayOnly ? EState::Ready : EState::Engaged;
                firstReady = false;
            }
            // Fleets stand 44 units apart, 40 for the button and 4 of gap, so the third one starts
            // at 4 + 88 = 92.
            const float x = 4.f + 44.f * static_cast<float>(i);
            engine::Button* button =
                Button(m_FleetsArea, "Fleet_" + std::to_string(id) + "_" + std::to_string(i), "", x, row, 40.f, 40.f);
            if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>())
                label->GetGameObject()->SetActive(false);
            auto* background = button->GetGameObject()->GetComponent<engine::Image>();
            background->color = UIDataSets::Color(
                fleet.State == EState::Ready || fleet.State == EState::Engaged ? "Highlight" : "Surface/Row");
            engine::Image* ship = Icon(button->GetTransform(), "Ship", Icons::TradeFleetIcon, 4.f, 4.f, 32.f);
            if (fleet.State == EState::Disabled) ship->color = engine::Color::White().WithAlpha(0.25f);
            else if (colour) ship->color = colour->MainColor;
            Icon(button->GetTransform(), "Marker", Icons::Name(board->PlayerColor), 24.f, 24.f, 14.f);
            // A fleet need not be Ready to take a tap; being the local player's and unused is
            // enough. Whether the trade can be paid is asked again in OnFleetClicked.
            fleet.Tappable = fleet.Clickable && id == me && fleet.State != EState::Disabled;
            // The handler keeps the position and not a pointer to the entry, since a later
            // push_back may move the vector's contents. The position is right because this fleet
            // is pushed at the end of the same pass.
            const std::size_t index = m_Fleets.size();
            button->OnClick().Subscribe([this, index] { OnFleetClicked(index); });
            fleet.Button = button;
            m_Created.push_back(button->GetGameObject());
            m_Fleets.push_back(fleet);
        }
        row += 46.f;
    }
    // Init can run many times on one tile, but one subscription is enough: the handler walks
    // whatever m_Fleets holds when the step changes.
    if (!m_ListensToTutorial) {
        m_TutorialToken = TutorialCardRules::OnStepChanged.Subscribe([this] { ApplyTutorialStep(); });
        m_ListensToTutorial = true;
    }
    // The event reports only changes, so buttons made during a running step must be matched to it
    // here.
    ApplyTutorialStep();
    // The one cost rule of the rules' check: each base cost minus the discounts, never below 0.
    const QV_GameDataSet* dataSet = game->GetGameDataSet();
    if (!dataSet) return;
    float x = 0.f;
    for (const QV_ResourceConfig& cost :
         HestrelTradeCosts::For(*dataSet, game->GetGameData()->GetPlayerBoardData(parameters.PlayerID))) {
        // An "or" goes before each cost but the first. The first cost starts at 0, the word at 56
        // and the second cost at 56 + 26 = 82.
        if (!m_ShownCosts.empty()) {
            engine::Text* orLabel =
                Label(m_CostsArea, "Or", Text("Hestrels/Or"), 13, x, 6.f, 24.f, 28.f, engine::TextAnchor::MiddleCenter);
            m_Created.push_back(orLabel->GetGameObject()->GetParent());
            x += 26.f;
        }
        engine::Image* icon = Icon(m_CostsArea, "CostIcon", Icons::Name(cost.ResourceType), x, 6.f, 26.f);
        engine::Text* amount =
            Label(m_CostsArea, "CostAmount", std::to_string(cost.Quantity), 15, x + 28.f, 6.f, 26.f, 28.f);
        m_Created.push_back(icon->GetGameObject());
        m_Created.push_back(amount->GetGameObject()->GetParent());
        m_ShownCosts.push_back(cost.Quantity);
        x += 56.f;
    }
}

// The pointer returned leads into m_Fleets, so it must not be kept across an Init or a
// ResetInstance.
const FleetsTileUI::Fleet* FleetsTileUI::Find(int player, int index) const
{
    for (const Fleet& fleet : m_Fleets)
        if (fleet.PlayerId == player && fleet.IndexForCurrentPlayer == index) return &fleet;
    return nullptr;
}

// Init adds a player's fleets in index order, so the last match is the used fleet with the highest
// index: with 0 and 1 used and 2 free, it is 1.
const FleetsTileUI::Fleet* FleetsTileUI::LastUsed(int player) const
{
    const Fleet* used = nullptr;
    for (const Fleet& fleet : m_Fleets)
        if (fleet.PlayerId == player && fleet.State == EState::Disabled) used = &fleet;
    return used;
}

// Marking the fleet Normal is what makes the next call skip it: with fleets 0 and 1 used, three
// calls give 0, 1 and null. The player's board is not touched, and Tappable keeps the value Init
// gave it.
engine::Button* FleetsTileUI::TakeReturningFleet(int player)
{
    for (Fleet& fleet : m_Fleets) {
        if (fleet.PlayerId != player || fleet.State != EState::Disabled || !fleet.Button) continue;
        fleet.State = EState::Normal;
        return fleet.Button;
    }
    return nullptr;
}

// Finds the ship by the child name Init gave it and replaces the faded white of a used fleet with
// the player's full colour. A null slot, or a player without a board, changes nothing.
void FleetsTileUI::Landed(int player, engine::Button* slot)
{
    const QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(player) : nullptr;
    engine::Transform* ship = slot ? slot->GetTransform()->Find("Ship") : nullptr;
    auto* image = ship ? ship->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    if (!image || !board) return;
    if (const PlayerColorDefinition* colour = UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor))
        image->color = colour->MainColor;
}

// The slot must already be on the tile, from an Init that drew it as owned or as the extra place.
// It is set to zero size at once and grows to full size with a slight overshoot.
void FleetsTileUI::AnimateAppear(int player, int index, std::function<void()> done)
{
    const Fleet* fleet = Find(player, index);
    if (!fleet || !fleet->Button) {
        if (done) done();
        return;
    }
    engine::Transform* slot = fleet->Button->GetTransform();
    AudioInterface::PlaySound("SFX_MOVE_FLEET");
    slot->SetLocalScale({0.f, 0.f, 1.f});
    engine::Tweens::Scale(slot, {1.f, 1.f, 1.f}, ApplicationManager::FeedbackDurationScaler(0.6f))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([done = std::move(done)] {
            if (done) done();
        });
}

// Tappable is only read here, never overwritten, so a step that blocks the fleets can be followed
// by one that gives back exactly those that were open before.
void FleetsTileUI::ApplyTutorialStep()
{
    // A step entered while the board shows has turned every button off but those it allows.
    const bool allowed = TutorialCardRules::AllowsFleetTap();
    for (const Fleet& fleet : m_Fleets)
        if (fleet.Button) fleet.Button->SetInteractable(fleet.Tappable && allowed);
}

// The tutorial event outlives the tile and its handler holds a raw this, so the subscription must
// end here.
void FleetsTileUI::OnDestroy()
{
    if (m_ListensToTutorial) TutorialCardRules::OnStepChanged.Unsubscribe(m_TutorialToken);
    m_ListensToTutorial = false;
    engine::MonoBehaviour::OnDestroy();
}

// Repeats the checks at the moment of the tap, since the tutorial step or the current player may
// have changed after Init set up the buttons.
void FleetsTileUI::OnFleetClicked(std::size_t index)
{
    if (index >= m_Fleets.size() || !m_Game || !m_Game->GameInfo) return;
    if (!TutorialCardRules::AllowsFleetTap()) return;
    Fleet& fleet = m_Fleets[index];
    if (fleet.PlayerId != m_Game->GetCurrentPlayerLocalId() || fleet.State == EState::Disabled || !fleet.Clickable)
        return;
    fleet.State = EState::Engaged;
    if (!HestrelsUtils::CanPlayerPayForTrade(m_Game->ActionContext(), fleet.PlayerId)) return;
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    HestrelsUtils::StartTradeBoardFlow(m_Game->ActionContext(), fleet.PlayerId, false, nullptr, false);
}

}  // namespace UI
