/*
 * Turns a list of card effects or actions into pooled buttons, each holding the view that fits its
 * entry, and fills a preview with one card's picture and texts. Build makes a button fit to serve
 * as the template, and OnCloned gives a copy its own parts. The factory acquires buttons from the
 * resource manager and places a view from the matching data set in their containers. A button
 * reports clicks only after ConfigureButton has given it an index and a callback. Spending views
 * are also remembered by position, so that their shown cost can change later.
 */
#include "ui/common/cardview/CardChoiceFactory.h"

#include "engine/core/Debug.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "model/QV_CardData.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/cardview/ActionViews.h"
#include "ui/common/cardview/CardArt.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/cardview/EffectViews.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI::Cards {

CardActionChoice* CardActionChoice::Build(engine::Transform* parent, const std::string& name, float width, float height)
{
    engine::Button* button = HudWidgets::Button(parent, name, "", 0.f, 0.f, width, height, 14);
    auto* choice = button->GetGameObject()->AddComponent<CardActionChoice>();
    choice->Button = button;
    choice->m_ImgHighlight =
        HudWidgets::Panel(button->GetTransform(), "Highlight", HudLook::Accent(), 0.f, 0.f, width, height, 6.f);
    choice->m_ImgHighlight->color.a = 0.35f;
    // Neither this panel nor the veil catches the pointer, so clicks reach the button beneath
    // them. A dimmed button can therefore still be clicked, and it is OnClick that refuses the
    // choice.
    choice->m_ImgHighlight->raycastTarget = false;
    choice->m_ImgHighlight->SetEnabled(false);
    // The inset is 6 at the sides and 4 at the top and bottom: a button of 200 by 60 gets a
    // container of 188 by 52.
    choice->m_CardChoiceContainer =
        HudWidgets::Rect(button->GetTransform(), "Choice", 6.f, 4.f, width - 12.f, height - 8.f);
    // The action's view stands in the middle of its button.
    auto* row = CardViewKit::Row(choice->m_CardChoiceContainer->GetGameObject(), 2.f);
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    engine::Image* veil = HudWidgets::Panel(button->GetTransform(), "Disabled", UIDataSets::Color("Surface/Dim"), 0.f,
                                            0.f, width, height, 6.f);
    veil->raycastTarget = false;
    choice->m_DisableEffect = veil->GetGameObject();
    choice->m_DisableEffect->SetActive(false);
    return choice;
}

// Swaps the pointers for the clone's own parts. Clearing the token matters as well:
// ConfigureButton subscribes only while it is 0, so a clone that kept a token would never listen
// to its own button.
void CardActionChoice::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    Button = map.Remap(Button);
    m_CardChoiceContainer = map.Remap(m_CardChoiceContainer);
    m_ImgHighlight = map.Remap(m_ImgHighlight);
    m_DisableEffect = map.Remap(m_DisableEffect);
    m_ClickToken = 0;
    choiceSelectedCallback = nullptr;
}

// May be called again on a button in use: the index and callback are replaced while the single
// subscription stays. The handler reads both at the moment of the click, so one click never
// reports twice.
void CardActionChoice::ConfigureButton(int index, std::function<void(int)> callback)
{
    Index = index;
    choiceSelectedCallback = std::move(callback);
    if (Button && m_ClickToken == 0) m_ClickToken = Button->OnClick().Subscribe([this] { OnClick(); });
}

// The veil's active state is the only record of whether the choice can be taken. Without a veil
// this does nothing and IsInteractable answers true.
void CardActionChoice::EnableButton(bool canEnable)
{
    if (m_DisableEffect) m_DisableEffect->SetActive(!canEnable);
}

bool CardActionChoice::IsInteractable() const { return !m_DisableEffect || !m_DisableEffect->GetActiveSelf(); }

void CardActionChoice::SetHighlight(bool highlighted)
{
    if (m_ImgHighlight) m_ImgHighlight->SetEnabled(highlighted);
}

bool CardActionChoice::IsHighlighted() const { return m_ImgHighlight && m_ImgHighlight->GetEnabled(); }

void CardActionChoice::Rebuild()
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_CardChoiceContainer))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void CardActionChoice::OnClick()
{
    if (IsInteractable() && choiceSelectedCallback) choiceSelectedCallback(Index);
}

CardActionChoice* CardChoiceFactory::AcquireButton()
{
    auto* pools = Orvo::ResourceManager::Instance();
    if (!pools || !m_CardActionChoicePrefab) return nullptr;
    return pools->AcquireInstanceOf<CardActionChoice>(m_CardActionChoicePrefab, nullptr, true, true);
}

// A button that cannot be acquired is skipped, so the result can be shorter than the list and
// later positions move up. A null effect still gets a button, with nothing inside.
std::vector<CardActionChoice*> CardChoiceFactory::CreateChoiceButtons(const CardEffectList& effects)
{
    std::vector<CardActionChoice*> buttons;
    auto* pools = Orvo::ResourceManager::Instance();
    for (const std::shared_ptr<QV_CardEffect>& effect : effects) {
        CardActionChoice* button = AcquireButton();
        if (!button) continue;
        buttons.push_back(button);
        engine::GameObject* prefab = effect && m_CardEffectUIDataSet
                                         ? m_CardEffectUIDataSet->GetPrefabForCardEffect(effect->EffectType)
                                         : nullptr;
        if (!prefab || !pools) continue;
        if (engine::GameObject* view = pools->AcquireInstance(prefab, button->m_CardChoiceContainer, true, true))
            if (auto* effectView = view->GetComponent<BaseCardEffectUI>())
                effectView->ConfigureCardEffectUI(effect.get());
    }
    return buttons;
}

std::vector<CardActionChoice*> CardChoiceFactory::CreateChoiceButtons(const CardActionList& actions)
{
    // The remembered views belong to one list of actions; keeping older ones would shift the
    // positions UpdateChoiceButton relies on.
    m_SpendCardActionUIs.clear();
    std::vector<CardActionChoice*> buttons;
    for (const std::shared_ptr<QV_CardAction>& action : actions) {
        CardActionChoice* button = AcquireButton();
        if (!button) continue;
        button->GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
        buttons.push_back(button);
        if (action) CreateActionUI(*action, button->m_CardChoiceContainer);
    }
    return buttons;
}

void CardChoiceFactory::CreateActionUI(const QV_CardAction& action, engine::Transform* container)
{
    engine::GameObject* prefab =
        m_CardActionUIDataSet ? m_CardActionUIDataSet->GetPrefabByActionType(action.ActionType) : nullptr;
    auto* pools = Orvo::ResourceManager::Instance();
    if (!prefab || !pools) return;
    engine::GameObject* instance = pools->AcquireInstance(prefab, container, true, true);
    if (!instance) return;
    auto* view = instance->GetComponent<BaseCardActionUI>();
    // Views of other kinds are stored as null to hold their place. For three actions, the first
    // without a template, the second spending and the third of another kind, the list is the
    // second's view and then null: index 0 reaches the second action, index 1 finds nothing.
    m_SpendCardActionUIs.push_back(dynamic_cast<SpendToGainActionUI*>(view));
    if (view) view->ConfigureCardActionUI(&action);
}

// An index out of range and a place held by null both end in the logged error, with no view
// changed.
void CardChoiceFactory::UpdateChoiceButton(int index, int amountToDecrease)
{
    if (index >= 0 && index < static_cast<int>(m_SpendCardActionUIs.size()) &&
        m_SpendCardActionUIs[static_cast<std::size_t>(index)]) {
        m_SpendCardActionUIs[static_cast<std::size_t>(index)]->TryUpdateResourceUI(amountToDecrease);
        return;
    }
    Orvo::Log::Error(Orvo::Format("Index : {0} has null ref UI object", index));
}

void BlueCardActionPreview::Initialize(int, int cardId)
{
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // A missing data set, an unknown id and a card that is not a project card all give null here.
    const auto* card = dataSet ? dynamic_cast<const QV_ProjectCardData*>(dataSet->GetCardById(cardId)) : nullptr;
    if (!card) {
        engine::Debug::LogError("Invalid card: " + std::to_string(cardId));
        return;
    }
    // Stored only once the card is found, so CardId keeps its former value after a failed lookup.
    m_CardId = cardId;
    if (m_CardImage) {
        // The card's own picture when it has one drawn, else the card mark in the colour of the card's kind.
        const bool drawn = !card->Image.empty() && Icons::IsRegistered(card->Image);
        m_CardImage->sprite = drawn ? Icons::Sprite(card->Image) : CardArt::CardIcon();
        // White leaves a drawn picture's colours as they are; the plain card mark takes its tint
        // from the card's kind.
        m_CardImage->color = drawn ? engine::Color::White() : CardArt::CardColor(card->Color);
        m_CardImage->preserveAspect = true;
        m_CardImage->GetGameObject()->SetActive(m_CardImage->sprite != nullptr);
    }
    if (m_TitleText) m_TitleText->SetText(card->GetLocalizedName(false));
    if (m_DescriptionText) m_DescriptionText->SetText(card->GetLocalizedAction());
}

}  // namespace UI::Cards
