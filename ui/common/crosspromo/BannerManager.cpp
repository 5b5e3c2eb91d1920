/*
 * Builds the banner, loads its product and picture, and takes it away again. InstantiateBanner
 * puts the objects together while inactive; once active, Awake registers the instance and Start
 * asks the cache manager for a product, then for its image. The picture appears after the image
 * has loaded, and a failure at either step removes the banner. The callbacks hold weak references,
 * since the banner can be gone before they run.
 */
#include "ui/common/crosspromo/BannerManager.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/CrossPromoAnalyticsContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/crosspromo/CrossPromoBasePopup.h"
#include "ui/common/crosspromo/GameDetailsPopup.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

using namespace CorvaneNet::Analytics;

BannerManager* BannerManager::InstantiateBanner(engine::Transform* parent)
{
    // A second call logs an error and hands back the existing banner; its parent argument is then
    // ignored.
    if (BannerManager* existing = s_Instance.Get()) {
        Orvo::Log::Error("Try to InstantiateBanner twice");
        return existing;
    }
    engine::GameObject* ownCanvas = nullptr;
    if (!parent) {
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("CrossPromoBanner");
        // Staying 100 below the popups' order keeps the details popup above the banner.
        canvas->sortingOrder = CrossPromoBasePopup::kSortingOrder - 100;
        if (auto* scaler = canvas->GetGameObject()->GetComponent<engine::CanvasScaler>())
            scaler->matchWidthOrHeight = 1.f;
        // A canvas made here survives scene changes. It is remembered as ownCanvas so that
        // _CleanBanner can remove it along with the banner.
        engine::Object::DontDestroyOnLoad(canvas->GetGameObject());
        ownCanvas = canvas->GetGameObject();
        parent = canvas->GetTransform();
    }
    engine::Image* frame =
        engine::UiFactory::CreatePanel(parent, "Banner", UI::UIDataSets::Color("Surface/Panel"), 8.f);
    // Kept inactive until the fields and children are set, so that the components do not start
    // working on a half-built banner.
    frame->GetGameObject()->SetActive(false);
    auto* banner = frame->GetGameObject()->AddComponent<BannerManager>();
    banner->m_OwnCanvas = ownCanvas;
    banner->_bannerImageFitter = frame->GetGameObject()->AddComponent<BannerImageFitter>();
    engine::Image* picture =
        engine::UiFactory::CreatePanel(frame->GetTransform(), "BannerImage", engine::Color::White(), 8.f);
    dynamic_cast<engine::RectTransform*>(picture->GetTransform())->Stretch();
    // Hidden until its image is loaded. The click button sits on this object, so it cannot be
    // clicked before then either.
    picture->GetGameObject()->SetActive(false);
    banner->_bannerImage = picture;
    engine::WeakRef<BannerManager> self(banner);
    picture->GetGameObject()->AddComponent<engine::Button>()->OnClick().Subscribe([self] {
        if (auto* b = self.Get()) b->OnBannerClicked();
    });
    engine::Button* close = UI::PageView::LocButton(frame->GetTransform(), "CloseButton", "CrossPromo.banner.close");
    auto* closeRect = UI::PageView::RectOf(close);
    // Anchor and pivot are both the top right corner, so the offset of -6 places the button 6
    // units inside each edge.
    closeRect->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    closeRect->SetPivot({1.f, 1.f});
    closeRect->SetSizeDelta({34.f, 34.f});
    closeRect->SetAnchoredPosition({-6.f, -6.f});
    close->OnClick().Subscribe([self] {
        if (auto* b = self.Get()) b->Dismiss();
    });
    frame->GetGameObject()->SetActive(true);
    return banner;
}

void BannerManager::Awake() { s_Instance = engine::WeakRef<BannerManager>(this); }

void BannerManager::OnDestroy()
{
    // Clears the reference just when it still points to this banner, so a late destruction cannot
    // unregister a newer one.
    if (s_Instance.Raw() == this) s_Instance.Reset();
}

BannerImageFitter::BannerPosition BannerManager::Position() const { return _bannerImageFitter->Position(); }

void BannerManager::SetPosition(BannerImageFitter::BannerPosition position)
{
    _bannerImageFitter->SetPosition(position);
}

void BannerManager::Start()
{
    engine::WeakRef<BannerManager> self(this);
    CrossPromoCacheManager::LoadBanner(
        [self](const ShowcaseProduct& product) {
            BannerManager* b = self.Get();
            if (!b) return;
            // Stored before the image is requested, so the product is known by the time the
            // picture can be clicked.
            b->_product = product;
            b->StartCoroutine(CrossPromoCacheManager::LoadBannerImage(product, b->_bannerImage, [self](bool ok) {
                BannerManager* banner = self.Get();
                if (!banner) return;
                if (ok) banner->_bannerImage->GetGameObject()->SetActive(true);
                else banner->_CleanBanner();
            }));
        },
        [self] {
            if (auto* b = self.Get()) b->_CleanBanner();
        },
        this);
}

void BannerManager::Dismiss()
{
    // The analytics manager may not exist, and the context is removed when present. Failed loads
    // go straight to _CleanBanner and leave the context alone.
    if (auto* manager = AnalyticsManager::Instance(); manager && manager->HasContext<CrossPromoAnalyticsContext>())
        manager->RemoveContext<CrossPromoAnalyticsContext>();
    _CleanBanner();
}

void BannerManager::OnBannerClicked()
{
    if (!_product) return;
    AnalyticsEvents::LogCrossPromoOpenedEvent(CROSSPROMO_OPENED::crosspromo_type::banner);
    GameDetailsPopup::InstantiateGameDetails(*_product, nullptr, nullptr);
}

void BannerManager::_CleanBanner()
{
    // Stops a load still under way before its target goes. The banner's own canvas is destroyed
    // whole; under a caller's parent, just the banner object goes and the parent stays.
    CrossPromoCacheManager::CancelLoadBanner();
    engine::Object::Destroy(m_OwnCanvas ? m_OwnCanvas : GetGameObject());
}

}  // namespace CorvaneNet::CrossPromo
