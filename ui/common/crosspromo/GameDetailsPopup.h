// One promoted product in detail: name, description, icon, award badges, a strip of screenshots that zoom one
// at a time, and the buttons to its digital and physical shops. At most one exists.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/common/crosspromo/CrossPromoBasePopup.h"
#include "ui/common/crosspromo/CrossPromoContainer.h"

namespace CorvaneNet::CrossPromo {

// Keeps the widgets, the product and the zoom progress of a details pop-up together, with its
// actions for zooming, shopping and leaving. Creation goes through InstantiateGameDetails, which
// takes a product and two callbacks. Each callback is handed the pop-up, so the opener decides
// what leaving means: TileContainer's callbacks dismiss it and then run the grid's close action,
// or show the grid's screen again first. Outside code reads the state through const accessors.
class GameDetailsPopup : public CrossPromoBasePopup {
public:
    using Callback = std::function<void(GameDetailsPopup*)>;
    // The middle state lets code tell a zoom still in motion from one at rest at either end.
    enum class ZoomState { NoZoom = 0, ZoomAnimation = 1, Zoomed = 2 };

    // Raw pointers to the widgets, null until assigned; the struct does not own what they point
    // to.
    struct UIGameDetailsPopup {
        engine::Text* Name = nullptr;
        engine::Button* BackButton = nullptr;
        engine::Button* CloseButton = nullptr;
        engine::RectTransform* MainContent = nullptr;
        engine::RectTransform* Content = nullptr;
        engine::ScrollRect* ImagesScrollView = nullptr;
        engine::HorizontalLayoutGroup* ImagesHorizontalLayoutGroup = nullptr;
        engine::RectTransform* DescriptionLeftColumn = nullptr;
        CrossPromoContainer* DescriptionIcon = nullptr;
        engine::Button* BuyDigitalButton = nullptr;
        engine::Button* BuyPhysicalButton = nullptr;
        engine::Text* Description = nullptr;
        engine::RectTransform* ZoomedImageContainer = nullptr;
        engine::Image* BackgroundZoomContainer = nullptr;
    };

    // Makes the pop-up for the product, or logs an error and returns the one that exists, unchanged.
    static GameDetailsPopup* InstantiateGameDetails(const ShowcaseProduct& product, Callback onClickCloseButton,
                                                    Callback onClickPreviousButton);
    // Null while no details pop-up exists. TileContainer tests this before it hides its own
    // screen.
    static GameDetailsPopup* Instance() { return s_Instance.Get(); }

    UIGameDetailsPopup uiGameDetailsPopup;

    void _Init(const ShowcaseProduct& product, Callback onClickCloseButton, Callback onClickPreviousButton);
    void Zoom(CrossPromoContainer* holder);
    void OnBackClicked();
    void Close(bool goBackToPreviousPopup);
    void DigitalShop();
    void PhysicalShop();

    ZoomState CurrentZoomState() const { return _zoomState; }
    CrossPromoContainer* ContainerZoomed() const { return m_ContainerZoomed.Get(); }
    const std::vector<CrossPromoContainer*>& StripHolders() const { return m_Holders; }
    const std::vector<engine::GameObject*>& AwardContainers() const { return _awardContainers; }
    const std::optional<ShowcaseProduct>& Product() const { return _product; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Build();
    void Show();
    void _CleanPopup();
    // An omitted done is an empty std::function, and calling an empty one throws, so it has to be
    // tested before use.
    void Animate(float from, float to, float seconds, std::function<void(float)> set, std::function<void()> done = {});

    // A weak reference, so registering the pop-up here does not keep it alive.
    static inline engine::WeakRef<GameDetailsPopup> s_Instance;
    // Empty until a product is set, so readers of Product() must test it before dereferencing.
    std::optional<ShowcaseProduct> _product;
    Callback _onClickCloseButton, _onClickPreviousButton;
    std::vector<engine::GameObject*> _awardContainers;
    std::vector<CrossPromoContainer*> m_Holders;
    // Weak, unlike the raw pointers in m_Holders, so ContainerZoomed() goes through Get() and its
    // result needs a null test.
    engine::WeakRef<CrossPromoContainer> m_ContainerZoomed;
    ZoomState _zoomState = ZoomState::NoZoom;
    int _indexSibling = 0;
    engine::Vector2 _prevOffsetMin{}, _prevOffsetMax{};
};

}  // namespace CorvaneNet::CrossPromo
