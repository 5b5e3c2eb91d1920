/*
 * Builds a framed picture with a loading text and fills it on request from the product's image
 * list. Create makes the widgets, Init ties the holder to a pop-up and an image index, and only
 * then can a load find its entry. Both kinds of picture go into the same Image, while two flags
 * per kind record whether its load has ended and whether it failed. A click is handed to the
 * pop-up, which decides what zooming means at that moment.
 */
#include "ui/common/crosspromo/CrossPromoContainer.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/PageView.h"
#include "ui/common/crosspromo/GameDetailsPopup.h"
#include "ui/common/kit/UIDataSets.h"

namespace CorvaneNet::CrossPromo {

CrossPromoContainer* CrossPromoContainer::Create(engine::Transform* parent, const std::string& name)
{
    engine::Image* frame = engine::UiFactory::CreatePanel(parent, name, UI::UIDataSets::Color("Surface/Row"), 6.f);
    auto* holder = frame->GetGameObject()->AddComponent<CrossPromoContainer>();
    holder->uiContainer.RectTransform = dynamic_cast<engine::RectTransform*>(frame->GetTransform());
    holder->uiContainer.Layout = frame->GetGameObject()->AddComponent<engine::LayoutElement>();
    engine::Image* picture =
        engine::UiFactory::CreatePanel(frame->GetTransform(), "Picture", engine::Color::White(), 0.f);
    picture->preserveAspect = true;
    // The picture covers the whole frame, so it gives up ray casts to let the click reach the
    // button on the frame.
    picture->raycastTarget = false;
    dynamic_cast<engine::RectTransform*>(picture->GetTransform())->Stretch();
    holder->uiContainer.Image = picture;
    engine::Text* loading = UI::PageView::Label(frame->GetTransform(), "CrossPromo.loading", UI::PageView::SmallSize,
                                                engine::TextAnchor::MiddleCenter);
    loading->color = UI::UIDataSets::Color("Text/Muted");
    dynamic_cast<engine::RectTransform*>(loading->GetTransform())->Stretch();
    holder->uiContainer.Loading = loading->GetGameObject();
    auto* button = frame->GetGameObject()->AddComponent<engine::Button>();
    // The handler holds a weak reference and does nothing once the holder is gone.
    engine::WeakRef<CrossPromoContainer> self(holder);
    button->OnClick().Subscribe([self] {
        if (auto* h = self.Get()) h->ImageContainer_Clicked();
    });
    return holder;
}

// Forgets the earlier picture and both kinds' load results, so the next load fetches again. An
// index of -1, as the details pop-up passes for its icon, marks a holder without a screenshot:
// _DisplayImage then returns at once.
void CrossPromoContainer::Init(GameDetailsPopup* popup, int imagesIndex)
{
    uiContainer.Image->sprite.reset();
    uiContainer.Image->GetGameObject()->SetActive(false);
    _popup = popup;
    _imagesIndex = imagesIndex;
    _loaded = {false, false};
    _imageLoadFailed = {false, false};
    GetGameObject()->SetActive(true);
}

void CrossPromoContainer::ImageContainer_Clicked()
{
    if (_popup) _popup->Zoom(this);
}

void CrossPromoContainer::HideLoading()
{
    if (uiContainer.Loading) uiContainer.Loading->SetActive(false);
}

void CrossPromoContainer::_DisplayImage(const ShowcaseProduct& product, Imagetype type)
{
    if (_imagesIndex < 0 || _imagesIndex >= static_cast<int>(product.Images.size())) return;
    const int slot = static_cast<int>(type);
    // A kind that loaded well is not fetched again and the picture stays as it is; after a failed
    // load HasLoaded is false, so the next request tries once more.
    if (HasLoaded(type)) return;
    if (uiContainer.Loading) uiContainer.Loading->SetActive(true);
    const auto& entry = product.Images[static_cast<std::size_t>(_imagesIndex)];
    const std::string url = (type == Imagetype::Thumbnail ? entry.ThumbUrl : entry.ImageUrl).value_or("");
    engine::WeakRef<CrossPromoContainer> self(this);
    StartCoroutine(CrossPromoCacheManager::LoadProductImage(product, url, uiContainer.Image, [self, slot](bool ok) {
        auto* holder = self.Get();
        if (!holder) return;
        // Set on failure too: the pair (true, true) means ended but failed, which HasLoaded
        // reports as not loaded.
        holder->_loaded[static_cast<std::size_t>(slot)] = true;
        holder->_imageLoadFailed[static_cast<std::size_t>(slot)] = !ok;
        holder->HideLoading();
    }));
}

void CrossPromoContainer::OnDisable()
{
    if (destroyOnDisable) engine::Object::Destroy(GetGameObject());
}

}  // namespace CorvaneNet::CrossPromo
