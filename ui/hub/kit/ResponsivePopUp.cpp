/*
 * Sizes a pop-up by adjusting its canvas scaler and its container together, and fades it through a
 * canvas group. Awake collects the components and sets m_Ready, without which enabling, updating
 * and disabling do nothing. Preference events just set a flag, which RunUpdate consumes on
 * enabling or in the next Update. Fades run as a coroutine whose handle is kept in m_Fade, so that
 * a new fade replaces the running one.
 */
#include "ui/hub/kit/ResponsivePopUp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "foundation/Log.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

using Preferences = DisplayPreferences;

void ResponsivePopUp::Awake()
{
    auto* canvas = GetComponent<engine::Canvas>();
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!canvas || !scaler) {
        Orvo::Log::Error(
            "ResponsivePopUp belongs on the root object of the pop-up, the one that holds the canvas and "
            "its canvas scaler",
            this);
        // m_Ready is still false here, so the other lifecycle methods return early for a wrongly
        // placed component.
        GetGameObject()->SetActive(false);
        return;
    }
    m_Ready = true;
    _root = dynamic_cast<engine::RectTransform*>(GetTransform());
    _canvasScaler = scaler;
    // RunUpdate overwrites the scaler's resolution, so the configured one is saved first and each
    // later calculation starts from it.
    _canvasScalerOriginalReferenceResolution = scaler->referenceResolution;
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    if (engine::RectTransform* c = container.Get()) {
        c->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        c->SetLocalPosition({0.f, 0.f, 0.f});
        c->SetAnchoredPosition({0.f, 0.f});
    }
    // Looked up once. If fadeDisplay is switched on after Awake, there is no group, and Fade logs
    // an error and just runs the completion.
    if (fadeDisplay) _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ResponsivePopUp::OnEnable()
{
    if (!m_Ready) return;
    engine::WeakRef<ResponsivePopUp> self(this);
    auto mark = [self] {
        if (self) self->SetNeedsUpdate();
    };
    m_ModeToken = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe(mark);
    m_AspectToken = Preferences::Current().AspectDidChange.Subscribe(mark);
    _needsUpdate = true;
    // Applied at once rather than in the next Update, so the layout is computed before the fade
    // starts.
    RunUpdate();
    if (autoFadeOnEnable) FadeIn(nullptr);
}

void ResponsivePopUp::OnDisable()
{
    if (!m_Ready || Preferences::IsQuitting()) return;
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_ModeToken);
    Preferences::Current().AspectDidChange.Unsubscribe(m_AspectToken);
    m_Fade.reset();
}

void ResponsivePopUp::Update() { RunUpdate(); }

float ResponsivePopUp::Ratio() const
{
    switch (Preferences::Current().GetInterfaceDisplayMode()) {
    case Preferences::DisplayMode::Big: return bigRatio;
    case Preferences::DisplayMode::Small: return smallRatio;
    default: return regularRatio;
    }
}

void ResponsivePopUp::RunUpdate()
{
    if (!_needsUpdate || !m_Ready) return;
    // Cleared first, so a SetNeedsUpdate call from an OnUpdateFinished handler takes effect in the
    // next frame.
    _needsUpdate = false;
    Preferences::DisplayMode mode = Preferences::Current().GetInterfaceDisplayMode();
    ResponsiveSettings settings = mode == Preferences::DisplayMode::Big     ? bigSettings
                                  : mode == Preferences::DisplayMode::Small ? smallSettings
                                                                            : regularSettings;
    // The global scope replaces the settings chosen by mode, but the scale from Ratio still
    // follows the mode.
    if (responsiveScope == ResponsiveScope::Global) settings = globalSettings;
    engine::CanvasScaler* scaler = _canvasScaler.Get();
    engine::RectTransform* c = container.Get();
    float m = std::max(_canvasScalerOriginalReferenceResolution.x, _canvasScalerOriginalReferenceResolution.y);
    if (scaler && c) {
        if (settings.strategy == ResponsiveStrategy::FillSpace) {
            scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Shrink;
            scaler->referenceResolution = {m, m};
            engine::Vector2 root = _root ? _root->GetSize() : engine::Vector2{m, m};
            float e = std::max(root.x, root.y);
            // Keeps the root's proportions and brings its longer side to m: with m at 1920, a 1600
            // by 900 root gives 1920 by 1080. A root without size leaves the container's size
            // alone.
            if (e > 0.f) c->SetSizeDelta({m / e * root.x, m / e * root.y});
        } else {
            float w = settings.size.x, h = settings.size.y;
            scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
            // The resolution takes the shape of the fixed size, with m as its longer side: 800 by
            // 600 with m at 1920 gives 1920 by 1440.
            scaler->referenceResolution = w >= h ? engine::Vector2{m, m / (w / h)} : engine::Vector2{w / h * m, m};
            c->SetSizeDelta({w, h});
        }
        scaler->Apply();
        float ratio = Ratio();
        c->SetLocalScale({ratio, ratio, ratio});
    }
    OnUpdateFinished.Raise();
}

void ResponsivePopUp::FadeIn(std::function<void()> completion) { Fade(FadeType::In, std::move(completion)); }
void ResponsivePopUp::FadeOut(std::function<void()> completion) { Fade(FadeType::Out, std::move(completion)); }

void ResponsivePopUp::Fade(FadeType type, std::function<void()> completion)
{
    if (!fadeDisplay) {
        // Callers may chain work on the completion, so with fading off it runs immediately, before
        // this call returns.
        if (completion) completion();
        return;
    }
    if (!_canvasGroup) {
        // The pop-ups that dismiss themselves rely on the completion, so it still runs.
        Orvo::Log::Error("ResponsivePopUp: fading needs a CanvasGroup", this);
        if (completion) completion();
        return;
    }
    // The stopped fade does not reach its last lines, so its completion is not run.
    if (m_Fade) StopCoroutine(*m_Fade);
    // The completion is copied into the task, not moved, because the branch for a coroutine that
    // did not start still needs it.
    engine::Coroutine started = StartCoroutine(FadeTask(type, completion));
    if (started.IsValid()) m_Fade = started;
    else if (completion) completion();
}

engine::Task ResponsivePopUp::FadeTask(FadeType type, std::function<void()> completion)
{
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (type == FadeType::In) {
        // Each fade starts from its own end value, whatever alpha an interrupted fade left behind.
        group->alpha = 0.f;
        while (group->alpha < 1.f) {
            // At 0.03 s a frame the alpha grows by 0.1, so the fade takes about ten frames. The
            // sum may pass 1, which is why the loop tests with less-than.
            group->alpha += engine::Time::GetDeltaTime() / fadeDuration;
            co_await engine::WaitForFrame{};
        }
    } else {
        group->alpha = 1.f;
        while (group->alpha > 0.f) {
            group->alpha -= engine::Time::GetDeltaTime() / fadeDuration;
            co_await engine::WaitForFrame{};
        }
    }
    // Forgotten before the completion runs, so a completion that starts another fade does not try
    // to stop this finishing one.
    m_Fade.reset();
    if (completion) completion();
}

void ResponsivePopUp::OnCloned(const engine::Component& original, const engine::CloneMap& map)
{
    engine::MonoBehaviour::OnCloned(original, map);
    // These two references are configured from outside, so a clone has to translate them through
    // the map. The private ones are looked up in Awake.
    background = map.Remap(background.Raw());
    container = map.Remap(container.Raw());
}

}  // namespace CorvaneNet::UserInterface
