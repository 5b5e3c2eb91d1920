// The base of the cross-promotion pop-ups: a full-screen object with its own canvas above the pages, kept across
// scene changes, that fades in when it starts and, when dismissed, fades out over 0.3 s and is then destroyed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::CrossPromo {

class CrossPromoBasePopup : public engine::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr int kSortingOrder = 1800;

    // Closes the pop-up: an inactive one at once, otherwise after its fade-out.
    virtual void Dismiss();
    bool IsDismissing() const { return m_Dismissing; }
    // Runs once the pop-up has been destroyed by Dismiss.
    std::function<void()> OnDismissed;

    // The area the pop-up's content is laid out in (the reference canvas).
    engine::RectTransform* Root() const { return m_Root; }

protected:
    // Makes the pop-up's object: a root canvas, a fading group and a dimmed backdrop.
    template <typename T>
    static T* CreatePopupObject(const std::string& name, bool dim = true)
    {
        engine::RectTransform* root = CreateRoot(name, dim);
        T* popup = root->GetGameObject()->AddComponent<T>();
        popup->m_Root = root;
        return popup;
    }
    static engine::RectTransform* CreateRoot(const std::string& name, bool dim);

    void Awake() override;
    void Update() override;

    engine::RectTransform* m_Root = nullptr;
    engine::CanvasGroup* m_Group = nullptr;

private:
    float m_FadeIn = 0.f;
    float m_FadeOut = -1.f;
    bool m_Dismissing = false;
};

}  // namespace CorvaneNet::CrossPromo
