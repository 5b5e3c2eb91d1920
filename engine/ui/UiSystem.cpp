#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/DrawnChanges.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StructureWatch.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Layout.h"
#include "engine/ui/MaskLayers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ShapeMask.h"
#include "engine/ui/StateHash.h"
#include "engine/ui/SvgLibrary.h"
#include "engine/ui/Tween.h"

namespace engine {
namespace {

// ---- Signatures of the public fields that feed the layout, so a change made by assignment is seen.

using SignatureFn = std::uint64_t (*)(const Component&);

std::uint64_t TextSignature(const Component& c)
{
    auto& t = static_cast<const Text&>(c);
    return StateHash{}
        .Add(t.fontSize)
        .Add(t.fontStyle)
        .Add(t.horizontalOverflow)
        .Add(t.supportRichText)
        .Add(t.lineSpacing)
        .Add(t.font)
        .Add(t.bestFit)
        .Add(t.bestFitMinSize)
        .h;
}
std::uint64_t ImageSignature(const Component& c)
{
    auto& i = static_cast<const Image&>(c);
    // By what the picture is, not which object holds it: views that set the same picture made anew each frame
    // change nothing that is laid out.
    const Sprite* s = i.GetActiveSprite().get();
    StateHash h;
    h.Add(s != nullptr).Add(i.type);
    if (s) h.Add(s->size).Add(s->border);
    return h.h;
}
std::uint64_t ElementSignature(const Component& c)
{
    auto& e = static_cast<const LayoutElement&>(c);
    return StateHash{}
        .Add(e.ignoreLayout)
        .Add(e.minWidth)
        .Add(e.minHeight)
        .Add(e.preferredWidth)
        .Add(e.preferredHeight)
        .Add(e.flexibleWidth)
        .Add(e.flexibleHeight)
        .Add(e.layoutPriority)
        .h;
}
StateHash GroupHash(const LayoutGroup& g)
{
    StateHash h;
    h.Add(g.padding).Add(g.childAlignment);
    return h;
}
std::uint64_t GroupSignature(const Component& c) { return GroupHash(static_cast<const LayoutGroup&>(c)).h; }
std::uint64_t LineGroupSignature(const Component& c)
{
    auto& g = static_cast<const HorizontalOrVerticalLayoutGroup&>(c);
    return GroupHash(g)
        .Add(g.spacing)
        .Add(g.childForceExpandWidth)
        .Add(g.childForceExpandHeight)
        .Add(g.childControlWidth)
        .Add(g.childControlHeight)
        .Add(g.childScaleWidth)
        .Add(g.childScaleHeight)
        .Add(g.reverseArrangement)
        .h;
}
std::uint64_t GridGroupSignature(const Component& c)
{
    auto& g = static_cast<const GridLayoutGroup&>(c);
    return GroupHash(g)
        .Add(g.startCorner)
        .Add(g.startAxis)
        .Add(g.cellSize)
        .Add(g.spacing)
        .Add(g.constraint)
        .Add(g.constraintCount)
        .h;
}
std::uint64_t FitterSignature(const Component& c)
{
    auto& f = static_cast<const ContentSizeFitter&>(c);
    return StateHash{}.Add(f.horizontalFit).Add(f.verticalFit).h;
}

SignatureFn SignatureOf(Component* c)
{
    if (dynamic_cast<Text*>(c)) return TextSignature;
    if (dynamic_cast<Image*>(c)) return ImageSignature;
    if (dynamic_cast<LayoutElement*>(c)) return ElementSignature;
    // Found once per type (see InfoOf): the kind of group is known before its fields are read.
    if (dynamic_cast<HorizontalOrVerticalLayoutGroup*>(c)) return LineGroupSignature;
    if (dynamic_cast<GridLayoutGroup*>(c)) return GridGroupSignature;
    if (dynamic_cast<LayoutGroup*>(c)) return GroupSignature;
    if (dynamic_cast<ContentSizeFitter*>(c)) return FitterSignature;
    return nullptr;
}

// ---- The hierarchy flattened once per structural change: what each active object holds for drawing.

struct Node {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    int end = 0;                // one past the last node of the subtree
    int parent = -1;            // the node of the parent object; -1 for a root
    bool underCanvas = false;   // an object above holds a canvas (enabled or not)
    Canvas* canvas = nullptr;   // an enabled canvas on the object
    bool hiddenCanvas = false;  // a disabled nested canvas: draws nothing
    bool rootCanvas = false;
    bool raycaster = false;
    bool cullChildren = false;  // content of a scroll view: children outside the viewport are skipped
    Mask* mask = nullptr;
    bool rectMask = false;
    ShapeMask* shapeMask = nullptr;
    int groupsBegin = 0, groupsEnd = 0;
    int graphicsBegin = 0, graphicsEnd = 0;
    // Where the subtree's entries start in the other lists (they end where the next subtree's start).
    int scalersBegin = 0, fieldsBegin = 0, scrollsBegin = 0;
};

// Where a graphic's commands lie in the kept list, and what it was drawn with. Inert: it drew nothing there
// (hidden, off screen, faded out or not reached), so a change of its own draws nothing new while the rest stays
// the same; fixed: its commands were changed after it drew them (turned with its object or one above, or drawn
// into a shaped mask's layer), so it is drawn again only with the whole list.
struct GraphicPlace {
    enum class Kind : std::uint8_t { Inert, Placed, Fixed };
    Kind kind = Kind::Inert;
    std::uint32_t begin = 0, count = 0;
    std::uint32_t order = 0;  // when it drew in the walk: runs that start at the same command keep this order
    Rect screenRect;
    float scale = 1.f, alpha = 1.f;
};

struct LayoutField {
    Component* component;
    RectTransform* rect;
    SignatureFn signature;
    std::uint64_t last;
};

struct Snapshot {
    std::uint64_t revision = 0;
    std::vector<Node> nodes;
    std::vector<CanvasGroup*> groups;
    std::vector<Graphic*> graphics;
    std::vector<int> canvases;  // nodes holding an enabled canvas
    std::vector<int> masked;    // nodes holding a mask or a shaped mask
    std::vector<CanvasScaler*> scalers;
    std::vector<LayoutField> layoutFields;
    std::vector<RectTransform*> scrollContents;
    // The graphics of the last drawing walk, reused by raycasts while nothing moved on.
    std::vector<UiDrawItem> items;
    // The list kept on the screen: where each graphic's commands lie in it and what it summed up to (beside the
    // graphics; the summaries only of those that drew there, listed in drawing), and what the rest of the
    // interface summed up to when it was made.
    std::vector<GraphicPlace> places;
    std::vector<std::uint64_t> keptStates;
    std::vector<int> drawing;
    std::uint64_t keptRest = 0;
    std::uint64_t keptRevision = 0;
    bool keptValid = false;
    std::vector<std::pair<int, std::uint64_t>> changed;  // graphics whose summary moved since, and to what
    std::uint64_t itemsRevision = 0;
    std::uint64_t itemsLayoutPass = 0;
    bool itemsValid = false;
    std::uint64_t layoutPasses = 0;
    unsigned metricsRevision = 0;
    long wholeRebuilds = 0, partialRebuilds = 0;
    long patchedLists = 0;
};

Snapshot& S()
{
    static Snapshot s;
    return s;
}

// What a component type is to the drawing walk, found once per type: most components are none of these, and
// a component is cast only to what its type is.
enum TypeBits : unsigned {
    IsBehaviour = 1u << 0,
    IsCanvas = 1u << 1,
    IsGroup = 1u << 2,
    IsGraphic = 1u << 3,
    IsMask = 1u << 4,
    IsRectMask = 1u << 5,
    IsShapeMask = 1u << 6,
    IsRaycaster = 1u << 7,
    IsScaler = 1u << 8,
    IsScrollRect = 1u << 9,
};

struct TypeInfo {
    unsigned bits = 0;
    SignatureFn signature = nullptr;
};

const TypeInfo& InfoOf(Component* c)
{
    static std::unordered_map<const std::type_info*, TypeInfo> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    TypeInfo info;
    if (dynamic_cast<Behaviour*>(c)) info.bits |= IsBehaviour;
    if (dynamic_cast<Canvas*>(c)) info.bits |= IsCanvas;
    if (dynamic_cast<CanvasGroup*>(c)) info.bits |= IsGroup;
    if (dynamic_cast<Graphic*>(c)) info.bits |= IsGraphic;
    if (dynamic_cast<Mask*>(c)) info.bits |= IsMask;
    if (dynamic_cast<RectMask2D*>(c)) info.bits |= IsRectMask;
    if (dynamic_cast<ShapeMask*>(c)) info.bits |= IsShapeMask;
    if (dynamic_cast<GraphicRaycaster*>(c)) info.bits |= IsRaycaster;
    if (dynamic_cast<CanvasScaler*>(c)) info.bits |= IsScaler;
    if (dynamic_cast<ScrollRect*>(c)) info.bits |= IsScrollRect;
    info.signature = SignatureOf(c);
    return known.emplace(type, info).first->second;
}

void Flatten(Snapshot& s, GameObject& o, bool underCanvas, int parent)
{
    if (!o.IsActiveInHierarchy() || !o.IsAlive()) return;
    int index = static_cast<int>(s.nodes.size());
    s.nodes.push_back({});
    Node n;
    n.object = &o;
    n.parent = parent;
    n.underCanvas = underCanvas;
    n.rect = dynamic_cast<RectTransform*>(o.GetTransform());
    n.groupsBegin = static_cast<int>(s.groups.size());
    n.graphicsBegin = static_cast<int>(s.graphics.size());
    n.scalersBegin = static_cast<int>(s.scalers.size());
    n.fieldsBegin = static_cast<int>(s.layoutFields.size());
    n.scrollsBegin = static_cast<int>(s.scrollContents.size());
    Canvas* disabledCanvas = nullptr;
    for (std::size_t i = 0; i < o.GetComponentCount(); ++i) {
        Component* c = o.GetComponentAt(i);
        if (!c || !c->IsAlive()) continue;
        const TypeInfo& info = InfoOf(c);
        const unsigned bits = info.bits;
        bool enabled = !(bits & IsBehaviour) || static_cast<Behaviour*>(c)->GetEnabled();
        if (bits & IsCanvas) {
            auto* canvas = dynamic_cast<Canvas*>(c);
            if (enabled) n.canvas = canvas;
            else disabledCanvas = canvas;
        }
        if (!enabled) continue;
        if (bits & IsGroup) s.groups.push_back(dynamic_cast<CanvasGroup*>(c));
        if (bits & IsGraphic) s.graphics.push_back(dynamic_cast<Graphic*>(c));
        if ((bits & IsMask) && !n.mask) n.mask = dynamic_cast<Mask*>(c);
        if (bits & IsRectMask) n.rectMask = true;
        if ((bits & IsShapeMask) && !n.shapeMask) n.shapeMask = dynamic_cast<ShapeMask*>(c);
        if (bits & IsRaycaster) n.raycaster = true;
        if (bits & IsScaler) s.scalers.push_back(dynamic_cast<CanvasScaler*>(c));
        if (bits & IsScrollRect)
            if (RectTransform* content = dynamic_cast<ScrollRect*>(c)->content.Get())
                s.scrollContents.push_back(content);
        if (n.rect)
            if (SignatureFn f = info.signature) s.layoutFields.push_back({c, n.rect, f, f(*c)});
    }
    if (disabledCanvas && !n.canvas && underCanvas) n.hiddenCanvas = true;
    n.rootCanvas = n.canvas && !underCanvas;
    n.groupsEnd = static_cast<int>(s.groups.size());
    n.graphicsEnd = static_cast<int>(s.graphics.size());
    s.nodes[index] = n;
    for (std::size_t i = 0; i < o.GetChildCount(); ++i)
        Flatten(s, *o.GetChild(i), underCanvas || n.canvas || disabledCanvas, index);
    s.nodes[index].end = static_cast<int>(s.nodes.size());
}

// The lists drawn from the nodes: the canvases, and which objects are scroll contents.
void Index(Snapshot& s)
{
    s.canvases.clear();
    s.masked.clear();
    for (int i = 0; i < static_cast<int>(s.nodes.size()); ++i) {
        if (s.nodes[i].canvas) s.canvases.push_back(i);
        if (s.nodes[i].mask || s.nodes[i].shapeMask) s.masked.push_back(i);
    }
    // Scroll contents cull their children against the viewport.
    std::vector<RectTransform*> contents = s.scrollContents;
    std::sort(contents.begin(), contents.end());
    for (Node& n : s.nodes) n.cullChildren = n.rect && std::binary_search(contents.begin(), contents.end(), n.rect);
}

void FlattenWhole(Snapshot& s)
{
    s.nodes.clear();
    s.groups.clear();
    s.graphics.clear();
    s.scalers.clear();
    s.layoutFields.clear();
    s.scrollContents.clear();
    for (GameObject* root : detail::AllRoots()) Flatten(s, *root, false, -1);
    Index(s);
}

// Where a subtree's entries of a list start and end.
template <typename T>
std::pair<int, int> RangeOf(const Snapshot& s, const std::vector<T>& list, int node, int Node::*begin)
{
    const int end = s.nodes[node].end;
    return {s.nodes[node].*begin,
            end < static_cast<int>(s.nodes.size()) ? s.nodes[end].*begin : static_cast<int>(list.size())};
}

template <typename T>
int Splice(std::vector<T>& list, std::pair<int, int> range, const std::vector<T>& with)
{
    list.erase(list.begin() + range.first, list.begin() + range.second);
    list.insert(list.begin() + range.first, with.begin(), with.end());
    return static_cast<int>(with.size()) - (range.second - range.first);
}

// Flattens the subtree of a node again in place: its nodes and their entries are replaced, and the indices of
// the nodes after it and the ends of its ancestors move by what it grew or shrank.
void Reflatten(Snapshot& s, int at)
{
    const Node old = s.nodes[at];
    Snapshot t;
    Flatten(t, *old.object, old.underCanvas, -1);
    const auto groups = RangeOf(s, s.groups, at, &Node::groupsBegin);
    const auto graphics = RangeOf(s, s.graphics, at, &Node::graphicsBegin);
    const auto scalers = RangeOf(s, s.scalers, at, &Node::scalersBegin);
    const auto fields = RangeOf(s, s.layoutFields, at, &Node::fieldsBegin);
    const auto scrolls = RangeOf(s, s.scrollContents, at, &Node::scrollsBegin);
    const int dGroups = Splice(s.groups, groups, t.groups);
    const int dGraphics = Splice(s.graphics, graphics, t.graphics);
    const int dScalers = Splice(s.scalers, scalers, t.scalers);
    const int dFields = Splice(s.layoutFields, fields, t.layoutFields);
    const int dScrolls = Splice(s.scrollContents, scrolls, t.scrollContents);
    for (Node& n : t.nodes) {
        n.end += at;
        n.parent = n.parent < 0 ? old.parent : n.parent + at;
        n.groupsBegin += groups.first;
        n.groupsEnd += groups.first;
        n.graphicsBegin += graphics.first;
        n.graphicsEnd += graphics.first;
        n.scalersBegin += scalers.first;
        n.fieldsBegin += fields.first;
        n.scrollsBegin += scrolls.first;
    }
    const int oldEnd = old.end;
    const int dNodes = Splice(s.nodes, {at, oldEnd}, t.nodes);
    for (auto i = static_cast<std::size_t>(oldEnd + dNodes); i < s.nodes.size(); ++i) {
        Node& n = s.nodes[i];
        n.end += dNodes;
        if (n.parent >= oldEnd) n.parent += dNodes;
        n.groupsBegin += dGroups;
        n.groupsEnd += dGroups;
        n.graphicsBegin += dGraphics;
        n.graphicsEnd += dGraphics;
        n.scalersBegin += dScalers;
        n.fieldsBegin += dFields;
        n.scrollsBegin += dScrolls;
    }
    for (int p = old.parent; p >= 0; p = s.nodes[p].parent) s.nodes[p].end += dNodes;
}

// Brings the snapshot up to the objects noted since it was made: each noted object's subtree is flattened again
// where it is (or its old parent's, when it moved, and its new parent's). False when that cannot be told (a
// root came, went or moved): the whole tree is flattened again.
bool Patch(Snapshot& s, const std::vector<WeakRef<GameObject>>& noted)
{
    std::vector<GameObject*> wanted;
    for (const WeakRef<GameObject>& ref : noted)
        if (GameObject* o = ref.Get()) {
            wanted.push_back(o);
            if (GameObject* p = o->GetParent()) wanted.push_back(p);
        }
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::unordered_map<GameObject*, int> where;
    for (int i = 0; i < static_cast<int>(s.nodes.size()); ++i)
        if (std::binary_search(wanted.begin(), wanted.end(), s.nodes[i].object)) where.emplace(s.nodes[i].object, i);
    auto nodeOf = [&](GameObject* o) {
        auto it = where.find(o);
        return it == where.end() ? -1 : it->second;
    };
    // An object destroyed noted its parent, which holds the node it had.
    std::vector<int> roots;
    for (const WeakRef<GameObject>& ref : noted) {
        GameObject* o = ref.Get();
        if (!o) continue;
        GameObject* parent = o->GetParent();
        const int i = nodeOf(o);
        const int oldParent = i >= 0 ? s.nodes[i].parent : -1;
        const bool stayed = i >= 0 && (oldParent >= 0 ? s.nodes[oldParent].object : nullptr) == parent;
        if (stayed) {
            roots.push_back(i);
            continue;
        }
        if (i >= 0) {
            if (oldParent < 0) return false;  // a root moved under another object
            roots.push_back(oldParent);
        }
        if (!parent) {
            // A new root drawn, or one moved among the roots: the order of the roots is the scene's.
            if (o->IsActiveInHierarchy()) return false;
            continue;
        }
        if (const int p = nodeOf(parent); p >= 0) roots.push_back(p);
    }
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // The outermost subtrees only, from the last: a later one's change never moves an earlier one's nodes.
    std::vector<int> outer;
    for (int r : roots)
        if (outer.empty() || r >= s.nodes[outer.back()].end) outer.push_back(r);
    for (auto it = outer.rbegin(); it != outer.rend(); ++it) Reflatten(s, *it);
    Index(s);
    return true;
}

Snapshot& Current()
{
    Snapshot& s = S();
    if (s.revision == StructureWatch::Revision()) return s;
    static std::vector<WeakRef<GameObject>> noted;
    const bool told = StructureWatch::TakeNoted(noted);
    if (s.revision != 0 && told && Patch(s, noted)) {
        ++s.partialRebuilds;
    } else {
        FlattenWhole(s);
        ++s.wholeRebuilds;
    }
    noted.clear();
    s.items.clear();
    s.itemsValid = false;
    s.revision = StructureWatch::Revision();
    return s;
}

// ---- The drawing walk

struct WalkState {
    float alpha = 1.f;
    bool blocks = true;
    Rect clip;
    bool clipped = false;
    Canvas* canvas = nullptr;
    bool raycastable = false;
    float scale = 1.f;
    bool placed = false;      // parent placement known
    RectPlacement placement;  // the parent's
    Rect rect;                // the parent's rectangle in its own space
    bool fixed = false;       // what is drawn here is turned or goes into a layer after it is drawn
};

struct Walker {
    Snapshot* snap = nullptr;
    std::vector<UiDrawItem>* out = nullptr;
    DrawList* list = nullptr;
    // Where each graphic drew in list (beside the snapshot's graphics); null when not wanted.
    std::vector<GraphicPlace>* places = nullptr;
    std::uint32_t drawn = 0;
    float screenHeight = 0.f;

    void Walk(int index, WalkState s, bool isRoot, bool cull)
    {
        const Node& n = snap->nodes[index];
        if (!isRoot && (n.hiddenCanvas || (n.canvas && n.canvas->overrideSorting))) return;
        for (int i = n.groupsBegin; i < n.groupsEnd; ++i) {
            CanvasGroup* g = snap->groups[i];
            if (g->ignoreParentGroups) {
                s.alpha = g->alpha;
                s.blocks = g->blocksRaycasts;
            } else {
                s.alpha *= g->alpha;
                s.blocks = s.blocks && g->blocksRaycasts;
            }
        }
        Rect screen;
        float turn = 0.f;
        Vector2 pivotOnScreen;
        std::size_t firstCommand = list ? list->Size() : 0;
        if (RectTransform* rt = n.rect) {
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
            screen = RectTransform::CanvasToScreen(world, s.scale, screenHeight);
            if (cull && s.clipped && !s.clip.Overlaps(screen)) return;
            turn = rt->GetLocalRotation();
            pivotOnScreen = {p.offset.x * s.scale, screenHeight - p.offset.y * s.scale};
            s.placed = true;
            s.placement = p;
            s.rect = local;
        } else {
            s.placed = false;
        }
        bool masked = n.mask || n.rectMask || n.shapeMask;
        bool showGraphic = (!n.mask || n.mask->showMaskGraphic) && (!n.shapeMask || n.shapeMask->showMaskGraphic);
        bool onScreen = !s.clipped || s.clip.Overlaps(screen);
        // A shaped mask: its graphics give the shape (drawn at full alpha so that only the shape counts),
        // its children are drawn into the layer.
        DrawList shape, content;
        bool layer = n.shapeMask && list && onScreen;
        if (turn != 0.f) s.fixed = true;
        for (int i = n.graphicsBegin; i < n.graphicsEnd; ++i) {
            Graphic* g = snap->graphics[i];
            UiDrawItem item{g,           s.canvas, screen,        s.clip,  s.clipped,
                            showGraphic, s.blocks, s.raycastable, s.alpha, s.scale};
            if (out) out->push_back(item);
            if (list && showGraphic && s.alpha > 0.f && onScreen) {
                const std::size_t begin = list->Size();
                g->Populate(DrawContext{list, screen, s.scale, s.alpha});
                if (places)
                    (*places)[static_cast<std::size_t>(i)] = {
                        s.fixed || layer ? GraphicPlace::Kind::Fixed : GraphicPlace::Kind::Placed,
                        static_cast<std::uint32_t>(begin),
                        static_cast<std::uint32_t>(list->Size() - begin),
                        drawn++,
                        screen,
                        s.scale,
                        s.alpha};
            }
            if (layer) {
                g->Populate(DrawContext{&shape, screen, s.scale, 1.f});
                if (places) (*places)[static_cast<std::size_t>(i)].kind = GraphicPlace::Kind::Fixed;
            }
        }
        if (layer) s.fixed = true;
        if (masked) {
            s.clip = s.clipped ? s.clip.Intersect(screen) : screen;
            s.clipped = true;
        }
        DrawList* parentList = list;
        if (layer) list = &content;
        if (masked && list) list->PushClip(s.clip);
        if (!n.shapeMask || layer || !list)
            for (int c = index + 1; c < n.end; c = snap->nodes[c].end) Walk(c, s, false, n.cullChildren);
        if (masked && list) list->PopClip();
        list = parentList;
        if (layer && !content.Commands().empty() && !shape.Commands().empty()) {
            if (MaskLayer* l = MaskLayers::Add(s.clip)) {
                l->content = std::move(content);
                l->shape = std::move(shape);
                list->Sprite(l->sprite, l->bounds, Color::White());
            }
        }
        // A turned object turns what it and its children drew about its pivot.
        if (turn != 0.f && list) list->Rotate(firstCommand, turn, pivotOnScreen);
    }

    void Run()
    {
        std::vector<int> roots;
        for (int i : snap->canvases) {
            const Node& n = snap->nodes[i];
            if (n.rootCanvas || n.canvas->overrideSorting) roots.push_back(i);
        }
        std::stable_sort(roots.begin(), roots.end(), [&](int a, int b) {
            return snap->nodes[a].canvas->sortingOrder < snap->nodes[b].canvas->sortingOrder;
        });
        screenHeight = static_cast<float>(Screen::Height());
        for (int i : roots) {
            const Node& n = snap->nodes[i];
            WalkState s;
            s.canvas = n.canvas;
            s.scale = n.canvas->GetRootCanvas()->GetScaleFactor();
            s.raycastable = n.raycaster;
            // Groups above a nested sorting canvas still apply to it.
            for (GameObject* p = n.object->GetParent(); p; p = p->GetParent()) {
                std::vector<CanvasGroup*> groups;
                p->GetComponents(groups);
                for (CanvasGroup* g : groups)
                    if (g->GetEnabled()) {
                        s.alpha *= g->alpha;
                        s.blocks = s.blocks && g->blocksRaycasts;
                    }
            }
            Walk(i, s, true, false);
        }
    }
};

// Changed graphics drawn anew in the kept list at most; more build it whole.
constexpr std::size_t kMostPatched = 32;

// What the interface draws beyond its graphics' own fields, summed up: the hierarchy's structure, the count of changes
// made through setters and tweens, the screen, the fonts and pictures, and what every canvas, group and mask holds.
std::uint64_t RestOf(const Snapshot& s)
{
    StateHash h;
    h.Add(s.revision).Add(DrawnChanges::Count()).Add(Screen::Width()).Add(Screen::Height());
    h.Add(ActiveFontMetricsRevision()).Add(SvgLibrary::Revision());
    for (const CanvasGroup* g : s.groups) h.Add(g->alpha).Add(g->blocksRaycasts).Add(g->ignoreParentGroups);
    for (int i : s.canvases) {
        const Canvas* c = s.nodes[i].canvas;
        h.Add(c->sortingOrder).Add(c->overrideSorting).Add(c->renderMode).Add(c->GetScaleFactor());
    }
    for (int i : s.masked) {
        const Node& n = s.nodes[i];
        if (n.mask) h.Add(n.mask->showMaskGraphic);
        if (n.shapeMask) h.Add(n.shapeMask->showMaskGraphic);
    }
    return h.h;
}

// Draws the interface into a list; places, when given, take where each graphic drew in it.
void Draw(Snapshot& s, DrawList& list, std::vector<GraphicPlace>* places)
{
    MaskLayers::BeginFrame();
    s.items.clear();
    Walker w;
    w.snap = &s;
    w.out = &s.items;
    w.list = &list;
    w.places = places;
    w.Run();
    s.itemsValid = true;
    s.itemsRevision = s.revision;
    s.itemsLayoutPass = s.layoutPasses;
}

}  // namespace

void UiSystem::Install()
{
    Engine::AddHook(LoopPhase::Update,
                    [] { TweenManager::Update(Time::GetDeltaTime(), Time::GetUnscaledDeltaTime()); });
    Engine::AddHook(LoopPhase::Layout, [] { UpdateCanvases(); });
}

void UiSystem::UpdateCanvases()
{
    Snapshot& s = Current();
    for (CanvasScaler* sc : s.scalers) sc->Apply();
    for (LayoutField& f : s.layoutFields) {
        std::uint64_t now = f.signature(*f.component);
        if (now != f.last) {
            f.last = now;
            f.rect->MarkLayoutDirty();
        }
    }
    // New font measures change every text: everything is laid out again.
    bool all = s.metricsRevision != ActiveFontMetricsRevision();
    s.metricsRevision = ActiveFontMetricsRevision();
    for (int i : s.canvases) {
        const Node& n = s.nodes[i];
        if (!n.rootCanvas || !n.rect) continue;
        if (all) LayoutRebuilder::ForceRebuildLayoutImmediate(*n.rect);
        else LayoutRebuilder::RebuildDirty(*n.rect);
    }
    ++s.layoutPasses;
}

void UiSystem::CollectGraphics(std::vector<UiDrawItem>& out)
{
    Snapshot& s = Current();
    if (s.itemsValid && s.itemsLayoutPass == s.layoutPasses && s.itemsRevision == s.revision) {
        out.insert(out.end(), s.items.begin(), s.items.end());
        return;
    }
    Walker w;
    w.snap = &s;
    w.out = &out;
    w.Run();
}

UiSystem::DrawnDifference UiSystem::CompareWithKept()
{
    Snapshot& s = Current();
    s.changed.clear();
    if (!s.keptValid || s.keptRevision != s.revision || s.keptRest != RestOf(s)) return DrawnDifference::Other;
    // A graphic that drew nothing in the kept list draws nothing while the rest stays the same.
    for (int i : s.drawing) {
        const auto at = static_cast<std::size_t>(i);
        const std::uint64_t state = s.graphics[at]->DrawnState();
        if (state == s.keptStates[at]) continue;
        // Past a few, drawing them anew in place costs what building the list does.
        if (s.places[at].kind == GraphicPlace::Kind::Fixed || s.changed.size() == kMostPatched)
            return DrawnDifference::Other;
        s.changed.emplace_back(i, state);
    }
    return s.changed.empty() ? DrawnDifference::None : DrawnDifference::Graphics;
}

void UiSystem::KeepLastDrawn()
{
    Snapshot& s = Current();
    if (s.itemsValid && s.itemsRevision == s.revision) s.itemsLayoutPass = s.layoutPasses;
}

bool UiSystem::SnapshotMatchesWhole(std::string* why)
{
    const Snapshot& kept = Current();
    Snapshot whole;
    FlattenWhole(whole);
    auto differs = [&](const std::string& what) {
        if (why) *why = what;
        return false;
    };
    if (kept.nodes.size() != whole.nodes.size())
        return differs("nodes: " + std::to_string(kept.nodes.size()) + " kept, " + std::to_string(whole.nodes.size()));
    for (std::size_t i = 0; i < kept.nodes.size(); ++i) {
        const Node &a = kept.nodes[i], &b = whole.nodes[i];
        const bool same = a.object == b.object && a.rect == b.rect && a.end == b.end && a.parent == b.parent &&
                          a.underCanvas == b.underCanvas && a.canvas == b.canvas && a.hiddenCanvas == b.hiddenCanvas &&
                          a.rootCanvas == b.rootCanvas && a.raycaster == b.raycaster &&
                          a.cullChildren == b.cullChildren && a.mask == b.mask && a.rectMask == b.rectMask &&
                          a.shapeMask == b.shapeMask && a.groupsBegin == b.groupsBegin && a.groupsEnd == b.groupsEnd &&
                          a.graphicsBegin == b.graphicsBegin && a.graphicsEnd == b.graphicsEnd &&
                          a.scalersBegin == b.scalersBegin && a.fieldsBegin == b.fieldsBegin &&
                          a.scrollsBegin == b.scrollsBegin;
        if (!same) return differs("node " + std::to_string(i) + " (" + b.object->GetName() + ")");
    }
    if (kept.groups != whole.groups) return differs("canvas groups");
    if (kept.graphics != whole.graphics) return differs("graphics");
    if (kept.canvases != whole.canvases) return differs("canvases");
    if (kept.masked != whole.masked) return differs("masks");
    if (kept.scalers != whole.scalers) return differs("scalers");
    if (kept.scrollContents != whole.scrollContents) return differs("scroll contents");
    if (kept.layoutFields.size() != whole.layoutFields.size()) return differs("layout fields");
    for (std::size_t i = 0; i < kept.layoutFields.size(); ++i) {
        const LayoutField &a = kept.layoutFields[i], &b = whole.layoutFields[i];
        if (a.component != b.component || a.rect != b.rect || a.signature != b.signature)
            return differs("layout field " + std::to_string(i));
    }
    return true;
}

long UiSystem::WholeSnapshotRebuilds() { return S().wholeRebuilds; }
long UiSystem::PartialSnapshotRebuilds() { return S().partialRebuilds; }
long UiSystem::PatchedLists() { return S().patchedLists; }

void UiSystem::BuildDrawList(DrawList& list) { Draw(Current(), list, nullptr); }

void UiSystem::BuildKeptDrawList(DrawList& list)
{
    Snapshot& s = Current();
    s.places.assign(s.graphics.size(), GraphicPlace{});
    Draw(s, list, &s.places);
    s.keptStates.assign(s.graphics.size(), 0);
    s.drawing.clear();
    for (std::size_t i = 0; i < s.graphics.size(); ++i)
        if (s.places[i].kind != GraphicPlace::Kind::Inert) {
            s.drawing.push_back(static_cast<int>(i));
            s.keptStates[i] = s.graphics[i]->DrawnState();
        }
    s.keptRest = RestOf(s);
    s.keptRevision = s.revision;
    s.keptValid = true;
}

bool UiSystem::PatchKeptDrawList(const DrawList& kept, DrawList& out, std::vector<DrawListPatch>& patches,
                                 const DrawnAlike& alike)
{
    Snapshot& s = Current();
    patches.clear();
    // The changed graphics, in the order of their runs.
    std::vector<std::pair<int, std::uint64_t>> placed = std::move(s.changed);
    s.changed.clear();
    std::sort(placed.begin(), placed.end(), [&](const auto& a, const auto& b) {
        return s.places[static_cast<std::size_t>(a.first)].order < s.places[static_cast<std::size_t>(b.first)].order;
    });
    const std::vector<DrawCommand>& before = kept.Commands();
    struct Run {
        std::uint32_t begin, count, order;  // in the kept list
        DrawList fresh;
    };
    std::vector<Run> runs;
    for (const auto& [i, state] : placed) {
        GraphicPlace& p = s.places[static_cast<std::size_t>(i)];
        Run run{p.begin, p.count, p.order, {}};
        s.graphics[static_cast<std::size_t>(i)]->Populate(DrawContext{&run.fresh, p.screenRect, p.scale, p.alpha});
        const auto first = before.begin() + p.begin;
        const auto& fresh = run.fresh.Commands();
        if (std::equal(first, first + p.count, fresh.begin(), fresh.end())) {
            s.keptStates[static_cast<std::size_t>(i)] = state;
            continue;
        }
        // Drawn as the same pixels: the shown run stays, and the graphic is read again next frame.
        if (alike && std::equal(first, first + p.count, fresh.begin(), fresh.end(), alike)) continue;
        s.keptStates[static_cast<std::size_t>(i)] = state;
        runs.push_back(std::move(run));
    }
    if (runs.empty()) return false;
    out.Clear();
    std::size_t at = 0;
    for (Run& run : runs) {
        for (; at < run.begin; ++at) out.Add(before[at]);
        DrawListPatch patch;
        patch.begin = out.Size();
        patch.count = run.fresh.Size();
        patch.before.assign(before.begin() + run.begin, before.begin() + run.begin + run.count);
        for (const DrawCommand& c : run.fresh.Commands()) out.Add(c);
        patches.push_back(std::move(patch));
        at = run.begin + run.count;
    }
    for (; at < before.size(); ++at) out.Add(before[at]);
    ++s.patchedLists;
    // Runs after a run that grew or shrank move with it.
    for (GraphicPlace& p : s.places) {
        if (p.kind != GraphicPlace::Kind::Placed) continue;
        std::int64_t shift = 0;
        for (std::size_t k = 0; k < runs.size() && runs[k].order <= p.order; ++k) {
            if (runs[k].order == p.order) {
                p.count = static_cast<std::uint32_t>(patches[k].count);
                break;
            }
            shift += static_cast<std::int64_t>(patches[k].count) - static_cast<std::int64_t>(runs[k].count);
        }
        p.begin = static_cast<std::uint32_t>(static_cast<std::int64_t>(p.begin) + shift);
    }
    return true;
}

}  // namespace engine
