// One picture holder of the details pop-up: the product's icon, or one screenshot shown as its thumbnail in the
// strip and as its full picture when zoomed; each kind is loaded once and kept unless its load failed.
#pragma once

#include <array>
#include <functional>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::CrossPromo {

class GameDetailsPopup;

class CrossPromoContainer : public engine::MonoBehaviour {
public:
    enum class Imagetype { Thumbnail = 0, Pageshoot = 1 };
    struct UIContainer {
        engine::RectTransform* RectTransform = nullptr;
        engine::GameObject* Loading = nullptr;
        engine::LayoutElement* Layout = nullptr;
        engine::Image* Image = nullptr;
    };

    // A holder object under the parent: a picture, a loading text and a click on it.
    static CrossPromoContainer* Create(engine::Transform* parent, const std::string& name);

    bool destroyOnDisable = false;
    UIContainer uiContainer;

    virtual void Init(GameDetailsPopup* popup, int imagesIndex);
    void LoadThumbnail(const ShowcaseProduct& product) { _DisplayImage(product, Imagetype::Thumbnail); }
    void LoadImage(const ShowcaseProduct& product) { _DisplayImage(product, Imagetype::Pageshoot); }
    void ImageContainer_Clicked();
    void HideLoading();
    int ImagesIndex() const { return _imagesIndex; }
    // The kind the last completed load of each filled, and whether it failed.
    bool HasLoaded(Imagetype type) const
    {
        return _loaded[static_cast<int>(type)] && !_imageLoadFailed[static_cast<int>(type)];
    }

protected:
    void OnDisable() override;

private:
    void _DisplayImage(const ShowcaseProduct& product, Imagetype type);

    GameDetailsPopup* _popup = nullptr;
    int _imagesIndex = -1;
    std::array<bool, 2> _loaded{false, false};
    std::array<bool, 2> _imageLoadFailed{false, false};
};

}  // namespace CorvaneNet::CrossPromo
