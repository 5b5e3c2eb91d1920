/*
 * Builds one enlarged tile and keeps its view, trade level and buttons in step with the board
 * parameters, the game and the tutorial. Build creates and wires the widgets, and Initialize must
 * follow, because it binds the record, parameters and callbacks that the other methods read. A
 * trade click goes straight to the player's trade action, or first turns the board to trade mode
 * and reopens the enlarged tiles. A build click may first ask for a share of heat and ends at the
 * seat's human agent. Both plain-board buttons depend on the same visibility test,
 * CanEnableDownButton.
 */
#include "ui/board/hestrels/ZoomedHestrelTileUI.h"

#include <algorithm>

#include "actions/HestrelsUtils.h"
#include "actions/IResourceChoicePages.h"
#include "actions/PlayerActionBank.h"
#include "actions/TradeWithHestrelPlayerAction.h"
#include "app/AudioInterface.h"
#include "engine/core/GameObject.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_HumanAgent.h"
#include "flow/QV_Player.h"
#include "foundation/Format.h"
#include "model/QV_GameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/board/hestrels/HestrelWidgets.h"
#include "ui/board/hestrels/HestrelsBoardPage.h"
#include "ui/board/hestrels/ZoomedHestrelsPage.h"
#include "ui/common/HestrelsHudViews.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"
#include "ui/common/TutorialCardRules.h"
#include "foundation/Log.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

using namespace HestrelWidgets;

namespace {
// Gives null without a game or game info, for an unknown seat, or when the seat is not played by a
// human; the caller then starts nothing.
QV_HumanAgent* HumanAgentOf(QV_Game* game, int player)
{
    QV_Player* seat = game && game->GameInfo ? game->GameInfo->GetPlayerWithLocalId(player) : nullptr;
    QV_HumanAgent* agent = nullptr;
    return seat && seat->TryGetAgentAsHuman(agent) ? agent : nullptr;
}
void SetLabel(engine::Button* button, const std::string& text)
{
    if (auto* label = button->GetGameObject()->GetComponentInChildren<engine::Text>()) label->SetText(text);
}
}  // namespace

ZoomedHestrelTileUI* ZoomedHestrelTileUI::Build(engine::Transform* parent, float x, float y)
{
    engine::RectTransform* root = Place(parent, "ZoomedHestrelTile", x, y, Width, Height);
    auto* tile = root->GetGameObject()->AddComponent<ZoomedHestrelTileUI>();
    tile->View = HestrelTileView::Build(root, 0.f, 0.f);
    const float row = HestrelTileView::Height + 14.f;
    tile->UseButton = Button(root, "UseButton", "", 0.f, row, 200.f, 46.f);
    tile->LowerButton = Button(root, "LowerButton", "\u2212", 212.f, row, 46.f, 46.f);
    tile->RaiseButton = Button(root, "RaiseButton", "+", 266.f, row, 46.f, 46.f);
    // The trade button takes the same spot as UseButton, so the two must not be shown together.
    // The row starts 14 below the tile and is 46 high, which uses 60 of the 64 that Height adds.
    tile->m_TradeBtn = Button(root, "TradeButton", Text("Hestrels/Trade"), 0.f, row, 200.f, 46.f);
    // Aligned to the right edge: the cost takes 0 to 130 and the button 140 to 330 of this 330
    // wide group. Both sit under one object so that a single SetActive hides them together.
    engine::RectTransform* build = Place(root, "BuildHestrel", Width - 330.f, row, 330.f, 46.f);
    tile->m_BuildHestrelObj = build->GetGameObject();
    tile->m_McCostTxt = Label(build, "Cost", "", 17, 0.f, 0.f, 130.f, 46.f, engine::TextAnchor::MiddleRight);
    tile->m_BuildHestrelBtn = Button(build, "BuildButton", Text("Hestrels/Build"), 140.f, 0.f, 190.f, 46.f);
    tile->WireButtons();
    tile->m_TradeBtn->OnClick().Subscribe([tile] { tile->HandleTrade(); });
    tile->m_BuildHestrelBtn->OnClick().Subscribe([tile] { tile->HandleBuildHestrel(); });
    return tile;
}

// The 0 without a game is only a filler: the callers check the game before the id is used for a
// lookup.
int ZoomedHestrelTileUI::CurrentPlayer() const { return m_Game ? m_Game->GetCurrentPlayerLocalId() : 0; }

void ZoomedHestrelTileUI::Initialize(const QV_HestrelsTile& tile, HestrelsBoardPageParameters& parameters,
                                     QV_Game* game, HestrelTileUI::Used used, HestrelTileUI::Selected selected)
{
    // Bind comes first, since the name, the selection and the button updates below all read what
    // it sets.
    Bind(tile, parameters, game, std::move(used), std::move(selected));
    GetGameObject()->SetName("ZoomedHestrelTile_" + std::string(Orvo::EnumInfo<EHestrelType>::GetName(m_Type)));
    const EHestrelsBoardMode mode = parameters.BoardMode;
    // The tiles already chosen before stepping back from a set-up pick show selected.
    if (mode == EHestrelsBoardMode::SelectNewHestrels) {
        // The board page owns the list of chosen tiles, so the flag is read from there. If that
        // page is missing, the error is logged and the tile is still set up, with its selection
        // left as it was.
        if (auto* board = dynamic_cast<HestrelsBoardPage*>(
                UIManager::Instance() ? UIManager::Instance()->GetPage(EPage::HestrelsBoard) : nullptr)) {
            const auto& chosen = board->SelectedHestrelType();
            m_Selected = std::find(chosen.begin(), chosen.end(), m_Type) != chosen.end();
        } else {
            Orvo::Log::Error("The hestrels board should be shown at this point", Orvo::LogTags::UI);
        }
    }
    // A tutorial step says which of the two buttons may be used; it is asked again at every step.
    if (!m_ListensToTutorial) {
        // Subscribed once per tile, even if Initialize runs again. A second subscription would
        // overwrite the token, and the first could then no longer be removed in OnDestroy.
        m_TutorialToken = TutorialCardRules::OnStepChanged.Subscribe([this] { OnTutorialStepChanged(); });
        m_ListensToTutorial = true;
    }
    UpdateTradeButtonDisplay();
    ToggleBuildHestrelButton();
    Refresh();
}

void ZoomedHestrelTileUI::OnTutorialStepChanged()
{
    if (!m_Tile || !m_Game) return;
    UpdateTradeButtonDisplay();
    ToggleBuildHestrelButton();
}

void ZoomedHestrelTileUI::OnDestroy()
{
    // The subscription captures this tile, so it has to be removed before the tile goes; otherwise
    // the next tutorial step would call into a destroyed object.
    if (m_ListensToTutorial) TutorialCardRules::OnStepChanged.Unsubscribe(m_TutorialToken);
    StopFollowingTradeLevel();
    m_ListensToTutorial = false;
    engine::MonoBehaviour::OnDestroy();
}

void ZoomedHestrelTileUI::Refresh()
{
    if (!m_Tile) return;
    // The view asks for a colour by player id. A player without a board, or no game data at all,
    // gives EPlayerColor::None.
    View->Show(Definition(m_Game, m_Type), *m_Tile, [game = m_Game](int player) {
        const QV_PlayerBoardData* board =
            game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(player) : nullptr;
        return board ? board->PlayerColor : EPlayerColor::None;
    });
    // The level shown is a preview: a track at 2 with a picked raise of 1 shows 3, while the
    // tile's record stays at 2.
    View->ShowLevel(m_Tile->CurrentLevel() + PickedRaise());
    if (auto* panel = View->GetGameObject()->GetComponent<engine::Image>())
        panel->color = UIDataSets::Color(m_Selected ? "Accent/Dark" : "Surface/PanelLight");
    // Only the set-up pick changes its label with the selection; in other modes the button keeps
    // the text it has.
    if (UseButton->GetGameObject()->GetActiveSelf() && m_Parameters &&
        m_Parameters->BoardMode == EHestrelsBoardMode::SelectNewHestrels)
        SetLabel(UseButton, Text(m_Selected ? "Hestrels/Deselect" : "Hestrels/Select"));
}

// Redraws without calling the selection callback, so the page can copy the board's choice into
// each tile without starting another round of selection.
void ZoomedHestrelTileUI::SetButtonSelection(bool selected)
{
    m_Selected = selected;
    Refresh();
}

// The page can switch a usable tile off, for instance when the selection is full, but it cannot
// switch on a tile that is not usable.
void ZoomedHestrelTileUI::SetSelectable(bool interactable) { UseButton->SetInteractable(interactable && m_Usable); }

// A missing HUD counts as not inspecting. A true result also guarantees that the parameters and
// the game are not null, which both button updates rely on when they dereference m_Game.
bool ZoomedHestrelTileUI::CanEnableDownButton() const
{
    const IHudTrayControls* hud = PresenterBridge::View<IHudTrayControls>();
    const bool inspecting = hud && hud->HasHud() && hud->IsInspectingBoard();
    return m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::DisplayOnly && !inspecting && m_Game &&
           m_Game->AmIAllowedToPlay();
}

bool ZoomedHestrelTileUI::CanBuildAHestrel(int index) const
{
    if (!m_Tile || !m_Game || !m_Parameters) return false;
    const EHestrelsBoardMode mode = m_Parameters->BoardMode;
    if (mode != EHestrelsBoardMode::DisplayOnly && mode != EHestrelsBoardMode::BuildHestrel) return false;
    // Places fill in order: with two Hestrels already on the tile, only index 2 can pass, and 0, 1
    // or 3 are refused before the rules are asked.
    return index == static_cast<int>(m_Tile->PlayerIDsHestrels().size()) &&
           HestrelsUtils::CanPlayerBuildHestrel(m_Game->ActionContext(), *m_Tile, CurrentPlayer(),
                                                m_Parameters->BoolValue);
}

// A result of 0 means that the player's board could not be found, not that building is free.
int ZoomedHestrelTileUI::BuildCost() const
{
    QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(CurrentPlayer()) : nullptr;
    if (!board) return 0;
    QV_GameModelContext context(*m_Game);
    return board->GetStandardProjectCost(context, EStandardProject::PlaceHestrel);
}

void ZoomedHestrelTileUI::UpdateTradeButtonDisplay()
{
    const bool shown = CanEnableDownButton();
    m_TradeBtn->GetGameObject()->SetActive(shown);
    // The test of shown must stay first, because it keeps m_Game from being dereferenced when
    // there is no game. The argument of AllowsHestrel tells the two buttons apart: false for the
    // trade, true for the build.
    m_TradeBtn->SetInteractable(
        shown && m_Tile &&
        HestrelsUtils::CanPlayerTradeWithHestrel(m_Game->ActionContext(), *m_Tile, CurrentPlayer(), false) &&
        TutorialCardRules::AllowsHestrel(false));
}

void ZoomedHestrelTileUI::ToggleBuildHestrelButton()
{
    const bool shown = CanEnableDownButton();
    m_BuildHestrelObj->SetActive(shown);
    if (!shown) return;
    const bool canPay = HestrelsUtils::CanPlayerPayToBuildAHestrel(m_Game->ActionContext(), CurrentPlayer());
    // Paying and placing are separate conditions, and the tutorial can veto both. The index passed
    // is the tile's next place, so the place test inside CanBuildAHestrel holds and the board mode
    // and build rules decide.
    m_BuildHestrelBtn->SetInteractable(canPay && m_Tile &&
                                       CanBuildAHestrel(static_cast<int>(m_Tile->PlayerIDsHestrels().size())) &&
                                       TutorialCardRules::AllowsHestrel(true));
    m_McCostTxt->SetText(Orvo::Format(Text("Hestrels/BuildCost"), BuildCost()));
}

void ZoomedHestrelTileUI::HandleBuildHestrel()
{
    if (!m_BuildHestrelBtn->GetInteractable() || !m_Game || !m_Game->GetGameData()) return;
    const QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(CurrentPlayer());
    const auto* heat =
        board && board->ResourceBank ? board->ResourceBank->GetResourceByType(EResourceType::Heat) : nullptr;
    // At least one heat is needed for the question to make sense: a player who may pay with heat
    // but has 0 goes straight to the build with no heat.
    const bool heatPays =
        board && board->PassiveValues && board->PassiveValues->CanPayWithHeat && heat && heat->Quantity() >= 1;
    IResourceChoicePages* pages = PresenterBridge::View<IResourceChoicePages>();
    if (!heatPays || !pages) {
        StartBuildHestrelStandardProject(0);
        return;
    }
    // The answer comes from another page, and this tile may have been destroyed by then. The weak
    // reference turns such a late answer into nothing. Only the second number, the heat, is passed
    // on.
    engine::WeakRef<ZoomedHestrelTileUI> self(this);
    pages->ShowResourcePayment(EResourceType::MegaCredit, EResourceType::Heat, BuildCost(), nullptr,
                               static_cast<int>(EGridTileType::Invalid), m_KeyDescriptionZiduzuBuildPopup.c_str(),
                               [self](int, int heatCost) {
                                   if (self) self->StartBuildHestrelStandardProject(heatCost);
                               });
}

void ZoomedHestrelTileUI::StartBuildHestrelStandardProject(int heat)
{
    // The type and the agent are fetched before the pop, because the zoomed page destroys its
    // tiles when it leaves the stack. No member may be read after that point. Without a human
    // agent the page still closes, but no project starts.
    const EHestrelType type = m_Type;
    QV_HumanAgent* agent = HumanAgentOf(m_Game, CurrentPlayer());
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(EPage::ZoomedHestrelsPage))
        pages->Pop(EPage::ZoomedHestrelsPage);
    if (agent) agent->HandleSelectStandardProjectSelection(EStandardProject::PlaceHestrel, heat, type);
}

void ZoomedHestrelTileUI::HandleTrade()
{
    if (!m_TradeBtn->GetInteractable() || !m_Game || !m_Game->GetGameData()) return;
    const int player = CurrentPlayer();
    const QV_PlayerBoardData* board = m_Game->GetGameData()->GetPlayerBoardData(player);
    // With no raise allowed before a trade (a value of 0) the trade runs at once; from 1 upwards
    // the player first gets to pick the raise in trade mode.
    if (!board || !board->PassiveValues || board->PassiveValues->IncreasedLevelBeforeTrade < 1) {
        ExecuteTrade();
        return;
    }
    // The track may be raised first: the board turns to trade mode and the enlarged tiles open on this one again.
    const EHestrelType type = m_Type;
    // The board must be in trade mode before the enlarged page is updated, since that page reads
    // the mode from the board's parameters. Its update also rebuilds the tiles, this one included,
    // which is why the type is held in a local.
    HestrelsUtils::StartTradeBoardFlow(m_Game->ActionContext(), player, false, nullptr, false);
    if (UIManager* pages = UIManager::Instance())
        pages->PushOrUpdateParameters(EPage::ZoomedHestrelsPage, ZoomedHestrelsPageParameters::CreateForTrade(type));
}

void ZoomedHestrelTileUI::ExecuteTrade()
{
    QV_PlayerBoardData* board =
        m_Game && m_Game->GetGameData() ? m_Game->GetGameData()->GetPlayerBoardData(CurrentPlayer()) : nullptr;
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    // Without a board, an action bank of the expected type or a trade action in it, the click has
    // no effect.
    auto* trade = bank ? bank->GetSpecificPlayerAction<TradeWithHestrelPlayerAction>() : nullptr;
    if (!trade) return;
    // The action takes the target and asks for the payment; once paid the board hands the trade to the agent.
    const int raise =
        m_Parameters && m_Parameters->BoardMode == EHestrelsBoardMode::TradeWithHestrel ? m_Parameters->Value : 0;
    trade->OnHestrelSelected({m_Type}, raise);
}

}  // namespace UI
