/*
 * Shows a card or corporation with its effect and action rows, and reports a click with the card's
 * id. Template registers the element's builder on first use; copies get their pointers remapped in
 * OnCloned, and Awake connects the button and the row view sets. Initialize then sets the name,
 * callback and enabled state, while ConfigureEffects and ConfigureActions fill the rows
 * separately. ResetInstance empties the rows and drops the callback so that the element can be
 * used again.
 */
#include "ui/common/kit/CopyProductionElement.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/PageView.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {

void CopyProductionElement::Initialize(int cardId, ECorporationType corporation, bool copyable,
                                       std::function<void(int)> callback)
{
    // Without a GameManager or data set the name is left blank, and the rest of the setup still
    // runs.
    const QV_GameDataSet* data = GameManager::IsInstanced() ? GameManager::Instance()->DataSet.get() : nullptr;
    // Corporations share the card lookup under negated values: a corporation of value 3 is looked
    // up as -3, and cardId is then ignored for the name.
    const int id = corporation != ECorporationType::None ? -static_cast<int>(corporation) : cardId;
    const QV_CardData* card = data ? data->GetCardById(id) : nullptr;
    if (m_TxtCardName) m_TxtCardName->SetText(card ? card->GetLocalizedName(false) : std::string());
    // Keeps the cardId passed in, not the negated lookup id, so for a corporation too the callback
    // receives what the caller supplied.
    CardID = cardId;
    m_Callback = std::move(callback);
    if (m_SelectionButton) m_SelectionButton->SetInteractable(copyable);
    if (m_DisabledIndicator) m_DisabledIndicator->SetActive(!copyable);
}

// Initialize does not touch the rows, so earlier content stays until this call or ResetInstance
// changes it.
void CopyProductionElement::ConfigureEffects(const CardEffectList& effects)
{
    if (m_CardEffectController) m_CardEffectController->ConfigureEffects(effects, false);
}

void CopyProductionElement::ConfigureActions(const CardActionList& actions)
{
    if (m_CardActionController) m_CardActionController->ConfigureActions(actions, true);
}

void CopyProductionElement::SetHighlight(bool on)
{
    if (m_Highlight) m_Highlight->SetActive(on);
}

void CopyProductionElement::OnClick()
{
    if (m_Callback) m_Callback(CardID);
}

// The highlight is not reset here or in Initialize; a caller reusing the element must set it
// through SetHighlight.
void CopyProductionElement::ResetInstance()
{
    if (m_CardEffectController) m_CardEffectController->ResetInstance();
    if (m_CardActionController) m_CardActionController->ResetInstance();
    m_Callback = nullptr;
}

void CopyProductionElement::Awake()
{
    // Subscribes to the member function and not to the callback itself, so Initialize can swap the
    // callback without subscribing again, and a click after ResetInstance does nothing.
    if (m_SelectionButton) m_SelectionButton->OnClick().Subscribe([this] { OnClick(); });
    // The rows draw with the small card's view sets.
    if (Cards::CardPool* pool = Cards::CardPool::Instance(); pool && pool->Templates()) {
        // Fills in the set only where none is assigned, so a controller given its own view set
        // keeps it.
        if (m_CardEffectController && !m_CardEffectController->m_CardEffectUIDataSet)
            m_CardEffectController->m_CardEffectUIDataSet = pool->Templates()->Small().Effects;
        if (m_CardActionController && !m_CardActionController->m_CardActionUIDataSet)
            m_CardActionController->m_CardActionUIDataSet = pool->Templates()->Small().Actions;
    }
}

void CopyProductionElement::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    // The controllers must be remapped before their containers are: the lines below write through
    // these pointers, and would otherwise redirect the original's rows.
    m_CardEffectController = map.Remap(m_CardEffectController);
    m_CardActionController = map.Remap(m_CardActionController);
    // The card views' controllers keep their rows by pointer: point the copies at the copied rows.
    if (m_CardEffectController)
        m_CardEffectController->m_EffectContainer = map.Remap(m_CardEffectController->m_EffectContainer);
    if (m_CardActionController)
        m_CardActionController->m_ActionContainer = map.Remap(m_CardActionController->m_ActionContainer);
    m_TxtCardName = map.Remap(m_TxtCardName);
    m_Highlight = map.Remap(m_Highlight);
    m_DisabledIndicator = map.Remap(m_DisabledIndicator);
    m_SelectionButton = map.Remap(m_SelectionButton);
}

engine::GameObject* CopyProductionElement::Template()
{
    const char* name = "ChoiceList/CopyProductionElement";
    // Later calls return here, so the builder is registered only while the name is unknown.
    if (engine::GameObject* found = ViewTemplates::Find(name)) return found;
    ViewTemplates::Register(name, [](engine::GameObject& root) {
        using engine::UiFactory::Place;
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({360.f, 96.f});
        auto* back = root.AddComponent<engine::Image>();
        back->color = UIDataSets::Color("Surface/PanelLight");
        back->shape = engine::Image::Shape::RoundedRectangle;
        auto* e = root.AddComponent<CopyProductionElement>();
        e->m_SelectionButton = root.AddComponent<engine::Button>();
        // The button sits on the root and uses the background as its graphic.
        e->m_SelectionButton->targetGraphic = back;
        e->m_TxtCardName =
            engine::UiFactory::CreateText(root.GetTransform(), "", PageView::BodySize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        e->m_TxtCardName->bestFit = true;
        e->m_TxtCardName->bestFitMinSize = PageView::SmallSize;
        e->m_TxtCardName->ellipsis = true;
        Place(e->m_TxtCardName->GetRectTransform(), 10.f, 4.f, 340.f, 24.f);
        // Vertical layout within the height of 96: name from 4 to 28, effects from 30 to 60,
        // actions from 62 to 92. A taller row would run into the next one.
        auto row = [&](const char* rowName, float y) {
            engine::RectTransform* r = engine::UiFactory::CreateRect(rowName, root.GetTransform());
            Place(r, 10.f, y, 340.f, 30.f);
            auto* layout = r->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
            layout->spacing = 2.f;
            // Expansion and size control are off, so the views in a row keep their own sizes and
            // are only lined up 2 apart.
            layout->childForceExpandWidth = false;
            layout->childControlWidth = false;
            layout->childControlHeight = false;
            return r;
        };
        engine::RectTransform* effects = row("Effects", 30.f);
        e->m_CardEffectController = effects->GetGameObject()->AddComponent<Cards::CardEffectController>();
        // The controller draws into the very object it sits on; OnCloned has to repeat this link
        // for each copy.
        e->m_CardEffectController->m_EffectContainer = effects;
        engine::RectTransform* actions = row("Actions", 62.f);
        e->m_CardActionController = actions->GetGameObject()->AddComponent<Cards::CardActionController>();
        e->m_CardActionController->m_ActionContainer = actions;
        engine::Image* highlight =
            engine::UiFactory::CreatePanel(root.GetTransform(), "Highlight", engine::Color::Clear(), 8.f);
        highlight->outlineColor = UIDataSets::Color("Highlight");
        highlight->outlineWidth = 3.f;
        // This overlay is stretched over the whole element, so it must not take the pointer events
        // meant for the button; the same goes for the disabled overlay.
        highlight->raycastTarget = false;
        highlight->GetRectTransform()->Stretch();
        e->m_Highlight = highlight->GetGameObject();
        engine::Image* disabled =
            engine::UiFactory::CreatePanel(root.GetTransform(), "Disabled", UIDataSets::Color("Surface/Dim"), 8.f);
        disabled->raycastTarget = false;
        disabled->GetRectTransform()->Stretch();
        e->m_DisabledIndicator = disabled->GetGameObject();
        // Both overlays start hidden; Initialize later shows the disabled one when the entry
        // cannot be copied.
        highlight->GetGameObject()->SetActive(false);
        disabled->GetGameObject()->SetActive(false);
    });
    return ViewTemplates::Find(name);
}

}  // namespace UI
