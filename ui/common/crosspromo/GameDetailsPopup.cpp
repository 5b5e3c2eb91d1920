/*
 * Shows the details of one product in a window: name, icon, description, awards, shop buttons and
 * a strip of screenshots that can be zoomed. InstantiateGameDetails creates the object, builds the
 * widgets once and stores the product and callbacks; Start then calls Show, which clears the old
 * content and fills in the new. Zoom moves a screenshot holder out of the strip into a larger
 * container and back, with _zoomState holding off further clicks while it moves. Pictures arrive
 * through coroutines, so their callbacks and the animations hold weak references. Leaving goes
 * through Close, which hands the pop-up to a callback when there is one.
 */
#include "ui/common/crosspromo/GameDetailsPopup.h"

#include "analytics/AnalyticsEvents.h"
#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/UrlOpener.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "model/QV_RulesTypes.h"
#include "online/services/Easing.h"
#include "ui/common/PageView.h"
#include "ui/common/crosspromo/UpdateScrollView.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {
namespace {

using namespace CorvaneNet::Analytics;
using engine::RectTransform;

// Gives null when the component's transform is not a RectTransform; the callers use the result
// unchecked, so pass UI components only.
RectTransform* RectOf(engine::Component* c) { return dynamic_cast<RectTransform*>(c->GetTransform()); }

engine::Button* SmallButton(engine::Transform* parent, const std::string& name, const std::string& key, float x,
                            float y, float w, float h)
{
    engine::Button* button = UI::PageView::LocButton(parent, name, key);
    engine::UiFactory::Place(RectOf(button), x, y, w, h);
    return button;
}

// The default picture of a tile or an icon that could not be loaded: our own neutral mark.
void ShowDefaultPicture(engine::Image* image)
{
    image->sprite = UI::Icons::Sprite(UI::Icons::Name(EGlobalParameter::OxygenLevel));
    image->color = engine::Color::White();
    image->GetGameObject()->SetActive(true);
}

// Window size, from which Build derives the positions on the right and at the bottom.
constexpr float kWidth = 980.f, kHeight = 620.f;

}  // namespace

// Allows one details pop-up at a time. When one exists it is returned as it stands, and the
// product and callbacks of this call are dropped. For a new one, Build must come before _Init's
// product is shown, since Show writes into the widgets Build made.
GameDetailsPopup* GameDetailsPopup::InstantiateGameDetails(const ShowcaseProduct& product, Callback onClickCloseButton,
                                                           Callback onClickPreviousButton)
{
    if (GameDetailsPopup* existing = s_Instance.Get()) {
        Orvo::Log::Error("Try to InstantiateGameDetails twice: the details of one product are already shown");
        return existing;
    }
    auto* popup = CreatePopupObject<GameDetailsPopup>("GameDetailsPopup");
    popup->Build();
    popup->_Init(product, std::move(onClickCloseButton), std::move(onClickPreviousButton));
    return popup;
}

// Registers the pop-up as the current one as soon as its component wakes, before Build and _Init
// run.
void GameDetailsPopup::Awake()
{
    CrossPromoBasePopup::Awake();
    s_Instance = engine::WeakRef<GameDetailsPopup>(this);
}

void GameDetailsPopup::OnDestroy()
{
    // Clears the shared reference only if it still points here, so a pop-up that has since taken
    // its place stays registered.
    if (s_Instance.Raw() == this) s_Instance.Reset();
}

// Keeps its own copy of the product, so the caller's may go away. Either callback may be empty:
// Show hides the back button without the previous one, and Close falls back to Dismiss without the
// close one.
void GameDetailsPopup::_Init(const ShowcaseProduct& product, Callback onClickCloseButton,
                             Callback onClickPreviousButton)
{
    _product = product;
    _onClickCloseButton = std::move(onClickCloseButton);
    _onClickPreviousButton = std::move(onClickPreviousButton);
}

void GameDetailsPopup::Build()
{
    UIGameDetailsPopup& ui = uiGameDetailsPopup;
    engine::Image* panel = UI::PageView::CenteredPanel(m_Root, "Window", kWidth, kHeight);
    panel->color = UI::UIDataSets::Color("Surface/Panel");
    ui.MainContent = RectOf(panel);
    engine::Transform* p = panel->GetTransform();

    ui.BackButton = SmallButton(p, "BackButton", "CrossPromo.back", 20.f, 18.f, 110.f, 36.f);
    ui.BackButton->OnClick().Subscribe([this] { OnBackClicked(); });
    // Mirrors the back button: 980 - 130 = 850, and with a width of 110 it ends 20 before the
    // right edge.
    ui.CloseButton = SmallButton(p, "CloseButton", "CrossPromo.close", kWidth - 130.f, 18.f, 110.f, 36.f);
    ui.CloseButton->OnClick().Subscribe([this] { Close(false); });
    ui.Name = engine::UiFactory::CreateText(p, "", UI::PageView::PageTitleSize, UI::UIDataSets::Color("Text/Primary"));
    ui.Name->alignment = engine::TextAnchor::MiddleCenter;
    ui.Name->bestFit = true;
    // The title spans 150 to 830, between the back button's end at 130 and the close button's
    // start at 850.
    engine::UiFactory::Place(RectOf(ui.Name), 150.f, 14.f, kWidth - 300.f, 44.f);

    ui.DescriptionLeftColumn = engine::UiFactory::CreateRect("DescriptionLeftColumn", p);
    engine::UiFactory::Place(ui.DescriptionLeftColumn, 24.f, 72.f, 200.f, 250.f);
    ui.DescriptionIcon = CrossPromoContainer::Create(ui.DescriptionLeftColumn, "DescriptionIcon");
    engine::UiFactory::Place(ui.DescriptionIcon->uiContainer.RectTransform, 20.f, 0.f, 160.f, 160.f);

    ui.Description =
        engine::UiFactory::CreateText(p, "", UI::PageView::BodySize, UI::UIDataSets::Color("Text/Primary"));
    ui.Description->bestFit = true;
    ui.Description->bestFitMinSize = UI::PageView::SmallSize;
    ui.Description->ellipsis = true;
    engine::UiFactory::Place(RectOf(ui.Description), 250.f, 76.f, kWidth - 280.f, 190.f);

    ui.BuyDigitalButton = SmallButton(p, "BuyDigitalButton", "CrossPromo.button.digital", 250.f, 280.f, 220.f, 40.f);
    ui.BuyDigitalButton->OnClick().Subscribe([this] { DigitalShop(); });
    ui.BuyPhysicalButton = SmallButton(p, "BuyPhysicalButton", "CrossPromo.button.physical", 490.f, 280.f, 220.f, 40.f);
    ui.BuyPhysicalButton->OnClick().Subscribe([this] { PhysicalShop(); });

    // The strip: a horizontal scroll view whose content lays its square holders out in a row.
    engine::Image* strip =
        engine::UiFactory::CreatePanel(p, "ImagesScrollView", UI::UIDataSets::Color("Surface/Backdrop"), 6.f);
    // The height is 620 - 364 = 256, so the strip ends at 596 and leaves 24 below it, the same as
    // at its sides.
    engine::UiFactory::Place(RectOf(strip), 24.f, 340.f, kWidth - 48.f, kHeight - 364.f);
    RectTransform* viewport = engine::UiFactory::CreateRect("Viewport", strip->GetTransform());
    viewport->Stretch();
    viewport->GetGameObject()->AddComponent<engine::RectMask2D>();
    ui.Content = engine::UiFactory::CreateRect("Content", viewport);
    // Anchored to the left edge over the full height, so the content's height follows the viewport
    // less 16: 256 - 16 = 240. Its width is left to the size fitter below.
    ui.Content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    ui.Content->SetPivot({0.f, 0.5f});
    ui.Content->SetSizeDelta({0.f, -16.f});
    // The holders take the strip's height as their side once it is laid out.
    ui.Content->GetGameObject()->AddComponent<UpdateScrollView>();
    ui.ImagesHorizontalLayoutGroup = ui.Content->GetGameObject()->AddComponent<engine::HorizontalLayoutGroup>();
    ui.ImagesHorizontalLayoutGroup->spacing = 10.f;
    ui.ImagesHorizontalLayoutGroup->padding = {8, 8, 0, 0};
    ui.ImagesHorizontalLayoutGroup->childForceExpandWidth = false;
    ui.ImagesHorizontalLayoutGroup->childForceExpandHeight = false;
    auto* fitter = ui.Content->GetGameObject()->AddComponent<engine::ContentSizeFitter>();
    // The content grows with its holders' preferred widths, which gives the scroll view something
    // to scroll.
    fitter->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    ui.ImagesScrollView = strip->GetGameObject()->AddComponent<engine::ScrollRect>();
    ui.ImagesScrollView->content = ui.Content;
    ui.ImagesScrollView->viewport = viewport;
    ui.ImagesScrollView->vertical = false;

    // Where a zoomed holder goes, over a darkening background.
    ui.BackgroundZoomContainer =
        engine::UiFactory::CreatePanel(p, "BackgroundZoomContainer", engine::Color{0, 0, 0, 0}, 8.f);
    RectOf(ui.BackgroundZoomContainer)->Stretch();
    // It stretches over the whole window even while transparent, so it must not catch the clicks
    // meant for the buttons and holders beneath.
    ui.BackgroundZoomContainer->raycastTarget = false;
    ui.ZoomedImageContainer = engine::UiFactory::CreateRect("ZoomedImageContainer", p);
    // Starts at 70, below the button row that ends at 54, so the back button stays uncovered while
    // a picture is zoomed.
    engine::UiFactory::Place(ui.ZoomedImageContainer, 40.f, 70.f, kWidth - 80.f, kHeight - 100.f);
}

void GameDetailsPopup::Start()
{
    if (!_product) {
        Orvo::Log::Error(
            "Cannot show a GameDetailsPopup which has not been initialized. Consider calling Init() before");
        return;
    }
    Show();
}

// Returns the window to its state just after Build, apart from texts and buttons, which Show sets
// anew. It also has to work on a window that has never been filled, as on the first Show.
void GameDetailsPopup::_CleanPopup()
{
    // Comes first, so that no animation or icon load started by this pop-up goes on working on
    // what is removed below. A stopped animation does not reach its closing step, which is why the
    // zoom state is reset by hand here.
    StopAllCoroutines();
    UIGameDetailsPopup& ui = uiGameDetailsPopup;
    // A zoomed holder is no longer a child of the strip's content, so the loop below would miss
    // it.
    if (m_ContainerZoomed.Get() && ui.ZoomedImageContainer->GetChildCount() > 0)
        engine::Object::Destroy(ui.ZoomedImageContainer->GetChild(0)->GetGameObject());
    ui.BackgroundZoomContainer->color = engine::Color{0, 0, 0, 0};
    ui.ImagesHorizontalLayoutGroup->SetEnabled(true);
    _zoomState = ZoomState::NoZoom;
    m_ContainerZoomed.Reset();
    ui.Content->SetAnchoredPosition({0.f, 0.f});
    ui.DescriptionIcon->uiContainer.Image->sprite.reset();
    // Counts down so that the indices still to come stay valid even if a child leaves the list at
    // once; with no children the body does not run.
    for (std::size_t i = ui.Content->GetChildCount(); i-- > 0;)
        engine::Object::Destroy(ui.Content->GetChild(i)->GetGameObject());
    m_Holders.clear();
    // The badges share their column with the icon, which has to stay, so they are removed from
    // their own list and not by clearing the column.
    for (engine::GameObject* award : _awardContainers) engine::Object::Destroy(award);
    _awardContainers.clear();
}

// Fills the window from the stored product, which must be set: Start checks this before calling.
// The picture loads are only started here and finish later, in whatever order they arrive.
void GameDetailsPopup::Show()
{
    _CleanPopup();
    UIGameDetailsPopup& ui = uiGameDetailsPopup;
    const ShowcaseProduct& product = *_product;
    ui.BackButton->GetGameObject()->SetActive(static_cast<bool>(_onClickPreviousButton));
    ui.Name->SetText(product.Name.value_or(""));
    ui.Description->SetText(product.Description.value_or(""));

    CrossPromoContainer* icon = ui.DescriptionIcon;
    // The index -1 keeps Zoom from treating the icon as a screenshot when it is clicked.
    icon->Init(this, -1);
    engine::WeakRef<CrossPromoContainer> iconRef(icon);
    StartCoroutine(CrossPromoCacheManager::LoadProductIcon(product, icon->uiContainer.Image, [iconRef](bool ok) {
        CrossPromoContainer* holder = iconRef.Get();
        if (!holder) return;
        // The loading text goes on failure too, since the default picture then takes its place.
        holder->HideLoading();
        if (!ok) ShowDefaultPicture(holder->uiContainer.Image);
    }));

    // A shop button appears only for a product with an address for that shop, so a missing and an
    // empty one count the same.
    ui.BuyDigitalButton->GetGameObject()->SetActive(!product.ShopDigitalUrl.value_or("").empty());
    ui.BuyPhysicalButton->GetGameObject()->SetActive(!product.ShopPhysicalUrl.value_or("").empty());

    // Before the first layout the content may have no height yet; 240 is what the strip's 256 less
    // 16 will give.
    const float side = ui.Content->GetRect().height > 0 ? ui.Content->GetRect().height : 240.f;
    for (std::size_t i = 0; i < product.Images.size(); ++i) {
        CrossPromoContainer* holder = CrossPromoContainer::Create(ui.Content, "Screenshot" + std::to_string(i));
        holder->uiContainer.Layout->preferredWidth = side;
        holder->uiContainer.Layout->preferredHeight = side;
        // Init sets the image index that LoadThumbnail reads, so the two cannot change places.
        holder->Init(this, static_cast<int>(i));
        holder->LoadThumbnail(product);
        m_Holders.push_back(holder);
    }

    for (std::size_t i = 0; i < product.Awards.size(); ++i) {
        engine::RectTransform* badge =
            engine::UiFactory::CreateRect("Award" + std::to_string(i), ui.DescriptionLeftColumn);
        // Three badges to a row, 56 apart, below the 160 high icon. Award 4 is in column 4 % 3 = 1
        // and row 4 / 3 = 1, so it is placed at x = 76, y = 232. The row relies on whole-number
        // division before the cast.
        engine::UiFactory::Place(badge, 20.f + 56.f * static_cast<float>(i % 3),
                                 176.f + 56.f * static_cast<float>(i / 3), 48.f, 48.f);
        engine::Image* picture = engine::UiFactory::CreatePanel(badge, "Image", engine::Color::White(), 0.f);
        picture->preserveAspect = true;
        RectOf(picture)->Stretch();
        picture->GetGameObject()->SetActive(false);
        _awardContainers.push_back(badge->GetGameObject());
        StartCoroutine(
            CrossPromoCacheManager::LoadProductAward(product, product.Awards[i].ImageUrl.value_or(""), picture, {}));
    }
}

// Runs set with values eased from one end to the other, then done. The task is a coroutine of this
// pop-up, so StopAllCoroutines in _CleanPopup ends it as well.
void GameDetailsPopup::Animate(float from, float to, float seconds, std::function<void(float)> set,
                               std::function<void()> done)
{
    using CorvaneNet::Utils::Ease;
    using CorvaneNet::Utils::EaseType;
    using CorvaneNet::Utils::Easing;
    std::shared_ptr<CorvaneNet::Utils::FrameTask> task =
        Easing::EaseFromTo(from, to, seconds, Ease::FromType(EaseType::CubeInOut), std::move(set), std::move(done));
    StartCoroutine(Easing::Run(task));
}

// A toggle in four steps: NoZoom, ZoomAnimation, Zoomed, ZoomAnimation and back to NoZoom. Calls
// during an animation are ignored. From NoZoom the given holder is enlarged; from Zoomed the
// holder that is already enlarged goes back, whichever one was passed.
void GameDetailsPopup::Zoom(CrossPromoContainer* holder)
{
    if (!holder || !_product || _zoomState == ZoomState::ZoomAnimation) return;
    UIGameDetailsPopup& ui = uiGameDetailsPopup;
    engine::WeakRef<GameDetailsPopup> self(this);
    if (_zoomState == ZoomState::NoZoom) {
        if (holder->ImagesIndex() < 0) return;
        // The full picture is requested before the move, so the thumbnail can stay in view until
        // it arrives.
        holder->LoadImage(*_product);
        _zoomState = ZoomState::ZoomAnimation;
        ui.ImagesScrollView->horizontal = false;
        // With the layout off, the remaining holders keep their places and the gap stays open for
        // the return.
        ui.ImagesHorizontalLayoutGroup->SetEnabled(false);
        m_ContainerZoomed = engine::WeakRef<CrossPromoContainer>(holder);
        // Read before the holder changes parent, since its index in the strip is lost after that.
        _indexSibling = holder->GetTransform()->GetSiblingIndex();
        // Under the zoom container, on the same spot of the screen.
        RectTransform* rect = holder->uiContainer.RectTransform;
        // Also taken before the change of parent, which keeps the local values and so would shift
        // the holder on the screen.
        const engine::Rect before = rect->GetWorldRect();
        rect->SetParent(ui.ZoomedImageContainer, false);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        const engine::Rect area = ui.ZoomedImageContainer->GetWorldRect();
        // Converts screen distances into the container's own units: 900 units shown 1800 wide give
        // a scale of 0.5.
        const float scale = area.width > 0 ? ui.ZoomedImageContainer->GetRect().width / area.width : 1.f;
        // With the anchors on the container's corners, the offsets are the distances of the
        // holder's corners from them. For a container at x 100, 900 wide, and a holder at x 150,
        // 240 wide, at scale 1, the minimum is 50 and the maximum 390 - 1000 = -610; the width
        // comes out as 900 - 610 - 50 = 240 again.
        rect->SetOffsetMin({(before.x - area.x) * scale, (before.y - area.y) * scale});
        rect->SetOffsetMax({(before.x + before.width - area.x - area.width) * scale,
                            (before.y + before.height - area.y - area.height) * scale});
        // Kept for the way back, which ends on these same offsets.
        _prevOffsetMin = rect->GetOffsetMin();
        _prevOffsetMax = rect->GetOffsetMax();
        const engine::Vector2 fromMin = _prevOffsetMin, fromMax = _prevOffsetMax;
        engine::WeakRef<RectTransform> moving(rect);
        Animate(0.f, 0.75f, 0.25f, [self](float a) {
            if (auto* s = self.Get()) s->uiGameDetailsPopup.BackgroundZoomContainer->color = engine::Color{0, 0, 0, a};
        });
        Animate(
            0.f, 1.f, 0.25f,
            [moving, fromMin, fromMax](float t) {
                if (auto* r = moving.Get()) {
                    // Offsets of 0 fill the container. Starting from 50 and -610, halfway through
                    // they are 25 and -305.
                    r->SetOffsetMin({fromMin.x * (1.f - t), fromMin.y * (1.f - t)});
                    r->SetOffsetMax({fromMax.x * (1.f - t), fromMax.y * (1.f - t)});
                }
            },
            [self] {
                if (auto* s = self.Get()) s->_zoomState = ZoomState::Zoomed;
            });
        return;
    }
    // Zoomed: back to the strip.
    CrossPromoContainer* zoomed = m_ContainerZoomed.Get();
    if (!zoomed) return;
    // Fetches only if the thumbnail has not loaded well before; otherwise the full picture stays
    // in the small holder.
    zoomed->LoadThumbnail(*_product);
    _zoomState = ZoomState::ZoomAnimation;
    const engine::Vector2 toMin = _prevOffsetMin, toMax = _prevOffsetMax;
    engine::WeakRef<RectTransform> moving(zoomed->uiContainer.RectTransform);
    Animate(0.75f, 0.f, 0.25f, [self](float a) {
        if (auto* s = self.Get()) s->uiGameDetailsPopup.BackgroundZoomContainer->color = engine::Color{0, 0, 0, a};
    });
    // The opposite of the way in: the offsets grow from 0 to the stored ones while the background
    // clears.
    Animate(0.f, 1.f, 0.25f, [moving, toMin, toMax](float t) {
        if (auto* r = moving.Get()) {
            r->SetOffsetMin({toMin.x * t, toMin.y * t});
            r->SetOffsetMax({toMax.x * t, toMax.y * t});
        }
    });
    // Serves as a timer only: it changes nothing for 0.4 s, so the hand-over comes after the 0.25
    // s movements have ended. Until then the state stays ZoomAnimation and clicks have no effect.
    Animate(
        0.f, 1.f, 0.4f, [](float) {},
        [self] {
            GameDetailsPopup* s = self.Get();
            if (!s) return;
            UIGameDetailsPopup& u = s->uiGameDetailsPopup;
            u.ImagesScrollView->horizontal = true;
            if (CrossPromoContainer* back = s->m_ContainerZoomed.Get()) {
                // The parent comes first because the sibling index counts within the strip's
                // content; the layout is turned on after both, so it arranges the holder in its
                // old place.
                back->GetTransform()->SetParent(u.Content, false);
                back->GetTransform()->SetSiblingIndex(s->_indexSibling);
            }
            u.ImagesHorizontalLayoutGroup->SetEnabled(true);
            s->m_ContainerZoomed.Reset();
            s->_zoomState = ZoomState::NoZoom;
        });
}

// Back leaves the zoom before it leaves the window. The zoomed holder is set from the start of the
// movement, so a press during the animation reaches Zoom and is ignored there.
void GameDetailsPopup::OnBackClicked()
{
    if (m_ContainerZoomed.Get()) {
        Zoom(m_ContainerZoomed.Get());
        return;
    }
    Close(static_cast<bool>(_onClickPreviousButton));
}

// A callback takes over the closing: with one set, the pop-up does not dismiss itself, so the
// callback has to see to that. A request to go back without a previous callback is treated as a
// plain close.
void GameDetailsPopup::Close(bool goBackToPreviousPopup)
{
    if (goBackToPreviousPopup && _onClickPreviousButton) {
        _onClickPreviousButton(this);
        return;
    }
    if (_onClickCloseButton) _onClickCloseButton(this);
    else Dismiss();
}

void GameDetailsPopup::DigitalShop()
{
    if (!_product) return;
    // Both events are logged before the address is opened, so they are already recorded when the
    // player is sent out of the game. The product type is what tells this shop from the physical
    // one.
    AnalyticsEvents::LogCrossPromoRedirectedEvent(*_product, CROSSPROMO_REDIRECTED::product_type::digital);
    AnalyticsEvents::LogScreenDisplayEvent("external_web_page");
    engine::UrlOpener::Open(_product->ShopDigitalUrl.value_or(""));
}

// The counterpart of DigitalShop, with the board game as the product type and the physical shop's
// address; Show hides its button when that address is empty.
void GameDetailsPopup::PhysicalShop()
{
    if (!_product) return;
    AnalyticsEvents::LogCrossPromoRedirectedEvent(*_product, CROSSPROMO_REDIRECTED::product_type::boardgame);
    AnalyticsEvents::LogScreenDisplayEvent("external_web_page");
    engine::UrlOpener::Open(_product->ShopPhysicalUrl.value_or(""));
}

}  // namespace CorvaneNet::CrossPromo
