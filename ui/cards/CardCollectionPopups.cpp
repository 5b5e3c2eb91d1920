/*
 * Shows four collections of one player in pop-ups: card effects, resources on cards, tags, and
 * victory points from cards. CardCollectionPopupBase supplies the window, the player id, closing
 * and the overlay subscription; each page adds its list and fills it from the player's board. On
 * showing, the base initialization must run first because it sets m_PlayerId, then the rows are
 * built, and the overlay is attached last. On reset, the base detaches the overlay before the page
 * gives up its rows. Resource entries are pooled and go back to the resource manager, while the
 * other rows are built for each showing and destroyed.
 */
#include "ui/cards/CardCollectionPopups.h"

#include "actions/VictoryPointBank.h"
#include "engine/ui/Layout.h"
#include "foundation/Format.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_TagDataBank.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudOverlayEvents.h"
#include "ui/common/HudWidgets.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardEffectController.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/kit/CardResourceElement.h"
#include "ui/common/kit/CardTagElement.h"
#include "ui/common/kit/VictoryPointController.h"

namespace UI {
namespace {

// Resets and destroys a pop-up's row elements, the last made first, and empties the list.
template <typename Element>
void ReleaseElements(std::vector<Element*>& elements)
{
    // Each element is reset while its game object still exists and destroyed afterwards. The list
    // is emptied at the end because its pointers must not be used again on the next showing.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        (*it)->ResetInstance();
        engine::Object::Destroy((*it)->GetGameObject());
    }
    elements.clear();
}
constexpr float RowWidth = 640.f, RowHeight = 52.f;

// Creates a scroll view at the given place and returns its content, not the view itself, so rows
// parented to the result scroll. Position and size apply to the outer view.
engine::RectTransform* Column(engine::Transform* window, const std::string& name, float x, float y, float w, float h)
{
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = engine::UiFactory::CreateScrollView(window, &content);
    scroll->GetGameObject()->SetName(name);
    engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(scroll->GetTransform()), x, y, w, h);
    if (auto* background = scroll->GetGameObject()->GetComponent<engine::Image>())
        background->color = HudLook::Surface();
    content->GetGameObject()->SetName("Rows");
    return content;
}

// Makes the common base of a row: a rectangle, layout hints and a background. The background is
// named "Back", and MakeRow finds it by that name to recolour it, so the two must be changed
// together.
engine::RectTransform* RowRoot(engine::Transform* parent, const std::string& name, float width = RowWidth,
                               float height = RowHeight)
{
    using namespace HudWidgets;
    engine::RectTransform* root = Rect(parent, name, 0.f, 0.f, width, height);
    auto* layout = root->GetGameObject()->AddComponent<engine::LayoutElement>();
    // The column's layout group works from preferred sizes, so the size given to the rectangle is
    // repeated here.
    layout->preferredHeight = height;
    layout->preferredWidth = width;
    Panel(root, "Back", HudLook::Window(), 0.f, 0.f, width, height, 6.f);
    return root;
}

// Lays a tint over the whole row, hidden until the row is selected. The size is read from the root
// once, so the root must already have its final size. Callers add it before the labels and icons,
// which therefore come after it among the row's children.
engine::GameObject* Highlight(engine::RectTransform* root)
{
    engine::Image* image = HudWidgets::Panel(root, "Highlight", HudLook::Accent(), 0.f, 0.f, root->GetSizeDelta().x,
                                             root->GetSizeDelta().y, 6.f);
    // At a quarter of full opacity the row's background still shows through. The image takes no
    // raycasts, so it does not catch the pointer in place of the row.
    image->color.a = 0.25f;
    image->raycastTarget = false;
    image->GetGameObject()->SetActive(false);
    return image->GetGameObject();
}

// Looks up a card of either kind: negative ids belong to corporations and are searched in the
// corporation set, while ids from 0 up are project cards. The result is null when the data set is
// not available, so callers check it before use.
const QV_CardData* CardOf(int cardId)
{
    const QV_GameDataSet* data = HudGame::DataSet();
    if (!data) return nullptr;
    if (cardId < 0) return data->CorporationDataSet ? data->CorporationDataSet->GetCardById(cardId) : nullptr;
    return data->GetCardById(cardId);
}

// Hands a pooled object back with the KEEP option instead of destroying it. Does nothing for a
// null object or when there is no resource manager.
void Release(engine::GameObject* object)
{
    if (auto* pools = Orvo::ResourceManager::Instance(); pools && object)
        pools->ReleaseInstance(object, Orvo::ReleaseOption::KEEP);
}
}  // namespace

// Effect row ---------------------------------------------------------------------------------------------------------

CardEffectElement* CardEffectElement::Build(engine::Transform* parent, int cardId)
{
    using namespace HudWidgets;
    engine::RectTransform* root = RowRoot(parent, Orvo::Format("Effect_{0}", cardId));
    auto* row = root->GetGameObject()->AddComponent<CardEffectElement>();
    row->m_SelectionHighlight = Highlight(root);
    row->m_Name = Label(root, "Name", "", PageView::BodySize, 12.f, 0.f, 220.f, RowHeight);
    // The icons start at 240, right of the name that ends at 232, and are 640 - 252 = 388 wide, so
    // they end at 628 with 12 units left. With 6 units above and a height of 40 they are centred
    // in the 52 high row.
    engine::RectTransform* icons = Rect(root, "Icons", 240.f, 6.f, RowWidth - 252.f, 40.f);
    Cards::CardViewKit::Row(icons->GetGameObject(), 4.f);
    row->m_EffectController = root->GetGameObject()->AddComponent<Cards::CardEffectController>();
    row->m_EffectController->m_EffectContainer = icons;
    // The effect icons come from the small card's templates. Without a card pool the row is still
    // built, but its controller is given no icon set here.
    if (auto* pool = Cards::CardPool::Instance(); pool && pool->Templates())
        row->m_EffectController->m_CardEffectUIDataSet = pool->Templates()->Small().Effects;
    return row;
}

// The card's data type decides how the effects are drawn: a corporation goes through
// ConfigureCorporationEffects, a project card shows its passive effects. An unknown id leaves the
// name empty and configures no effects, since both casts of a null pointer give null.
void CardEffectElement::Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel)
{
    BaseCardInfoElement::Initialize(cardId, playerId, tooltipPanel);
    const QV_CardData* card = CardOf(cardId);
    HudWidgets::SetText(m_Name, card ? card->GetLocalizedName(false) : std::string());
    if (auto* corporation = dynamic_cast<const QV_CorporationData*>(card)) {
        ConfigureCorporationEffects(corporation->CorporationType(), corporation->Effects);
    } else if (auto* project = dynamic_cast<const QV_ProjectCardData*>(card)) {
        m_EffectController->ConfigureEffects(project->PassiveEffects, false);
    }
}

void CardEffectElement::ConfigureCorporationEffects(ECorporationType type, const CardEffectList& effects)
{
    // Corporations other than Ridaroru show their full effect list. For Ridaroru only the first
    // discount on the card price is drawn: with a different effect first and that discount second,
    // the second alone appears. If the list holds no such discount, nothing is configured.
    if (type != ECorporationType::Ridaroru) {
        m_EffectController->ConfigureEffects(effects, true);
        return;
    }
    for (const auto& effect : effects) {
        auto* discount = dynamic_cast<const DiscountEffect*>(effect.get());
        if (discount && discount->DiscountType == EDiscountType::CardPrice) {
            m_EffectController->ConfigureBaseEffect(*effect);
            return;
        }
    }
}

// Only the effect icons are reset; the other parts of the row go when its game object is
// destroyed.
void CardEffectElement::ResetInstance() { m_EffectController->ResetInstance(); }

// Shared window
// --------------------------------------------------------------------------------------------------------

void CardCollectionPopupBase::BuildCollectionWindow(const std::string& titleKey, const std::string& emptyKey,
                                                    float width, float height)
{
    using namespace HudWidgets;
    // The game options and the player tray stay above the black overlay, so they remain reachable
    // while a pop-up is open.
    m_NeedBlackOverlay = true;
    m_AllowedElementsAboveOverlay = {EHudPageElements::GameOptionsButtons, EHudPageElements::PlayerTray};
    engine::Image* window = PageView::CenteredPanel(GetTransform(), "Window", width, height);
    window->color = HudLook::Window();
    window->outlineColor = HudLook::WindowOutline();
    window->outlineWidth = 1.f;
    m_Window = window->GetRectTransform();
    m_WindowTransform = m_Window;
    // The header parts are measured from the window's width. At 720 the title covers 20 to 520,
    // the total 530 to 650 and the close button 668 to 704, so none of them overlap.
    m_TitleText = Label(m_Window, "Title", HudGame::Localized(titleKey), PageView::PageTitleSize, 20.f, 10.f,
                        width - 220.f, 40.f);
    m_TotalText = Label(m_Window, "Total", "0", PageView::TitleSize, width - 190.f, 10.f, 120.f, 40.f,
                        engine::TextAnchor::MiddleRight);
    m_CloseButton = Button(m_Window, "CloseButton", "\u2715", width - 52.f, 12.f, 36.f, 36.f, 18);
    m_CloseButton->OnClick().Subscribe([this] { OnCloseButtonClick(); });
    // The text for an empty list is made only if a key is given. CardTagsPopup creates its own
    // marker instead, because it must stand in one of two columns.
    if (!emptyKey.empty())
        m_NothingAvailableText = Label(m_Window, "NothingAvailable", HudGame::Localized(emptyKey), PageView::TitleSize,
                                       20.f, height / 2.f - 20.f, width - 40.f, 40.f, engine::TextAnchor::MiddleCenter)
                                     ->GetGameObject();
    // The tooltip panel is a child of the page, not of the window or the scroll list, and the rows
    // that show tooltips share it.
    m_TooltipPanel = CardInfoTooltipPanel::Build(GetTransform());
}

int CardCollectionPopupBase::ReadPlayerId() const
{
    // The player comes from the integer parameter the page was opened with. Without one the
    // current local player is shown.
    auto* parameters = dynamic_cast<IntValuePageParameters*>(Orvo::UIPageBase::Parameters());
    return parameters ? parameters->Value : HudGame::CurrentPlayerLocalId();
}

// Derived pages call this before they build rows, since the rows need m_PlayerId. The total is set
// to 0 here and overwritten by the derived page once its rows are counted.
void CardCollectionPopupBase::InitializePage()
{
    PageBase::InitializePage();
    m_PlayerId = ReadPlayerId();
    if (m_TooltipPanel) m_TooltipPanel->ShowPanel(false);
    HudWidgets::SetText(m_TotalText, "0");
}

// Derived pages call this first and release their rows afterwards, so the overlay is already
// detached when the rows disappear.
void CardCollectionPopupBase::ResetPage()
{
    DetachListeners();
    PageBase::ResetPage();
}

void CardCollectionPopupBase::AttachListeners()
{
    // A token other than 0 means the page is subscribed. This test prevents a second subscription,
    // which would lose the first token and leave that handler attached for good.
    if (m_OverlayToken) return;
    m_OverlayToken = HudBlackOverlayClicked().Subscribe([this] { OnCloseButtonClick(); });
}

void CardCollectionPopupBase::DetachListeners()
{
    // Both ResetPage and OnDestroy come through here. The token is cleared after unsubscribing, so
    // the second call has nothing to do.
    if (!m_OverlayToken) return;
    HudBlackOverlayClicked().Unsubscribe(m_OverlayToken);
    m_OverlayToken = 0;
}

void CardCollectionPopupBase::OnDestroy()
{
    // The overlay handler captures this page, so it has to be removed here too, for a page that is
    // destroyed without having been reset.
    DetachListeners();
    PageBase::OnDestroy();
}

void CardCollectionPopupBase::OnCloseButtonClick()
{
    // PageEnumValue is set by each page's Build, so this one method closes whichever pop-up it
    // belongs to. The stack test makes a repeated click harmless once the page has been popped.
    if (UIManager* pages = UIManager::Instance(); pages && pages->IsPageInStack(PageEnumValue))
        pages->Pop(PageEnumValue);
}

bool CardCollectionPopupBase::OnBackButtonClick()
{
    OnCloseButtonClick();
    return true;
}

// Effects
// --------------------------------------------------------------------------------------------------------------

CardEffectsPopup* CardEffectsPopup::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CardEffectsPopup>(parent, "CardEffectsPopup");
    page->PageEnumValue = EPage::CardEffectsPopup;
    constexpr float W = 720.f, H = 480.f;
    page->BuildCollectionWindow("Board/card_effects", "Board/no_card_effect", W, H);
    page->m_CardInfoContainer = Column(page->m_Window, "List", 20.f, 60.f, W - 40.f, H - 80.f);
    // The empty text was created with the window, before the list. Moving it to the last place
    // among its siblings keeps the list's background from covering it.
    page->m_NothingAvailableText->GetTransform()->SetAsLastSibling();
    return page;
}

bool CardEffectsPopup::ShouldDisplayCardInCollection(int cardId)
{
    // Only action-coloured project cards with at least one passive effect qualify. A corporation
    // id fails the cast and is left out here; GetCardCollection adds the corporation on its own.
    auto* card = dynamic_cast<const QV_ProjectCardData*>(CardOf(cardId));
    return card && card->Color == ECardColor::Action && !card->PassiveEffects.empty();
}

// Maps each card id to the number it adds to the total. The corporation adds the number of its
// effects and each played card adds 1, so a corporation with two effects and three qualifying
// cards give 5 in four rows.
std::map<int, int> CardEffectsPopup::GetCardCollection(int playerLocalId) const
{
    std::map<int, int> collection;
    const QV_PlayerBoardData* board = HudGame::Board(playerLocalId);
    const QV_GameDataSet* data = HudGame::DataSet();
    if (!board || !data) return collection;
    const int corporationId = QV_CorporationDataSet::GetCardID(board->Corporation);
    if (auto* corporation = data->CorporationDataSet ? data->CorporationDataSet->GetCardById(corporationId) : nullptr;
        corporation && !corporation->Effects.empty())
        collection[corporationId] = static_cast<int>(corporation->Effects.size());
    for (int cardId : board->UsedCards)
        if (ShouldDisplayCardInCollection(cardId)) collection[cardId] = 1;
    return collection;
}

void CardEffectsPopup::InitializePage()
{
    CardCollectionPopupBase::InitializePage();
    int total = 0;
    // The corporation (negative id) leads, then the cards in the order they were played.
    const std::map<int, int> collection = GetCardCollection(m_PlayerId);
    // The map is sorted by id, which is not the playing order, so the row order is rebuilt from
    // UsedCards. Cards played as 120, 7, 45 would come out of the map as 7, 45, 120; walking
    // UsedCards restores 120, 7, 45.
    std::vector<int> order;
    for (const auto& [cardId, count] : collection)
        if (cardId < 0) order.push_back(cardId);
    if (const QV_PlayerBoardData* board = HudGame::Board(m_PlayerId))
        for (int cardId : board->UsedCards)
            if (collection.count(cardId) && cardId >= 0) order.push_back(cardId);
    for (int cardId : order) {
        CardEffectElement* row = CardEffectElement::Build(m_CardInfoContainer, cardId);
        row->Initialize(cardId, m_PlayerId, m_TooltipPanel);
        m_CardInfoElements.push_back(row);
        // The stored count is added instead of 1, because a corporation's single row can stand for
        // several effects.
        total += collection.at(cardId);
    }
    if (m_NothingAvailableText) m_NothingAvailableText->SetActive(m_CardInfoElements.empty());
    HudWidgets::SetText(m_TotalText, std::to_string(total));
    AttachListeners();
}

void CardEffectsPopup::ResetPage()
{
    CardCollectionPopupBase::ResetPage();
    ReleaseElements(m_CardInfoElements);
}

// Resources
// ------------------------------------------------------------------------------------------------------------

CardResourcesPopup* CardResourcesPopup::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CardResourcesPopup>(parent, "CardResourcesPopup");
    page->PageEnumValue = EPage::CardResourcesPopup;
    constexpr float W = 720.f, H = 480.f;
    page->BuildCollectionWindow("Board/card_resources", "Board/no_card_resource", W, H);
    page->m_CardInfoContainer = Column(page->m_Window, "List", 20.f, 60.f, W - 40.f, H - 80.f);
    auto* grid = page->m_CardInfoContainer->GetGameObject()->GetComponent<engine::VerticalLayoutGroup>();
    // The column would otherwise set the width of its children; the pooled entries keep the width
    // of their own template.
    if (grid) grid->childControlWidth = false;
    page->m_NothingAvailableText->GetTransform()->SetAsLastSibling();
    return page;
}

// Makes one entry for each pair of card and resource, so a card holding two kinds of resource
// appears twice. The total adds the amounts: entries of 3 and 2 show 5. Without a board or a
// resource manager the list stays empty and the total is 0.
void CardResourcesPopup::InitializePage()
{
    CardCollectionPopupBase::InitializePage();
    const QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    auto* pools = Orvo::ResourceManager::Instance();
    int total = 0;
    if (board && pools) {
        for (const auto& [cardId, resources] : board->m_ResourcesOnCards) {
            for (const auto& [resource, amount] : resources) {
                // The robots' held cards are cards, not resources.
                if (resource == EResourceType::SRR) continue;
                engine::GameObject* object =
                    pools->AcquireInstance(CardResourceElement::Template(), m_CardInfoContainer);
                auto* entry = object ? object->GetComponent<CardResourceElement>() : nullptr;
                if (!entry) continue;
                object->SetName("CardResource_" + std::to_string(cardId));
                // An entry counts as protected if either test on the board says so: the one for
                // this resource on this card, or the one for the resource in general.
                const bool isProtected = board->IsCardAndRessourceProtectedFromEveryone(cardId, resource, false) ||
                                         board->IsResourceProtected(resource, false);
                entry->Initialize(cardId, m_PlayerId, {resource, amount}, nullptr, m_TooltipPanel, true, isProtected);
                m_ResourcesElements.push_back(entry);
                total += amount;
            }
        }
    }
    // The text depends on the number of entries and not on the total.
    if (m_NothingAvailableText) m_NothingAvailableText->SetActive(m_ResourcesElements.empty());
    HudWidgets::SetText(m_TotalText, std::to_string(total));
    AttachListeners();
}

void CardResourcesPopup::ResetPage()
{
    // The entries are pooled, so they are released to the resource manager. The list must be
    // emptied with them, since another user may be given the same objects.
    CardCollectionPopupBase::ResetPage();
    for (CardResourceElement* entry : m_ResourcesElements) Release(entry->GetGameObject());
    m_ResourcesElements.clear();
}

// Tags
// -----------------------------------------------------------------------------------------------------------------

CardTagsPopup* CardTagsPopup::Build(engine::Transform* parent)
{
    using namespace HudWidgets;
    auto* page = PageView::CreatePage<CardTagsPopup>(parent, "CardTagsPopup");
    page->PageEnumValue = EPage::CardTagsPopup;
    // The two columns lie side by side in the 720 wide window: the played tags from 20 to 350 and
    // the hand tags from 370 to 700. Each total is right-aligned with its column, for example 20 +
    // 330 - 80 = 270, ending at 350.
    constexpr float W = 720.f, H = 480.f, ColumnW = 330.f;
    page->BuildCollectionWindow("Board/card_tags", "", W, H);
    Label(page->m_Window, "PlayedTitle", HudGame::Localized("Board/tags_played"), PageView::TitleSize, 20.f, 58.f,
          ColumnW - 80.f, 30.f);
    Label(page->m_Window, "HandTitle", HudGame::Localized("Board/tags_hand"), PageView::TitleSize, 370.f, 58.f,
          ColumnW - 80.f, 30.f);
    page->m_TotalHandTagQuantityText = Label(page->m_Window, "HandTotal", "0", PageView::TitleSize,
                                             370.f + ColumnW - 80.f, 58.f, 80.f, 30.f, engine::TextAnchor::MiddleRight);
    // The played total stands over its own column, not in the title band.
    engine::UiFactory::Place(PageView::RectOf(page->m_TotalText), 20.f + ColumnW - 80.f, 58.f, 80.f, 30.f);
    page->m_CardInfoContainer = Column(page->m_Window, "PlayedTags", 20.f, 92.f, ColumnW, H - 112.f);
    page->m_HandCardInfoContainer = Column(page->m_Window, "HandTags", 370.f, 92.f, ColumnW, H - 112.f);
    page->m_NothingAvailableText =
        Label(page->m_Window, "NoTagCollected", HudGame::Localized("Board/no_tag"), PageView::BodySize, 20.f, 300.f,
              ColumnW, 30.f, engine::TextAnchor::MiddleCenter)
            ->GetGameObject();
    page->m_HandTagCountText = Label(page->m_Window, "NoHandTag", HudGame::Localized("Board/no_hand_tag"),
                                     PageView::BodySize, 370.f, 300.f, ColumnW, 30.f, engine::TextAnchor::MiddleCenter)
                                   ->GetGameObject();
    return page;
}

// Fills one column and is used for both. Each tag with a quantity above 0 gets a row and is added
// to the list for ResetPage, so quantities of 3 and 2 make two rows and a total of 5. The marker
// shows only when the total is 0.
int CardTagsPopup::InitTagsUI(const QV_TagDataBank& bank, engine::Transform* container, engine::GameObject* emptyMarker,
                              engine::Text* totalText, std::vector<CardTagElement*>& rows)
{
    int total = 0;
    for (ETagType tag : TagsHelperMethods::AllTags()) {
        // Any is among the listed tag types, but it gets neither a row nor a share of the total.
        if (tag == ETagType::Any) continue;
        const int quantity = bank.GetTagQuantity(tag, false);
        if (quantity > 0 && container) {
            CardTagElement* row = CardTagElement::Build(container);
            row->GetGameObject()->SetName("Tag_" + EnumName(tag));
            auto* layout = row->GetGameObject()->AddComponent<engine::LayoutElement>();
            layout->preferredHeight = 32.f;
            row->Initialize(tag, quantity);
            rows.push_back(row);
        }
        total += quantity;
    }
    if (emptyMarker) emptyMarker->SetActive(total == 0);
    HudWidgets::SetText(totalText, std::to_string(total));
    return total;
}

void CardTagsPopup::InitializePage()
{
    CardCollectionPopupBase::InitializePage();
    const QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    // A player without a board or a tag bank is shown through an empty bank, which gives no rows,
    // a total of 0 and the marker.
    QV_TagDataBank empty;
    InitTagsUI(board && board->TagBank ? *board->TagBank : empty, m_CardInfoContainer, m_NothingAvailableText,
               m_TotalText, m_PlayedItems);
    // The hand's tags are counted card by card into a temporary bank. The board's own bank, which
    // feeds the left column, is not changed by this.
    QV_TagDataBank hand;
    if (const QV_GameDataSet* data = HudGame::DataSet(); board && data)
        for (int cardId : board->HandCards) hand.AddTagsBasedOnCard(cardId, *data);
    InitTagsUI(hand, m_HandCardInfoContainer, m_HandTagCountText, m_TotalHandTagQuantityText, m_HandItems);
    AttachListeners();
}

void CardTagsPopup::ResetPage()
{
    CardCollectionPopupBase::ResetPage();
    // Both lists are cleared the same way, the last row first. These rows are destroyed without a
    // ResetInstance call, unlike those that go through ReleaseElements.
    for (auto* rows : {&m_PlayedItems, &m_HandItems}) {
        for (auto it = rows->rbegin(); it != rows->rend(); ++it) engine::Object::Destroy((*it)->GetGameObject());
        rows->clear();
    }
}

// Victory points
// -------------------------------------------------------------------------------------------------------

CardVictoryPointsPopup* CardVictoryPointsPopup::Build(engine::Transform* parent)
{
    auto* page = PageView::CreatePage<CardVictoryPointsPopup>(parent, "CardVictoryPointsPopup");
    page->PageEnumValue = EPage::CardVictoryPointsPopup;
    constexpr float W = 720.f, H = 480.f;
    page->BuildCollectionWindow("Board/card_victory_points", "Board/no_card_victory_point", W, H);
    page->m_CardInfoContainer = Column(page->m_Window, "List", 20.f, 60.f, W - 40.f, H - 80.f);
    page->m_NothingAvailableText->GetTransform()->SetAsLastSibling();
    return page;
}

// Builds the row of one victory point rule. A red rule differs only in its looks, with another
// background and a muted name; the description and the points are set up the same way.
Cards::CardVictoryPointsElement* CardVictoryPointsPopup::MakeRow(int cardId, const IncreaseVictoryPointEffect& rule,
                                                                 bool red)
{
    using namespace HudWidgets;
    engine::RectTransform* root = RowRoot(m_CardInfoContainer, Orvo::Format("VictoryPoints_{0}", cardId));
    if (red)
        root->GetTransform()->Find("Back")->GetGameObject()->GetComponent<engine::Image>()->color = HudLook::Surface();
    auto* row = root->GetGameObject()->AddComponent<Cards::CardVictoryPointsElement>();
    row->m_SelectionHighlight = Highlight(root);
    const QV_CardData* card = CardOf(cardId);
    engine::Text* name = Label(root, "Name", card ? card->GetLocalizedName(false) : std::string(), PageView::BodySize,
                               12.f, 0.f, 220.f, RowHeight);
    if (red) name->color = HudLook::MutedText();
    row->m_CardVPDescription = Label(root, "Description", "", PageView::SmallSize, 240.f, 0.f, 260.f, RowHeight);
    // A long description shrinks to fit its 260 units, but not below size 10. It ends at 500, and
    // the points follow from 510 to 630.
    row->m_CardVPDescription->bestFit = true;
    row->m_CardVPDescription->bestFitMinSize = 10;
    engine::RectTransform* points = Rect(root, "Points", 510.f, 6.f, 120.f, 40.f);
    Cards::CardViewKit::Row(points->GetGameObject(), 2.f);
    // The controller must have its container before Initialize is called, because the row is
    // filled from the rule there.
    row->m_VictoryPointController = points->GetGameObject()->AddComponent<VictoryPointController>();
    row->m_VictoryPointController->m_VPContainer = points;
    row->Initialize(cardId, m_PlayerId, &rule, m_TooltipPanel);
    return row;
}

void CardVictoryPointsPopup::InitializePage()
{
    CardCollectionPopupBase::InitializePage();
    const QV_PlayerBoardData* board = HudGame::Board(m_PlayerId);
    auto* bank = board ? dynamic_cast<const VictoryPointBank*>(board->VictoryPointBank.get()) : nullptr;
    // The ordinary rules come first and the red ones after them, in one list, so ResetPage can
    // release them together. Entries without a rule are skipped.
    if (bank) {
        for (const auto& [cardId, rule] : bank->VictoryPointEffects())
            if (rule) m_ResourcesElements.push_back(MakeRow(cardId, *rule, false));
        for (const auto& [cardId, rule] : bank->RedVictoryPointEffects())
            if (rule) m_ResourcesElements.push_back(MakeRow(cardId, *rule, true));
    }
    const QV_GameData* data = HudGame::Data();
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    // The total is calculated by the bank from the game's data and is not summed from the rows. It
    // is 0 if the bank, the game data or the data set is missing.
    const int points = bank && data && dataSet ? bank->CalculateVictoryPoints(*data, *dataSet) : 0;
    HudWidgets::SetText(m_TotalText, std::to_string(points));
    if (m_NothingAvailableText)
        m_NothingAvailableText->SetActive(
            !bank || (bank->VictoryPointEffects().empty() && bank->RedVictoryPointEffects().empty()));
    AttachListeners();
}

void CardVictoryPointsPopup::ResetPage()
{
    CardCollectionPopupBase::ResetPage();
    // The rows are reset and destroyed after the base has detached the overlay, and the emptied
    // list is ready for the next showing.
    ReleaseElements(m_ResourcesElements);
}

}  // namespace UI
