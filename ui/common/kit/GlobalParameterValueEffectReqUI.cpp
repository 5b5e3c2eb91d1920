/*
 * Shows an amount beside one global parameter or beside the whole set, and sizes itself to fit.
 * ConfigureEffectRequirementUI picks a layout kind from the effect and hands over to ConfigureUI,
 * which writes the number and has SetSpecificValue switch icons and slashes and store the matching
 * sizes in members. ConfigureUI then copies those members into the rect transforms. Build creates
 * the object tree with everything hidden, and OnCloned points a copy's members at its own
 * children.
 */
#include "ui/common/kit/GlobalParameterValueEffectReqUI.h"

#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Log.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Format.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

void GlobalParameterValueEffectReqUI::ConfigureEffectRequirementUI(const ChangeCardRequirementEffect& effect)
{
    ConfigureUI(effect.ValueModifier, GetUIType(effect.IsAnyGlobalParameter),
                effect.GlobalParameterRequirementToChange);
}

GlobalParameterValueEffectReqUI::EUIType GlobalParameterValueEffectReqUI::GetUIType(bool includeAllParameters) const
{
    // The flag is tested first, so a single-parameter effect never looks at the game.
    if (!includeAllParameters) return EUIType::OnlyOneParameter;
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    // With no game, or a game that has no info yet, the answer is the four-icon layout, so the
    // view can also be configured outside a match.
    if (!game) return EUIType::AllPameter;
    if (!game->GameInfo) return EUIType::AllPameter;
    return QV_GameSettingsView(*game->GameInfo).UseDrovia() ? EUIType::AllPameter : EUIType::AllParameterWithoutDrovia;
}

void GlobalParameterValueEffectReqUI::ConfigureUI(int value, EUIType type, EGlobalParameter parameter)
{
    if (m_TxtAmount) m_TxtAmount->SetText(std::to_string(value));
    // This has to come before the transforms are touched, because it writes m_Position, m_RectSize
    // and m_GlobalRectSize, which are read just below.
    SetSpecificValue(type, parameter);
    if (m_GlobalParametersAnchor)
        if (auto* anchor = dynamic_cast<engine::RectTransform*>(m_GlobalParametersAnchor->GetTransform())) {
            anchor->SetAnchoredPosition({m_Position.x, m_Position.y});
            anchor->SetSizeDelta(m_RectSize);
        }
    if (auto* self = dynamic_cast<engine::RectTransform*>(GetTransform())) self->SetSizeDelta(m_GlobalRectSize);
}

void GlobalParameterValueEffectReqUI::ResetUI()
{
    for (engine::GameObject* o :
         {m_Slash1, m_Slash2, m_MiddleSlash, m_TemperatureImg, m_WaterTileImg, m_OxygenImg, m_DroviaScaleImg})
        if (o) o->SetActive(false);
}

void GlobalParameterValueEffectReqUI::SetSpecificValue(EUIType type, EGlobalParameter parameter)
{
    // The cases below only switch objects on, so a view that is configured a second time needs
    // everything hidden first, or icons of the earlier layout would remain.
    ResetUI();
    auto show = [](engine::GameObject* o) {
        if (o) o->SetActive(true);
    };
    switch (type) {
    case EUIType::OnlyOneParameter:
        m_RectSize.x = 20.f;
        m_Position.x = 50.f;
        m_Position.y = 0.f;
        // The layouts change only the widths; the heights of both sizes keep the values given in
        // the class, 25 and 30.
        m_GlobalRectSize.x = 60.f;
        switch (parameter) {
        case EGlobalParameter::TemperatureLevel: show(m_TemperatureImg); break;
        case EGlobalParameter::OxygenLevel: show(m_OxygenImg); break;
        case EGlobalParameter::OceanLevel: show(m_WaterTileImg); break;
        case EGlobalParameter::DroviaScale: show(m_DroviaScaleImg); break;
        // Any other parameter leaves all icons hidden, while the amount and the sizes are still
        // applied.
        default: break;
        }
        break;
    case EUIType::AllPameter:
        // Six objects in three columns make two rows. A row takes 3 * 14 + 2 * 1 = 44 units with
        // the cell size and spacing set in Build, which fits the width of 50 below.
        if (m_GridGlobalParameter) m_GridGlobalParameter->constraintCount = 3;
        for (engine::GameObject* o :
             {m_Slash1, m_Slash2, m_TemperatureImg, m_WaterTileImg, m_OxygenImg, m_DroviaScaleImg})
            show(o);
        m_RectSize.x = 50.f;
        m_Position.x = 0.f;
        m_Position.y = 12.5f;
        m_GlobalRectSize.x = 90.f;
        break;
    case EUIType::AllParameterWithoutDrovia:
        // Three icons and two slashes go in one row: 5 * 14 + 4 * 1 = 74 units, just inside the
        // width of 75. A larger cell or spacing needs a larger width here.
        if (m_GridGlobalParameter) m_GridGlobalParameter->constraintCount = 5;
        for (engine::GameObject* o : {m_Slash1, m_TemperatureImg, m_WaterTileImg, m_OxygenImg, m_MiddleSlash}) show(o);
        m_RectSize.x = 75.f;
        m_Position.x = -20.f;
        m_Position.y = 0.f;
        m_GlobalRectSize.x = 130.f;
        break;
    // Everything is already hidden here and the sizes keep the values of the last layout, so an
    // unknown kind shows the amount alone.
    default:
        Orvo::Log::Error(Orvo::Format("The ui type is not setup for {0}", static_cast<int>(type)),
                         Orvo::GameLogTags::Cards, this);
        break;
    }
}

void GlobalParameterValueEffectReqUI::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    BaseEffectReqUI::OnCloned(original, map);
    // Every child pointer of the view has to be remapped, or configuring the clone would switch
    // the original's icons. A new child member needs an entry here too.
    for (engine::GameObject** o : {&m_TemperatureImg, &m_WaterTileImg, &m_OxygenImg, &m_DroviaScaleImg, &m_Slash1,
                                   &m_Slash2, &m_MiddleSlash, &m_GlobalParametersAnchor})
        *o = map.Remap(*o);
    m_TxtAmount = map.Remap(m_TxtAmount);
    m_GridGlobalParameter = map.Remap(m_GridGlobalParameter);
}

GlobalParameterValueEffectReqUI* GlobalParameterValueEffectReqUI::Build(engine::Transform* parent)
{
    engine::RectTransform* root = engine::UiFactory::CreateRect("GlobalParameterValueEffectReqUI", parent);
    root->SetSizeDelta({60.f, 30.f});
    auto* view = root->GetGameObject()->AddComponent<GlobalParameterValueEffectReqUI>();
    view->m_TxtAmount = engine::UiFactory::CreateText(root, "", PageView::BodySize, UIDataSets::Color("Card/Text"),
                                                      engine::TextAnchor::MiddleRight);
    view->m_TxtAmount->GetGameObject()->SetName("Amount");
    engine::UiFactory::Place(view->m_TxtAmount->GetRectTransform(), 0.f, 0.f, 24.f, 30.f);
    engine::RectTransform* anchor = engine::UiFactory::CreateRect("Parameters", root);
    view->m_GlobalParametersAnchor = anchor->GetGameObject();
    view->m_GridGlobalParameter = anchor->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    view->m_GridGlobalParameter->cellSize = {14.f, 14.f};
    view->m_GridGlobalParameter->spacing = {1.f, 1.f};
    view->m_GridGlobalParameter->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    view->m_GridGlobalParameter->constraintCount = 3;
    auto slash = [&](const char* name) {
        engine::Text* t = engine::UiFactory::CreateText(
            anchor, "/", PageView::SmallSize, UIDataSets::Color("Card/Text"), engine::TextAnchor::MiddleCenter);
        t->GetGameObject()->SetName(name);
        return t->GetGameObject();
    };
    auto icon = [&](const char* name, EGlobalParameter p) {
        return Icons::Create(anchor, name, Icons::Name(p), 14.f)->GetGameObject();
    };
    // Grid order: the four-icon layout reads temperature / ocean, / oxygen / Drovia; the three-icon one in a row.
    view->m_TemperatureImg = icon("Temperature", EGlobalParameter::TemperatureLevel);
    view->m_Slash1 = slash("Slash1");
    view->m_WaterTileImg = icon("WaterTile", EGlobalParameter::OceanLevel);
    // This slash stands between ocean and oxygen, where the one-row layout needs a separator. The
    // two-row layout breaks the row at that point and leaves it hidden.
    view->m_MiddleSlash = slash("MiddleSlash");
    view->m_OxygenImg = icon("Oxygen", EGlobalParameter::OxygenLevel);
    view->m_Slash2 = slash("Slash2");
    view->m_DroviaScaleImg = icon("DroviaScale", EGlobalParameter::DroviaScale);
    view->ResetUI();
    return view;
}

}  // namespace UI
