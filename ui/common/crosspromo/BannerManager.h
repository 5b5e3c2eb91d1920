// The cross-promotion banner: one product of the showcase (served from the cache when offline) with its banner
// picture; a click opens the product's details, the small close button takes the banner away. At most one.
#pragma once

#include <optional>

#include "analytics/CrossPromoCacheManager.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "ui/common/crosspromo/BannerImageFitter.h"

namespace CorvaneNet::CrossPromo {

class BannerManager : public engine::MonoBehaviour {
public:
    // Makes the banner under the parent (its own canvas above the pages when none), or returns the one there is.
    static BannerManager* InstantiateBanner(engine::Transform* parent = nullptr);
    static BannerManager* Instance() { return s_Instance.Get(); }

    BannerImageFitter::BannerPosition Position() const;
    void SetPosition(BannerImageFitter::BannerPosition position);

    // Removes the cross-promotion context and takes the banner away.
    void Dismiss();
    void OnBannerClicked();

    const std::optional<ShowcaseProduct>& Product() const { return _product; }
    engine::Image* BannerImage() const { return _bannerImage; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void _CleanBanner();

    static inline engine::WeakRef<BannerManager> s_Instance;
    engine::Image* _bannerImage = nullptr;
    BannerImageFitter* _bannerImageFitter = nullptr;
    std::optional<ShowcaseProduct> _product;
    engine::GameObject* m_OwnCanvas = nullptr;
};

}  // namespace CorvaneNet::CrossPromo
