/*
 * Builds a grid tile, fills it with a product and handles its clicks. Create makes the widgets
 * once; Init can then be called again for each new product, and it starts the picture load and
 * works out the tile's place, which the next Update applies. The picture opens the details pop-up,
 * while the button opens the digital shop if the product has a link and the details otherwise.
 * While details are open the grid's whole screen is hidden, and the callbacks given to them decide
 * whether it returns or closes.
 */
#include "ui/common/crosspromo/TileContainer.h"

#include <cmath>

#include "analytics/AnalyticsEvents.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiFactory.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/PageView.h"
#include "ui/common/crosspromo/CrossPromoSkin.h"
#include "ui/common/crosspromo/GameDetailsPopup.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

using namespace CorvaneNet::Analytics;

// Turns grid cells into a rectangle measured from the top left, with Top growing downwards. It
// depends on its arguments alone.
TileContainer::Placement TileContainer::Layout(int column, int row, int width, int height, float cellSize,
                                               float spacingX, float spacingY)
{
    // A row is a fifth taller than a column is wide, rounded down: a cell of 200 gives rows of
    // 240. With spacing of 10, column 1 starts at 210 and row 1 at 250.
    const float rowHeight = cellSize + std::floor(cellSize * 0.2f);
    Placement p;
    p.X = static_cast<float>(column) * (cellSize + spacingX);
    p.Top = static_cast<float>(row) * (rowHeight + spacingY);
    // A tile spanning several cells also covers the gaps between them: two columns of 200 with
    // spacing 10 make 410, while a single one adds no gap.
    p.Width = cellSize * static_cast<float>(width) + spacingX * static_cast<float>(width - 1);
    p.Height = rowHeight * static_cast<float>(height) + spacingY * static_cast<float>(height - 1);
    return p;
}

TileContainer* TileContainer::Create(engine::Transform* parent)
{
    // The frame is the tile's border: its colour, and its width around the picture, are the skin's.
    const CrossPromoSkin& skin = CrossPromoSkin::Current();
    engine::Image* frame = engine::UiFactory::CreatePanel(parent, "Tile", skin.TileBorderColor, 6.f);
    auto* tile = frame->GetGameObject()->AddComponent<TileContainer>();
    tile->ui.RectTransform = dynamic_cast<engine::RectTransform*>(frame->GetTransform());
    tile->ComingSoonColor = ::UI::UIDataSets::Color("Surface/PanelLight");
    tile->PublishedColor = skin.TileButtonColor;
    // The skin's alpha scales the colour's own: 0.8 with a factor of 0.5 gives 0.4.
    tile->PublishedColor.a *= skin.TileButtonAlpha;

    engine::Image* picture =
        engine::UiFactory::CreatePanel(frame->GetTransform(), "TileImage", engine::Color::White(), 6.f);
    auto* pictureRect = dynamic_cast<engine::RectTransform*>(picture->GetTransform());
    pictureRect->Stretch();
    // Leaves 48 at the bottom for the button, which sits 5 up and is 38 high, so 5 remain between
    // it and the picture.
    pictureRect->SetOffsetMin({skin.TileBorderSize, 48.f});
    pictureRect->SetOffsetMax({-skin.TileBorderSize, -skin.TileBorderSize});
    tile->ui.Image = picture;
    // The click handlers hold the tile weakly and do nothing once it is gone.
    engine::WeakRef<TileContainer> self(tile);
    picture->GetGameObject()->AddComponent<engine::Button>()->OnClick().Subscribe([self] {
        if (auto* t = self.Get()) t->TileImage_Clicked();
    });

    engine::Text* loading = ::UI::PageView::Label(frame->GetTransform(), "CrossPromo.loading",
                                                  ::UI::PageView::SmallSize, engine::TextAnchor::MiddleCenter);
    loading->color = skin.TileLoadingColor;
    dynamic_cast<engine::RectTransform*>(loading->GetTransform())->Stretch();
    tile->ui.Loading = loading->GetGameObject();

    engine::Button* action = engine::UiFactory::CreateButton(frame->GetTransform(), "");
    action->GetGameObject()->SetName("TileButton");
    auto* actionRect = dynamic_cast<engine::RectTransform*>(action->GetTransform());
    actionRect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    actionRect->SetPivot({0.5f, 0.f});
    actionRect->SetSizeDelta({-8.f, 38.f});
    actionRect->SetAnchoredPosition({0.f, 5.f});
    tile->ui.ImageButton = action->GetGameObject()->GetComponent<engine::Image>();
    tile->ui.TextButton = action->GetGameObject()->GetComponentInChildren<engine::Text>();
    // A font size of zero or less in the skin keeps the button's default.
    if (tile->ui.TextButton && skin.TileButtonText.FontSize > 0)
        tile->ui.TextButton->fontSize = skin.TileButtonText.FontSize;
    action->OnClick().Subscribe([self] {
        if (auto* t = self.Get()) t->TileButton_Clicked();
    });
    return tile;
}

// Works on a fresh tile and on one that showed another product, so it resets everything the
// earlier product may have changed. The returned placement lets the caller see how much room the
// tile takes.
TileContainer::Placement TileContainer::Init(const ShowcaseProduct& product, int column, int row, float cellSize,
                                             float spacingX, float spacingY, std::function<void()> closeDetailsAction)
{
    _product = product;
    _closeDetailsAction = std::move(closeDetailsAction);
    _column = column;
    _row = row;
    // A reused tile may have been switched off, as MoreGamesPopup does while it waits for a list.
    GetGameObject()->SetActive(true);
    ui.Loading->SetActive(true);
    ui.Image->GetGameObject()->SetActive(false);

    // Restores the normal colour first, since the previous product may have left the coming-soon
    // one.
    if (ui.ImageButton) ui.ImageButton->color = PublishedColor;
    // A missing link and an empty one are treated alike, here and in TileButton_Clicked.
    std::string key =
        product.ShopDigitalUrl.value_or("").empty() ? "CrossPromo.button.learnmore" : "CrossPromo.button.playnow";
    // The soon status overrides the label chosen from the link.
    if (product.Status == Network::RestApi::ProductStatus::soon) {
        key = "CrossPromo.button.comingsoon";
        if (ui.ImageButton) ui.ImageButton->color = ComingSoonColor;
    }
    if (ui.TextButton) ui.TextButton->SetText(LocalizationInterface::GetLocalizedText(key));

    engine::WeakRef<TileContainer> self(this);
    // The load can outlast the tile, so its callback checks the weak reference before touching any
    // widget.
    StartCoroutine(CrossPromoCacheManager::LoadProductTileImage(product, ui.Image, [self](bool ok) {
        TileContainer* tile = self.Get();
        if (!tile) return;
        tile->ui.Loading->SetActive(false);
        if (!ok) {
            // Our default tile of the tile's size: the game's own mark on a plain ground.
            tile->ui.Image->sprite = ::UI::Icons::Sprite(::UI::Icons::Name(EGlobalParameter::OxygenLevel));
            tile->ui.Image->preserveAspect = true;
            tile->ui.Image->GetGameObject()->SetActive(true);
        }
    }));

    const Placement p = Layout(column, row, product.Tile.Width, product.Tile.Height, cellSize, spacingX, spacingY);
    GetTransform()->SetLocalScale({1.f, 1.f, 1.f});
    // The tile is anchored to its parent's top left corner, where y grows upwards, so a Top of 250
    // becomes -250.
    _position = {p.X, -p.Top};
    ui.RectTransform->SetAnchors({0.f, 1.f}, {0.f, 1.f});
    ui.RectTransform->SetPivot({0.f, 1.f});
    ui.RectTransform->SetSizeDelta({p.Width, p.Height});
    _needsUpdate = true;
    return p;
}

void TileContainer::Update()
{
    if (!_needsUpdate) return;
    // Cleared first, so each Init moves the tile once and later frames cost only the test above.
    _needsUpdate = false;
    ui.RectTransform->SetAnchoredPosition(_position);
}

void TileContainer::TileImage_Clicked() { _ShowDetails(); }

void TileContainer::TileButton_Clicked()
{
    if (!_product) return;
    if (_product->ShopDigitalUrl.value_or("").empty()) {
        _ShowDetails();
        return;
    }
    // Both events are logged before the browser is opened; the dereference below relies on the
    // empty-link return above.
    AnalyticsEvents::LogCrossPromoRedirectedEvent(*_product, CROSSPROMO_REDIRECTED::product_type::digital);
    AnalyticsEvents::LogScreenDisplayEvent("external_web_page");
    engine::UrlOpener::Open(*_product->ShopDigitalUrl);
}

void TileContainer::_ShowDetails()
{
    if (!_product) return;
    // Details opened elsewhere (from the banner) stay as they are, and so does the grid: hidden under details
    // that are not its own, nothing would bring it back.
    if (GameDetailsPopup::Instance()) return;
    // The grid pop-up's screen hides while the details show.
    engine::Transform* top = GetTransform();
    while (top->GetParent()) top = top->GetParent();
    // Held weakly because the screen may be destroyed while the details are open; the back
    // callback tests it.
    engine::WeakRef<engine::GameObject> screen(top->GetGameObject());
    screen.Get()->SetActive(false);
    // Copied so the callback does not need the tile, which may be gone or hold another product by
    // then.
    auto closeDetails = _closeDetailsAction;
    GameDetailsPopup::InstantiateGameDetails(
        *_product,
        [closeDetails](GameDetailsPopup* details) {
            // The details go first, then the grid's own close action runs if one was given.
            details->Dismiss();
            if (closeDetails) closeDetails();
        },
        [screen](GameDetailsPopup* details) {
            // Going back shows the grid's screen before the details are dismissed, and leaves the
            // grid open.
            if (auto* s = screen.Get()) s->SetActive(true);
            details->Dismiss();
        });
}

}  // namespace CorvaneNet::CrossPromo
