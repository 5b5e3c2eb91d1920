// The interstitial: a grid of the showcase's products that can be closed only once its delay has passed; its
// close button counts down meanwhile. Without a list (and nothing cached) it closes at once. At most one.
#pragma once

#include "ui/common/crosspromo/BaseGroupOfProductPopup.h"

namespace CorvaneNet::CrossPromo {

class InterstitialPopup : public BaseGroupOfProductPopup {
public:
    static InterstitialPopup* InstantiateInterstitial();
    static InterstitialPopup* Instance() { return s_Instance.Get(); }

    engine::Button* skipButton = nullptr;
    engine::Text* textSkipButton = nullptr;
    engine::GameObject* spinner = nullptr;
    int delayBeforeSkip = 20;

    // Before the delay only shows the pop-up again (when a tile's details hid it).
    void Dismiss() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float Elapsed() const;

    static inline engine::WeakRef<InterstitialPopup> s_Instance;
    float _startTime = 0;
    bool m_Counting = false;
};

}  // namespace CorvaneNet::CrossPromo
