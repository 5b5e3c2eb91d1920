#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Tween.h"

namespace engine {
namespace {

struct WalkState {
    float alpha = 1.f;
    bool blocks = true;
    Rect clip;
    bool clipped = false;
    Canvas* canvas = nullptr;
    bool raycastable = false;
    float scale = 1.f;
    bool placed = false;  // parent placement known
    RectPlacement placement;  // the parent's
    Rect rect;                // the parent's rectangle in its own space
};

struct Walker {
    std::vector<UiDrawItem>* out = nullptr;
    DrawList* list = nullptr;

    void Walk(GameObject& o, WalkState s, bool isRoot) {
        if (!o.IsActiveInHierarchy()) return;
        if (!isRoot) {
            // A disabled nested canvas draws nothing; one that sorts itself is drawn in its own pass.
            if (Canvas* c = o.GetComponent<Canvas>(); c && (!c->GetEnabled() || c->overrideSorting)) return;
        }
        std::vector<CanvasGroup*> groups;
        o.GetComponents(groups);
        for (CanvasGroup* g : groups) {
            if (!g->GetEnabled()) continue;
            if (g->ignoreParentGroups) {
                s.alpha = g->alpha;
                s.blocks = g->blocksRaycasts;
            } else {
                s.alpha *= g->alpha;
                s.blocks = s.blocks && g->blocksRaycasts;
            }
        }
        auto* rt = dynamic_cast<RectTransform*>(o.GetTransform());
        Rect screen;
        if (rt) {
            // Placements are worked out top-down here instead of walking up from every object.
            RectPlacement p;
            Rect local;
            if (isRoot || !s.placed) {
                p = rt->GetPlacement();
                local = rt->GetRect();
            } else {
                Vector2 pivot;
                local = rt->LocalRectIn(s.rect, &pivot);
                Vector3 ls = rt->GetLocalScale();
                p = {s.placement.Apply(pivot), {s.placement.scale.x * ls.x, s.placement.scale.y * ls.y}};
            }
            Vector2 a = p.Apply({local.x, local.y}), b = p.Apply({local.xMax(), local.yMax()});
            Rect world{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
            screen = RectTransform::CanvasToScreen(world, s.scale, static_cast<float>(Screen::Height()));
            s.placed = true;
            s.placement = p;
            s.rect = local;
        } else {
            s.placed = false;
        }
        bool masked = false;
        bool showGraphic = true;
        if (Mask* m = o.GetComponent<Mask>(); m && m->GetEnabled()) {
            masked = true;
            showGraphic = m->showMaskGraphic;
        } else if (RectMask2D* m2 = o.GetComponent<RectMask2D>(); m2 && m2->GetEnabled()) {
            masked = true;
        }
        std::vector<Graphic*> graphics;
        o.GetComponents(graphics);
        for (Graphic* g : graphics) {
            if (!g->GetEnabled()) continue;
            UiDrawItem item{g, s.canvas, screen, s.clip, s.clipped, showGraphic, s.blocks, s.raycastable, s.alpha, s.scale};
            if (out) out->push_back(item);
            if (list && showGraphic && s.alpha > 0.f && (!s.clipped || s.clip.Overlaps(screen))) {
                g->Populate(DrawContext{list, screen, s.scale, s.alpha});
            }
        }
        if (masked) {
            s.clip = s.clipped ? s.clip.Intersect(screen) : screen;
            s.clipped = true;
            if (list) list->PushClip(s.clip);
        }
        for (std::size_t i = 0; i < o.GetChildCount(); ++i) Walk(*o.GetChild(i), s, false);
        if (masked && list) list->PopClip();
    }
};

std::vector<Canvas*> SortingCanvases() {
    std::vector<Canvas*> all;
    FindObjectsOfType(all);
    std::vector<Canvas*> roots;
    for (Canvas* c : all)
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void Run(Walker& w) {
    for (Canvas* c : SortingCanvases()) {
        WalkState s;
        GameObject& o = *c->GetGameObject();
        s.canvas = c;
        s.scale = c->GetRootCanvas()->GetScaleFactor();
        s.raycastable = o.GetComponent<GraphicRaycaster>() != nullptr && o.GetComponent<GraphicRaycaster>()->GetEnabled();
        // Groups and masks above a nested sorting canvas still apply to it.
        for (GameObject* p = o.GetParent(); p; p = p->GetParent()) {
            std::vector<CanvasGroup*> groups;
            p->GetComponents(groups);
            for (CanvasGroup* g : groups)
                if (g->GetEnabled()) {
                    s.alpha *= g->alpha;
                    s.blocks = s.blocks && g->blocksRaycasts;
                }
        }
        w.Walk(o, s, true);
    }
}

}  // namespace

void UiSystem::Install() {
    Engine::AddHook(LoopPhase::Update, [] { TweenManager::Update(Time::GetDeltaTime(), Time::GetUnscaledDeltaTime()); });
    Engine::AddHook(LoopPhase::Layout, [] { UpdateCanvases(); });
}

void UiSystem::UpdateCanvases() {
    std::vector<CanvasScaler*> scalers;
    FindObjectsOfType(scalers);
    for (CanvasScaler* s : scalers)
        if (s->GetEnabled()) s->Apply();
    std::vector<Canvas*> canvases;
    FindObjectsOfType(canvases);
    for (Canvas* c : canvases)
        if (c->IsRootCanvas() && c->IsActiveAndEnabled())
            if (auto* rt = dynamic_cast<RectTransform*>(c->GetTransform())) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

void UiSystem::CollectGraphics(std::vector<UiDrawItem>& out) {
    Walker w;
    w.out = &out;
    Run(w);
}

void UiSystem::BuildDrawList(DrawList& list) {
    Walker w;
    w.list = &list;
    Run(w);
}

}  // namespace engine
