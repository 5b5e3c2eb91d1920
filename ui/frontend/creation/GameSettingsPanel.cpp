#include "ui/frontend/creation/GameSettingsPanel.h"

#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/creation/GameCreationChoiceSettings.h"

namespace UI {

using Toggle = GameCreationToggleSetting::EKind;

GameSettingsPanel* GameSettingsPanel::Build(engine::Transform* parent, EKind kind, float x, float y, float width)
{
    using namespace engine;
    Image* back = UiFactory::CreatePanel(parent, "GameSettingsPanel", UIDataSets::Color("Surface/PanelLight"), 8.f);
    RectTransform* rect = back->GetRectTransform();
    auto* panel = back->GetGameObject()->AddComponent<GameSettingsPanel>();
    Text* title = PageView::Label(rect, "Menus/GameSettings", PageView::TitleSize, TextAnchor::MiddleLeft);
    UiFactory::Place(PageView::RectOf(title), 16.f, 8.f, width - 32.f, 32.f);
    float row = 48.f;
    const float w = width - 32.f;
    auto add = [&](GameCreationSetting* s) {
        panel->m_Settings.push_back(s);
        s->OnSettingChanged = [panel] { panel->Refresh(panel->Record, panel->EditMode); };
        row += 46.f;
    };
    auto toggle = [&](const char* name, Toggle k, const char* key, EGameExtension ext = EGameExtension::None) {
        auto* t = GameCreationSetting::Build<GameCreationToggleSetting>(rect, name, 16.f, row, w);
        t->Configure(k, key, ext);
        add(t);
    };
    if (kind == EKind::Solo) {
        add(GameCreationSetting::Build<GameCreationSoloGoalText>(rect, "GameCreationSoloGoalText", 16.f, row, w));
        add(GameCreationSetting::Build<GameCreationMapsSettings>(rect, "GameCreationMapsSettings", 16.f, row, w));
        toggle("GameCreationUseTR63Settings", Toggle::UseTR63, "Menus/TR63Goal", EGameExtension::Ondrel);
        toggle("GameCreationOndrelPhaseSettings", Toggle::OndrelPhase, "Menus/OndrelPhase", EGameExtension::Ondrel);
        toggle("GameCreationSoloChallengeDroviaSettings", Toggle::SoloChallengeDrovia, "Menus/DroviaExpansion", EGameExtension::Drovia);
        toggle("GameCreationHestrelsSettings", Toggle::Hestrels, "Menus/HestrelsExpansion", EGameExtension::Hestrels);
        toggle("GameCreationExtendedStartSettings", Toggle::ExtendedStart, "Menus/ExtendedStart");
    } else {
        add(GameCreationSetting::Build<GameCreationRuleSettings>(rect, "GameCreationRuleSettings", 16.f, row, w));
        add(GameCreationSetting::Build<GameCreationMapsSettings>(rect, "GameCreationMapsSettings", 16.f, row, w));
        toggle("GameCreationDraftSettings", Toggle::Draft, "Menus/DraftVariant");
        toggle("GameCreationOndrelPhaseSettings", Toggle::OndrelPhase, "Menus/OndrelPhase", EGameExtension::Ondrel);
        toggle("GameCreationDroviaSettings", Toggle::Drovia, "Menus/DroviaExpansion", EGameExtension::Drovia);
        toggle("GameCreationHestrelsSettings", Toggle::Hestrels, "Menus/HestrelsExpansion", EGameExtension::Hestrels);
        if (kind == EKind::Online) {
            add(GameCreationSetting::Build<GameCreationTimeSettings>(rect, "GameCreationTimeSettings", 16.f, row, w));
            add(GameCreationSetting::Build<GameCreationKarmaSettings>(rect, "GameCreationKarmaSettings", 16.f, row, w));
            toggle("GameCreationRankedSettings", Toggle::Ranked, "Menus/RankedGame");
            toggle("GameCreationBotSwapSettings", Toggle::BotSwap, "Menus/BotSwap");
        }
    }
    UiFactory::Place(rect, x, y, width, row + 8.f);
    return panel;
}

void GameSettingsPanel::Refresh(Fennick::SaveModule::OnlineGameParameters* record, bool editMode)
{
    Record = record;
    EditMode = editMode;
    // A widget that writes while it redraws (the map, the time) reports a change; one redraw is enough.
    if (m_Refreshing) return;
    m_Refreshing = true;
    for (GameCreationSetting* setting : m_Settings) setting->Bind(record, editMode);
    m_Refreshing = false;
}

GameCreationSetting* GameSettingsPanel::Find(const std::string& name) const
{
    for (GameCreationSetting* setting : m_Settings)
        if (setting->GetGameObject()->GetName() == name) return setting;
    return nullptr;
}

}  // namespace UI
