/*
 * Shows one player as a clickable choice, with their stock or production of a resource and, while
 * highlighted, the amount to steal. Initialize fills it for a player, or for the neutral owner at
 * -1; InitializeOptional makes it the no-one choice at -2. Both store the callback that the
 * button, subscribed in Awake, reaches through OnClick with the current PlayerID. Template builds
 * the object that is cloned, and OnCloned points each clone at its own children.
 */
#include "ui/common/kit/PlayerResourceElement.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/ChoiceElementLook.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/common/kit/ViewTemplates.h"

namespace UI {

void PlayerResourceElement::Initialize(int playerId, EResourceType resource, int amount, int amountToSteal,
                                       bool production, std::function<void(int)> callback, bool isProtected)
{
    SetHighlight(false);
    if (m_PanelAmountToSteal) m_PanelAmountToSteal->SetActive(false);
    // InitializeOptional hides both icons, so an element used again must switch them back on; the
    // production case below hides the resource icon once more.
    if (m_CorporationIcon) m_CorporationIcon->GetGameObject()->SetActive(true);
    if (m_ImgResource) m_ImgResource->GetGameObject()->SetActive(true);
    PlayerID = playerId;
    m_AmountToSteal = amountToSteal;
    if (m_IconProtected) m_IconProtected->SetActive(isProtected);
    // The sprite stays null when no resource data is attached, and is passed on as such.
    auto sprite = m_CardResourceData ? m_CardResourceData->GetResourceSpriteByResourceType(resource) : nullptr;
    // The neutral owner has no board to read, so its name comes straight from the localized texts.
    if (playerId == -1) {
        if (m_TxtPlayerCorporationName)
            m_TxtPlayerCorporationName->SetText(LocalizationInterface::GetLocalizedText("Board/tab_NeutralPlayer"));
        Icons::Show(m_ImgResource, sprite);
    } else {
        QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
        QV_GameData* data = game ? game->GetGameData() : nullptr;
        // The board may be null for an unknown player or without a game; icon and colours are then
        // left alone, and the name falls back to the neutral owner's text.
        const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(playerId) : nullptr;
        if (board && m_CorporationIcon) {
            const QV_GameDataSet* set = GameManager::Instance()->DataSet.get();
            // The corporation's card id is its enum value negated, so value 3 is card -3. The cast
            // gives null for a card of another type, which leads to a null sprite rather than a
            // wrong icon.
            const auto* corp =
                set ? dynamic_cast<const QV_CorporationData*>(set->GetCardById(-static_cast<int>(board->Corporation)))
                    : nullptr;
            Icons::Show(m_CorporationIcon, corp ? Icons::Sprite(corp->PlayerTabIcon) : nullptr);
        }
        if (m_TxtPlayerCorporationName)
            m_TxtPlayerCorporationName->SetText(PlayerNames::GetPlayerNameOrCorporation(board, 50));
        const PlayerColorDefinition* colour =
            board ? UIDataSets::Colors().GetPlayerColorDefinition(board->PlayerColor) : nullptr;
        // With no colour definition the indicators keep the colour they had.
        for (engine::Image* indicator : m_PlayerColorIndicators)
            if (indicator && colour) indicator->color = colour->MainColor;
        // Stock and production have separate icons on the same spot, so one must be hidden when
        // the other shows. The production icon is a child of its background, and switching the
        // background is enough for both.
        if (production) {
            if (m_ImgResource) m_ImgResource->GetGameObject()->SetActive(false);
            if (m_ProductionBackground) m_ProductionBackground->SetActive(true);
            Icons::Show(m_ImgProductionResource, sprite);
        } else {
            Icons::Show(m_ImgResource, sprite);
            if (m_ProductionBackground) m_ProductionBackground->SetActive(false);
        }
        if (m_TxtResourceAmount) m_TxtResourceAmount->SetText(std::to_string(amount));
    }
    // Written even though the panel is hidden at this point; SetHighlight later reveals it with
    // the text already in place.
    if (m_TxtAmountToSteal) m_TxtAmountToSteal->SetText(std::to_string(amountToSteal));
    // Replaces the callback unconditionally: an empty one makes the element unclickable, even if
    // an earlier use had set one.
    m_Callback = std::move(callback);
    // Has to follow the assignment above, because the look depends on whether a callback is now
    // held.
    ChoiceElementLook::Apply(GetGameObject(), static_cast<bool>(m_Callback));
}

void PlayerResourceElement::InitializeOptional(std::function<void(int)> callback)
{
    if (m_CorporationIcon) m_CorporationIcon->GetGameObject()->SetActive(false);
    SetHighlight(false);
    // With 0 to steal, SetHighlight can show the outline but not the amount panel.
    m_AmountToSteal = 0;
    // Differs from the neutral owner's -1, so the callback can tell choosing nobody from choosing
    // the neutral owner.
    PlayerID = -2;
    if (m_TxtResourceAmount) m_TxtResourceAmount->SetText("0");
    if (m_TxtPlayerCorporationName)
        m_TxtPlayerCorporationName->SetText(LocalizationInterface::GetLocalizedText("Board/selectNoOne"));
    if (m_PanelAmountToSteal) m_PanelAmountToSteal->SetActive(false);
    if (m_ImgResource) m_ImgResource->GetGameObject()->SetActive(false);
    if (m_IconProtected) m_IconProtected->SetActive(false);
    // Unlike Initialize, an empty callback leaves the previous one in force, and the look below
    // follows whichever is held.
    if (callback) m_Callback = std::move(callback);
    ChoiceElementLook::Apply(GetGameObject(), static_cast<bool>(m_Callback));
}

// The amount panel follows the highlight only when there is something to steal: with 3 both
// appear, with 0 just the outline. Switching off hides both whatever the amount, so Initialize can
// call this before storing the new amount.
void PlayerResourceElement::SetHighlight(bool on)
{
    if (m_Highlight) m_Highlight->SetActive(on);
    if (m_PanelAmountToSteal) m_PanelAmountToSteal->SetActive(on && m_AmountToSteal != 0);
}

void PlayerResourceElement::OnClick()
{
    if (m_Callback) m_Callback(PlayerID);
}

void PlayerResourceElement::Awake()
{
    // One subscription is enough for the element's life, as OnClick reads m_Callback and PlayerID
    // at click time; subscribing in Initialize would make one click fire several times after
    // reuse.
    if (auto* button = GetGameObject()->GetComponent<engine::Button>())
        button->OnClick().Subscribe([this] { OnClick(); });
}

// Each child reference needs its line here, and a new widget field needs one too; otherwise the
// clone would change the original's child. The resource data is not a child and stays as it is.
void PlayerResourceElement::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    m_CorporationIcon = map.Remap(m_CorporationIcon);
    for (engine::Image*& indicator : m_PlayerColorIndicators) indicator = map.Remap(indicator);
    m_TxtPlayerCorporationName = map.Remap(m_TxtPlayerCorporationName);
    m_ImgResource = map.Remap(m_ImgResource);
    m_ProductionBackground = map.Remap(m_ProductionBackground);
    m_ImgProductionResource = map.Remap(m_ImgProductionResource);
    m_TxtResourceAmount = map.Remap(m_TxtResourceAmount);
    m_PanelAmountToSteal = map.Remap(m_PanelAmountToSteal);
    m_TxtAmountToSteal = map.Remap(m_TxtAmountToSteal);
    m_Highlight = map.Remap(m_Highlight);
    m_IconProtected = map.Remap(m_IconProtected);
}

// Registers the builder under a fixed name once; later calls return the object found under that
// name.
engine::GameObject* PlayerResourceElement::Template()
{
    const char* name = "ChoiceList/PlayerResourceElement";
    if (engine::GameObject* found = ViewTemplates::Find(name)) return found;
    ViewTemplates::Register(name, [](engine::GameObject& root) {
        using engine::UiFactory::Place;
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({320.f, 56.f});
        auto* back = root.AddComponent<engine::Image>();
        back->color = UIDataSets::Color("Surface/PanelLight");
        back->shape = engine::Image::Shape::RoundedRectangle;
        root.AddComponent<engine::Button>()->targetGraphic = back;
        auto* e = root.AddComponent<PlayerResourceElement>();
        // Points at the shared data set, which the element does not own.
        e->m_CardResourceData = &UIDataSets::CardResources();
        engine::Image* stripe =
            engine::UiFactory::CreatePanel(root.GetTransform(), "ColorStripe", engine::Color::White(), 3.f);
        Place(stripe->GetRectTransform(), 0.f, 0.f, 6.f, 56.f);
        e->m_PlayerColorIndicators.push_back(stripe);
        e->m_CorporationIcon = Icons::Create(root.GetTransform(), "CorporationIcon", "", 36.f);
        Place(e->m_CorporationIcon->GetRectTransform(), 12.f, 10.f, 36.f, 36.f);
        e->m_TxtPlayerCorporationName =
            engine::UiFactory::CreateText(root.GetTransform(), "", PageView::BodySize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        // A long name first shrinks down to SmallSize and is then cut with an ellipsis. Its box
        // ends at 54 + 170 = 224, just before the resource icons at 228.
        e->m_TxtPlayerCorporationName->bestFit = true;
        e->m_TxtPlayerCorporationName->bestFitMinSize = PageView::SmallSize;
        e->m_TxtPlayerCorporationName->ellipsis = true;
        Place(e->m_TxtPlayerCorporationName->GetRectTransform(), 54.f, 4.f, 170.f, 48.f);
        engine::Image* production = engine::UiFactory::CreatePanel(root.GetTransform(), "Production",
                                                                   UIDataSets::Color("Card/Production"), 4.f);
        Place(production->GetRectTransform(), 228.f, 10.f, 36.f, 36.f);
        e->m_ProductionBackground = production->GetGameObject();
        // Parented to the background so that it shows and hides with it; 28 inside 36 leaves a
        // margin of 4 on each side.
        e->m_ImgProductionResource = Icons::Create(production->GetTransform(), "Icon", "", 28.f);
        Place(e->m_ImgProductionResource->GetRectTransform(), 4.f, 4.f, 28.f, 28.f);
        e->m_ImgResource = Icons::Create(root.GetTransform(), "Resource", "", 32.f);
        // Centred on the same point as the production background: 230 + 16 and 228 + 18 both give
        // 246, and 12 + 16 and 10 + 18 both give 28. Switching between the two therefore does not
        // shift the layout.
        Place(e->m_ImgResource->GetRectTransform(), 230.f, 12.f, 32.f, 32.f);
        e->m_TxtResourceAmount =
            engine::UiFactory::CreateText(root.GetTransform(), "0", PageView::TitleSize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
        Place(e->m_TxtResourceAmount->GetRectTransform(), 270.f, 8.f, 46.f, 40.f);
        engine::Image* steal =
            engine::UiFactory::CreatePanel(root.GetTransform(), "AmountToSteal", UIDataSets::Color("Error"), 8.f);
        // Ends flush with the element's width, 280 + 40 = 320, and the negative offset makes it
        // stick out past the edge by 10.
        Place(steal->GetRectTransform(), 280.f, -10.f, 40.f, 22.f);
        e->m_PanelAmountToSteal = steal->GetGameObject();
        e->m_TxtAmountToSteal =
            engine::UiFactory::CreateText(steal->GetTransform(), "", PageView::SmallSize,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
        e->m_TxtAmountToSteal->GetRectTransform()->Stretch();
        engine::Image* highlight =
            engine::UiFactory::CreatePanel(root.GetTransform(), "Highlight", engine::Color::Clear(), 8.f);
        highlight->outlineColor = UIDataSets::Color("Highlight");
        highlight->outlineWidth = 3.f;
        // The highlight covers the whole element, so it must ignore the pointer or it would take
        // the clicks meant for the button.
        highlight->raycastTarget = false;
        highlight->GetRectTransform()->Stretch();
        e->m_Highlight = highlight->GetGameObject();
        engine::Image* protectedMark =
            engine::UiFactory::CreatePanel(root.GetTransform(), "Protected", UIDataSets::Color("Warning"), 0.f);
        protectedMark->shape = engine::Image::Shape::Hexagon;
        Place(protectedMark->GetRectTransform(), 296.f, 34.f, 18.f, 18.f);
        e->m_IconProtected = protectedMark->GetGameObject();
        // The optional parts start hidden, so a fresh clone shows none of them until it is
        // initialized or highlighted.
        production->GetGameObject()->SetActive(false);
        steal->GetGameObject()->SetActive(false);
        highlight->GetGameObject()->SetActive(false);
        protectedMark->GetGameObject()->SetActive(false);
    });
    return ViewTemplates::Find(name);
}

}  // namespace UI
