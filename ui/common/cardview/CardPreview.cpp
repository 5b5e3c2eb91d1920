/*
 * Draws the card face and drives what changes on it: the effect and action boxes, the select and
 * expand controls, the tutorial arrows and the compendium's band for a used card. Build makes the
 * pieces once, OnInitialize fits them to the card now shown, and HandleState and SetSelected
 * decide which buttons are offered. ResetInstance clears what one card left behind so the pooled
 * view can show another. The selected, unplayable and rendered flags live on between calls, and
 * later redraws read them.
 */
#include "ui/common/cardview/CardPreview.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/HudLook.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/ExpandCardPageParameters.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/cardview/CardActionController.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardHoverPreview.h"
#include "ui/common/cardview/CardRequirementController.h"

namespace UI::Cards {
namespace Kit = CardViewKit;
using CardArt::Surface;

// The order matters: BuildBoxes puts its column on m_Body, so the body has to exist by then, and
// the ellipsis and the mask further down attach to the parent of m_EffectBox, which BuildBoxes
// creates.
void CardPreview::Build()
{
    BaseCardPreview::Build();
    BuildBoxes();
    // The compendium's mark of a card played in the running game, a band over the bottom of the body.
    const float k = Metrics.Scale;
    engine::RectTransform* band = Kit::Rect(Kit::RectOf(this), "UsedCard");
    // Two lines of text at the readable floor.
    engine::UiFactory::Place(band, 4.f * k, 236.f * k - 68.f * k, 160.f * k, 40.f * k);
    Kit::Backdrop(band, "Back", CardArt::SurfaceColor(Surface::Separator), 4.f * k);
    m_UsedCardText = Kit::Label(band, "Text", Metrics.IsSmallCard ? 13 : 22, engine::Color::White());
    m_UsedCardText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_UsedCardText->bestFit = true;
    m_UsedCardText->bestFitMinSize = Metrics.IsSmallCard ? 13 : 18;
    m_UsedCardText->alignment = engine::TextAnchor::MiddleCenter;
    Kit::Stretch(Kit::RectOf(m_UsedCardText), 2.f * k);
    m_UsedCard = band->GetGameObject();
    m_UsedCard->SetActive(false);
    m_CardPreviewCanvasGroup = GetGameObject()->AddComponent<engine::CanvasGroup>();
    if (Metrics.IsSmallCard) {
        m_BodyText = Kit::Label(m_Body, "BodyText", 13, CardArt::SurfaceColor(Surface::CardText));
        m_BodyText->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
        m_BodyText->alignment = engine::TextAnchor::MiddleCenter;
        // The body carries a column layout from BuildBoxes. Without this flag the column would
        // stack the text as one more box and override the stretch set on the next line.
        m_BodyText->GetGameObject()->AddComponent<engine::LayoutElement>()->ignoreLayout = true;
        Kit::Stretch(Kit::RectOf(m_BodyText), 2.f);
        Kit::Show(m_BodyText, false);
    }
    // A small card opens in full beside itself when held under the pointer.
    if (Metrics.IsSmallCard) GetGameObject()->AddComponent<CardHoverPreview>();

    // The expand control, in the bottom left corner beside the select button.
    const float w = 168.f * k, h = 236.f * k;
    m_BtnExpand = engine::UiFactory::CreateButton(Kit::RectOf(this), "+");
    m_BtnExpand->GetGameObject()->SetName("ExpandButton");
    engine::UiFactory::Place(Kit::RectOf(m_BtnExpand), 1.f * k, h - 30.f * k, 18.f * k, 24.f * k);
    if (auto* glyph = m_BtnExpand->GetGameObject()->GetComponentInChildren<engine::Text>(true))
        glyph->fontSize = Metrics.IsSmallCard ? 15 : 26;
    // Subscribed once here rather than in OnInitialize, so a view reused for many cards does not
    // gather several handlers for one click.
    m_BtnExpand->OnClick().Subscribe([this] { ExpandCardToView(); });

    // The mark of an effect row cut at the box's right edge.
    engine::Text* ellipsis = Kit::Label(m_EffectBox->GetParent(), "Ellipsis", Metrics.IsSmallCard ? 15 : 26,
                                        CardArt::SurfaceColor(Surface::CardText));
    ellipsis->SetText("\u2026");
    engine::RectTransform* mark = Kit::RectOf(ellipsis);
    // Anchored to the right edge over the full height, so the mark follows the box when its size
    // changes. The zero height in the size delta means exactly as tall as the box.
    mark->SetAnchors({1.f, 0.f}, {1.f, 1.f});
    mark->SetPivot({1.f, 0.5f});
    mark->SetAnchoredPosition({0.f, 0.f});
    mark->SetSizeDelta({14.f * k, 0.f});
    m_Ellipsis = ellipsis->GetGameObject();
    // The mask sits on the parent because m_EffectBox itself is scaled and shifted; the parent
    // keeps the fixed frame against which a long row is cut.
    m_EffectBox->GetParent()->GetGameObject()->AddComponent<engine::RectMask2D>();
    Kit::Show(m_Ellipsis, false);

    // The counter of cards held by the card-holding card, on a plate over the top of the body.
    engine::RectTransform* counter = Kit::Rect(Kit::RectOf(this), "ResourceSRR");
    engine::UiFactory::Place(counter, w - 44.f * k, 74.f * k, 40.f * k, 24.f * k);
    Kit::Backdrop(counter, "Back", CardArt::SurfaceColor(Surface::VictoryBadge), 6.f * k);
    m_ResourceSRRAmount =
        Kit::Label(counter, "Amount", Metrics.IsSmallCard ? 15 : 26, CardArt::SurfaceColor(Surface::VictoryText));
    Kit::Stretch(Kit::RectOf(m_ResourceSRRAmount));
    m_ResourceSRRContainer = counter->GetGameObject();
    Kit::Show(m_ResourceSRRContainer, false);

    // The tutorial's arrows: over the card, and at the select button or the expand control.
    auto arrow = [&](const std::string& name, const std::string& glyph, float x, float y) {
        engine::Text* a = Kit::Label(Kit::RectOf(this), name, Metrics.IsSmallCard ? 22 : 40, HudLook::Accent());
        a->SetText(glyph);
        engine::UiFactory::Place(Kit::RectOf(a), x, y, 24.f * k, 24.f * k);
        Kit::Show(a, false);
        return a->GetGameObject();
    };
    // At scale 1 the 24-wide arrow starts at 168 / 2 - 12 = 72, which centres it, and its top at
    // -26 leaves it 2 units above the card's upper edge.
    m_TutorialArrow = arrow("TutorialArrow", "\u25BC", w / 2.f - 12.f * k, -26.f * k);
    m_SelectCardCardArrow = arrow("SelectCardCardArrow", "\u25B6", -4.f * k, h - 54.f * k);
    m_ExpandCardCardArrow = arrow("ExpandCardCardArrow", "\u25BC", -2.f * k, h - 54.f * k);
}

bool CardPreview::CanExpandCard() const { return TutorialCardRules::AllowsExpand(CardId()); }

void CardPreview::ExpandCardToView()
{
    // A tutorial step can forbid opening the card, and a view without parameters has nothing to
    // pass on.
    if (!CanExpandCard() || !m_Parameters) return;
    // The expanded page exists where a game runs; elsewhere the card has nothing to open in.
    UIManager* pages = UIManager::Instance();
    // A page manager without the loaded page ends the call here, with no sound and no callback.
    // With no manager at all the push is skipped, but the sound and OnCardExpendClick still
    // follow.
    if (pages && !pages->IsLoaded(EPage::ExpandPlayerCardsPage)) return;
    if (pages) {
        // The page gets its own copy, so it does not depend on the parameters this view holds and
        // gives up on reset. InitialState is replaced so the page opens in the state the card has
        // now, not the one it began with.
        BaseCardPreview::Parameters* copy = m_Parameters->Copy();
        copy->InitialState = m_CurrentState;
        pages->Push(EPage::ExpandPlayerCardsPage, true, ExpandCardPageParameters::Create(copy));
    }
    AudioInterface::PlaySound("SFX_CARD_INSPECT");
    if (OnCardExpendClick) OnCardExpendClick();
}

void CardPreview::ShowSRRResources(bool show)
{
    Kit::Show(m_ResourceSRRContainer, show);
    if (!show) return;
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (!game || !game->GetGameData()) return;
    // The amount is read from the board whose used cards include SELFREPLICATINGROBOT_CARDID, and
    // counts the SRR resources stored there under this view's card id. Other boards are passed
    // over.
    for (const auto& [playerId, board] : game->GetGameData()->PlayerBoardData) {
        if (!board) continue;
        const auto& used = board->UsedCards;
        if (std::find(used.begin(), used.end(), QV_PlayerBoardData::SELFREPLICATINGROBOT_CARDID) == used.end())
            continue;
        m_ResourceSRRAmount->SetText(std::to_string(board->CountResourceOnCard(CardId(), EResourceType::SRR)));
    }
}

bool CardPreview::IsSRRCounterShown() const
{
    return m_ResourceSRRContainer && m_ResourceSRRContainer->GetActiveSelf();
}

// Needs the boxes to be laid out already, since it measures both the content and its frame.
void CardPreview::CheckForOverflow()
{
    Kit::Show(m_Ellipsis, false);
    if (!m_EffectBox || !m_EffectBox->GetParent()->GetGameObject()->GetActiveSelf()) return;
    // The box's content was drawn at its smallest scale and still runs past the box: cut it at the right.
    auto* box = Kit::RectOf(m_EffectBox->GetParent());
    const float width = box->GetRect().width;
    // The preferred width ignores the scale the content is drawn at, so it is multiplied in: a row
    // preferring 200 units at scale 0.7 takes up 140.
    const float drawn = engine::LayoutUtility::GetPreferredWidth(*m_EffectBox) * m_EffectBox->GetLocalScale().x;
    // Half a unit of slack keeps rounding from raising the mark: in a box 150 wide, 150.4 still
    // fits and 150.6 is cut.
    const bool overflows = drawn > width + 0.5f;
    Kit::Show(m_Ellipsis, overflows);
    // A row that is cut is pinned to the left edge so its beginning stays readable; one that fits
    // is centred. Both cases are written out because a reused view may still carry the other.
    const float edge = overflows ? 0.f : 0.5f;
    m_EffectBox->SetAnchors({edge, 0.5f}, {edge, 0.5f});
    m_EffectBox->SetPivot({edge, 0.5f});
    m_EffectBox->SetAnchoredPosition({0.f, 0.f});
}

bool CardPreview::IsEllipsisShown() const { return m_Ellipsis && m_Ellipsis->GetActiveSelf(); }

// Showing turns on all three arrows first and the phase then narrows them. Without a running game
// flow, or in a phase other than research and action, all three stay on.
void CardPreview::UpdateTutorialArrows(bool show)
{
    Kit::Show(m_TutorialArrow, show);
    Kit::Show(m_SelectCardCardArrow, show);
    Kit::Show(m_ExpandCardCardArrow, show);
    if (!show) return;
    // In the research the card is selected; in the action phase it is opened, unless patents are being sold.
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (!game || !game->GetGameFlow()) return;
    const EPhase phase = game->GetGameFlow()->CurrentPhase();
    if (phase == EPhase::Research) {
        Kit::Show(m_SelectCardCardArrow, true);
        Kit::Show(m_ExpandCardCardArrow, false);
    } else if (phase == EPhase::Action) {
        UIManager* pages = UIManager::Instance();
        const bool selling = pages && pages->IsPageInStack(EPage::SellPatentPopupPage);
        // Selling patents means picking cards, so the arrow moves to the select button while that
        // popup is in the stack; otherwise it points at the expand control.
        Kit::Show(m_SelectCardCardArrow, selling);
        Kit::Show(m_ExpandCardCardArrow, !selling);
    }
}

bool CardPreview::IsTutorialArrowShown() const { return m_TutorialArrow && m_TutorialArrow->GetActiveSelf(); }
bool CardPreview::IsSelectArrowShown() const { return m_SelectCardCardArrow && m_SelectCardCardArrow->GetActiveSelf(); }
bool CardPreview::IsExpandArrowShown() const { return m_ExpandCardCardArrow && m_ExpandCardCardArrow->GetActiveSelf(); }

void CardPreview::UpdateCardVisual(engine::Color color, bool isFromCompendium)
{
    BaseCardPreview::UpdateCardVisual(color, isFromCompendium);
    // The grey is put back after the base class has coloured the card, so a change of colour does
    // not hide that the card is unplayable.
    if (m_Unplayable) ShowUnplayable(true);
}

bool CardPreview::IsShownUnplayable() const { return m_Unplayable; }

float CardPreview::Opacity() const { return m_CardPreviewCanvasGroup ? m_CardPreviewCanvasGroup->alpha : 1.f; }

// Repeats the last rendered flag, so the used-card band is looked up afresh when the view is
// switched on.
void CardPreview::OnEnable() { UpdateRender(m_IsRendered); }

void CardPreview::UpdateRender(bool active)
{
    m_IsRendered = active;
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (game && game->GetGameData()) {
        // Cleared before the search, so a card that nobody has used, or one shown outside the
        // compendium, ends with an invalid record and ShowCardUsed hides the band.
        m_UsedCardRecord = {};
        UIManager* pages = UIManager::Instance();
        if (IsInitialized && pages && pages->IsPageInStack(EPage::Compendium)) {
            for (const auto& [playerId, owned] : game->GetGameData()->PlayerBoardData) {
                const QV_PlayerBoardData* board = owned.get();
                if (!board) continue;
                auto it = board->m_UsedCardOrders.find(CardId());
                if (it == board->m_UsedCardOrders.end() || it->second.empty()) continue;
                // The board is borrowed from the game data, which goes on owning it. The first
                // recorded use supplies the generation, and the first board with such a record
                // ends the search.
                m_UsedCardRecord = {true, board, it->second.front().second};
                break;
            }
        }
        ShowCardUsed();
    }
    if (m_Body) Kit::Show(m_Body, m_IsRendered);
}

void CardPreview::ShowCardUsed()
{
    // A pooled view keeps no mark of the card it showed before.
    if (!m_UsedCardRecord.Valid) {
        HideCardUsed();
        return;
    }
    // The localized pattern is filled with the player's name or corporation and the generation, in
    // that order.
    m_UsedCardText->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Compendium/CardsPlay"),
                                         PlayerNames::GetPlayerNameOrCorporation(m_UsedCardRecord.PlayerBoardData),
                                         m_UsedCardRecord.GenerationUsed));
    Kit::Show(m_UsedCard, true);
}

void CardPreview::HideCardUsed() { Kit::Show(m_UsedCard, false); }

bool CardPreview::IsCardUsedShown() const { return m_UsedCard && m_UsedCard->GetActiveSelf(); }

void CardPreview::BuildBoxes()
{
    const float k = Metrics.Scale;
    auto* column = Kit::Column(m_Body->GetGameObject(), 4.f * k);
    column->childAlignment = engine::TextAnchor::MiddleCenter;
    column->childForceExpandWidth = true;
    // Effects stand one under the other; actions and immediate effects side by side.
    m_EffectBox = AddBox("EffectBox", Surface::EffectBox, true);
    // AddBox returns the inner content holder. The box around it is its parent, which is why other
    // methods ask the parent for the size and the active state.
    m_ActionBox = AddBox("ActionBox", Surface::ActionBox);
    m_ImmediateBox = AddBox("ImmediateBox", Surface::ImmediateBox);
    m_CardEffectController = GetGameObject()->AddComponent<CardEffectController>();
    m_CardEffectController->m_EffectContainer = m_EffectBox;
    m_CardEffectController->m_CardEffectUIDataSet = Sets ? Sets->Effects : nullptr;
    m_CardActionController = GetGameObject()->AddComponent<CardActionController>();
    // The two containers are easy to confuse: m_ActionContainer is the immediate box, while the
    // action box goes to m_BlueCardActionContainer.
    m_CardActionController->m_ActionContainer = m_ImmediateBox;
    m_CardActionController->m_BlueCardActionContainer = m_ActionBox;
    m_CardActionController->m_CardActionUIDataSet = Sets ? Sets->Actions : nullptr;
}

void CardPreview::ResetInstance()
{
    ResetCardUsed();
    HideCardUsed();
    Kit::Show(m_ResourceSRRContainer, false);
    UpdateTutorialArrows(false);
    OnCardExpendClick = nullptr;
    // Read before the base reset, which may clear the flag. A view that was never initialized has
    // no controller content to reset and leaves early.
    const bool wasInitialized = IsInitialized;
    BaseCardPreview::ResetInstance();
    if (!wasInitialized) return;
    m_CardEffectController->ResetInstance();
    m_CardActionController->ResetInstance();
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = 1.f;
    m_Unplayable = false;
    // A pooled view comes back unselected, with the default text on its select button.
    SetSelected(false, false);
    if (m_TxtBtnSelect) m_TxtBtnSelect->SetText(Select_LocalizedText());
}

void CardPreview::PlaceBody(bool bottomRowUsed)
{
    // Without requirements the body takes the strip's place; without a badge or number, the bottom row's.
    const float k = Metrics.Scale;
    // At scale 1, a card with requirements and a used bottom row gets a body from 104 that is 236
    // - 32 - 104 = 100 high; with neither, it starts at 74 and is 236 - 8 - 74 = 154 high.
    const float top = m_RequirementComponent->GetActiveSelf() ? 104.f * k : 74.f * k;
    const float bottom = bottomRowUsed ? 32.f * k : 8.f * k;
    engine::UiFactory::Place(m_Body, 6.f * k, top, 156.f * k, 236.f * k - bottom - top);
}

// Expects the requirement strip and the victory-point badge to have been shown or hidden already,
// because PlaceBody reads their active state. The body is then sized before the boxes are laid
// out, and the overflow check comes after both.
void CardPreview::OnInitialize()
{
    ResetCardUsed();
    UIManager* pages = UIManager::Instance();
    // With no page manager, or without the expanded page loaded, the control is hidden, so it is
    // not offered where it would open nothing.
    Kit::Show(m_BtnExpand, pages && pages->IsLoaded(EPage::ExpandPlayerCardsPage));
    Kit::Show(m_ResourceSRRContainer, false);
    UpdateRender(m_IsRendered);
    if (m_TxtBtnSelect) m_TxtBtnSelect->SetText(LocalizationInterface::GetLocalizedText("Board/card_select"));
    UpdateTutorialArrows(false);
    if (TutorialCardRules::Restricting()) {
        const bool show = IsTutorialSelectable();
        ShowSelectButton(show);
        UpdateTutorialArrows(show);
    }
    PlaceBody(m_VictoryPointComponent->GetActiveSelf());
    LayoutBoxes();
    CheckForOverflow();
    if (m_BodyText) {
        // A box counts as shown when its frame is active and it has at least one child; an active
        // but empty box does not keep the words away.
        bool boxShown = false;
        for (engine::RectTransform* box : {m_EffectBox, m_ActionBox, m_ImmediateBox})
            boxShown =
                boxShown || (box && box->GetParent()->GetGameObject()->GetActiveSelf() && box->GetChildCount() > 0);
        // The card's own description, or, for a card authored with none, the words of its victory points.
        std::string words;
        if (!boxShown && m_Card) {
            words = m_Card->GetLocalizedDescriptionUnsafe();
            if (words.empty()) words = m_Card->GetLocalizedVictoryPointDescriptionUnsafe();
        }
        m_BodyText->SetText(words);
        Kit::Show(m_BodyText, !m_BodyText->GetText().empty());
    }
}

// ViewOnly normally removes the select button, but a restricting tutorial step replaces that
// decision altogether and also sets the arrows.
void CardPreview::HandleState(ECardState state)
{
    bool show = state != ECardState::ViewOnly;
    if (TutorialCardRules::Restricting()) {
        show = IsTutorialSelectable();
        UpdateTutorialArrows(show);
    }
    // A selected card has no select button even when selecting is allowed, while SetInteractable
    // still follows the permission alone.
    ShowSelectButton(show && !m_Selected);
    SetInteractable(show);
    // A card offered for play that its player cannot play now is dimmed (not during the set-up, whose cards are
    // bought).
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    const bool plays = state == ECardState::PlayCard || state == ECardState::SelectAndPlayCardFromHandAction ||
                       state == ECardState::OndrelCard || state == ECardState::SelectAndPlayOndrelCardAction;
    // For example, PlayCard in the action phase with IsCardPlayable false gives the grey look, and
    // the same card during PlayerSetup keeps its colour. Without a running game nothing is greyed.
    const bool dimmed = game && game->GetGameFlow() && game->GetGameFlow()->CurrentPhase() != EPhase::PlayerSetup &&
                        plays && !IsCardPlayable();
    ShowUnplayable(dimmed);
}

void CardPreview::ShowUnplayable(bool unplayable)
{
    // The card stays readable: its title band and frame turn the grey of what is out of use, in place of its kind's
    // colour, so the player can still read what it would do.
    m_Unplayable = unplayable;
    // The mark is made by colour alone, so full opacity is restored. This also removes the dimming
    // of HandleDraftCardSelected, which has to be applied after this call if it is to last.
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = 1.f;
    const engine::Color color = unplayable ? CardArt::SurfaceColor(Surface::Separator) : m_CardColor;
    if (m_ImgNameContainer) m_ImgNameContainer->color = color;
    if (m_CardFrame) m_CardFrame->outlineColor = color;
}

void CardPreview::ConfigurePassiveEffectsAndActions()
{
    const QV_ProjectCardData* card = ProjectCard();
    // A card that is not a project card has no effects or actions to hand over, and the
    // controllers are left as they are.
    if (!card) return;
    m_CardEffectController->ConfigureEffects(card->PassiveEffects, card->IsCorporationCard());
    m_CardActionController->ConfigureActions(card->Actions, false);
}

void CardPreview::ConfigureRequirements()
{
    const QV_ProjectCardData* card = ProjectCard();
    const bool any = card && !card->Requirements.empty();
    // Set both ways, because a reused view may still show the strip of its last card and PlaceBody
    // takes the body's top from it.
    Kit::Show(m_RequirementComponent, any);
    if (any) m_CardRequirementController->ConfigureRequirements(card->Requirements);
}

// Outside a restricting tutorial step, displayButtons true shows exactly one of the two buttons
// and false shows neither. Under such a step displayButtons is ignored: a selected card on either
// list gets the deselect button, an unselected one the select button, and a card on neither list
// gets none.
void CardPreview::SetSelected(bool selected, bool displayButtons)
{
    m_Selected = selected;
    // Under a tutorial step that restricts the selection, its own cards and those it chose keep their buttons.
    if (const std::optional<TutorialCardSelection> step = TutorialCardRules::Restricting()) {
        const auto has = [id = CardId()](const std::vector<int>& ids) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        const bool allowed = has(step->SelectableCardIds) || has(step->SelectedAvailableCardIds);
        Kit::Show(m_BtnDeselect, selected && allowed);
        ShowSelectButton(allowed && !selected);
        return;
    }
    ShowSelectButton(displayButtons && !selected);
    Kit::Show(m_BtnDeselect, displayButtons && selected);
}

// The opacity is written in both directions, so taking the choice back makes the card fully opaque
// again.
void CardPreview::HandleDraftCardSelected(bool isSelected)
{
    SetSelected(isSelected, true);
    // A card kept in a draft is dimmed: it is no longer on offer.
    if (m_CardPreviewCanvasGroup) m_CardPreviewCanvasGroup->alpha = isSelected ? m_AlphaValue : 1.f;
}

// Reports the click through the callback and leaves m_Selected alone; the buttons change when
// SetSelected is called.
void CardPreview::OnSelectCard()
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    if (m_Parameters && m_Parameters->OnCardSelected) m_Parameters->OnCardSelected(CardId());
}

}  // namespace UI::Cards
