/*
 * Runs the compendium page: the data set becomes one flat list of card and tile entries, which is
 * filtered, sorted and shown as rows of a virtual list. m_Entries holds the entries in sort order
 * and m_Shown the indexes that pass m_Filter, so a change of entries, order or filter has to end
 * in RecreateCardList. Build creates the widgets and wires their handlers; InitializePage fills
 * the entries and draws the page. Value clicks and sorts act at once, while typed text waits for a
 * delay counted in Update. BindRow fills the cells, which borrow card views from the shared pool.
 */
#include "ui/frontend/compendium/CompendiumPage.h"

#include <algorithm>

#include "app/AudioInterface.h"
#include "app/LocalizationInterface.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "model/BaseCardComparer.h"
#include "model/QV_CardDataSet.h"
#include "foundation/Format.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/PageView.h"
#include "ui/common/UIManager.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardPreview.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/TooltipContent.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/kit/UIDataSets.h"
#include "ui/frontend/ScrollRectController.h"
#include "ui/frontend/compendium/CompendiumHestrelTileUI.h"

namespace UI {

using EFiltrer = CompendiumFilter::EFiltrer;

namespace {

constexpr float kWidth = 1240.f;
constexpr float kHeight = 690.f;
constexpr float kCellWidth = 168.f;
constexpr float kCellHeight = 236.f;
constexpr float kCellGap = 16.f;

// The game manager's data set comes first; the card pool's is the fallback when there is no
// manager or it holds none. The result is not owned and can be null, so callers test it.
const QV_GameDataSet* DataSet()
{
    GameManager* games = GameManager::Instance();
    if (games && games->DataSet) return games->DataSet.get();
    Cards::CardPool* pool = Cards::CardPool::Instance();
    return pool && pool->DataSet ? pool->DataSet.get() : nullptr;
}

std::string Lower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, and a signed char is negative for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// What a cell of a row holds: the card view taken from the pool for the card it shows, or the tile's panel.
class CompendiumCell : public engine::MonoBehaviour {
public:
    Cards::CardPreview* View = nullptr;
    // Clear puts this back to 0, so the next Show of an entry with another id fills the cell anew,
    // even with the entry it held before.
    int ShownId = 0;
    bool ShowsTile = false;
    // Tile and Label must be set before Clear or Show runs, as both use them directly. The list's
    // createRow does so right after adding the cell.
    CompendiumHestrelTileUI* Tile = nullptr;
    engine::RectTransform* Viewport = nullptr;
    engine::Text* Label = nullptr;

    void Clear()
    {
        if (View) {
            // The card view goes back to the pool instead of being destroyed. Forgetting the
            // pointer afterwards keeps a second Clear from returning the same view twice.
            if (auto* pool = Cards::CardPool::Instance()) pool->ResetCard(View);
            View = nullptr;
        }
        ShownId = 0;
        Tile->SetShouldUpdate(false);
        Tile->GetGameObject()->SetActive(false);
        Label->SetText("");
    }
    void Show(const CompendiumEntry& entry)
    {
        // Showing the same entry again changes nothing, which saves a trip through the pool and
        // keeps a tile's level track from restarting on a list refresh. The kind is compared along
        // with the id, so a card and a tile with equal ids are told apart. A card whose view is
        // missing is tried again when a pool exists.
        if (ShownId == entry.Id && ShowsTile == entry.IsTile && (View || entry.IsTile || !Cards::CardPool::Instance()))
            return;
        Clear();
        ShownId = entry.Id;
        ShowsTile = entry.IsTile;
        if (entry.IsTile) {
            // The tile's view carries its own name.
            const QV_GameDataSet* data = DataSet();
            Tile->GetGameObject()->SetActive(true);
            // A missing data set or tile list passes a null definition, and the tile then shows
            // its type's name without gains.
            Tile->Setup(data && data->HestrelsTiles ? data->HestrelsTiles->GetCardByType(entry.TileType) : nullptr,
                        entry.TileType, Viewport);
            Tile->SetShouldUpdate(true);
            return;
        }
        // The name is written before the pool is asked, so the cell still tells which card it
        // stands for when there is no pool or no view comes back.
        Label->SetText(entry.Name);
        Cards::CardPool* pool = Cards::CardPool::Instance();
        if (!pool) return;
        auto* p = Cards::BaseCardPreview::Parameters::Create();
        p->CardID = entry.Id;
        p->CardList = std::make_unique<std::vector<int>>(std::vector<int>{entry.Id});
        p->IsFromCompendium = true;
        p->InitialState = Cards::ECardState::ViewOnly;
        View = pool->GetCard<Cards::CardPreview>(p);
        if (!View) return;
        View->GetTransform()->SetParent(GetTransform(), false);
        engine::UiFactory::Place(dynamic_cast<engine::RectTransform*>(View->GetTransform()), 0.f, 0.f, kCellWidth,
                                 kCellHeight);
        View->GetGameObject()->SetName("Card " + std::to_string(entry.Id));
    }
};

// The final return covers a value that matches no case. Leaving out a default label lets a
// compiler that warns about unhandled enum values point at a newly added kind.
std::string RequirementIcon(ERequirement kind)
{
    switch (kind) {
    case ERequirement::Temperature: return Icons::Name(EGlobalParameter::TemperatureLevel);
    case ERequirement::Oxygen: return Icons::Name(EGlobalParameter::OxygenLevel);
    case ERequirement::Ocean: return Icons::Name(EGlobalParameter::OceanLevel);
    case ERequirement::Drovia: return Icons::Name(EGlobalParameter::DroviaScale);
    case ERequirement::Science: return Icons::Name(ETagType::Science);
    case ERequirement::Jovian: return Icons::Name(ETagType::Jovian);
    case ERequirement::Earth: return Icons::Name(ETagType::Earth);
    case ERequirement::PlantsRemoved: return Icons::Name(EResourceType::Plant);
    case ERequirement::ResourcesCount: return Icons::Name(EResourceType::Wild);
    case ERequirement::Hestrels: return Icons::HestrelIcon;
    case ERequirement::Cities: return Icons::Name(EGridTileType::City);
    case ERequirement::Floaters: return Icons::Name(EResourceType::Floater);
    }
    return Icons::HestrelIcon;
}

}  // namespace

// Lays out the page and connects its handlers, which hold the page as a plain pointer. Button
// states, counters and rows are not filled here; InitializePage does that, so the page shows no
// entries before it has run.
CompendiumPage* CompendiumPage::Build(engine::Transform* parent)
{
    using namespace engine;
    auto* page = PageView::CreatePage<CompendiumPage>(parent, "CompendiumPage");
    page->m_NeedBackground = true;
    Transform* w = PageView::PageWindow(page, kWidth, kHeight)->GetTransform();
    PageView::PageHeading(w, "Compendium/Title", 24.f, 10.f, 300.f);
    page->nbCardText =
        UiFactory::CreateText(w, "", PageView::TitleSize, UIDataSets::Color("Accent"), TextAnchor::MiddleRight);
    page->nbCardText->GetGameObject()->SetName("nbCardText");
    UiFactory::Place(page->nbCardText->GetRectTransform(), kWidth - 224.f, 10.f, 200.f, 40.f);
    // The tiles are counted apart: the counter above counts the cards and corporations that exist.
    page->nbTileText =
        UiFactory::CreateText(w, "", PageView::BodySize, UIDataSets::Color("Accent"), TextAnchor::MiddleRight);
    page->nbTileText->GetGameObject()->SetName("nbTileText");
    UiFactory::Place(page->nbTileText->GetRectTransform(), kWidth - 464.f, 10.f, 232.f, 40.f);

    // This order fixes the positions in m_TabButtons and m_TabMarkers. OnFilterTrigger and
    // ShowValues repeat it in arrays of their own, so a tab added or moved here must change in
    // those two places as well.
    const std::pair<EFiltrer, const char*> tabs[] = {{EFiltrer::tags, "Compendium/Tags"},
                                                     {EFiltrer::resources, "Compendium/Resources"},
                                                     {EFiltrer::globaleffect, "Compendium/GlobalEffects"},
                                                     {EFiltrer::requirement, "Compendium/Requirements"},
                                                     {EFiltrer::cardtype, "Compendium/CardTypes"},
                                                     {EFiltrer::content, "Compendium/Contents"}};
    float x = 24.f;
    for (const auto& [tab, key] : tabs) {
        Button* b = PageView::LocButton(w, std::string("Tab_") + key, key);
        UiFactory::Place(PageView::RectOf(b), x, 56.f, 140.f, 36.f);
        // A lambda cannot capture a structured binding before C++20, so the tab is copied to a
        // named constant first. The sort keys below do the same.
        const EFiltrer value = tab;
        b->OnClick().Subscribe([page, value] { page->OnFilterTrigger(value); });
        Image* marker = UiFactory::CreatePanel(b->GetTransform(), "Marker", UIDataSets::Color("Highlight"), 5.f);
        UiFactory::Place(marker->GetRectTransform(), 128.f, 2.f, 10.f, 10.f);
        marker->GetGameObject()->SetActive(false);
        page->m_TabButtons.push_back(b);
        page->m_TabMarkers.push_back(marker->GetGameObject());
        x += 146.f;
    }
    page->searchTextInputField =
        UiFactory::CreateInputField(w, LocalizationInterface::GetLocalizedText("Compendium/Search"));
    page->searchTextInputField->GetGameObject()->SetName("SearchField");
    // Six tabs on a step of 146 leave x at 900, so the field starts at 910, is 306 wide and ends
    // at 1216, the same 24 from the right edge as the tabs have on the left.
    UiFactory::Place(PageView::RectOf(page->searchTextInputField), x + 10.f, 56.f, kWidth - x - 34.f, 36.f);
    page->searchTextInputField->onValueChanged.Subscribe([page](const std::string&) { page->OnFilterInputField(); });

    page->m_ValueGrid = UiFactory::CreateRect("Values", w);
    UiFactory::Place(page->m_ValueGrid, 24.f, 100.f, kWidth - 48.f, 44.f);
    // One set of buttons serves the tabs other than requirement: ShowValues gives them new icons
    // on a tab change and hides the surplus. A tab with more than 19 values would have no button
    // for the rest.
    for (int i = 0; i < 19; ++i) {
        Button* b = UiFactory::CreateButton(page->m_ValueGrid, "");
        b->GetGameObject()->SetName("Value_" + std::to_string(i));
        UiFactory::Place(PageView::RectOf(b), static_cast<float>(i) * 50.f, 0.f, 44.f, 44.f);
        Image* icon = Icons::Create(b->GetTransform(), "Icon", Icons::Name(ECardEra::Basic), 32.f);
        UiFactory::Place(icon->GetRectTransform(), 6.f, 6.f, 32.f, 32.f);
        // The handler passes the button's position, not a value. The filter reads it against the
        // tab open at the time of the click.
        b->OnClick().Subscribe([page, i] { page->OnValueClick(i); });
        page->m_ValueButtons.push_back(b);
    }
    // These entries lie on the same strip as the value buttons and take their place under the
    // requirement tab. On a step of 99 a twelfth entry would end at 1183, still inside the strip's
    // width of 1192.
    const auto& kinds = CompendiumFilter::RequirementsOrder();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int at = static_cast<int>(i);
        RequirementEntry entry;
        entry.Button = UiFactory::CreateButton(page->m_ValueGrid, "");
        entry.Button->GetGameObject()->SetName("Requirement_" + std::to_string(at));
        UiFactory::Place(PageView::RectOf(entry.Button), static_cast<float>(i) * 99.f, 0.f, 94.f, 44.f);
        Image* icon = Icons::Create(entry.Button->GetTransform(), "Icon", RequirementIcon(kinds[i]), 24.f);
        UiFactory::Place(icon->GetRectTransform(), 4.f, 10.f, 24.f, 24.f);
        // Minus and Plus lie inside the entry's button but have handlers of their own: they step
        // the number through OnRequirementStep, while the entry itself goes through OnValueClick.
        entry.Minus = UiFactory::CreateButton(entry.Button->GetTransform(), "-");
        entry.Minus->GetGameObject()->SetName("Minus");
        UiFactory::Place(PageView::RectOf(entry.Minus), 30.f, 11.f, 16.f, 22.f);
        entry.Value = UiFactory::CreateText(entry.Button->GetTransform(), "0", PageView::SmallSize,
                                            UIDataSets::Color("Text/Primary"), TextAnchor::MiddleCenter);
        entry.Value->GetGameObject()->SetName("Value");
        UiFactory::Place(entry.Value->GetRectTransform(), 46.f, 8.f, 30.f, 28.f);
        entry.Plus = UiFactory::CreateButton(entry.Button->GetTransform(), "+");
        entry.Plus->GetGameObject()->SetName("Plus");
        UiFactory::Place(PageView::RectOf(entry.Plus), 76.f, 11.f, 16.f, 22.f);
        entry.Button->OnClick().Subscribe([page, at] { page->OnValueClick(at); });
        entry.Minus->OnClick().Subscribe([page, at] { page->OnRequirementStep(at, false); });
        entry.Plus->OnClick().Subscribe([page, at] { page->OnRequirementStep(at, true); });
        entry.Button->GetGameObject()->SetActive(false);
        page->m_RequirementEntries.push_back(entry);
    }

    // MarkSortButtons and WriteSortTooltips turn a button's position straight into an ESort, so
    // this order must match the enum's values. The cost key must also stay second, because the
    // arrow is attached to m_SortButtons[1].
    const std::pair<ESort, const char*> sorts[] = {{ESort::alphabetical, "Compendium/SortName"},
                                                   {ESort::cost, "Compendium/SortCost"},
                                                   {ESort::id, "Compendium/SortNumber"}};
    float sx = 24.f;
    for (const auto& [sort, key] : sorts) {
        Button* b = PageView::LocButton(w, std::string("Sort_") + key, key);
        UiFactory::Place(PageView::RectOf(b), sx, kHeight - 56.f, 140.f, 40.f);
        const ESort value = sort;
        b->OnClick().Subscribe([page, value] { page->OnSortTrigger(value); });
        page->m_SortButtons.push_back(b);
        sx += 150.f;
    }
    // The sort keys tell what a press does next; the cost key shows which way the costs run.
    page->m_SortTooltip = TooltipPanelView::Build(page->GetTransform());
    // The tooltips start with empty texts; WriteSortTooltips sets their body keys once the sort
    // directions are known.
    for (Button* b : page->m_SortButtons) TooltipContent::Attach(b->GetGameObject(), page->m_SortTooltip, "", "");
    page->m_CostArrow = UiFactory::CreateText(page->m_SortButtons[1]->GetTransform(), "", PageView::BodySize,
                                              UIDataSets::Color("Text/Primary"), TextAnchor::MiddleRight);
    page->m_CostArrow->GetGameObject()->SetName("CostArrow");
    UiFactory::Place(page->m_CostArrow->GetRectTransform(), 100.f, 0.f, 32.f, 40.f);
    page->m_CostArrow->raycastTarget = false;
    Button* reset = PageView::LocButton(w, "ResetButton", "Compendium/Reset");
    UiFactory::Place(PageView::RectOf(reset), sx + 20.f, kHeight - 56.f, 140.f, 40.f);
    reset->OnClick().Subscribe([page] { page->OnResetTrigger(); });
    Button* back = PageView::LocButton(w, "BackButton", "Menus/Back");
    UiFactory::Place(PageView::RectOf(back), kWidth - 184.f, kHeight - 56.f, 160.f, 40.f);
    page->BackButton = back;
    page->MoveToTopButton = PageView::LocButton(w, "MoveToTopButton", "Compendium/ToTop");
    UiFactory::Place(PageView::RectOf(page->MoveToTopButton), kWidth - 354.f, kHeight - 56.f, 160.f, 40.f);
    page->MoveToTopButton->OnClick().Subscribe([page] { page->OnScrollToTop(); });

    RectTransform* content = nullptr;
    ScrollRect* scroll = UiFactory::CreateScrollView(w, &content);
    scroll->GetGameObject()->AddComponent<ScrollRectController>();
    scroll->GetGameObject()->SetName("Grid");
    // The grid runs from 152 to 624, ten above the bottom buttons at 634. At 236 plus a gap of 16
    // a row, fewer than two full rows fit at once.
    UiFactory::Place(PageView::RectOf(scroll), 24.f, 152.f, kWidth - 48.f, kHeight - 218.f);
    page->m_Scroll = scroll;
    page->m_List = scroll->GetGameObject()->AddComponent<VirtualList>();
    page->m_List->scrollRect = scroll;
    page->m_List->rowHeight = kCellHeight;
    page->m_List->spacing = kCellGap;
    // Tiles test their visibility against this rectangle. Without a viewport of its own the scroll
    // view's whole rectangle is used.
    RectTransform* viewport = scroll->viewport ? scroll->viewport.Get() : PageView::RectOf(scroll);
    // The viewport is captured by value because the list keeps this function after Build has
    // returned.
    page->m_List->createRow = [viewport](Transform* parent) {
        RectTransform* row = UiFactory::CreateRect("Row", parent);
        for (int c = 0; c < CardsPerRow; ++c) {
            RectTransform* cell = UiFactory::CreateRect("Cell" + std::to_string(c), row);
            UiFactory::Place(cell, static_cast<float>(c) * (kCellWidth + kCellGap) + 40.f, 0.f, kCellWidth,
                             kCellHeight);
            auto* holder = cell->GetGameObject()->AddComponent<CompendiumCell>();
            // A cell gets its tile panel at once and keeps it inactive, so a reused row can change
            // between cards and tiles without creating widgets.
            holder->Tile = CompendiumHestrelTileUI::Build(cell);
            holder->Viewport = viewport;
            holder->Label = UiFactory::CreateText(cell, "", PageView::BodySize, UIDataSets::Color("Text/Primary"),
                                                  TextAnchor::LowerCenter);
            holder->Label->GetGameObject()->SetName("Name");
            UiFactory::Place(holder->Label->GetRectTransform(), 4.f, kCellHeight - 60.f, kCellWidth - 8.f, 52.f);
            holder->Tile->GetGameObject()->SetActive(false);
        }
        return row;
    };
    page->m_List->bindRow = [page](RectTransform* row, int index) { page->BindRow(row, index); };
    return page;
}

// The entries are rebuilt when the data set is a different object from the last one. Otherwise the
// early return keeps them together with the order the last sort gave them. A rebuild makes the
// indexes in m_Shown stale, so RecreateCardList has to follow.
void CompendiumPage::BuildEntries()
{
    const QV_GameDataSet* data = DataSet();
    if (!data || data == m_BuiltFrom) return;
    m_BuiltFrom = data;
    m_Entries.clear();
    std::vector<int> ids;
    if (Cards::CardPool* pool = Cards::CardPool::Instance()) ids = pool->CardListId();
    for (int id : ids) {
        CompendiumEntry entry;
        entry.Id = id;
        QV_CardData* card = data->GetCardById(id);
        // An id from the pool that the data set does not know gets no entry, so it is missing from
        // the counters too.
        if (!card) continue;
        entry.Name = card->GetLocalizedName(false);
        entry.Card = card;
        // Other kinds of card keep the default cost of CompendiumEntry.
        if (auto* project = dynamic_cast<QV_ProjectCardData*>(card)) entry.Cost = project->Cost;
        // With corporation data present, a negative id takes its info from the converted
        // corporation, whose name replaces the one read above if the conversion succeeds.
        // entry.Card stays the card found by id, and that is what SortEntries hands to the sorter.
        if (id < 0 && data->CorporationDataSet) {
            std::shared_ptr<QV_CardDataInfo> info;
            auto converted = QV_CorporationData::ToCardData(*data->CorporationDataSet, id, &info);
            entry.Info = info;
            if (converted) entry.Name = converted->GetLocalizedName(false);
        } else {
            entry.Info = data->GetCardInfoById(id);
            // The search text is handed over as a callback instead of being computed here for the
            // whole list. The callback holds a plain card pointer, so the card must stay alive as
            // long as the info may call it.
            if (entry.Info && !entry.Info->IsTextComputed())
                entry.Info->SetTextSource([card] { return card->ComputeSearchText(); });
        }
        m_Entries.push_back(std::move(entry));
    }
    if (data->HestrelsTiles) {
        for (const auto& tile : data->HestrelsTiles->GetCards()) {
            // Empty slots and tiles of the type Any are left out, so the tile counter does not
            // include them.
            if (!tile || tile->m_HestrelType == EHestrelType::Any) continue;
            CompendiumEntry entry;
            entry.Id = tile->CardId;
            entry.IsTile = true;
            entry.Tile = tile.get();
            entry.TileType = tile->m_HestrelType;
            entry.Name = tile->GetLocalizedName(false);
            // Number and name are joined into one lower-case string: a number "H7" and the name
            // "Quelith" give "h7 quelith".
            entry.TileText = Lower(tile->GetCardNumber() + " " + entry.Name);
            m_Entries.push_back(std::move(entry));
        }
    }
    // Until the player chooses a sort the entries keep the pool's order: cards, Ondrel cards, corporations, tiles.
}

// The entries must exist before RecreateCardList filters them. Passing the stored tab to
// OnFilterTrigger reopens the page on the tab last used and redraws its buttons from the filter's
// present choices.
void CompendiumPage::InitializePage()
{
    PageBase::InitializePage();
    BuildEntries();
    MarkSortButtons();
    WriteSortTooltips();
    OnFilterTrigger(m_CurrentTab);
    RecreateCardList();
}

void CompendiumPage::Update()
{
    PageBase::Update();
    if (!m_SearchPending) return;
    // OnFilterInputField sets this timer back to 0 on a change of text, so a burst of typing costs
    // one filtering, once timeToUpdateText has passed without a change. Unscaled time keeps the
    // delay the same when game time is slowed or stopped.
    m_SearchTime += engine::Time::GetUnscaledDeltaTime();
    if (m_SearchTime >= timeToUpdateText) {
        m_SearchPending = false;
        m_Filter.SearchText = searchTextInputField->GetText();
        RecreateCardList();
    }
}

void CompendiumPage::OnFilterInputField()
{
    m_SearchTime = 0.f;
    m_SearchPending = true;
}

// A tab decides which values are offered, not which entries pass the filter, so the buttons are
// redrawn and the list is left alone.
void CompendiumPage::OnFilterTrigger(EFiltrer tab)
{
    m_CurrentTab = tab;
    const EFiltrer order[] = {EFiltrer::tags,        EFiltrer::resources, EFiltrer::globaleffect,
                              EFiltrer::requirement, EFiltrer::cardtype,  EFiltrer::content};
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        if (auto* label = m_TabButtons[i]->GetGameObject()->GetComponentInChildren<engine::Text>())
            label->color = UIDataSets::Color(order[i] == tab ? "Compendium/ButtonActive" : "Compendium/ButtonInactive");
    }
    ShowValues();
}

// Collects one icon name per value of the open tab, then dresses the shared buttons by position.
// IsChosen and Toggle receive that same position, so the names must be pushed in the order the
// filter's own lists give. Under the requirement tab the names stay empty, which hides the shared
// buttons and leaves the strip to the requirement entries.
void CompendiumPage::ShowValues()
{
    std::vector<std::string> icons;
    switch (m_CurrentTab) {
    case EFiltrer::tags:
        // "notag" here and "color:" plus a number under cardtype are not sprite names. The loop
        // over the buttons recognises them and paints a plain color instead.
        for (ETagType t : CompendiumFilter::TagsOrder())
            icons.push_back(t == ETagType::None ? std::string("notag") : Icons::Name(t));
        break;
    case EFiltrer::resources:
        for (EResourceType r : CompendiumFilter::ResourcesOrder()) icons.push_back(Icons::Name(r));
        break;
    case EFiltrer::globaleffect:
        for (EGlobalEffect e : CompendiumFilter::GlobalEffectsOrder()) {
            switch (e) {
            case EGlobalEffect::Temperature: icons.push_back(Icons::Name(EGlobalParameter::TemperatureLevel)); break;
            case EGlobalEffect::Oxygen: icons.push_back(Icons::Name(EGlobalParameter::OxygenLevel)); break;
            case EGlobalEffect::Ocean: icons.push_back(Icons::Name(EGlobalParameter::OceanLevel)); break;
            case EGlobalEffect::Drovia: icons.push_back(Icons::Name(ECardEra::Drovia)); break;
            case EGlobalEffect::City: icons.push_back(Icons::Name(EGridTileType::City)); break;
            case EGlobalEffect::Greenary: icons.push_back(Icons::Name(EGridTileType::Greenery)); break;
            case EGlobalEffect::BuildHestrel: icons.push_back(Icons::HestrelIcon); break;
            case EGlobalEffect::TradeEffects: icons.push_back(Icons::TradeActionIcon); break;
            // Effects without a case of their own share the Hestrel tile icon.
            default: icons.push_back(Icons::HestrelTileIcon); break;
            }
        }
        break;
    case EFiltrer::cardtype:
        for (ECardColor c : CompendiumFilter::CardTypeOrder())
            icons.push_back("color:" + std::to_string(static_cast<int>(c)));
        break;
    case EFiltrer::content:
        for (ECardEra e : CompendiumFilter::ContentOrder()) icons.push_back(Icons::Name(e));
        break;
    default: break;
    }
    for (std::size_t i = 0; i < m_ValueButtons.size(); ++i) {
        engine::Button* b = m_ValueButtons[i];
        const bool used = i < icons.size();
        b->GetGameObject()->SetActive(used);
        if (!used) continue;
        // Build adds the icon after everything else in the button, so it is the last child.
        // Anything added to the button behind it would be recolored in its place.
        auto* icon = b->GetTransform()
                         ->GetChild(b->GetTransform()->GetChildCount() - 1)
                         ->GetGameObject()
                         ->GetComponent<engine::Image>();
        const std::string& name = icons[i];
        if (icon) {
            // rfind with position 0 tests for a prefix. The number starts after the six characters
            // of "color:", so "color:3" becomes the card color with value 3.
            if (name.rfind("color:", 0) == 0) {
                icon->sprite = nullptr;
                icon->color = UIDataSets::Colors()
                                  .GetCardColorDefinition(static_cast<ECardColor>(std::stoi(name.substr(6))))
                                  .MainColor;
            } else if (name == "notag") {
                icon->sprite = nullptr;
                icon->color = UIDataSets::Color("Text/Muted");
            } else {
                icon->sprite = Icons::Sprite(name);
                // White undoes the tint this shared button may have carried under another tab;
                // without it the sprite would be drawn in that color.
                icon->color = engine::Color{1.f, 1.f, 1.f, 1.f};
            }
        }
        if (auto* back = b->GetGameObject()->GetComponent<engine::Image>())
            back->color =
                UIDataSets::Color(m_Filter.IsChosen(m_CurrentTab, static_cast<int>(i)) ? "Compendium/ButtonActive"
                                                                                       : "Surface/PanelLight");
    }
    for (std::size_t i = 0; i < m_RequirementEntries.size(); ++i) {
        const RequirementEntry& entry = m_RequirementEntries[i];
        const bool shown = m_CurrentTab == EFiltrer::requirement;
        entry.Button->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        // The item itself decides which of the minus, plus and number are visible, so this part
        // has to run again after a step or a click.
        const CompendiumRequirementItem& item = m_Filter.RequirementItem(static_cast<int>(i));
        entry.Minus->GetGameObject()->SetActive(item.ShowsMinus());
        entry.Plus->GetGameObject()->SetActive(item.ShowsPlus());
        entry.Value->GetGameObject()->SetActive(item.ShowsValue());
        entry.Value->SetText(std::to_string(item.GetValue()));
        const bool chosen = m_Filter.IsChosen(EFiltrer::requirement, static_cast<int>(i));
        // The number's color changes together with the background, so it stays readable on the
        // active color.
        entry.Value->color = UIDataSets::Color(chosen ? "Surface/Panel" : "Text/Primary");
        if (auto* back = entry.Button->GetGameObject()->GetComponent<engine::Image>())
            back->color = UIDataSets::Color(chosen ? "Compendium/ButtonActive" : "Surface/PanelLight");
    }
    const EFiltrer order[] = {EFiltrer::tags,        EFiltrer::resources, EFiltrer::globaleffect,
                              EFiltrer::requirement, EFiltrer::cardtype,  EFiltrer::content};
    // The markers cover the closed tabs too, so a choice that still narrows the list can be found
    // after moving to another tab.
    for (std::size_t i = 0; i < m_TabMarkers.size(); ++i) m_TabMarkers[i]->SetActive(m_Filter.HasChoice(order[i]));
}

// The item takes its step before the filter is told, and the redraw comes after both because the
// entries show what the item and the filter then hold.
void CompendiumPage::OnRequirementStep(int index, bool up)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    CompendiumRequirementItem& item = m_Filter.RequirementItem(index);
    if (up) item.OnAddValue();
    else item.OnRemoveValue();
    m_Filter.Toggle(EFiltrer::requirement, index, false);
    ShowValues();
    RecreateCardList();
}

// Requirement entries use this handler as well. They are visible only while the requirement tab is
// open, so m_CurrentTab names the right group for either sort of button.
void CompendiumPage::OnValueClick(int index)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    m_Filter.Toggle(m_CurrentTab, index);
    ShowValues();
    RecreateCardList();
}

// Clears the filter's choices but leaves the open tab and the sort order as they are.
void CompendiumPage::OnResetTrigger()
{
    AudioInterface::PlaySound("SFX_MENU_CONFIRM");
    m_Filter.Reset();
    ShowValues();
    if (!searchTextInputField->GetText().empty()) {
        // The field's change starts the search delay, which filters again.
        searchTextInputField->SetText("");
        // Filtering here as well would do the work twice. Until the delay ends the list keeps its
        // former rows, though the buttons are already redrawn.
        return;
    }
    RecreateCardList();
}

// Walks m_Entries from front to back, so m_Shown takes over the sort order. It stores indexes, not
// copies, and they point at the wrong entries once m_Entries is reordered, until this runs again.
void CompendiumPage::RecreateCardList()
{
    m_Shown.clear();
    for (std::size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Filter.IsDisplayed(m_Entries[i])) m_Shown.push_back(static_cast<int>(i));
    nbCardText->SetText(CounterText());
    nbTileText->SetText(TileCounterText());
    nbTileText->GetGameObject()->SetActive(!nbTileText->GetText().empty());
    // Rounds up so that a partly filled last row is counted. If a row held six, 13 entries would
    // give (13 + 5) / 6 = 3 rows and no entries would give 0.
    m_List->SetCount((static_cast<int>(m_Shown.size()) + CardsPerRow - 1) / CardsPerRow);
    // The number of rows can stay the same while the entries in them differ, so a refresh is asked
    // for in either case.
    m_List->Refresh();
}

// Each comparison adds 0 or 1. With 200 cards and 10 tiles, of which 12 cards and 3 tiles pass the
// filter, the text is "12 / 200".
std::string CompendiumPage::CounterText() const
{
    std::size_t shown = 0, all = 0;
    for (int index : m_Shown) shown += !m_Entries[std::size_t(index)].IsTile;
    for (const CompendiumEntry& entry : m_Entries) all += !entry.IsTile;
    return Orvo::Format("{0} / {1}", shown, all);
}

std::string CompendiumPage::TileCounterText() const
{
    std::size_t shown = 0, all = 0;
    for (int index : m_Shown) shown += m_Entries[std::size_t(index)].IsTile;
    for (const CompendiumEntry& entry : m_Entries) all += entry.IsTile;
    // A data set without tiles gives an empty text, which RecreateCardList takes as the sign to
    // hide the counter. Tiles that are merely filtered out still give a text, with 0 shown.
    if (all == 0) return {};
    return Orvo::Format(LocalizationInterface::GetLocalizedText("Compendium/TileCount"), shown, all);
}

void CompendiumPage::BindRow(engine::RectTransform* row, int index)
{
    for (int c = 0; c < CardsPerRow; ++c) {
        // createRow adds the cells before anything else in the row, so child c is the cell of
        // column c.
        auto* cell = row->GetChild(c)->GetGameObject()->GetComponent<CompendiumCell>();
        // Row and column become one position in m_Shown: if a row held six, row 2, column 3 would
        // be position 15.
        const std::size_t shown = static_cast<std::size_t>(index * CardsPerRow + c);
        if (shown < m_Shown.size()) {
            cell->GetGameObject()->SetActive(true);
            cell->Show(m_Entries[std::size_t(m_Shown[shown])]);
        } else {
            // An unused cell in the last row gives its card view back to the pool before it is
            // switched off; otherwise the view would stay borrowed while hidden.
            cell->Clear();
            cell->GetGameObject()->SetActive(false);
        }
    }
}

ESortingMethod CompendiumPage::MethodOf(ESort sort)
{
    switch (sort) {
    case ESort::alphabetical: return ESortingMethod::Name;
    case ESort::cost: return ESortingMethod::Cost;
    case ESort::id: return ESortingMethod::ID;
    }
    // A value outside the cases maps to None; if no comparer exists for it, SortEntries refuses
    // the sort.
    return ESortingMethod::None;
}

// Reorders m_Entries in place. Without a comparer for the method it returns false before touching
// the entries; after a success the caller must run RecreateCardList. changeModifier is passed on
// to the sorter and asks for a turned direction.
bool CompendiumPage::SortEntries(ESortingMethod method, bool changeModifier)
{
    // The comparers are the ones every card list shares: a direction chosen here holds there too.
    if (!CardComparerFactory::GetCardComparer(method)) return false;
    // Cards first, tiles after; the tiles follow the cards' direction and keep their order under the cost key.
    auto tiles =
        std::stable_partition(m_Entries.begin(), m_Entries.end(), [](const CompendiumEntry& e) { return !e.IsTile; });
    // The partition returns the position of the first tile, which serves as the end of the cards
    // and the start of the tiles, so the two ranges meet without overlapping. The two small
    // functions give the sorter the card or tile behind an entry.
    m_Sorter.SortCardsAndHestrelsTiles(
        m_Entries.begin(), tiles, tiles, m_Entries.end(), method, changeModifier,
        [](const CompendiumEntry& e) { return e.Card; }, [](const CompendiumEntry& e) { return e.Tile; });
    return true;
}

void CompendiumPage::OnSortTrigger(ESort sort)
{
    AudioInterface::PlaySound("SFX_SELECT_CARD");
    // The former method must be read before SortEntries runs, since the sort may change what the
    // sorter reports as current.
    const ESortingMethod previous = m_Sorter.GetCurrentSortingMethod();
    const ESortingMethod method = MethodOf(sort);
    // The key already chosen turns its order round.
    if (!SortEntries(method, true)) Orvo::Log::Error("Try sort missing TypeEnum");
    // The tooltips tell what the next press of each key does.
    if (previous == ESortingMethod::Cost || method == ESortingMethod::Cost) sortCostUp = !sortCostUp;
    // A flag turns when its key is pressed and when it is left for another key, but just once when
    // the same key is pressed again. Starting from neither key, cost and then name turn sortCostUp
    // twice, back to its start, and sortAlphabeticalUp once.
    if (previous == ESortingMethod::Name || method == ESortingMethod::Name) sortAlphabeticalUp = !sortAlphabeticalUp;
    if (previous == ESortingMethod::ID || method == ESortingMethod::ID) sortIDUp = !sortIDUp;
    // Until this is set the entries are in the pool's order, so MarkSortButtons highlights no key
    // and the cost arrow stays empty.
    m_Sorted = true;
    m_Sort = sort;
    MarkSortButtons();
    WriteSortTooltips();
    RecreateCardList();
}

// Relies on a button's position being equal to its ESort value. The label found first in the
// button carries the color, not the button's background.
void CompendiumPage::MarkSortButtons()
{
    for (std::size_t i = 0; i < m_SortButtons.size(); ++i)
        if (auto* label = m_SortButtons[i]->GetGameObject()->GetComponentInChildren<engine::Text>())
            label->color = UIDataSets::Color(m_Sorted && static_cast<ESort>(i) == m_Sort ? "Compendium/ButtonActive"
                                                                                         : "Compendium/ButtonInactive");
}

// Returns a localization key, not a finished text. A true flag picks the plain key and a false one
// the inverted key.
std::string CompendiumPage::SortTooltipKey(ESort sort) const
{
    switch (sort) {
    case ESort::alphabetical:
        return sortAlphabeticalUp ? "Compendium/TooltipSortAlphabetical" : "Compendium/TooltipSortInvertAlphabetical";
    case ESort::cost: return sortCostUp ? "Compendium/TooltipSortCost" : "Compendium/TooltipSortInvertCost";
    case ESort::id: return sortIDUp ? "Compendium/TooltipSortID" : "Compendium/TooltipSortInvertID";
    }
    return "";
}

void CompendiumPage::WriteSortTooltips()
{
    for (std::size_t i = 0; i < m_SortButtons.size(); ++i)
        if (auto* content = m_SortButtons[i]->GetGameObject()->GetComponent<TooltipContent>())
            content->BodyKey = SortTooltipKey(static_cast<ESort>(i));
    // The arrow reads the same flag as the cost tooltip, so this must run after OnSortTrigger has
    // turned the flags. Under another sort the arrow is cleared.
    m_CostArrow->SetText(m_Sorted && m_Sort == ESort::cost ? (sortCostUp ? "\u25B2" : "\u25BC") : "");
}

void CompendiumPage::OnScrollToTop()
{
    // A normalized position of 1 is the top of the scroll range and 0 the bottom. The refresh that
    // follows brings the rows in line with the jump.
    if (m_Scroll) m_Scroll->SetVerticalNormalizedPosition(1.f);
    m_List->Refresh();
}

bool CompendiumPage::OnBackButtonClick()
{
    // Left sorted by number, ascending: a current number sort is turned round only when it runs down.
    const BaseCardComparer* id = CardComparerFactory::GetCardComparer(ESortingMethod::ID);
    // A Modifier of -1 runs down, so true is passed and the order turns; with 1 it is already
    // ascending and is kept. Without a comparer the argument is false, and SortEntries leaves the
    // entries alone.
    SortEntries(ESortingMethod::ID, id && id->Modifier < 1);
    m_Sort = ESort::id;
    WriteSortTooltips();
    // The sort moved the entries, so the indexes in m_Shown are rebuilt before the base class
    // handles the press.
    RecreateCardList();
    return PageBase::OnBackButtonClick();
}

}  // namespace UI
