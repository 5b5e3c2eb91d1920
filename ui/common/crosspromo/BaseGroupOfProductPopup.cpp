/*
 * Shows a group of products as tiles of different sizes in a vertically scrolling grid.
 * ReloadProducts stores the list and draws it: PlaceTiles assigns the cells, and
 * _ShowGroupOfProducts turns them into TileContainer objects and sets the height of the scrolled
 * content. While the popup is enabled, changes of aspect or display mode request an update, which
 * LateUpdate carries out, as it does when the content's width changes. BuildWindow has to run
 * before products are shown, since it creates the content.
 */
#include "ui/common/crosspromo/BaseGroupOfProductPopup.h"

#include <cmath>

#include "app/CoreApplication.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

// Places each size, in order, at the first free spot, searching row by row from the top and left
// to right. With 3 columns, sizes 2x1, 2x1 and 1x1 land at column 0 row 0, column 0 row 1, and
// column 2 row 0: a later small tile can fill a gap left above. The result has one cell per size
// in the same order, and a tile that fits nowhere keeps a negative row.
std::vector<BaseGroupOfProductPopup::Cell> BaseGroupOfProductPopup::PlaceTiles(
    int columns, const std::vector<std::pair<int, int>>& sizes)
{
    std::vector<std::vector<bool>> taken(static_cast<std::size_t>(std::max(0, columns)),
                                         std::vector<bool>(kRows, false));
    std::vector<Cell> cells;
    for (const auto& [w, h] : sizes) {
        Cell cell;
        for (int y = 0; y < kRows && cell.Row < 0; ++y)
            for (int x = 0; x < columns && cell.Row < 0; ++x) {
                // The bounds are checked first, and the loops below stop once fits is false, so
                // taken is never indexed outside the grid. A width or height of zero or less never
                // fits.
                bool fits = w > 0 && h > 0 && x + w <= columns && y + h <= kRows;
                for (int i = 0; fits && i < w; ++i)
                    for (int j = 0; fits && j < h; ++j)
                        fits = !taken[static_cast<std::size_t>(x + i)][static_cast<std::size_t>(y + j)];
                if (!fits) continue;
                for (int i = 0; i < w; ++i)
                    for (int j = 0; j < h; ++j)
                        taken[static_cast<std::size_t>(x + i)][static_cast<std::size_t>(y + j)] = true;
                // Setting the row ends both search loops, as each runs while it is negative.
                cell = {x, y};
            }
        cells.push_back(cell);
    }
    return cells;
}

engine::Image* BaseGroupOfProductPopup::BuildWindow(const std::string& titleKey)
{
    engine::Image* window = UI::PageView::CenteredPanel(m_Root, "Window", 1040.f, 640.f);
    window->color = UI::UIDataSets::Color("Surface/Panel");
    m_Title = UI::PageView::Label(window->GetTransform(), titleKey, UI::PageView::PageTitleSize,
                                  engine::TextAnchor::MiddleCenter);
    m_Title->color = UI::UIDataSets::Color("Text/Primary");
    engine::UiFactory::Place(UI::PageView::RectOf(m_Title), 200.f, 14.f, 640.f, 44.f);
    engine::Image* area =
        engine::UiFactory::CreatePanel(window->GetTransform(), "Grid", UI::UIDataSets::Color("Surface/Backdrop"), 6.f);
    engine::UiFactory::Place(UI::PageView::RectOf(area), 20.f, 120.f, 1000.f, 500.f);
    engine::RectTransform* viewport = engine::UiFactory::CreateRect("Viewport", area->GetTransform());
    viewport->Stretch();
    viewport->SetOffsetMin({10.f, 10.f});
    viewport->SetOffsetMax({-10.f, -10.f});
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    content = engine::UiFactory::CreateRect("Content", viewport);
    // Stretched across the viewport's width and hung from its top edge, the content has a zero
    // width delta and grows downwards as its height is set.
    content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    content->SetPivot({0.f, 1.f});
    content->SetSizeDelta({0.f, 0.f});
    m_Scroll = area->GetGameObject()->AddComponent<engine::ScrollRect>();
    m_Scroll->content = content;
    m_Scroll->viewport = viewport;
    m_Scroll->horizontal = false;
    return window;
}

void BaseGroupOfProductPopup::ReloadProducts(const std::optional<std::vector<ShowcaseProduct>>& products)
{
    // No value means draw again what is already held; an empty list is a value and clears the
    // tiles. Before the first list arrives nothing is drawn.
    if (products) _products = products;
    if (!_products) return;
    _ShowGroupOfProducts(*_products);
}

void BaseGroupOfProductPopup::_ShowGroupOfProducts(const std::vector<ShowcaseProduct>& products)
{
    _needsUpdate = false;
    // Each rebuild scrolls back to the top.
    content->SetAnchoredPosition({0.f, 0.f});
    content->SetSizeDelta({0.f, 0.f});
    for (TileContainer* tile : _tilesUI) engine::Object::Destroy(tile->GetGameObject());
    _tilesUI.clear();
    const float width = content->GetRect().width;
    // LateUpdate compares the width alone, so the height is left at 0.
    m_LastSize = {width, 0.f};
    // The gaps are taken off before dividing: a width of 980 with 4 columns and a spacing of 10
    // leaves 950, or 237.5 per column, floored to 237. Rounding down keeps the row from growing
    // wider than the content.
    const float cellSize =
        std::floor((width - spacingX * static_cast<float>(nbColumns - 1)) / static_cast<float>(nbColumns));
    std::vector<std::pair<int, int>> sizes;
    for (const auto& product : products) sizes.emplace_back(product.Tile.Width, product.Tile.Height);
    const std::vector<Cell> cells = PlaceTiles(nbColumns, sizes);
    float height = 0.f;
    for (std::size_t i = 0; i < products.size(); ++i) {
        // Products without a place in the grid are skipped; cells and products share the same
        // index.
        if (cells[i].Row < 0) continue;
        TileContainer* tile = TileContainer::Create(content);
        _tilesUI.push_back(tile);
        engine::WeakRef<BaseGroupOfProductPopup> self(this);
        const auto placed =
            tile->Init(products[i], cells[i].Column, cells[i].Row, cellSize, spacingX, spacingY, [self] {
                if (auto* s = self.Get()) s->Dismiss();
            });
        // The lowest bottom edge of the placed tiles becomes the scroll height. The last tile need
        // not be the lowest, as it may have filled a gap higher up.
        height = std::max(height, placed.Top + placed.Height);
    }
    content->SetSizeDelta({0.f, height});
}

void BaseGroupOfProductPopup::OnEnable()
{
    CrossPromoBasePopup::OnEnable();
    if (!Foundation::CoreApplication::HasInstance()) return;
    Foundation::Preferences& preferences = Foundation::CoreApplication::Instance()->GetPreferences();
    engine::WeakRef<BaseGroupOfProductPopup> self(this);
    // The handlers request an update and do not rebuild the tiles themselves, so several changes
    // in one frame can share one rebuild.
    m_AspectToken = preferences.AspectDidChange.Subscribe([self] {
        if (auto* popup = self.Get()) popup->SetNeedsUpdate();
    });
    m_DisplayModeToken = preferences.InterfaceDisplayModeDidChange.Subscribe([self] {
        if (auto* popup = self.Get()) popup->SetNeedsUpdate();
    });
}

void BaseGroupOfProductPopup::OnDisable()
{
    // During shutdown the preferences may already be gone, so unsubscribing is skipped. A token of
    // 0 means no subscription, and both are reset to it in either case.
    if (!Foundation::CoreApplication::IsQuitting() && Foundation::CoreApplication::HasInstance()) {
        Foundation::Preferences& preferences = Foundation::CoreApplication::Instance()->GetPreferences();
        if (m_AspectToken) preferences.AspectDidChange.Unsubscribe(m_AspectToken);
        if (m_DisplayModeToken) preferences.InterfaceDisplayModeDidChange.Unsubscribe(m_DisplayModeToken);
    }
    m_AspectToken = m_DisplayModeToken = 0;
    CrossPromoBasePopup::OnDisable();
}

void BaseGroupOfProductPopup::LateUpdate()
{
    // The content is null until BuildWindow has run. A width change, which alters the cell size,
    // triggers a rebuild that records the new width, so it does not repeat every frame.
    if (content && content->GetRect().width != m_LastSize.x) _needsUpdate = true;
    if (_needsUpdate && _products) _ShowGroupOfProducts(*_products);
}

}  // namespace CorvaneNet::CrossPromo
