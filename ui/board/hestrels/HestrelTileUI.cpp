/*
 * Draws one Hestrel tile: its track, build places, owners' markers, trade income, owner bonus and
 * trading fleet. Build makes the widgets and Initialize binds them to a tile record; from then on
 * Refresh rewrites the variable parts from the record, the shared parameters and a few
 * display-only fields. The animations work through those fields, showing a level or a marker that
 * the record does not hold yet, and then call back. Pointer, tutorial and selection handlers
 * decide separately what may be tapped or lit.
 */
#include "ui/board/hestrels/HestrelTileUI.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "actions/HestrelsUtils.h"
#include "app/ApplicationManager.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Animator.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Tween.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/common/HestrelTileView.h"
#include "ui/common/IntAnimatedText.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

namespace {

// The level figure's bump: up it swells, down it shrinks, and the new figure shows at the middle of the move.
const std::shared_ptr<engine::AnimatorController>& LevelCounterController()
{
    // Parsed once, at the first tile built, and shared by the later ones. Up and Down return to
    // Idle at their end, while the two preview states loop with no way back to Idle listed.
    static const std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Increase", "type": "Trigger"}, {"name": "Decrease", "type": "Trigger"},
                     {"name": "PreviewIncrease", "type": "Trigger"}, {"name": "PreviewDecrease", "type": "Trigger"}],
      "states": [
        {"name": "Idle", "length": 1, "loop": true},
        {"name": "Up", "length": 0.3, "events": [{"time": 0.15, "function": "OnAnimFinished"}],
         "curves": [{"property": "scale", "keys": [[0, 1], [0.15, 1.35], [0.3, 1]]}]},
        {"name": "Down", "length": 0.3, "events": [{"time": 0.15, "function": "OnAnimFinished"}],
         "curves": [{"property": "scale", "keys": [[0, 1], [0.15, 0.7], [0.3, 1]]}]},
        {"name": "PreviewUp", "length": 0.8, "loop": true,
         "curves": [{"property": "scale", "keys": [[0, 1], [0.4, 1.2], [0.8, 1]]}]},
        {"name": "PreviewDown", "length": 0.8, "loop": true,
         "curves": [{"property": "scale", "keys": [[0, 1], [0.4, 0.8], [0.8, 1]]}]}
      ],
      "transitions": [
        {"to": "Up", "conditions": [{"parameter": "Increase"}]},
        {"to": "Down", "conditions": [{"parameter": "Decrease"}]},
        {"to": "PreviewUp", "conditions": [{"parameter": "PreviewIncrease"}]},
        {"to": "PreviewDown", "conditions": [{"parameter": "PreviewDecrease"}]},
        {"from": "Up", "to": "Idle", "exitTime": 1.0},
        {"from": "Down", "to": "Idle", "exitTime": 1.0}
      ]
    })"));
    return controller;
}
// A missing game or board falls back to the definition for EPlayerColor::None. The result may be
// null, so callers test it.
const PlayerColorDefinition* SeatColour(QV_Game* game, int player)
{
    const QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(player) : nullptr;
    return UIDataSets::Colors().GetPlayerColorDefinition(board ? board->PlayerColor : EPlayerColor::None);
}
EPlayerColor SeatOf(QV_Game* game, int player)
{
    const QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(player) : nullptr;
    return board ? board->PlayerColor : EPlayerColor::None;
}
}  // namespace

// Creates the fixed set of widgets with empty texts and sprites; Initialize has to follow before
// the tile shows anything of a record. The vectors filled here are indexed by place or level, so
// their order must match the track.
HestrelTileUI* HestrelTileUI::Build(engine::Transform* parent, float x, float y)
{
    engine::Image* panel = Panel(parent, "HestrelTile", "Surface/PanelLight", x, y, Width, Height, 10.f);
    auto* tile = panel->GetGameObject()->AddComponent<HestrelTileUI>();
    engine::Transform* t = panel->GetTransform();
    tile->m_IconImage = Icon(t, "Icon", "", 8.f, 8.f, 34.f);
    tile->m_Name = Label(t, "Name", "", 15, 48.f, 8.f, Width - 132.f, 34.f);
    tile->m_Name->fontStyle = engine::Text::FontStyle::Bold;
    // The track's level in figures, between the name and the fleet.
    engine::Text* level =
        Label(t, "TradeLevel", "", 20, Width - 80.f, 8.f, 34.f, 34.f, engine::TextAnchor::MiddleCenter);
    level->fontStyle = engine::Text::FontStyle::Bold;
    level->raycastTarget = false;
    level->GetGameObject()->AddComponent<engine::Animator>()->SetController(LevelCounterController());
    tile->m_LevelCounter = level->GetGameObject()->AddComponent<IntAnimatedText>();
    tile->m_LevelCounter->m_textField = level;
    tile->m_LevelCounter->m_timeout = 1.f;
    // The build places under the first track places: an owner's marker, or the reward the next one brings.
    for (int place = 0; place < QV_HestrelsTileData::HESTRELS_MAX_NUMBER_ON_TILE; ++place) {
        // Places are 31 units apart, 28 for the slot and 3 of gap, so the third starts at 8 + 62 =
        // 70. The track slots use the same step, which keeps each build place under its level.
        engine::Image* slot = Panel(t, "BuildPlace_" + std::to_string(place + 1), "Surface/Row",
                                    8.f + 31.f * static_cast<float>(place), 80.f, 28.f, 28.f, 5.f);
        tile->m_BuildPlaces.push_back(slot);
        tile->m_BuildRewardIcons.push_back(Icon(slot->GetTransform(), "Reward", "", 2.f, 1.f, 20.f));
        engine::Text* amount =
            Label(slot->GetTransform(), "Amount", "", 11, 0.f, 15.f, 27.f, 13.f, engine::TextAnchor::MiddleRight);
        amount->raycastTarget = false;
        tile->m_BuildRewardAmounts.push_back(amount);
    }
    // The track: seven places, the first three also build places.
    for (int level = 0; level <= QV_HestrelsTile::MAX_LEVEL; ++level) {
        engine::Image* slot = Panel(t, "TrackSlot_" + std::to_string(level + 1), "Surface/Row",
                                    8.f + 31.f * static_cast<float>(level), 50.f, 28.f, 28.f, 5.f);
        Label(slot->GetTransform(), "Number", std::to_string(level + 1), 13, 0.f, 0.f, 28.f, 28.f,
              engine::TextAnchor::MiddleCenter);
        tile->m_TrackSlots.push_back(slot);
        // Every slot gets its tap button now, switched off; Refresh enables only those a trade can
        // reach.
        auto* tap = slot->GetGameObject()->AddComponent<engine::Button>();
        tap->SetEnabled(false);
        tap->OnClick().Subscribe([tile, level] { tile->ChooseTradeLevel(level); });
        tile->m_TrackTaps.push_back(tap);
        // Markers are 24 wide and start 2 units further in than the 28-wide build places, which
        // centres them there.
        if (level < 3) {
            engine::Image* marker =
                Icon(t, "Marker_" + std::to_string(level + 1), "", 10.f + 31.f * static_cast<float>(level), 80.f, 24.f);
            marker->GetGameObject()->SetActive(false);
            tile->m_Markers.push_back(marker);
        }
    }
    tile->m_Fleet = Icon(t, "Fleet", Icons::TradeFleetIcon, Width - 40.f, 8.f, 32.f);
    tile->m_Fleet->GetGameObject()->SetActive(false);
    tile->m_Income = Label(t, "Income", "", 13, 100.f, 80.f, Width - 140.f, 26.f, engine::TextAnchor::MiddleRight);
    tile->m_IncomeIcon = Icon(t, "IncomeIcon", "", Width - 36.f, 80.f, 26.f);
    // What each owner receives when someone trades with the tile.
    Label(t, "OwnerBonusTitle", Text("Hestrels/OwnerBonusShort"), 13, 8.f, 110.f, 150.f, 22.f);
    tile->m_BonusAmount =
        Label(t, "OwnerBonusAmount", "", 13, 158.f, 110.f, 36.f, 22.f, engine::TextAnchor::MiddleRight);
    tile->m_BonusIcon = Icon(t, "OwnerBonusIcon", "", Width - 32.f, 110.f, 22.f);
    tile->UseButton = Button(t, "UseButton", "", 8.f, 134.f, 130.f, 26.f);
    tile->LowerButton = Button(t, "LowerButton", "\u2212", 146.f, 134.f, 36.f, 26.f);
    tile->RaiseButton = Button(t, "RaiseButton", "+", 190.f, 134.f, 36.f, 26.f);
    // Has to come after the three buttons are assigned, since it subscribes to them directly.
    tile->WireButtons();
    return tile;
}

// May be called again on the same widget for another tile or mode. Bind goes first because the
// name, colours, tutorial check and Refresh below depend on the type, parameters and usability it
// stores.
void HestrelTileUI::Initialize(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters, QV_Game* game,
                               Used used, Selected selected)
{
    Bind(tile, parameters, game, std::move(used), std::move(selected));
    // -1 means no track animation, so ShownLevel goes by the record again. This also ends the hold
    // a finished animation keeps on the level.
    m_AnimatedLevel = -1;
    m_BuildingPlayer = 0;
    m_FleetHidden = false;
    GetGameObject()->SetName("HestrelTile_" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(m_Type)));
    const QV_HestrelsTileData* definition = Definition(game, m_Type);
    m_Name->SetText(definition ? definition->GetLocalizedName(false) : Orvo::EnumInfo<EHestrelType>::GetName(m_Type));
    m_IconImage->sprite = Icons::Sprite(Icons::Name(m_Type));
    m_Selectable = true;
    // An empty value differs from both true and false, so the next check logs the state of the
    // newly bound tile even if it equals the old one.
    m_LoggedInteractable.reset();
    // Runs after Bind because the resting frame takes its colour from the tile type.
    SetHovered(false);
    if (!m_ListensToTutorial) {
        m_TutorialToken = TutorialCardRules::OnStepChanged.Subscribe([this] { UpdateTutorial(); });
        m_ListensToTutorial = true;
    }
    UpdateTutorial();
    Refresh();
    // A track the mode would move shows where it goes, and its figure hints at the way.
    if (IsPreviewingLevel() && m_LevelCounter && parameters.Value != 0) m_LevelCounter->Preview(parameters.Value > 0);
}

bool HestrelTileUI::IsPreviewingLevel() const
{
    return m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::ModifyTradeLevel && m_Usable;
}

// Sorts a place by the number already built. With three places and one owner, place 0 is
// Unavailable, place 1 is Constructible if the player may build now, and place 2 is Available.
// Without a record or a definition the answer is None.
HestrelTileUI::EBuildState HestrelTileUI::BuildState(int place) const
{
    if (!m_Tile || place < 0) return EBuildState::None;
    const QV_HestrelsTileData* definition = Definition(m_Game, m_Type);
    // Limited by the widgets as well as the definition, so a longer bonus list cannot lead past
    // the places Build made.
    const int places = definition ? std::min(static_cast<int>(definition->HestrelCreationBonuses().size()),
                                             static_cast<int>(m_BuildPlaces.size()))
                                  : 0;
    if (place >= places) return EBuildState::None;
    // A marker in the middle of its build animation counts as built, so its place stops offering a
    // reward before the record lists the owner.
    const int built = static_cast<int>(m_Tile->PlayerIDsHestrels().size()) + (m_BuildingPlayer > 0 ? 1 : 0);
    if (place < built) return EBuildState::Unavailable;
    // Only the next place, in a build the player may make now.
    const bool now =
        m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::BuildHestrel && m_Usable && place == built;
    return now ? EBuildState::Constructible : EBuildState::Available;
}

// The places between the current level and the furthest one in reach, both included. At level 2 a
// trade with a maximum raise of 2 gives 2, 3 and 4; a track move of -1 gives 1 and 2.
bool HestrelTileUI::IsTrackPlaceAvailable(int level) const
{
    if (!m_Tile || !m_Parameters || !m_Usable) return false;
    const int current = m_Tile->CurrentLevel();
    int reach = current;
    if (m_Parameters->BoardMode == EHestrelsBoardMode::TradeWithHestrel) reach = current + m_MaxRaise;
    else if (m_Parameters->BoardMode == EHestrelsBoardMode::ModifyTradeLevel)
        reach = std::clamp(current + m_Parameters->Value, 0, QV_HestrelsTile::MAX_LEVEL);
    // With nowhere to go, not even the current place counts as available, so no lone frame is
    // drawn.
    if (reach == current) return false;
    return level >= std::min(current, reach) && level <= std::max(current, reach);
}

void HestrelTileUI::ChooseTradeLevel(int level)
{
    if (!m_Tile || !m_Parameters || m_Parameters->BoardMode != EHestrelsBoardMode::TradeWithHestrel) return;
    if (!IsTrackPlaceAvailable(level)) return;
    const int current = m_Tile->CurrentLevel();
    // Tapping the current place gives 0 and so takes the raise back. The range check above keeps
    // the result between 0 and m_MaxRaise.
    m_Parameters->Value = level - current;
    Orvo::Log::Debug(Orvo::Format("New Level set to {0} - {1} = {2}", level, current, m_Parameters->Value), this);
    // Goes through the shared event and not a direct Refresh, because the raise belongs to the
    // other tiles shown too.
    OnTradeLevelChanged().Raise();
}

// Ends what could still call into this tile: the tutorial event, the shared raise and the frame
// tween. The raise is dropped here without waiting for the destructor, which may run later than
// this call.
void HestrelTileUI::OnDestroy()
{
    if (m_ListensToTutorial) TutorialCardRules::OnStepChanged.Unsubscribe(m_TutorialToken);
    m_ListensToTutorial = false;
    StopFollowingTradeLevel();
    if (auto tween = m_HoverTween.lock()) tween->Kill();
    engine::MonoBehaviour::OnDestroy();
}

// Asked with true for the use button and with false for the tile as a whole. A step that permits
// use also permits opening, but not the other way round. With no step running both are allowed.
bool HestrelTileUI::TutorialAllows(bool use) const
{
    const std::optional<TutorialBoardStep> step = TutorialCardRules::RunningBoardStep();
    if (!step) return true;
    const bool useAllowed = TutorialCardRules::AllowsTileControl(*step, ETutorialBoardControl::UseHestrelTile, m_Type);
    return use ? useAllowed
               : useAllowed ||
                     TutorialCardRules::AllowsTileControl(*step, ETutorialBoardControl::OpenHestrelTile, m_Type);
}

// A running tutorial step decides alone and the board mode is not looked at. Otherwise the three
// modes that act on a tile need it usable, and the rest leave it open to the pointer.
bool HestrelTileUI::IsInteractable() const
{
    if (!m_Parameters) return false;
    if (TutorialCardRules::RunningBoardStep()) return TutorialAllows(false);
    switch (m_Parameters->BoardMode) {
    case EHestrelsBoardMode::TradeWithHestrel:
    case EHestrelsBoardMode::BuildHestrel:
    case EHestrelsBoardMode::ModifyTradeLevel: return m_Usable;
    default: return true;
    }
}

// Brings the log, the button label, the buttons and the hover frame into line with the current
// step. The frame is dropped when the tile stops being interactable, as the pointer may still be
// resting on it.
void HestrelTileUI::UpdateTutorial()
{
    if (!m_Tile) return;
    NoteInteractability();
    // A step shows the select face of a tile not selected, whatever the pick holds.
    if (TutorialCardRules::RunningBoardStep() && m_Parameters &&
        m_Parameters->BoardMode == EHestrelsBoardMode::SelectNewHestrels)
        if (auto* label = UseButton->GetGameObject()->GetComponentInChildren<engine::Text>(true))
            label->SetText(Text("Hestrels/Select"));
    ApplyButtons();
    if (!IsInteractable()) SetHovered(false);
}

// Writes a line only when the state differs from the last one logged, so repeated tutorial updates
// do not fill the log.
void HestrelTileUI::NoteInteractability()
{
    const bool interactable = IsInteractable();
    if (m_LoggedInteractable == interactable) return;
    m_LoggedInteractable = interactable;
    Orvo::Log::Info(Orvo::Format("Set {0} tile interactability to {1}", Orvo::EnumInfo<EHestrelType>::GetName(m_Type),
                                 interactable),
                    Orvo::LogTags::UI, this);
}

void HestrelTileUI::ApplyButtons()
{
    // A step entered while the board shows has turned every button off but those it allows.
    const bool use = TutorialAllows(true);
    // Three separate conditions: the rules allow the mode's action, the board has not barred the
    // tile through SetSelectable, and the step permits use. Keeping them apart lets one change
    // without losing the others.
    UseButton->SetInteractable(m_Usable && m_Selectable && use);
    // Only the step matters for the raise buttons, since Bind has already hidden them where no
    // raise is possible.
    RaiseButton->SetInteractable(use);
    LowerButton->SetInteractable(use);
}

// No hover starts while an animation is counted in m_Animations. Leaving has no such condition, so
// a lit frame can always go out.
void HestrelTileUI::OnPointerEnter(engine::PointerEventData&)
{
    if (IsInteractable() && m_Animations == 0) SetHovered(true);
}

void HestrelTileUI::OnPointerExit(engine::PointerEventData&) { SetHovered(false); }

void HestrelTileUI::SetHovered(bool hovered)
{
    auto* panel = GetGameObject()->GetComponent<engine::Image>();
    if (!panel) return;
    const engine::Color own =
        UIDataSets::Color("Hestrel/" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(m_Type)));
    // Killed before the early return too: a tween still settling would otherwise overwrite the
    // resting width set there.
    if (auto tween = m_HoverTween.lock()) tween->Kill();
    if (hovered == m_Hovered) {
        // Set up again: the frame at rest.
        if (!hovered) {
            panel->outlineColor = own;
            panel->outlineWidth = RestOutline;
        }
        return;
    }
    m_Hovered = hovered;
    // The frame lights and thickens under the pointer, and settles back when it leaves.
    panel->outlineColor = hovered ? UIDataSets::Color("Highlight") : own;
    // The tween can outlast the panel, so the frame is held weakly and checked at each step.
    engine::WeakRef<engine::Image> frame(panel);
    // Starts from the present width and not from a fixed one, so a pointer that leaves halfway
    // makes the frame shrink from where it stood, without a jump.
    m_HoverTween = engine::Tweens::Float(panel->outlineWidth, hovered ? HoverOutline : RestOutline,
                                         ApplicationManager::FeedbackDurationScaler(0.15f),
                                         [frame](float width) {
                                             if (frame) frame->outlineWidth = width;
                                         })
                       .SetEase(engine::Ease::OutQuad)
                       .shared_from_this();
}

// Static and free of widget state, so it can be asked about a record that no tile shows yet.
// Without a game nothing is usable except the candidates of a pick.
bool HestrelTileUI::IsUsableIn(const QV_HestrelsTile& tile, const HestrelsBoardPageParameters& parameters,
                               QV_Game* game)
{
    // Candidates of a pick are chosen whatever the game holds.
    if (parameters.BoardMode == EHestrelsBoardMode::SelectNewHestrels) return true;
    if (!game) return false;
    const int player = parameters.PlayerID;
    switch (parameters.BoardMode) {
    case EHestrelsBoardMode::TradeWithHestrel:
        return HestrelsUtils::CanPlayerTradeWithHestrel(game->ActionContext(), tile, player, parameters.BoolValue);
    case EHestrelsBoardMode::BuildHestrel:
        return HestrelsUtils::CanPlayerBuildHestrel(game->ActionContext(), tile, player, parameters.BoolValue);
    // The excluded tile is refused whatever the rules say of it; for the others the record itself
    // judges whether the player can move it by Value.
    case EHestrelsBoardMode::ModifyTradeLevel: {
        QV_GameModelContext context(*game);
        return tile.HestrelTileType() != parameters.ExcludedHestrel &&
               tile.CanChangeLevelBy(parameters.Value, player, context);
    }
    case EHestrelsBoardMode::SelectNewHestrels: return true;
    // The remaining modes offer no action on a tile.
    default: return false;
    }
}

// Relies on the order of the enum: modes declared before AnimateBoard allow the enlarged view, and
// those from it on do not. A new mode must be placed with this in mind.
bool HestrelTileUI::CanZoomIn(EHestrelsBoardMode mode)
{
    return static_cast<int>(mode) < static_cast<int>(EHestrelsBoardMode::AnimateBoard);
}

// A tap on the tile itself opens the enlarged view through m_Zoom and never trades or builds;
// those go through the use button. A tile with no zoom handler answers with the unavailable sound.
void HestrelTileUI::OnPointerClick(engine::PointerEventData&)
{
    // During a tutorial a tile the step does not allow gives the unavailable sound only.
    const bool blocked = TutorialCardRules::RunningBoardStep() && !TutorialAllows(false);
    if (blocked || !m_Parameters || !m_Zoom || !CanZoomIn(m_Parameters->BoardMode)) {
        AudioInterface::PlaySound("SFX_INGAME_UNAVAILABLE", 0.5f);
        return;
    }
    SetHovered(false);
    AudioInterface::PlaySound("SFX_CARD_INSPECT");
    m_Zoom(m_Type);
}

// Three sources in order: the step of a running or finished animation, the move being previewed,
// then the raise picked for a trade. At level 3 with a raise of 2 it gives 5; a result beyond the
// track is held at its end.
int HestrelTileUI::ShownLevel() const
{
    if (!m_Tile) return 0;
    if (m_AnimatedLevel >= 0) return std::clamp(m_AnimatedLevel, 0, QV_HestrelsTile::MAX_LEVEL);
    const int change = IsPreviewingLevel() ? m_Parameters->Value : PickedRaise();
    return std::clamp(m_Tile->CurrentLevel() + change, 0, QV_HestrelsTile::MAX_LEVEL);
}

// Can be called at any time and as often as needed: it rebuilds what is shown from the present
// state and changes neither the record nor the parameters. A new display-only state should
// therefore be read here, or the next call will paint over it.
void HestrelTileUI::Refresh()
{
    if (!m_Tile) return;
    const int level = ShownLevel();
    // The figure counts from 1; a track animation makes each step of the figure bump, any other change shows at
    // once (as the counter's request too, which it writes again when it is disabled).
    if (m_LevelCounter && level + 1 != m_CounterShown) {
        // A bump needs an earlier figure to start from, so the first one ever shown does not
        // animate. Without a bump the start and end passed below are equal.
        const bool bump = m_AnimatedLevel >= 0 && m_CounterShown > 0;
        if (m_LevelCounter->IsActiveAndEnabled())
            m_LevelCounter->AnimateValue(bump ? m_CounterShown : level + 1, level + 1, {});
        else m_LevelCounter->ShowValue(level + 1);
        // Remembering the figure keeps refreshes that leave the level alone from restarting the
        // bump.
        m_CounterShown = level + 1;
    }
    // The places the track can be set to are framed; in a trade a tap on one picks it.
    const bool taps = m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::TradeWithHestrel &&
                      m_MaxRaise > 0 && m_AnimatedLevel < 0 && TutorialAllows(true);
    for (int i = 0; i < static_cast<int>(m_TrackSlots.size()); ++i) {
        engine::Image* slot = m_TrackSlots[static_cast<std::size_t>(i)];
        // The shown level is tested first. With the record at index 2 and a raise of 1, index 3
        // gets the accent and index 2 the dark accent; with no raise the two coincide and the
        // accent wins.
        slot->color = UIDataSets::Color(i == level                    ? "Accent"
                                        : i == m_Tile->CurrentLevel() ? "Accent/Dark"
                                                                      : "Surface/Row");
        // Frames and taps go away during a track animation, when the shown level no longer matches
        // the record that the reach is counted from.
        const bool available = m_AnimatedLevel < 0 && IsTrackPlaceAvailable(i);
        slot->outlineColor = UIDataSets::Color("Accent");
        slot->outlineWidth = available ? 2.f : 0.f;
        if (i < static_cast<int>(m_TrackTaps.size()))
            m_TrackTaps[static_cast<std::size_t>(i)]->SetEnabled(taps && available);
    }
    // A copy, so the marker under construction can be added for display without altering the
    // record.
    std::vector<int> owners = m_Tile->PlayerIDsHestrels();
    // A marker being built shows before the rules hold it.
    if (m_BuildingPlayer > 0) owners.push_back(m_BuildingPlayer);
    for (std::size_t i = 0; i < m_Markers.size(); ++i) {
        const bool built = i < owners.size();
        m_Markers[i]->GetGameObject()->SetActive(built);
        if (built) m_Markers[i]->sprite = Icons::Sprite(Icons::Name(SeatOf(m_Game, owners[i])));
    }
    // The build places: the rewards of those still free, the next one lit when the player may build there now.
    const QV_HestrelsTileData* shown = Definition(m_Game, m_Type);
    for (std::size_t place = 0; place < m_BuildPlaces.size(); ++place) {
        const EBuildState state = BuildState(static_cast<int>(place));
        m_BuildPlaces[place]->GetGameObject()->SetActive(state != EBuildState::None);
        HestrelTileView::Gain reward;
        // The state check guards the dereference: Available and Constructible come only when a
        // definition exists and the place lies within its bonus list.
        const bool rewarded = (state == EBuildState::Available || state == EBuildState::Constructible) &&
                              HestrelTileView::Describe(shown->HestrelCreationBonuses()[place].get(), reward);
        // A reward without an icon gives a null sprite, and the next line hides the image so no
        // blank square is drawn.
        m_BuildRewardIcons[place]->sprite = rewarded && !reward.Icon.empty() ? Icons::Sprite(reward.Icon) : nullptr;
        m_BuildRewardIcons[place]->GetGameObject()->SetActive(m_BuildRewardIcons[place]->sprite != nullptr);
        m_BuildRewardAmounts[place]->SetText(rewarded ? (reward.IsProduction ? "+" : "") + std::to_string(reward.Amount)
                                                      : std::string());
        m_BuildPlaces[place]->color =
            UIDataSets::Color(state == EBuildState::Constructible ? "Highlight" : "Surface/Row");
    }
    HestrelTileView::Gain bonus;
    // Only the first bonus action is described, as the tile has one amount and one icon for it.
    const bool hasBonus = shown && !shown->HestrelBonusActions().empty() &&
                          HestrelTileView::Describe(shown->HestrelBonusActions().front().get(), bonus);
    m_BonusAmount->SetText(hasBonus ? (bonus.IsProduction ? "+" : "") + std::to_string(bonus.Amount) : std::string());
    m_BonusIcon->sprite = hasBonus && !bonus.Icon.empty() ? Icons::Sprite(bonus.Icon) : nullptr;
    m_BonusIcon->GetGameObject()->SetActive(m_BonusIcon->sprite != nullptr);
    const int trading = m_Tile->PlayerTrading();
    // m_FleetHidden outranks the record, so a refresh in the middle of a fleet's flight does not
    // bring the icon back.
    m_Fleet->GetGameObject()->SetActive(trading > 0 && !m_FleetHidden);
    if (const PlayerColorDefinition* colour = trading > 0 ? SeatColour(m_Game, trading) : nullptr)
        m_Fleet->color = colour->MainColor;
    // The income of a trade at the level shown, described as the enlarged tile describes it.
    std::string income, icon;
    HestrelTileView::Gain gain;
    // Read from the tile's definition, so a candidate not yet in play shows its income too.
    const QV_HestrelsTileData* definition = Definition(m_Game, m_Type);
    // A level beyond the list gives no action, which leaves the income text empty and its icon
    // hidden.
    const QV_CardAction* action = definition && level < static_cast<int>(definition->TradeIncomesActions().size())
                                      ? definition->TradeIncomesActions()[static_cast<std::size_t>(level)].get()
                                      : nullptr;
    if (action && HestrelTileView::Describe(action, gain)) {
        const std::string amount = (gain.IsProduction ? "+" : "") + std::to_string(gain.Amount);
        // A gain without an icon is named in words, since no picture would tell which resource it
        // is.
        income = Orvo::Format(Text("Hestrels/TradeIncome"), amount,
                              gain.Icon.empty() ? " " + Text("Hestrels/AnyResource") : "");
        icon = gain.Icon;
    }
    m_Income->SetText(income);
    m_IncomeIcon->sprite = icon.empty() ? nullptr : Icons::Sprite(icon);
    m_IncomeIcon->GetGameObject()->SetActive(m_IncomeIcon->sprite != nullptr);
    if (auto* panel = GetGameObject()->GetComponent<engine::Image>())
        panel->color = UIDataSets::Color(m_Selected ? "Accent/Dark" : "Surface/PanelLight");
}

// Moves only the level shown; the record is not written here. A zero change or one the rules
// refuse calls done at once, so a caller waiting on it still goes on.
void HestrelTileUI::AnimateTradeLevel(int increase, int player, std::function<void()> done)
{
    if (!m_Tile || !m_Game || increase == 0) {
        if (done) done();
        return;
    }
    QV_GameModelContext context(*m_Game);
    if (!m_Tile->CanChangeLevelBy(increase, player, context)) {
        if (done) done();
        return;
    }
    AudioInterface::PlaySound("SFX_MARKER_HESTREL");
    const int from = m_Tile->CurrentLevel();
    const int to = std::clamp(from + increase, 0, QV_HestrelsTile::MAX_LEVEL);
    // Counted after clamping, so the time fits the places really crossed: from 2 by 2 is two steps
    // and 0.6 seconds before scaling, while from 5 by 3 on a track ending at 6 is one step.
    const int steps = std::abs(to - from);
    ++m_Animations;
    // Set before the tween so the first step has a level to differ from. It stays at the last
    // level after the end, so the figure does not fall back if the record has yet to change.
    m_AnimatedLevel = from;
    Refresh();
    // One step of the track at a time.
    engine::WeakRef<HestrelTileUI> self(this);
    engine::Tweens::Float(0.f, static_cast<float>(steps),
                          ApplicationManager::FeedbackDurationScaler(0.3f * static_cast<float>(steps)),
                          [self, from, to](float t) {
                              if (!self) return;
                              // The small addition guards against rounding: a float just under 2,
                              // such as 1.9995, still counts as step 2.
                              const int step = static_cast<int>(t + 0.001f);
                              const int level = from + (to > from ? step : -step);
                              if (level != self->m_AnimatedLevel) {
                                  self->m_AnimatedLevel = level;
                                  self->Refresh();
                              }
                          })
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, done = std::move(done)] {
            if (self) --self->m_Animations;
            // Runs even when the tile has gone in the meantime, so the flow that waits for the
            // animation is not left hanging.
            if (done) done();
        });
}

void HestrelTileUI::AnimateBuild(int player, std::function<void()> done)
{
    // The number of owners is also the index of the next free marker: with one owner, marker 1
    // appears. A tile without a record, or with no marker left, takes the early exit and calls
    // done.
    const std::size_t place = m_Tile ? m_Tile->PlayerIDsHestrels().size() : m_Markers.size();
    if (place >= m_Markers.size()) {
        if (done) done();
        return;
    }
    ++m_Animations;
    // Refresh reads this to add the new owner, and so activates the marker and gives it the right
    // sprite before the scaling begins. It stays set until the next Initialize.
    m_BuildingPlayer = player;
    Refresh();
    engine::Transform* marker = m_Markers[place]->GetTransform();
    // Shrunk only after Refresh has switched the marker on, so it grows from nothing in place.
    marker->SetLocalScale({0.f, 0.f, 1.f});
    engine::WeakRef<HestrelTileUI> self(this);
    engine::Tweens::Scale(marker, {1.f, 1.f, 1.f}, ApplicationManager::FeedbackDurationScaler(0.5f))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, done = std::move(done)] {
            if (self) --self->m_Animations;
            if (done) done();
        });
}

// Grows the whole tile from a fifth of its size. The count in m_Animations holds off hovering
// until the end, and done is called whether or not the tile still exists.
void HestrelTileUI::AnimateAppear(std::function<void()> done)
{
    AudioInterface::PlaySound("SFX_INGAME_GPINCREASE");
    ++m_Animations;
    GetTransform()->SetLocalScale({0.2f, 0.2f, 1.f});
    engine::WeakRef<HestrelTileUI> self(this);
    engine::Tweens::Scale(GetTransform(), {1.f, 1.f, 1.f}, ApplicationManager::FeedbackDurationScaler(0.5f))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, done = std::move(done)] {
            if (self) --self->m_Animations;
            if (done) done();
        });
}

// The flag is needed besides switching the icon off, because the next Refresh would show it again.
// ShowFleet or Initialize clears it.
void HestrelTileUI::HideFleet()
{
    m_FleetHidden = true;
    m_Fleet->GetGameObject()->SetActive(false);
}

// Asks the record again for the trading player, who may have changed while the icon was hidden;
// with none trading the icon stays off.
void HestrelTileUI::ShowFleet()
{
    m_FleetHidden = false;
    const int trading = m_Tile ? m_Tile->PlayerTrading() : 0;
    m_Fleet->GetGameObject()->SetActive(trading > 0);
    if (const PlayerColorDefinition* colour = trading > 0 ? SeatColour(m_Game, trading) : nullptr)
        m_Fleet->color = colour->MainColor;
}

// Changes the look only: the label in a pick, and through Refresh the panel's colour. The pick
// itself is kept by whoever calls this.
void HestrelTileUI::SetButtonSelection(bool selected)
{
    m_Selected = selected;
    if (m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::SelectNewHestrels)
        if (auto* label = UseButton->GetGameObject()->GetComponentInChildren<engine::Text>(true))
            label->SetText(Text(selected ? "Hestrels/Deselect" : "Hestrels/Select"));
    Refresh();
}

// Kept apart from m_Usable, so allowing the tile again cannot enable a button the rules or a
// tutorial step refuse.
void HestrelTileUI::SetSelectable(bool interactable)
{
    m_Selectable = interactable;
    ApplyButtons();
}

}  // namespace UI
