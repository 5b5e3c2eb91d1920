/*
 * Builds the panel with its labels, bars and counters, fills it from a data set's starting values
 * and then keeps it equal to the live game data. Initialize follows Build: it gives the bars their
 * ranges and decides whether the Drovia panel is active, which BarOf reads. From then on Update
 * compares what is shown with the model and sets only what differs. The generation passes through
 * ShowGeneration, where m_ShownGeneration decides whether a level counts as new and flashes.
 */
#include "ui/hud/HUD_GlobalParameters.h"

#include "ui/common/kit/TooltipTrigger.h"

#include "flow/QV_GameInfo.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_GlobalParameterGameData.h"
#include "ui/common/HudGame.h"
#include "ui/common/UIManager.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {

HUD_GlobalParameters* HUD_GlobalParameters::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    engine::Image* panel = Panel(parent, "GlobalParameters", HudLook::Surface(), 8.f, 52.f, 124.f, 540.f, 10.f);
    auto* view = panel->GetGameObject()->AddComponent<HUD_GlobalParameters>();
    engine::Transform* root = panel->GetTransform();
    Label(root, "GenerationTitle", HudGame::Localized("Board/Generation"), 13, 8.f, 4.f, 108.f, 16.f)->color =
        HudLook::MutedText();
    view->GenerationLevelCounter = HUD_GlobalParameterCounter::Build(root, "GenerationCounter", 8.f, 20.f, 108.f, 30.f);
    // Half a second instead of the counter's default of two, so the change marker goes sooner; the
    // ocean counter gets the same.
    view->GenerationLevelCounter->PostCounterTextChangeDelay = 0.5f;
    Label(root, "TemperatureTitle", HudGame::Localized("Board/Temperature"), 13, 4.f, 56.f, 58.f, 16.f)->color =
        HudLook::MutedText();
    Label(root, "OxygenTitle", HudGame::Localized("Board/Oxygen"), 13, 64.f, 56.f, 58.f, 16.f)->color =
        HudLook::MutedText();
    view->TemperatureBar =
        HUD_GlobalParameterBar::Build(root, EGlobalParameter::TemperatureLevel, 8.f, 74.f, 54.f, 400.f);
    view->OxygenBar = HUD_GlobalParameterBar::Build(root, EGlobalParameter::OxygenLevel, 66.f, 74.f, 54.f, 400.f);
    Label(root, "OceanTitle", HudGame::Localized("Board/Oceans"), 13, 8.f, 480.f, 108.f, 16.f)->color =
        HudLook::MutedText();
    view->OceanTileCounter =
        HUD_GlobalParameterCounterWithMaximum::Build(root, "OceanCounter", 8.f, 498.f, 108.f, 32.f);
    view->OceanTileCounter->PostCounterTextChangeDelay = 0.5f;
    // Beside the other bars and level with them, its top below the phase line.
    engine::Image* drovia = Panel(parent, "PanelDrovia", HudLook::Surface(), 136.f, 76.f, 66.f, 516.f, 10.f);
    view->PanelDrovia = drovia->GetGameObject();
    Label(drovia->GetTransform(), "DroviaTitle", HudGame::Localized("Board/DroviaScale"), 13, 4.f, 32.f, 58.f, 16.f)
        ->color = HudLook::MutedText();
    // The 400 high bar lines up with the other two: 76 + 50 = 126 from the top here, 52 + 74 = 126
    // there.
    view->DroviaBar =
        HUD_GlobalParameterBar::Build(drovia->GetTransform(), EGlobalParameter::DroviaScale, 8.f, 50.f, 54.f, 400.f);
    // Inactive until Initialize finds the expansion in use; meanwhile BarOf gives no bar for the
    // Drovia scale.
    view->PanelDrovia->SetActive(false);
    // The solo goal, in the corner left of the tray.
    view->ObjectivePopup = HUD_ObjectivePopup::Build(parent);
    return view;
}

void HUD_GlobalParameters::Initialize(const QV_GameDataSet& dataSet)
{
    GenerationLevelCounter->SetCounter(dataSet.InitialGenerationLevel, true);
    // Range, multiplier and bonus marks go in before the level, and the level is set without
    // animation. Each bonus is reduced to the value it sits at and its type.
    auto setUp = [&dataSet](HUD_GlobalParameterBar* bar, EGlobalParameter parameter) {
        const QV_GlobalParameterData& data = dataSet.GlobalParameterResourceDatas[parameter];
        std::vector<std::pair<int, EBonusType>> bonuses;
        for (const QV_GlobalParameterResourceBonus& bonus : data.Bonuses)
            bonuses.emplace_back(bonus.ResourceValue, bonus.BonusType);
        bar->Initialize(data.MinValue, data.MaxValue, data.IncreaseMultiplier, bonuses);
        bar->SetLevel(data.InitialAmount, false);
    };
    setUp(TemperatureBar, EGlobalParameter::TemperatureLevel);
    const QV_GlobalParameterData& ocean = dataSet.GlobalParameterResourceDatas[EGlobalParameter::OceanLevel];
    // The maximum is set before the count, because the counter's text is made from both.
    OceanTileCounter->Initialize(ocean.MaxValue);
    OceanTileCounter->SetCounter(ocean.InitialAmount, true);
    setUp(OxygenBar, EGlobalParameter::OxygenLevel);
    QV_Game* game = HudGame::Current();
    const bool drovia = game && game->UseDrovia();
    // The panel's active state is the only record that the expansion is in use: BarOf reads it
    // instead of asking the game again.
    PanelDrovia->SetActive(drovia);
    DroviaBar->DroviaScalePanel = HudWidgets::GroupOf(PanelDrovia);
    if (drovia) {
        setUp(DroviaBar, EGlobalParameter::DroviaScale);
        DroviaBar->SetActiveDroviaScalePanel(true);
    }
    // Recorded here without ShowGeneration, so the starting level does not flash.
    m_ShownGeneration = dataSet.InitialGenerationLevel;
    InitializeTooltips();
}

void HUD_GlobalParameters::InitializeTooltips()
{
    const bool solo = HudGame::IsSolo();
    if (auto* trigger = GenerationLevelCounter->GetGameObject()->GetComponent<TooltipTrigger>())
        trigger->SetEnabled(!solo);
    if (!ObjectivePopup) return;
    ObjectivePopup->GetGameObject()->SetActive(solo);
    if (ObjectivePopup->m_Toggler) ObjectivePopup->m_Toggler->SetIsOn(true);
}

HUD_GlobalParameterBar* HUD_GlobalParameters::BarOf(EGlobalParameter parameter) const
{
    switch (parameter) {
    case EGlobalParameter::TemperatureLevel: return TemperatureBar;
    case EGlobalParameter::OxygenLevel: return OxygenBar;
    // Without the expansion the caller gets null, so the loops in ShowModelValues and Update skip
    // the scale.
    case EGlobalParameter::DroviaScale: return PanelDrovia->GetActiveSelf() ? DroviaBar : nullptr;
    default: return nullptr;
    }
}

void HUD_GlobalParameters::ShowModelValues()
{
    QV_GameData* data = HudGame::Data();
    if (!data) return;
    for (EGlobalParameter parameter :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::DroviaScale}) {
        HUD_GlobalParameterBar* bar = BarOf(parameter);
        QV_GlobalParameterGameData* value = data->GetGlobalParameterData(parameter);
        if (bar && value) bar->SetLevel(value->Value, false);
    }
    if (data->OceanLevel) OceanTileCounter->SetCounter(data->OceanLevel->Value, false);
    GenerationLevelCounter->SetCounter(data->GenerationLevel, false);
    // Keeps the flash test in step: if the model stands at 5, a later ShowGeneration(5) finds 5 >
    // 5 false and does not flash.
    m_ShownGeneration = data->GenerationLevel;
}

void HUD_GlobalParameters::Update()
{
    QV_GameData* data = HudGame::Data();
    if (!data) return;
    for (EGlobalParameter parameter :
         {EGlobalParameter::TemperatureLevel, EGlobalParameter::OxygenLevel, EGlobalParameter::DroviaScale}) {
        HUD_GlobalParameterBar* bar = BarOf(parameter);
        QV_GlobalParameterGameData* value = data->GetGlobalParameterData(parameter);
        // A sliding bar is left to finish its animation; if its target still differs from the
        // model afterwards, it jumps there. Comparing first avoids setting an unchanged level on
        // each update.
        if (bar && value && bar->IsInitialized() && !bar->IsSliding() && bar->TargetLevel() != value->Value)
            bar->SetLevel(value->Value, false);
    }
    if (data->OceanLevel && OceanTileCounter->Value() != data->OceanLevel->Value)
        OceanTileCounter->SetCounter(data->OceanLevel->Value, false);
    if (GenerationLevelCounter->Value() != data->GenerationLevel) ShowGeneration(data->GenerationLevel);
}

void HUD_GlobalParameters::ShowGeneration(int level)
{
    GenerationLevelCounter->SetCounter(level, true);
    // A new generation flashes its counter (not a replayed one).
    if (level > m_ShownGeneration && !HudGame::IsReloading()) GenerationLevelCounter->TriggerFXAnimation();
    // Stored for a lower level too. Going from 4 back to 3 does not flash, but the next step to 4
    // does, since it is compared with 3.
    m_ShownGeneration = level;
}

}  // namespace UI
