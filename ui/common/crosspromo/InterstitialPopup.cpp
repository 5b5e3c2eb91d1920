/*
 * Builds the interstitial, asks the cache manager for its products and holds the close button back
 * until the delay has run out. Start stamps the time and begins the load; Update then rewrites the
 * button's label until it can unlock the button. Dismiss checks the same clock, so closing by
 * another route is held to the delay as well. A failed load is the exception and closes the pop-up
 * at once.
 */
#include "ui/common/crosspromo/InterstitialPopup.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

InterstitialPopup* InterstitialPopup::InstantiateInterstitial()
{
    if (InterstitialPopup* existing = s_Instance.Get()) {
        Orvo::Log::Error("Try to InstantiateInterstitial twice");
        return existing;
    }
    auto* popup = CreatePopupObject<InterstitialPopup>("InterstitialPopup");
    engine::Image* window = popup->BuildWindow("CrossPromo.title.interstitial");
    popup->skipButton = UI::PageView::LocButton(window->GetTransform(), "SkipButton", "CrossPromo.close");
    // The left edge is 860 and the width 160, so the button ends at 1020, 20 short of 1040.
    engine::UiFactory::Place(UI::PageView::RectOf(popup->skipButton), 1040.f - 180.f, 18.f, 160.f, 40.f);
    popup->textSkipButton = popup->skipButton->GetGameObject()->GetComponentInChildren<engine::Text>();
    popup->skipButton->OnClick().Subscribe([popup] { popup->Dismiss(); });
    engine::Text* wait = UI::PageView::Label(window->GetTransform(), "CrossPromo.loading", UI::PageView::TitleSize,
                                             engine::TextAnchor::MiddleCenter);
    engine::UiFactory::Place(UI::PageView::RectOf(wait), 20.f, 340.f, 1000.f, 40.f);
    // The spinner is the loading label's own object, so hiding it removes that text.
    popup->spinner = wait->GetGameObject();
    return popup;
}

void InterstitialPopup::Awake()
{
    BaseGroupOfProductPopup::Awake();
    s_Instance = engine::WeakRef<InterstitialPopup>(this);
}

void InterstitialPopup::OnDestroy()
{
    // Clears the registration only if it is this object's, so destroying another instance leaves
    // it alone.
    if (s_Instance.Raw() == this) s_Instance.Reset();
}

// Taken from a stored start instead of summed per frame, so time spent hidden behind a tile's
// details counts towards the delay.
float InterstitialPopup::Elapsed() const { return static_cast<float>(engine::Time::GetUnscaledTime()) - _startTime; }

void InterstitialPopup::Start()
{
    _startTime = static_cast<float>(engine::Time::GetUnscaledTime());
    skipButton->SetInteractable(false);
    skipButton->GetGameObject()->SetActive(false);
    spinner->SetActive(true);
    CrossPromoCacheManager::CancelLoadInterstitial();
    engine::WeakRef<InterstitialPopup> self(this);
    CrossPromoCacheManager::LoadInterstitial(
        [self](const std::vector<ShowcaseProduct>& products) {
            InterstitialPopup* s = self.Get();
            if (!s) return;
            // The button appears only with the products, but it stays disabled until Update finds
            // the delay over.
            s->skipButton->GetGameObject()->SetActive(true);
            s->spinner->SetActive(false);
            s->ReloadProducts(products);
            // Update may have finished counting before a slow list arrived; this makes it run once
            // more on the button now visible.
            s->m_Counting = true;
        },
        [self] {
            // The qualified call skips this class's own Dismiss, which would refuse to close
            // before the delay is over.
            if (auto* s = self.Get()) s->CrossPromoBasePopup::Dismiss();
        },
        this);
    m_Counting = true;
}

void InterstitialPopup::Update()
{
    BaseGroupOfProductPopup::Update();
    if (!m_Counting || !textSkipButton) return;
    const float elapsed = Elapsed();
    const std::string close = LocalizationInterface::GetLocalizedText("CrossPromo.close");
    if (elapsed < static_cast<float>(delayBeforeSkip)) {
        // The cast drops the fraction: with a delay of 20, 3.7 seconds elapsed shows 17, and 19.9
        // shows 1, so the label never reaches 0.
        textSkipButton->SetText(Orvo::Format("{0} ({1})", close, delayBeforeSkip - static_cast<int>(elapsed)));
        return;
    }
    skipButton->SetInteractable(true);
    textSkipButton->SetText(close);
    // Stops the per-frame work once the button is unlocked.
    m_Counting = false;
}

void InterstitialPopup::Dismiss()
{
    if (Elapsed() < static_cast<float>(delayBeforeSkip)) {
        // Closing from a tile's details can arrive here with the screen hidden; without this the
        // user would be left with neither pop-up.
        if (!GetGameObject()->IsActiveInHierarchy()) GetGameObject()->SetActive(true);
        return;
    }
    CrossPromoBasePopup::Dismiss();
}

}  // namespace CorvaneNet::CrossPromo
