/*
 * Fills one reusable tooltip from the game's data set and the player's board, and builds its
 * widgets in code. Initialize comes before each showing: it picks the card or trade, fills the
 * widgets that exist and sets the flag ShowPanel checks. Hiding clears that flag, so showing again
 * without a new Initialize keeps the panel inactive. The card data is referred to by plain
 * pointers and is not owned here.
 */
#include "ui/common/kit/CardInfoTooltipPanel.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {
namespace {

// Null when there is no game manager or it holds no data set; Initialize treats both like a card
// that was not found.
const QV_GameDataSet* DataSet()
{
    return GameManager::IsInstanced() ? GameManager::Instance()->DataSet.get() : nullptr;
}

// A picture of ours, or none (an art name without a drawing leaves the picture out).
std::shared_ptr<engine::Sprite> Picture(const std::string& name)
{
    return Icons::IsRegistered(name) ? Icons::Sprite(name) : nullptr;
}

}  // namespace

const QV_CardData* CardInfoTooltipPanel::CardData() const
{
    if (m_ProjectCardData) return m_ProjectCardData;
    if (m_CorporationData) return m_CorporationData;
    Orvo::Log::Error("CardData is null: Neither m_ProjectCardData nor m_CorporationData is assigned.", this);
    return nullptr;
}

// Walks from the manager over the game and its data to the board and gives null as soon as one of
// them is missing. Callers cope with null by showing a count of 0 or a white picture.
const QV_PlayerBoardData* CardInfoTooltipPanel::PlayerBoardData() const
{
    QV_Game* game = GameManager::IsInstanced() ? GameManager::Instance()->Game() : nullptr;
    QV_GameData* data = game ? game->GetGameData() : nullptr;
    return data ? data->GetPlayerBoardData(m_PlayerID) : nullptr;
}

void CardInfoTooltipPanel::Initialize(int cardId, int playerId, ECardInfoTooltipMode mode)
{
    m_PlayerID = playerId;
    m_TooltipMode = mode;
    // A trade tints the picture with a player's colour. The panel is reused, so the tint is taken
    // off before the next picture goes in.
    if (m_CardImage) m_CardImage->color = engine::Color::White();
    m_IsTrade = mode == ECardInfoTooltipMode::Trade;
    const ColorBank& bank = UIDataSets::Colors();
    if (!m_IsTrade) {
        // Both are cleared before one is loaded because CardData prefers the project card: one
        // left from an earlier call would hide a corporation loaded now.
        m_ProjectCardData = nullptr;
        m_CorporationData = nullptr;
        const QV_GameDataSet* data = DataSet();
        // The sign of the id decides the kind: -3 is looked up as a corporation, 0 or 12 as a
        // project card. The cast yields null for an entry of the other kind, which is then
        // reported like an unknown id.
        if (cardId < 0) {
            m_CorporationData = data ? dynamic_cast<const QV_CorporationData*>(data->GetCardById(cardId)) : nullptr;
            if (!m_CorporationData) {
                Orvo::Log::Error(Orvo::Format("Failed to load Corporation Data with ID: {0}", cardId), this);
                return;
            }
        } else {
            m_ProjectCardData = data ? dynamic_cast<const QV_ProjectCardData*>(data->GetCardById(cardId)) : nullptr;
            if (!m_ProjectCardData) {
                Orvo::Log::Error(Orvo::Format("Failed to load Project Card Data with ID: {0}", cardId), this);
                return;
            }
        }
        const QV_CardData* card = CardData();
        if (m_CardImage) {
            m_CardImage->sprite =
                Picture(m_CorporationData ? m_CorporationData->CorporationCardLogo : m_ProjectCardData->Image);
            // A name without a registered drawing gives a null sprite, and the image object is
            // then hidden.
            m_CardImage->GetGameObject()->SetActive(m_CardImage->sprite != nullptr);
        }
        if (m_TitleText) m_TitleText->SetText(card->GetLocalizedName(false));
        const CardColorDefinition& colours = bank.GetCardColorDefinition(card->Color);
        if (m_CardHeader) m_CardHeader->color = colours.MainColor;
        if (m_CardOutline) m_CardOutline->outlineColor = colours.HighlightColor;
    }
    // A trade leaves the pointers of an earlier card untouched, so the sections below must go
    // through this local. It is null for a trade, which makes them hide points, tags and held
    // resource.
    const QV_CardData* card = m_IsTrade ? nullptr : CardData();
    if (m_VictoryPointController && m_VictoryPointElement) {
        // The same controller serves one card after another, so it is reset before a new effect is
        // configured, and also when the new card has no points.
        m_VictoryPointController->ResetController();
        const bool hasPoints = card && card->VictoryPointEffect;
        if (hasPoints) m_VictoryPointController->ConfigureBaseVPEffect(*card->VictoryPointEffect);
        m_VictoryPointElement->SetActive(hasPoints);
    }
    const std::size_t tagCount = card ? card->Tags.size() : 0;
    // Slots without a tag are switched off and tags without a slot are left out. With three slots,
    // a card with two tags fills slots 0 and 1 and hides slot 2, while a card with four shows its
    // first three. The entries are used without a null test, so the list must hold real images.
    for (std::size_t k = 0; k < m_CardTags.size(); ++k) {
        if (k < tagCount) {
            Icons::Show(m_CardTags[k], UIDataSets::CardResources().GetTagSpriteByTagType(card->Tags[k]));
        }
        m_CardTags[k]->GetGameObject()->SetActive(k < tagCount);
    }
    if (m_CardResourceUI) {
        // CardResourceElement, which opens the panel in Resource mode, already shows the icon and
        // amount itself; the box is left out in that mode.
        const bool show = card && mode != ECardInfoTooltipMode::Resource && card->CanHoldResource;
        if (show) {
            if (m_CardResourceIcon)
                Icons::Show(m_CardResourceIcon,
                            UIDataSets::CardResources().GetResourceSpriteByResourceType(card->HeldResource));
            const QV_PlayerBoardData* board = PlayerBoardData();
            if (m_CardResourceAmount)
                m_CardResourceAmount->SetText(
                    std::to_string(board ? board->CountResourceOnCard(card->CardId, card->HeldResource) : 0));
        }
        m_CardResourceUI->SetActive(show);
    }
    if (m_IsTrade) {
        if (m_TitleText) m_TitleText->SetText(LocalizationInterface::GetLocalizedText(m_TradeTitleText));
        if (m_DescriptionText)
            m_DescriptionText->SetText(LocalizationInterface::GetLocalizedText(m_TradeDescriptionText));
        if (m_CardImage) {
            // An empty m_TradeSprite, the default, falls back to the common trade action icon.
            m_CardImage->sprite = Picture(m_TradeSprite.empty() ? Icons::TradeActionIcon : m_TradeSprite);
            const PlayerColorDefinition* seat = nullptr;
            if (const QV_PlayerBoardData* board = PlayerBoardData())
                seat = bank.GetPlayerColorDefinition(board->PlayerColor);
            m_CardImage->color = seat ? seat->MainColor : engine::Color::White();
            m_CardImage->GetGameObject()->SetActive(m_CardImage->sprite != nullptr);
        }
    } else if (m_DescriptionText) {
        m_DescriptionText->SetText(Description());
    }
    m_IsInitialized = true;
}

// Picks the card text for the stored mode. Initialize calls it only for cards and writes the trade
// text itself, so the Trade case just completes the switch.
std::string CardInfoTooltipPanel::Description() const
{
    const QV_CardData* card = CardData();
    if (!card) return {};
    switch (m_TooltipMode) {
    case ECardInfoTooltipMode::Action: return card->GetLocalizedAction();
    case ECardInfoTooltipMode::Effect: return card->GetLocalizedEffect();
    case ECardInfoTooltipMode::VictoryPoints: return card->GetLocalizedVictoryPointDescription();
    case ECardInfoTooltipMode::Resource:
        // A corporation with at least one entry in Effects is described by its effect text,
        // otherwise by its action text.
        if (m_CorporationData)
            return m_CorporationData->Effects.empty() ? card->GetLocalizedAction() : card->GetLocalizedEffect();
        {
            // Passive effects that are more than a protection against stealing.
            bool telling = false;
            // No corporation is set here and CardData was not null, so the project card exists. If
            // its one passive effect is ProtectFromStealing, the result stays false and the action
            // text is used; a second effect of another type switches to the effect text. Null
            // entries are skipped.
            for (const auto& effect : m_ProjectCardData->PassiveEffects)
                telling = telling || (effect && effect->EffectType != ECardEffect::ProtectFromStealing);
            return telling ? card->GetLocalizedEffect() : card->GetLocalizedAction();
        }
    case ECardInfoTooltipMode::Trade: return {};
    }
    return {};
}

void CardInfoTooltipPanel::ShowPanel(bool show)
{
    if (!m_IsInitialized) {
        GetGameObject()->SetActive(false);
        return;
    }
    GetGameObject()->SetActive(show);
    if (!show) {
        m_IsInitialized = false;
    } else if (m_VictoryPointElement) {
        // Done after the activation above, so that points configured while the panel was inactive
        // are laid out at once.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(m_VictoryPointElement->GetTransform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
}

CardInfoTooltipPanel* CardInfoTooltipPanel::Build(engine::Transform* parent)
{
    using engine::UiFactory::Place;
    const float w = 300.f, h = 210.f;
    engine::Image* back =
        engine::UiFactory::CreatePanel(parent, "CardInfoTooltipPanel", UIDataSets::Color("Tooltip/Background"), 8.f);
    // The background and the header take no pointer hits; a tooltip lying over its own source
    // could otherwise end the hover that opened it.
    back->raycastTarget = false;
    back->outlineWidth = 2.f;
    back->outlineColor = UIDataSets::Color("Tooltip/Border");
    Place(back->GetRectTransform(), 0.f, 0.f, w, h);
    auto* panel = back->GetGameObject()->AddComponent<CardInfoTooltipPanel>();
    // The outline is drawn by the background image itself, so Initialize recolours the panel's
    // border through this pointer.
    panel->m_CardOutline = back;
    panel->m_CardHeader = engine::UiFactory::CreatePanel(back->GetTransform(), "Header", engine::Color::White(), 6.f);
    panel->m_CardHeader->raycastTarget = false;
    Place(panel->m_CardHeader->GetRectTransform(), 4.f, 4.f, w - 8.f, 34.f);
    panel->m_TitleText = engine::UiFactory::CreateText(panel->m_CardHeader->GetTransform(), "", PageView::TitleSize,
                                                       UIDataSets::Color("Icon/Glyph"), engine::TextAnchor::MiddleLeft);
    panel->m_TitleText->fontStyle = engine::Text::FontStyle::Bold;
    panel->m_TitleText->bestFit = true;
    panel->m_TitleText->bestFitMinSize = PageView::SmallSize;
    panel->m_TitleText->ellipsis = true;
    panel->m_TitleText->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    // The header is 292 wide. Taking off 40 for the picture and 72 for three tags leaves 180, so
    // the title ends at 220, where the first tag begins.
    Place(panel->m_TitleText->GetRectTransform(), 40.f, 0.f, w - 8.f - 40.f - 3 * 24.f, 34.f);
    // The tags stand at 220, 244 and 268, each 22 wide with a gap of 2. The count 3 also appears
    // in the title's width and in the offset below, so all three change together.
    for (int k = 0; k < 3; ++k) {
        engine::Image* tag = Icons::Create(panel->m_CardHeader->GetTransform(), "Tag" + std::to_string(k), "", 22.f);
        Place(tag->GetRectTransform(), w - 8.f - 24.f * static_cast<float>(3 - k), 6.f, 22.f, 22.f);
        panel->m_CardTags.push_back(tag);
    }
    // The corporation's mark (or the trade's picture) leads the title band.
    panel->m_CardImage = Icons::Create(panel->m_CardHeader->GetTransform(), "Picture", "", 28.f);
    Place(panel->m_CardImage->GetRectTransform(), 6.f, 3.f, 28.f, 28.f);
    panel->m_DescriptionText =
        engine::UiFactory::CreateText(back->GetTransform(), "", PageView::BodySize, UIDataSets::Color("Tooltip/Text"));
    panel->m_DescriptionText->bestFit = true;
    panel->m_DescriptionText->bestFitMinSize = PageView::SmallSize;
    panel->m_DescriptionText->ellipsis = true;
    // The text gets 210 - 46 - 44 = 120 of height and ends at 166, which leaves 6 above the bottom
    // row at 172 that holds points and resource.
    Place(panel->m_DescriptionText->GetRectTransform(), 12.f, 46.f, w - 24.f, h - 46.f - 44.f);
    engine::RectTransform* points = engine::UiFactory::CreateRect("VictoryPoints", back->GetTransform());
    Place(points, 12.f, h - 38.f, 120.f, 28.f);
    panel->m_VictoryPointElement = points->GetGameObject();
    panel->m_VictoryPointController = points->GetGameObject()->AddComponent<VictoryPointController>();
    panel->m_VictoryPointController->m_VPContainer = points;
    engine::RectTransform* resource = engine::UiFactory::CreateRect("Resource", back->GetTransform());
    Place(resource, w - 12.f - 70.f, h - 38.f, 70.f, 28.f);
    panel->m_CardResourceUI = resource->GetGameObject();
    panel->m_CardResourceIcon = Icons::Create(resource, "Icon", "", 24.f);
    Place(panel->m_CardResourceIcon->GetRectTransform(), 0.f, 2.f, 24.f, 24.f);
    panel->m_CardResourceAmount = engine::UiFactory::CreateText(
        resource, "0", PageView::BodySize, UIDataSets::Color("Tooltip/Text"), engine::TextAnchor::MiddleLeft);
    Place(panel->m_CardResourceAmount->GetRectTransform(), 30.f, 0.f, 40.f, 28.f);
    back->GetGameObject()->SetActive(false);
    return panel;
}

}  // namespace UI
