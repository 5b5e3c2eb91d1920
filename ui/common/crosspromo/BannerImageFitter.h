// Sizes and places the banner in its parent: five times as wide as high, its height an eighth of the parent's
// larger side, centred horizontally, against the top or bottom edge and moved inwards by half its height.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiTypes.h"

namespace CorvaneNet::CrossPromo {

class BannerImageFitter : public engine::MonoBehaviour {
public:
    enum class BannerPosition { Top = 0, Bottom = 1 };

    BannerPosition Position() const { return _position; }
    // A different value lays the banner out again.
    void SetPosition(BannerPosition position);

    // The banner's size and the distance of its centre from the edge it is anchored to.
    struct Placement {
        float Width = 0, Height = 0, Inset = 0;
    };
    static Placement Fit(engine::Vector2 parentSize);

    void _RefreshUI();

protected:
    void OnEnable() override { _RefreshUI(); }
    // The aspect of the screen changed: the parent's size tells.
    void LateUpdate() override;

private:
    BannerPosition _position = BannerPosition::Top;
    engine::Vector2 m_LastParent{};
};

}  // namespace CorvaneNet::CrossPromo
