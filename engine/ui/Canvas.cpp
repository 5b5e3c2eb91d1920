/*
 * Finds the root of nested canvases, derives its pixels-per-unit scale from the screen, and
 * combines group settings up the parent chain. CanvasScaler::Apply writes the scale to a root
 * canvas only, and GetCanvasSize reads it back from the root, so a nested canvas reports its
 * root's size. Apply has to run again after the screen changes for the scale to follow.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"

namespace engine {

void Canvas::Awake()
{
    if (auto* r = dynamic_cast<RectTransform*>(GetTransform())) r->m_Canvas = this;
}
void Canvas::OnDestroy()
{
    // The link is cleared only while it still points here, so another canvas that has since taken
    // it over keeps it.
    if (auto* r = dynamic_cast<RectTransform*>(GetTransform()); r && r->m_Canvas == this) r->m_Canvas = nullptr;
}

void Canvas::FindRoot() const
{
    const std::uint64_t revision = StructureWatch::Revision();
    if (m_RootRevision == revision) return;
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on past the first canvas it meets, so the topmost one wins: for C inside B
    // inside A, the root is A.
    for (GameObject* p = GetGameObject()->GetParent(); p; p = p->GetParent())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    m_Root = root;
    m_IsRoot = root == this;
    m_RootRevision = revision;
}

bool Canvas::IsRootCanvas() const
{
    FindRoot();
    return m_IsRoot;
}

Canvas* Canvas::GetRootCanvas() const
{
    FindRoot();
    return m_Root;
}

Vector2 Canvas::GetCanvasSize() const
{
    const Canvas* root = GetRootCanvas();
    // A 1920 pixel width at scale 1.5 is 1280 units. SetScaleFactor keeps the divisor at 0.0001 or
    // more.
    return {Screen::Width() / root->m_ScaleFactor, Screen::Height() / root->m_ScaleFactor};
}

bool Canvas::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("sortingOrder"); it != f.end()) {
        if (!it->is_number_integer()) return false;
        sortingOrder = it->get<int>();
    }
    if (auto it = f.find("overrideSorting"); it != f.end()) {
        if (!it->is_boolean()) return false;
        overrideSorting = it->get<bool>();
    }
    return true;
}

float CanvasScaler::ComputeScaleFactor(float w, float h, float dpi) const
{
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: return scaleFactor;
    // 144 dpi gives 1.5; a dpi of zero or less falls back to 1.
    case ScaleMode::ConstantPhysicalSize: return dpi > 0.f ? dpi / 96.f : 1.f;
    case ScaleMode::ScaleWithScreenSize: break;
    }
    // A reference side of zero or less counts as 1, which keeps the divisions below finite.
    float rw = referenceResolution.x > 0.f ? referenceResolution.x : 1.f;
    float rh = referenceResolution.y > 0.f ? referenceResolution.y : 1.f;
    switch (screenMatchMode) {
    // For 1920x1440 against 1280x720 the ratios are 1.5 and 2: Expand takes 1.5, so the whole
    // reference area fits, and Shrink takes 2.
    case ScreenMatchMode::Expand: return std::min(w / rw, h / rh);
    case ScreenMatchMode::Shrink: return std::max(w / rw, h / rh);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at a match of 0.5
    // give 1, where a plain average would give 1.25.
    float logW = std::log2(w / rw), logH = std::log2(h / rh);
    float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::pow(2.f, logW + (logH - logW) * m);
}

void CanvasScaler::Apply()
{
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas()) return;
    canvas->SetScaleFactor(
        ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), Screen::Dpi()));
}

bool CanvasScaler::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("referenceResolution"); it != f.end()) {
        if (!it->is_array() || it->size() != 2) return false;
        referenceResolution = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    }
    if (auto it = f.find("matchWidthOrHeight"); it != f.end()) {
        if (!it->is_number()) return false;
        matchWidthOrHeight = it->get<float>();
    }
    if (auto it = f.find("uiScaleMode"); it != f.end()) {
        if (!it->is_number_integer()) return false;
        // Out-of-range numbers are clamped before the cast, so 7 becomes 2, ConstantPhysicalSize.
        uiScaleMode = static_cast<ScaleMode>(std::clamp(it->get<int>(), 0, 2));
    }
    return true;
}

namespace {
// Visits enabled groups from the object upwards; the callback returns false to end the walk early.
template <typename F>
void WalkGroups(const GameObject& object, F&& f)
{
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        std::vector<CanvasGroup*> groups;
        o->GetComponents(groups);
        bool stop = false;
        for (CanvasGroup* g : groups) {
            if (!g->GetEnabled()) continue;
            if (!f(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked only after the whole object is done, so ignoreParentGroups cuts off parents but
        // not other groups on the same object.
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object)
{
    float a = 1.f;
    WalkGroups(object, [&](CanvasGroup& g) {
        // Two nested groups at 0.5 give 0.25; with no groups the result stays 1.
        a *= g.alpha;
        return true;
    });
    return a;
}
bool CanvasGroup::IsInteractable(const GameObject& object)
{
    bool ok = true;
    WalkGroups(object, [&](CanvasGroup& g) {
        ok = ok && g.interactable;
        // The first group that refuses settles the answer, so the walk ends there.
        return ok;
    });
    return ok;
}
bool CanvasGroup::BlocksRaycasts(const GameObject& object)
{
    bool ok = true;
    WalkGroups(object, [&](CanvasGroup& g) {
        ok = ok && g.blocksRaycasts;
        return ok;
    });
    return ok;
}

bool CanvasGroup::Deserialize(const nlohmann::json& f)
{
    if (auto it = f.find("alpha"); it != f.end()) {
        if (!it->is_number()) return false;
        alpha = it->get<float>();
    }
    if (auto it = f.find("interactable"); it != f.end()) interactable = it->get<bool>();
    if (auto it = f.find("blocksRaycasts"); it != f.end()) blocksRaycasts = it->get<bool>();
    return true;
}

}  // namespace engine
