/*
 * Builds the row of one standard project and answers, from the game as it stands, what it costs,
 * whether it is offered and whether it can be used. Build fixes the project type, and the later
 * answers depend on it. Costs are read from the local player's board, while usability is judged on
 * the current player's, so the two can concern different seats. UpdateElement sets the row's
 * visibility before handing over to the base class, and selecting certain rows tells the HUD which
 * global parameter they affect.
 */
#include "ui/hud/StandardProjectElement.h"

#include "actions/PlayerActionBank.h"
#include "actions/StandardProjectPlayerAction.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "engine/ui/UiFactory.h"
#include "ui/hud/HUDPage.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// The cases run parallel to GivesKey and IsShownInGame: a new project needs an entry in each, or
// its row reads as unknown and stays hidden.
const char* TitleKey(EStandardProject project)
{
    switch (project) {
    case EStandardProject::SellPatents: return "Board/sp_sellpatent_title";
    case EStandardProject::PowerPlant: return "Board/sp_powerplant_title";
    case EStandardProject::Asteroid: return "Board/sp_asteroid_title";
    case EStandardProject::Aquifer: return "Board/sp_aquifer_title";
    case EStandardProject::Greenery: return "Board/sp_greenery_title";
    case EStandardProject::City: return "Board/sp_city_title";
    case EStandardProject::BufferGas: return "Board/sp_buffergas_title";
    case EStandardProject::AirScrapping: return "Board/sp_air_scrapping_title";
    case EStandardProject::PlaceHestrel: return "Board/sp_hestrel_title";
    default: return "Board/sp_unknown_title";
    }
}

// What the project gives, short enough for the row under its name.
const char* GivesKey(EStandardProject project)
{
    // The fallback is a description key, unlike the other entries, which all end in "_gives".
    switch (project) {
    case EStandardProject::SellPatents: return "Board/sp_sellpatent_gives";
    case EStandardProject::PowerPlant: return "Board/sp_powerplant_gives";
    case EStandardProject::Asteroid: return "Board/sp_asteroid_gives";
    case EStandardProject::Aquifer: return "Board/sp_aquifer_gives";
    case EStandardProject::Greenery: return "Board/sp_greenery_gives";
    case EStandardProject::City: return "Board/sp_city_gives";
    case EStandardProject::BufferGas: return "Board/sp_buffergas_gives";
    case EStandardProject::AirScrapping: return "Board/sp_air_scrapping_gives";
    case EStandardProject::PlaceHestrel: return "Board/sp_hestrel_gives";
    default: return "Board/sp_unknown_description";
    }
}

// The local player's board, or the current player's when the game info yields no local player. The
// result can be null, so the cost methods test it before use.
QV_PlayerBoardData* MyBoard()
{
    QV_Game* game = HudGame::Current();
    QV_Player* me = game && game->GameInfo ? game->GameInfo->GetMyPlayer() : nullptr;
    return me ? HudGame::Board(me->LocalID()) : HudGame::Board(HudGame::CurrentPlayerLocalId());
}
}  // namespace

StandardProjectElement* StandardProjectElement::Build(engine::Transform* parent, EStandardProject project, float y)
{
    engine::Image* back =
        HudWidgets::Panel(parent, std::string("StandardProject_") + Orvo::EnumInfo<EStandardProject>::GetName(project),
                          HudLook::SurfaceLight(), 0.f, y, 480.f, 40.f, 6.f);
    auto* element = back->GetGameObject()->AddComponent<StandardProjectElement>();
    // The field starts as PowerPlant, so it is set before the row is asked for anything; left out,
    // each row would price and enable itself as a power plant.
    element->StandardProjectType = project;
    // Has to come before the title is set: NameText is dereferenced below without a null check.
    element->BuildRow("Board/action_use");
    HudWidgets::SetText(element->NameText, HudGame::Localized(TitleKey(project)));
    // The name over what the project gives, so that a row is read without its tooltip.
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(element->NameText->GetTransform()), 14.f, 1.f, 250.f,
                             21.f);
    // Both lines share the 40-high row: the name runs from 1 to 22 and this one from 20 to 39, so
    // making either taller means moving both.
    element->GivesText = HudWidgets::Label(back->GetTransform(), "Gives", HudGame::Localized(GivesKey(project)), 13,
                                           14.f, 20.f, 250.f, 19.f);
    element->GivesText->color = HudLook::MutedText();
    return element;
}

int StandardProjectElement::GetCost() const
{
    QV_Game* game = HudGame::Current();
    QV_PlayerBoardData* board = MyBoard();
    return game && board ? board->GetStandardProjectCost(*game->GetModelContext(), StandardProjectType) : 0;
}

// With no game or board this gives -1 where GetCost gives 0, so code comparing the two must not
// take that difference for a discount.
int StandardProjectElement::GetBaseCost() const
{
    QV_Game* game = HudGame::Current();
    QV_PlayerBoardData* board = MyBoard();
    return game && board ? board->GetStandardProjectBaseCost(*game->GetModelContext(), StandardProjectType) : -1;
}

// The six basic projects show even when there is no game; the variants' projects need one. Buffer
// gas needs both conditions: a multiplayer game with the TR63 setting on still hides it.
bool StandardProjectElement::IsShownInGame() const
{
    QV_Game* game = HudGame::Current();
    switch (StandardProjectType) {
    case EStandardProject::SellPatents:
    case EStandardProject::PowerPlant:
    case EStandardProject::Asteroid:
    case EStandardProject::Aquifer:
    case EStandardProject::Greenery:
    case EStandardProject::City: return true;
    case EStandardProject::BufferGas:
        return game && game->IsSoloModeGame() && game->GetSettings() && game->GetSettings()->UseTR63();
    case EStandardProject::AirScrapping: return game && game->UseDrovia();
    case EStandardProject::PlaceHestrel: return game && game->GetSettings() && game->GetSettings()->UseHestrels();
    default: return false;
    }
}

void StandardProjectElement::UpdateElement()
{
    const int value = static_cast<int>(StandardProjectType);
    // A type outside 1 to 9 is logged and leaves the row's visibility as it was, though the base
    // update still runs. A project numbered 10 would need this range widened too.
    if (value < 1 || value > 9) Orvo::Log::Error("Standard project update element is missing !");
    else GetGameObject()->SetActive(IsShownInGame());
    ActionElementBase::UpdateElement();
}

// Judges only the project's own conditions. For the four projects that place nothing, a board and
// game data are enough, and no price is compared here.
bool StandardProjectElement::IsEnabledSpecific() const
{
    QV_PlayerBoardData* board = HudGame::Board(HudGame::CurrentPlayerLocalId());
    QV_GameData* data = HudGame::Data();
    if (!board || !data) return false;
    switch (StandardProjectType) {
    case EStandardProject::PowerPlant:
    case EStandardProject::Asteroid:
    case EStandardProject::BufferGas:
    case EStandardProject::AirScrapping: return true;
    case EStandardProject::Greenery:
    case EStandardProject::City:
    case EStandardProject::PlaceHestrel: {
        // No bank of this type, or no action in it for the project, leaves the row disabled.
        auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get());
        StandardProjectPlayerAction* project =
            bank ? bank->GetStandardProjectPlayerAction(StandardProjectType) : nullptr;
        if (!project) return false;
        // Weighed on the game as it stands, as the rules weigh it when it is played: a copy an earlier weighing
        // left may show a board or a purse of turns ago.
        project->ResetEvaluableGameData();
        return project->CanPlayAction(true);
    }
    // Usable as long as one ocean slot is returned; a null BoardData counts as none left.
    case EStandardProject::Aquifer: return data->BoardData && !data->BoardData->GetAvailableOceanSlots(false).empty();
    case EStandardProject::SellPatents: return !board->HandCards.empty();
    default: return false;
    }
}

// The flag is passed on for deselection as well; returning early on false would leave the HUD
// unaware that the row was left. Other projects change nothing here.
void StandardProjectElement::OnSelectionChanged(bool selected)
{
    HUDPage* hud = HUDPage::Current();
    if (!hud) return;
    if (StandardProjectType == EStandardProject::Greenery)
        hud->ShowAffectedGlobalParams(EGlobalParameter::OxygenLevel, selected, 0);
    if (StandardProjectType == EStandardProject::Asteroid)
        hud->ShowAffectedGlobalParams(EGlobalParameter::TemperatureLevel, selected, 0);
}

}  // namespace UI
