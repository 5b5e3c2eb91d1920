/*
 * Draws one card from its id and keeps the drawing in step with the player, the language and the
 * tutorial. The parts are built on first need and kept; Initialize then fills them for one card,
 * running the state, colour, cost, tag, requirement and victory-point steps in a fixed order with
 * subclass hooks among them. ResetInstance undoes that filling so the view can take another card,
 * and the two calls have to alternate. The pooled parameters, held from Initialize on, answer the
 * card and player questions the other methods ask. Metrics and Sets are read while building, so
 * they must be set before the first call that needs the parts.
 */
#include "ui/common/cardview/BaseCardPreview.h"

#include <algorithm>

#include "actions/ActionCostEvaluator.h"
#include "actions/CardPlayerAction.h"
#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameFlow.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "foundation/Log.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardRequirementController.h"
#include "ui/common/TutorialCardRules.h"
#include "ui/common/kit/TooltipTrigger.h"

namespace UI::Cards {
namespace {
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

namespace Kit = CardViewKit;
using CardArt::Surface;

// ---- Parameters

void BaseCardPreview::Parameters::Reset()
{
    // All ten fields go back to their defaults, so a pooled object carries no list, callback or
    // action over from its last card. A field added to the struct needs a line here and one in
    // Copy.
    InitialState = ECardState::ViewOnly;
    IsFromCompendium = false;
    CardID = 0;
    PlayerID = -1;
    CardList.reset();
    DraftSelectedCardList.reset();
    OnCardSelected = nullptr;
    PlayerAction = nullptr;
    MainPlayerAction = nullptr;
    OnCardPlayed = nullptr;
}

BaseCardPreview::Parameters* BaseCardPreview::Parameters::Create() { return Orvo::PoolManager::Acquire<Parameters>(); }

// The copy is a second pooled object with its own release. Its two lists are cloned, so changing
// or releasing one object leaves the other's lists alone, while the two action pointers are shared
// and owned by neither.
BaseCardPreview::Parameters* BaseCardPreview::Parameters::Copy() const
{
    Parameters* copy = Create();
    copy->CardID = CardID;
    copy->PlayerID = PlayerID;
    copy->InitialState = InitialState;
    copy->IsFromCompendium = IsFromCompendium;
    copy->PlayerAction = PlayerAction;
    copy->MainPlayerAction = MainPlayerAction;
    if (CardList) copy->CardList = std::make_unique<std::vector<int>>(*CardList);
    if (DraftSelectedCardList) copy->DraftSelectedCardList = std::make_unique<std::vector<int>>(*DraftSelectedCardList);
    copy->OnCardSelected = OnCardSelected;
    copy->OnCardPlayed = OnCardPlayed;
    return copy;
}

std::string BaseCardPreview::Use_LocalizedText() { return LocalizationInterface::GetLocalizedText("Menus/Use"); }
std::string BaseCardPreview::Select_LocalizedText() { return LocalizationInterface::GetLocalizedText("Menus/Select"); }
std::string BaseCardPreview::Deselect_LocalizedText()
{
    return LocalizationInterface::GetLocalizedText("Menus/Selected");
}

// ---- anatomy

void BaseCardPreview::EnsureBuilt()
{
    if (m_Built) return;
    // The flag goes up before Build runs, because methods such as ShowAsterisk call EnsureBuilt
    // themselves; a Build override using one of them would otherwise recurse without end.
    m_Built = true;
    Build();
}

// An override has to run this version too: the other methods use the frame, name, badge, buttons
// and body mostly without a null check.
void BaseCardPreview::Build()
{
    const float k = Metrics.Scale;
    // At scale 1 the card is 168 by 236 units, measured from the top left. Downwards that gives
    // the band at 31 to 71, the requirement strip at 74 to 100, the body at 104 to 204 and the
    // buttons at 206 to 230, so moving one part means checking its neighbours.
    const float w = 168.f * k, h = 236.f * k;
    auto* root = Kit::RectOf(this);
    root->SetSizeDelta({w, h});
    m_CardFrame = GetGameObject()->AddComponent<engine::Image>();
    m_CardFrame->shape = engine::Image::Shape::RoundedRectangle;
    m_CardFrame->cornerRadius = 8.f * k;
    m_CardFrame->color = CardArt::SurfaceColor(Surface::CardBody);
    m_CardFrame->outlineWidth = 2.f * k;

    // The title band, coloured by the card kind.
    m_ImgNameContainer = engine::UiFactory::CreatePanel(root, "NameBand", engine::Color::White(), 4.f * k);
    engine::UiFactory::Place(m_ImgNameContainer->GetRectTransform(), 4.f * k, 31.f * k, w - 8.f * k, 40.f * k);
    m_TxtCardName = Kit::Label(m_ImgNameContainer->GetTransform(), "Name", Metrics.IsSmallCard ? 15 : 24,
                               CardArt::SurfaceColor(Surface::CardTextOnBand));
    Kit::Stretch(Kit::RectOf(m_TxtCardName), 2.f * k);
    m_TxtCardName->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    m_TxtCardName->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    m_TxtCardName->bestFit = true;
    m_TxtCardName->bestFitMinSize = Metrics.IsSmallCard ? 13 : 18;
    m_TxtCardName->ellipsis = true;
    m_ImgCardLines = Kit::Frame(m_ImgNameContainer->GetTransform(), "Lines", engine::Color::White(), 1.f * k);

    // The cost coin at the top left.
    engine::Image* coin =
        engine::UiFactory::CreatePanel(root, "CostCoin", CardArt::SurfaceColor(Surface::CostCoin), 0.f);
    coin->shape = engine::Image::Shape::Circle;
    coin->outlineColor = CardArt::SurfaceColor(Surface::CostText);
    coin->outlineWidth = 1.5f * k;
    engine::UiFactory::Place(coin->GetRectTransform(), 4.f * k, 2.f * k, 28.f * k, 28.f * k);
    m_BackgroundCardCost = coin->GetGameObject();
    m_TxtCardCost = Kit::Label(coin->GetTransform(), "Cost", Metrics.IsSmallCard ? 16 : 30,
                               CardArt::SurfaceColor(Surface::CostText));
    Kit::Stretch(Kit::RectOf(m_TxtCardCost));
    m_BackgroundDiscount = Kit::Frame(coin->GetTransform(), "Discount", CardArt::SurfaceColor(Surface::DiscountCoin),
                                      2.5f * k, engine::Image::Shape::Circle)
                               ->GetGameObject();
    // This text hangs from the card's root, not from the coin as the discount ring does, so hiding
    // the coin does not hide it. It fills the gap between the coin, which ends at 32, and the
    // tags, which start at 56.
    m_TxtCardCostWithoutDiscount =
        Kit::Label(root, "CostWithoutDiscount", Metrics.Font, CardArt::SurfaceColor(Surface::CardText));
    engine::UiFactory::Place(Kit::RectOf(m_TxtCardCostWithoutDiscount), 32.f * k, 2.f * k, 22.f * k, 14.f * k);

    // The tags at the top right.
    engine::RectTransform* tags = Kit::Rect(root, "Tags");
    engine::UiFactory::Place(tags, 56.f * k, 4.f * k, w - 60.f * k, 24.f * k);
    auto* tagRow = Kit::Row(tags->GetGameObject(), 2.f * k);
    tagRow->childAlignment = engine::TextAnchor::MiddleRight;
    m_CardTagContainer = tags;

    // A card whose rules have an exception: a picture at the band's top right corner.
    engine::Image* asterisk = Kit::Icon(m_ImgNameContainer->GetTransform(), "Asterisk", Metrics.Font * 1.2f);
    asterisk->sprite = CardArt::RulesExceptionIcon();
    // The position is relative to the band, which is 8 units narrower than the card, so the icon
    // ends 6 units before the band's right edge. With scale 1 and a font of 10 the icon is 12 wide
    // and spans 142 to 154 of the band's 160.
    engine::UiFactory::Place(Kit::RectOf(asterisk), w - 14.f * k - Metrics.Font * 1.2f, 2.f * k, Metrics.Font * 1.2f,
                             Metrics.Font * 1.2f);
    m_AsteriskIcon = asterisk->GetGameObject();

    // The requirement strip under the band.
    engine::RectTransform* strip = Kit::Rect(root, "Requirements");
    engine::UiFactory::Place(strip, 14.f * k, 74.f * k, w - 28.f * k, 26.f * k);
    Kit::Backdrop(strip, "Strip", CardArt::SurfaceColor(Surface::Requirement), 4.f * k);
    Kit::Row(strip->GetGameObject(), 4.f * k);
    m_RequirementComponent = strip->GetGameObject();
    m_CardRequirementController = m_RequirementComponent->AddComponent<CardRequirementController>();
    m_CardRequirementController->m_RequirementContainer = strip;
    // Sets is read here once. Assigning it after the view is built does not reach the requirement
    // controller.
    m_CardRequirementController->m_CardRequirementUIDataSet = Sets ? Sets->Requirements : nullptr;

    // The body the subclasses fill: boxes of effects and actions, the description.
    m_Body = Kit::Rect(root, "Body");
    engine::UiFactory::Place(m_Body, 6.f * k, 104.f * k, w - 12.f * k, h - 136.f * k);

    // The victory-point badge at the bottom right, sized by its content.
    engine::RectTransform* badge = Kit::Rect(root, "VictoryPoints");
    // Anchor and pivot both sit in the bottom right corner, so a longer text makes the badge grow
    // left and up, never out of the card on the right. FitButtonsBesideBadge counts on this.
    badge->SetAnchors({1.f, 0.f}, {1.f, 0.f});
    badge->SetPivot({1.f, 0.f});
    badge->SetAnchoredPosition({-6.f * k, 6.f * k});
    auto* fitter = badge->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    auto* badgeRow = Kit::Row(badge->GetGameObject(), 2.f * k);
    // Padding is in whole units, so fractions are cut off: at scale 0.6 the 6 becomes 3 and the 2
    // becomes 1.
    badgeRow->padding = {static_cast<int>(6 * k), static_cast<int>(6 * k), static_cast<int>(2 * k),
                         static_cast<int>(2 * k)};
    Kit::Backdrop(badge, "Badge", CardArt::SurfaceColor(Surface::VictoryBadge), 10.f * k);
    m_TxtVictoryPoints =
        Kit::Label(badge, "Value", Metrics.IsSmallCard ? 15 : 26, CardArt::SurfaceColor(Surface::VictoryText));
    // The icon and both red borders share this fixed-size holder. The victory-point methods find
    // it again as the parent of m_ImgResource, so the icon has to stay its direct child.
    engine::RectTransform* holder = Kit::Rect(badge, "ByVp");
    Kit::FixSize(holder->GetGameObject(), Metrics.Icon, Metrics.Icon);
    m_ImgResource = Kit::FillIcon(holder, "Icon");
    m_RedBorder = Kit::Frame(holder, "RedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
    m_HestrelRedBorder =
        Kit::Frame(holder, "HestrelRedBorder", CardArt::SurfaceColor(Surface::RedBorder), 2.f)->GetGameObject();
    m_VictoryPointComponent = badge->GetGameObject();

    // The select and deselect buttons, over the bottom of the card.
    auto button = [&](const std::string& name) {
        engine::Button* b = engine::UiFactory::CreateButton(root, name);
        b->GetGameObject()->SetName(name + "Button");
        // Both buttons get the same rectangle, so showing them together would put one on top of
        // the other. They start hidden.
        engine::UiFactory::Place(Kit::RectOf(b), 20.f * k, h - 30.f * k, w - 40.f * k, 24.f * k);
        Kit::Show(b, false);
        return b;
    };
    m_BtnSelect = button("Select");
    // The argument includes inactive objects, which is needed because the button has just been
    // hidden.
    m_TxtBtnSelect = m_BtnSelect->GetGameObject()->GetComponentInChildren<engine::Text>(true);
    m_BtnDeselect = button("Deselect");
    m_BtnSelect->OnClick().Subscribe([this] { SelectCard(); });
    // The selection callback toggles: the deselect button hands the card to it as well.
    m_BtnDeselect->OnClick().Subscribe([this] { SelectCard(); });
}

engine::RectTransform* BaseCardPreview::CostCoin() const
{
    return m_BackgroundCardCost ? Kit::RectOf(m_BackgroundCardCost->GetTransform()) : nullptr;
}

// Creates the box and hands back its centred content row, which is where callers put their views.
// LayoutBoxes works on what is recorded here and nothing in this class removes an entry, so a box
// belongs to the building of the view and not to the filling for one card.
engine::RectTransform* BaseCardPreview::AddBox(const std::string& name, CardArt::Surface surface, bool column)
{
    const float k = Metrics.Scale;
    engine::RectTransform* box = Kit::Rect(m_Body, name);
    box->GetGameObject()->AddComponent<engine::LayoutElement>();
    engine::Image* back = Kit::Backdrop(box, "Back", CardArt::SurfaceColor(surface), 5.f * k);
    back->outlineColor = CardArt::SurfaceColor(CardArt::Surface::BoxOutline);
    back->outlineWidth = 1.f * k;
    engine::RectTransform* content = Kit::Rect(box, "Content");
    content->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->SetPivot({0.5f, 0.5f});
    auto* fitter = content->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    Kit::Row(content->GetGameObject(), 3.f * k);
    // A box that may stack its views keeps a column too, used when the row is wider than the box.
    if (column) Kit::Column(content->GetGameObject(), 2.f * k)->SetEnabled(false);
    m_BoxContents.push_back(content);
    return content;
}

// Needs the views to be in their boxes already, since it measures them. For each box it hides or
// shows it, picks row or column, then scales the content and reserves the scaled height. The body
// is rebuilt last because it stacks the boxes by those heights.
void BaseCardPreview::LayoutBoxes()
{
    const float k = Metrics.Scale;
    const float width = Kit::RectOf(m_Body->GetTransform())->GetSizeDelta().x - 6.f * k;
    for (engine::RectTransform* content : m_BoxContents) {
        engine::GameObject* box = content->GetParent()->GetGameObject();
        bool any = false;
        for (std::size_t i = 0; i < content->GetChildCount(); ++i)
            any |= content->GetChild(i)->GetGameObject()->GetActiveSelf();
        // The test above reads the children's own active flags, which stay as they are while the
        // box is hidden, so a box hidden for one card comes back when the next one fills it.
        Kit::Show(box, any);
        if (!any) continue;
        auto* row = content->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>();
        auto* column = content->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
        // An earlier pass may have left the column switched on, so measuring restarts from the
        // row.
        row->SetEnabled(true);
        if (column) column->SetEnabled(false);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        if (column && engine::LayoutUtility::GetPreferredWidth(*content) > width) {
            row->SetEnabled(false);
            column->SetEnabled(true);
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        }
        const float preferredWidth = engine::LayoutUtility::GetPreferredWidth(*content);
        const float preferredHeight = engine::LayoutUtility::GetPreferredHeight(*content);
        // Content 200 wide in a limit of 150 gives 0.75; content that is narrow enough stays at 1
        // and is never enlarged.
        const float fit = preferredWidth > width && preferredWidth > 0.f ? width / preferredWidth : 1.f;
        // The subclass minimum wins over the fit: with a minimum of 0.8 that same content is drawn
        // 160 wide and reaches past the limit of 150.
        const float scale = std::max(fit, MinContentScale(*content));
        content->SetLocalScale({scale, scale, 1.f});
        auto* element = box->GetComponent<engine::LayoutElement>();
        // Local scale does not change the height the layout sees, so the scaled height is reserved
        // by hand. Content 40 high at 0.75 takes 30, plus 4 units of margin at scale 1.
        element->preferredHeight = element->minHeight = preferredHeight * scale + 4.f * k;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*m_Body);
}

// ---- lifecycle

const QV_GameDataSet* BaseCardPreview::DataSet() const
{
    // The running game's data set takes precedence, and the card pool's serves where there is no
    // game manager or it holds none. With neither the result is null and Initialize gives up.
    if (auto* games = GameManager::Instance(); games && games->DataSet) return games->DataSet.get();
    if (auto* pool = CardPool::Instance(); pool && pool->DataSet) return pool->DataSet.get();
    return nullptr;
}

const QV_ProjectCardData* BaseCardPreview::ProjectCard() const
{
    // A corporation answers with the card form built in Initialize. For other cards the cast gives
    // null when the card is not a project card, so callers have to check.
    return m_CorporationCard ? m_CorporationCard.get() : dynamic_cast<const QV_ProjectCardData*>(m_Card);
}

BaseCardPreview::~BaseCardPreview()
{
    if (m_Parameters) Orvo::PoolManager::Release(m_Parameters);
    // The language handler holds a bare pointer to this view, so it must not outlive it.
    StopFollowingLanguage();
}

void BaseCardPreview::StopFollowingLanguage()
{
    if (m_NameLanguageToken) LocalizationInterface::OnLanguageChanged().Unsubscribe(m_NameLanguageToken);
    // The cleared token is what lets UpdateCardVisual subscribe again for the next card.
    m_NameLanguageToken = {};
}

// Nothing is kept until the card has been found, so an unknown id leaves the view uninitialised
// and without the parameters. In that case ResetInstance must not follow.
void BaseCardPreview::Initialize(Parameters* parameters)
{
    if (!parameters) return;
    if (IsInitialized) {
        Orvo::Log::Error("Trying to initialize a card already initialized", this);
        return;
    }
    EnsureBuilt();
    const QV_GameDataSet* dataSet = DataSet();
    QV_CardData* card = dataSet ? dataSet->GetCardById(parameters->CardID) : nullptr;
    if (!card) return;
    m_Parameters = parameters;
    m_Card = card;
    m_CardInfo = dataSet->GetCardInfoById(parameters->CardID);
    // ProjectCard prefers this card form, so a leftover one would stand in for the new card.
    m_CorporationCard.reset();
    if (parameters->CardID < 0) {
        std::shared_ptr<QV_CardDataInfo> info;
        if (dataSet->CorporationDataSet)
            m_CorporationCard = QV_CorporationData::ToCardData(*dataSet->CorporationDataSet, parameters->CardID, &info);
        if (info) m_CardInfo = info;
    } else if (m_CardInfo) {
        // The info is shared and may already have its text, so the source is set only when needed.
        // The lambda holds the bare card pointer and therefore relies on the data set's card
        // outliving it.
        if (!m_CardInfo->IsTextComputed()) m_CardInfo->SetTextSource([card] { return card->ComputeSearchText(); });
        m_CardInfo->AttachListeners();
        auto* project = dynamic_cast<const QV_ProjectCardData*>(card);
        ShowAsterisk(project && project->ContainRulesExceptions);
    }
    // The order matters from here on. The state comes first because UpdateCost checks for
    // PlayerLog, and the colour comes before the tags because their slots are painted with it.
    SetState(parameters->InitialState);
    UpdateCardVisual(CardArt::CardColor(card->Color), parameters->IsFromCompendium);
    ConfigureCardTags();
    ConfigurePassiveEffectsAndActions();
    ConfigureRequirements();
    ConfigureVictoryPoints();
    OnInitialize();
    // Set last, so the hooks above still see the view as not initialised.
    IsInitialized = true;
}

// Returns what Initialize took: the parameters, the tag views and the language subscription. The
// built parts stay for the next card.
void BaseCardPreview::ResetInstance()
{
    if (!IsInitialized) {
        Orvo::Log::Error("Trying to reset a card already reseted", this);
        return;
    }
    IsInitialized = false;
    if (m_Parameters) Orvo::PoolManager::Release(m_Parameters);
    ResetVictoryPoints();
    Kit::Show(m_RequirementComponent, false);
    m_CardRequirementController->ResetInstance();
    if (auto* pools = Orvo::ResourceManager::Instance())
        for (auto it = m_TagInstances.rbegin(); it != m_TagInstances.rend(); ++it)
            pools->ReleaseInstance(*it, Orvo::ReleaseOption::KEEP);
    // Forgetting the instances matters as much as releasing them: the pool may hand them to
    // another view, and a second release would take them away from it.
    m_TagInstances.clear();
    m_CorporationCard.reset();
    m_Card = nullptr;
    StopFollowingLanguage();
}

void BaseCardPreview::SetState(ECardState state)
{
    // Stored before the hook runs, so HandleState and whatever it calls read the new state.
    m_CurrentState = state;
    HandleState(state);
}

// True for the cards still open to choice. Cards the step lists as already selected do not count
// here, although SelectCard accepts clicks on them.
bool BaseCardPreview::IsTutorialSelectable() const
{
    const std::optional<TutorialCardSelection> step = TutorialCardRules::Restricting();
    return !step || Contains(step->SelectableCardIds, CardId());
}

void BaseCardPreview::SelectCard()
{
    // A restricting tutorial step takes clicks on its own cards only, and a choice it made cannot be undone.
    if (const std::optional<TutorialCardSelection> step = TutorialCardRules::Restricting()) {
        // With 5 selectable and 7 already selected, clicks on 5 and 7 go through and a click on 9
        // does nothing.
        if (!Contains(step->SelectableCardIds, CardId()) && !Contains(step->SelectedAvailableCardIds, CardId())) return;
        m_BtnDeselect->SetInteractable(false);
    }
    OnSelectCard();
}

void BaseCardPreview::UpdateTutorialSelectableState()
{
    if (!TutorialCardRules::Restricting()) return;
    // Can only take the button away: one that is hidden now stays hidden even if the step allows
    // the card.
    ShowSelectButton(m_BtnSelect->GetGameObject()->GetActiveSelf() && IsTutorialSelectable());
}

void BaseCardPreview::SetInteractable(bool interactable)
{
    EnsureBuilt();
    m_BtnSelect->SetInteractable(interactable);
    m_BtnDeselect->SetInteractable(interactable);
}

// Asking for the button is not enough: a restricting tutorial step that leaves this card out keeps
// it hidden.
void BaseCardPreview::ShowSelectButton(bool show)
{
    EnsureBuilt();
    Kit::Show(m_BtnSelect, show && IsTutorialSelectable());
}

void BaseCardPreview::SetSelectButtonText(const std::string& text)
{
    EnsureBuilt();
    if (m_TxtBtnSelect) m_TxtBtnSelect->SetText(text);
}

void BaseCardPreview::ShowAsterisk(bool show)
{
    EnsureBuilt();
    Kit::Show(m_AsteriskIcon, show);
}

void BaseCardPreview::HideInteractives()
{
    SetInteractable(false);
    ShowSelectButton(false);
    // The deselect button exists by now, because ShowSelectButton has made sure the parts are
    // built.
    Kit::Show(m_BtnDeselect, false);
    std::vector<UI::TooltipTrigger*> triggers;
    // Inactive children are included, so a trigger on a hidden part does not come alive when that
    // part is shown later.
    GetGameObject()->GetComponentsInChildren(triggers, true);
    for (UI::TooltipTrigger* trigger : triggers) trigger->SetEnabled(false);
}

void BaseCardPreview::SetDraftCardSelected(bool isSelected)
{
    EnsureBuilt();
    if (m_TxtBtnSelect)
        m_TxtBtnSelect->SetText(
            LocalizationInterface::GetLocalizedText(isSelected ? "Menus/Kept" : "Board/card_select"));
    // The hook runs after the label is set, so a subclass can still replace the text.
    HandleDraftCardSelected(isSelected);
}

void BaseCardPreview::SetCardList(const std::vector<int>& cardList)
{
    // The list is copied, and without parameters the call does nothing. A pointer obtained earlier
    // from CardList() dies with the list replaced here.
    if (m_Parameters) m_Parameters->CardList = std::make_unique<std::vector<int>>(cardList);
}

// ---- visual, cost, tags, victory points

void BaseCardPreview::UpdateCardVisual(engine::Color color, bool isFromCompendium)
{
    m_CardColor = color;
    m_CardFrame->outlineColor = color;
    m_ImgCardLines->outlineColor = color.WithAlpha(0.f);
    m_ImgNameContainer->color = color;
    if (m_Card) m_TxtCardName->SetText(LocalizationInterface::GetLocalizedText(m_Card->GetNameLocalizationID()));
    // The name follows a change of language while the card is shown.
    if (!m_NameLanguageToken)
        m_NameLanguageToken = LocalizationInterface::OnLanguageChanged().Subscribe([this](const std::string&) {
            if (m_Card)
                m_TxtCardName->SetText(LocalizationInterface::GetLocalizedText(m_Card->GetNameLocalizationID()));
        });
    UpdateCost(isFromCompendium);
}

// The coin shows what this player would pay, with the printed cost beside it when the two differ.
// With noCalcul set, without a game or with a player id below 1, only the printed cost appears.
void BaseCardPreview::UpdateCost(bool noCalcul)
{
    if (!m_Card) return;
    if (m_Card->Color == ECardColor::Ondrel || m_Card->Color == ECardColor::Corporation) {
        Kit::Show(m_BackgroundCardCost, false);
        Kit::Show(m_BackgroundDiscount, false);
        Kit::Show(m_TxtCardCostWithoutDiscount, false);
        return;
    }
    Kit::Show(m_BackgroundCardCost, true);
    const QV_ProjectCardData* project = ProjectCard();
    // A card without a project form is shown with cost 0.
    const int baseCost = project ? project->Cost : 0;
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (PlayerID() >= 1 && !noCalcul && game) {
        const int playerCost = ActionCostEvaluator::GetCardCost(game->ActionContext(), PlayerID(), CardId());
        // Any difference counts, a higher price as well as a lower one: a printed 12 that costs
        // the player 10 shows 10 in the ringed coin and 12 beside it. In the player log the
        // printed cost stands alone.
        if (playerCost != baseCost && m_CurrentState != ECardState::PlayerLog) {
            m_TxtCardCost->SetText(std::to_string(playerCost));
            Kit::Show(m_BackgroundDiscount, true);
            Kit::Show(m_TxtCardCostWithoutDiscount, true);
            m_TxtCardCostWithoutDiscount->SetText(std::to_string(baseCost));
            return;
        }
    }
    m_TxtCardCost->SetText(std::to_string(baseCost));
    Kit::Show(m_BackgroundDiscount, false);
    Kit::Show(m_TxtCardCostWithoutDiscount, false);
}

void BaseCardPreview::ConfigureCardTags()
{
    auto* pools = Orvo::ResourceManager::Instance();
    // The tags are added to those already there, so this runs once per Initialize, with
    // ResetInstance clearing them in between.
    if (!m_Card || !Sets || !pools) return;
    for (ETagType tag : m_Card->Tags) {
        engine::GameObject* instance = pools->AcquireInstance(Sets->TagPrefab, m_CardTagContainer, true, true);
        if (!instance) continue;
        // Recorded before the view component is looked up, so an instance without one is still
        // returned to the pool.
        m_TagInstances.push_back(instance);
        if (auto* view = instance->GetComponent<CardTagUI>()) ConfigureCardTag(*view, tag);
    }
}

void BaseCardPreview::ConfigureCardTag(CardTagUI& tagInstance, ETagType tagType)
{
    tagInstance.SetTag(tagType);
    tagInstance.SetTagColor(tagType);
    tagInstance.SetTagSlotColor(m_CardColor);
}

void BaseCardPreview::ResetVictoryPoints()
{
    Kit::Show(m_VictoryPointComponent, false);
    Kit::Show(m_ImgResource, false);
    // Puts the icon back after the number, because the resource-threshold rule moves it in front.
    m_ImgResource->GetTransform()->GetParent()->SetAsLastSibling();
    Kit::Show(m_RedBorder, false);
    Kit::Show(m_HestrelRedBorder, false);
    FitButtonsBesideBadge();
}

void BaseCardPreview::FitButtonsBesideBadge()
{
    if (!m_VictoryPointComponent || !m_BtnSelect || !m_BtnDeselect) return;
    const float k = Metrics.Scale, w = 168.f * k, h = 236.f * k;
    // Right edge of the buttons when no badge is shown: 148 at scale 1, which makes them 128 wide.
    float right = w - 20.f * k;
    if (m_VictoryPointComponent->GetActiveSelf()) {
        auto* badge = Kit::RectOf(m_VictoryPointComponent->GetTransform());
        // The badge is sized by its content, so its width is only current after this rebuild;
        // without it the buttons would be fitted to the previous text.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*badge);
        // The badge hangs from the card's bottom right corner 6 units in; the buttons end a little before it.
        right = std::min(right, w - 6.f * k - badge->GetRect().width - 4.f * k);
    }
    for (engine::Button* b : {m_BtnSelect, m_BtnDeselect})
        engine::UiFactory::Place(Kit::RectOf(b), 20.f * k, h - 30.f * k, std::max(40.f * k, right - 20.f * k),
                                 24.f * k);
}

void BaseCardPreview::ConfigureVictoryPoints()
{
    // Starting from the cleared badge means the cases below only switch on what they need, and a
    // card without a rule ends here with full-width buttons.
    ResetVictoryPoints();
    const IncreaseVictoryPointEffect* rule = m_Card ? m_Card->VictoryPointEffect.get() : nullptr;
    if (!rule) return;
    std::string text = std::to_string(rule->Value);
    engine::GameObject* holder = m_ImgResource->GetTransform()->GetParent()->GetGameObject();
    // A fixed value has no icon, and hiding the holder keeps the badge from reserving room for
    // one.
    Kit::Show(holder, rule->VPEffect != ECardVPEffect::Static);
    auto perAmount = [&](int amount) {
        text += "/";
        // An amount of 1 is left out: one point per tag reads "1/" followed by the icon, one point
        // per two tags reads "1/2" and the icon.
        if (amount >= 2) text += std::to_string(amount);
    };
    switch (rule->VPEffect) {
    case ECardVPEffect::ByTag:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::WhiteTag(rule->TagType);
        perAmount(rule->TagAmount);
        break;
    case ECardVPEffect::ByTileType:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::WhiteTile(rule->TileType);
        Kit::Show(m_RedBorder, rule->VPEffectTarget == ECardTarget::Everyone);
        perAmount(rule->TileAmount);
        break;
    case ECardVPEffect::ByCardResource:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::Resource(rule->ResourceType);
        perAmount(rule->CardResourceAmount);
        break;
    case ECardVPEffect::ByCapital:
    case ECardVPEffect::ByCommercialDistrict:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::Tile(CardArt::CountedNextTo(rule->VPEffect, rule->TileType));
        Kit::Show(m_RedBorder, rule->VPEffect == ECardVPEffect::ByCommercialDistrict);
        perAmount(rule->TileAmount);
        break;
    case ECardVPEffect::MustHaveAtLeastXResourcesOnCard:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::Resource(m_Card->HeldResource);
        holder->GetTransform()->SetSiblingIndex(1);  // first after the badge's backdrop
        // With the icon moved to the front, a value of 3 reads as the icon followed by ":3".
        text = ":" + text;
        break;
    case ECardVPEffect::ByHestrel:
        Kit::Show(m_ImgResource, true);
        m_ImgResource->sprite = CardArt::HestrelIcon();
        Kit::Show(m_HestrelRedBorder, rule->VPEffectTarget == ECardTarget::Everyone);
        perAmount(rule->HestrelAmount);
        break;
    case ECardVPEffect::Static: break;
    }
    m_TxtVictoryPoints->SetText(text);
    Kit::Show(m_VictoryPointComponent, true);
    // Comes after the text is set and the badge shown, since both decide the width the buttons
    // have to avoid.
    FitButtonsBesideBadge();
}

// A view without a game or a player action answers false, which covers cards that are only being
// looked at.
bool BaseCardPreview::IsCardPlayable()
{
    auto* games = GameManager::Instance();
    QV_Game* game = games ? games->Game() : nullptr;
    if (!game || !m_Parameters || !m_Parameters->PlayerAction) return false;
    // Ondrel cards depend on the action alone; the requirements and the number of actions left are
    // not checked for them.
    if (m_Card && m_Card->IsOndrelCard()) return m_Parameters->PlayerAction->CanPlayAction(false);
    const QV_ProjectCardData* project = ProjectCard();
    // The player has to meet the card's requirements, the action has to allow it and at least one
    // action must be left. A card without a project form is never playable here.
    return project && project->ValidateAllRequirements(game->ActionContext(), PlayerID()) &&
           m_Parameters->PlayerAction->CanPlayAction(false) && game->ActionContext().GetCurrentPlayerActionsLeft() > 0;
}

}  // namespace UI::Cards
