/*
 * Places the hub's pages, tab bar and fold button on the screen and works out the area left to the
 * game. Each frame UpdateLayout compares display mode, aspect ratio and safe area with the last
 * ones seen, and runs a full pass if one of them changed enough or a pass was asked for. The steps
 * of a pass share one fresh LayoutContext, each reading what earlier ones wrote, so their order
 * matters. Between passes Slide eases the tab pages towards the anchors and offsets of the last
 * pass. AutoLayoutRectTransform enrols game rectangles with the hub, and the pass anchors them to
 * the game's area.
 */
#include "ui/hub/CommunityHubLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/hub/kit/SafeAreaRectTransform.h"

namespace CorvaneNet::UserInterface {

using engine::RectTransform;
using engine::Vector2;
using Orvo::GameLogTags;
using Orvo::Log;
using Preferences = DisplayPreferences;

namespace {

// A function-local static is made on first use, so it does not depend on the order of static
// initialisation. It is shared by all layouts, and an empty source means the device's safe area is
// used.
std::function<engine::Rect()>& SafeAreaSource()
{
    static std::function<engine::Rect()> source;
    return source;
}

engine::Rect SafeAreaPixels()
{
    if (SafeAreaSource()) return SafeAreaSource()();
    return SafeAreaRectTransform::SafeArea();
}

bool Approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }
bool Approximately(Vector2 a, Vector2 b, float tolerance)
{
    return Approximately(a.x, b.x, tolerance) && Approximately(a.y, b.y, tolerance);
}

void LogInfo(const std::string& text) { Log::Info(text, GameLogTags::CorvaneModules); }

// Offsets are distances from the anchors. With both x anchors on the right edge, offsets of -120
// and 0 give a strip 120 wide that ends at that edge.
void Place(RectTransform* r, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax)
{
    r->SetAnchors(anchorMin, anchorMax);
    r->SetOffsetMin(offsetMin);
    r->SetOffsetMax(offsetMax);
}

// Goes the fraction f of the way: from 1 to 0.75 with f 0.2 gives 0.95. At f 1 it arrives.
Vector2 MoveTowards(Vector2 from, Vector2 to, float f)
{
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f};
}

// Makes the layout's part for the mode under the container; null (logged, nothing left behind) when the mode has
// no template or its object lacks the part's component.
template <typename Part>
Part* MakePart(const CommunityHubSkin::PerDisplayModeGameObject& templates, CommunityHubSkin::DisplayMode mode,
               engine::Transform* container, const char* incomplete, engine::GameObject*& made)
{
    const auto& make = templates[mode];
    engine::GameObject* o = make && container ? make(container) : nullptr;
    Part* part = o ? o->GetComponent<Part>() : nullptr;
    if (!part) {
        Log::Debug(incomplete);
        if (o) engine::Object::Destroy(o);
        return nullptr;
    }
    // Written on success alone, so the caller's pointer stays null when the part could not be
    // made.
    made = o;
    return part;
}

}  // namespace

void CommunityHubLayout::SetSafeAreaSource(std::function<engine::Rect()> source)
{
    SafeAreaSource() = std::move(source);
}

CommunityHubLayout* CommunityHubLayout::Build(engine::Transform* parent, CommunityHub* hub)
{
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("CommunityHubLayout");
    canvas->sortingOrder = 500;
    engine::GameObject* root = canvas->GetGameObject();
    root->GetTransform()->SetParent(parent, true);
    RectTransform* box = engine::UiFactory::CreateRect("Container", root->GetTransform());
    box->Stretch();
    // Adding the component to an active object would run OnEnable before the container and hub are
    // set. Switching the object on afterwards runs it with both in place.
    root->SetActive(false);
    auto* layout = root->AddComponent<CommunityHubLayout>();
    layout->container = box;
    layout->m_Hub = hub;
    root->SetActive(true);
    return layout;
}

void CommunityHubLayout::SetNeedsUpdate(bool value)
{
    // Told when it changes: the layout asks for a pass far more often than the flag moves.
    if (value != m_needsUpdate)
        LogInfo(Orvo::Format("Community Hub : needsUpdate set to {0}", value ? "True" : "False"));
    m_needsUpdate = value;
}

// Leaves _animated as it is, so whoever wants the change to slide sets that flag first. The button
// may not exist yet; it takes the state over when it is created.
void CommunityHubLayout::SetIsCollapsed(bool collapsed)
{
    LogInfo(Orvo::Format("Community Hub Collapsed : {0}", collapsed ? "True" : "False"));
    _collapsed = collapsed;
    if (_expandCollapseButton) _expandCollapseButton->SetIsCollapsed(collapsed);
    SetNeedsUpdate(true);
}

void CommunityHubLayout::SetIsCollapsed(bool collapsed, bool animated)
{
    _animated = animated;
    SetIsCollapsed(collapsed);
}

void CommunityHubLayout::SetHandleSafeArea(bool value)
{
    _handleSafeArea = value;
    SetNeedsUpdate(true);
}

void CommunityHubLayout::SetTabBarAlignment(int alignment)
{
    _tabBarAlignment = alignment;
    // The value is kept even without a bar, and CreateTabBar applies it to the bar it makes.
    if (_tabBar) _tabBar->SetAlignment(alignment);
}

Vector2 CommunityHubLayout::SafeAreaAnchorMin() const
{
    // Before the first pass there is no context, and the game is given the whole screen.
    return _layoutContext ? _layoutContext->gameContentSafeAreaAnchorMin : Vector2{0.f, 0.f};
}

Vector2 CommunityHubLayout::SafeAreaAnchorMax() const
{
    return _layoutContext ? _layoutContext->gameContentSafeAreaAnchorMax : Vector2{1.f, 1.f};
}

// Keeps the hub's order. The position in the Tab list is also the page's tag in the tab bar, so
// callers must not reorder the result.
std::vector<CommunityHubContent*> CommunityHubLayout::Contents(CommunityHubContent::Layout layout) const
{
    std::vector<CommunityHubContent*> out;
    if (!m_Hub) return out;
    for (CommunityHubContent* c : m_Hub->CommunityHubContents())
        if (c->DisplayedLayout() == layout) out.push_back(c);
    return out;
}

// The small mode can fold at any shape. In the other modes folding is for shapes strictly between
// the two limits; at or beyond either one the hub stays docked beside the game.
bool CommunityHubLayout::IsCollapsible() const
{
    // Before the first pass the preferences' mode stands for the layout's own.
    const DisplayMode mode =
        _displayMode == DisplayMode::Unknown ? Preferences::Current().GetInterfaceDisplayMode() : _displayMode;
    if (mode == DisplayMode::Small) return true;
    const float v = regularAspectRatioLimitVertical, h = regularAspectRatioLimitHorizontal;
    if (Approximately(_aspect, v, kEpsilon) || Approximately(_aspect, h, kEpsilon)) return false;
    return _aspect > v + kEpsilon && _aspect < h - kEpsilon;
}

// The bar's thickness as a fraction of the container's side: 120 in a container 1920 wide gives
// 0.0625. With no bar, no container or a side of zero it is 0, so the bar takes nothing from the
// game.
float CommunityHubLayout::ThicknessRatio(bool horizontal) const
{
    if (!_tabBar || !container) return 0.f;
    const Vector2 size = container->GetSize();
    const float side = horizontal ? size.x : size.y;
    return side > 0.f ? _tabBar->Thickness() / side : 0.f;
}

// Asks whether the screen without the bar's strip is still longer than the compact limit. A bar at
// the side narrows the screen: 2.0 with a ratio of 0.0625 becomes 1.875. A bar at the top shortens
// it, so the aspect is divided instead: 0.5 becomes about 0.533.
bool CommunityHubLayout::TabBarStaysWhileFolded() const
{
    if (_displayMode != DisplayMode::Small) return false;
    if (Preferences::Current().GetInterfaceOrientation() == Orientation::Horizontal)
        return compactAspectRatioLimitHorizontal < _aspect * (1.f - ThicknessRatio(true));
    return _aspect / (1.f - ThicknessRatio(false)) < compactAspectRatioLimitVertical;
}

void CommunityHubLayout::OnEnable()
{
    SetNeedsUpdate(true);
    // The hub starts folded wherever folding is possible and docked elsewhere.
    SetIsCollapsed(IsCollapsible());
    engine::WeakRef<CommunityHubLayout> self(this);
    m_OrientationToken = Preferences::Current().InterfaceOrientationDidChange.Subscribe([self] {
        if (!self) return;
        LogInfo("Community Hub : _InterfaceOrientationDidChange");
        self->SetNeedsUpdate(true);
    });
    m_ModeToken = Preferences::Current().InterfaceDisplayModeDidChange.Subscribe([self] {
        if (!self) return;
        LogInfo("Community Hub : _InterfaceDisplayModeDidChange");
        self->SetNeedsUpdate(true);
    });
}

void CommunityHubLayout::OnDisable()
{
    // While quitting, the preferences are not touched and no last pass is made.
    if (Preferences::IsQuitting()) return;
    Preferences::Current().InterfaceOrientationDidChange.Unsubscribe(m_OrientationToken);
    Preferences::Current().InterfaceDisplayModeDidChange.Unsubscribe(m_ModeToken);
    // Runs when just the layout is switched off. The steps that test IsActiveAndEnabled drop out,
    // so the game rectangles and listeners get the game area of an untouched context.
    if (m_Hub && m_Hub->IsActiveAndEnabled() && !m_Hub->IsStopping()) UpdateLayout(true);
}

void CommunityHubLayout::Update()
{
    UpdateLayout(false);
    // A pass runs code of pages and listeners, which may have switched this layout off.
    if (!IsActiveAndEnabled()) return;
    if (_tabBar) _tabBar->UpdateTabs();
    // Unscaled time keeps the slide moving while the game's time is slowed or paused.
    Slide(engine::Time::GetUnscaledDeltaTime());
}

void CommunityHubLayout::UpdateLayout(bool force)
{
    Preferences& preferences = Preferences::Current();
    const DisplayMode mode = preferences.GetInterfaceDisplayMode();
    bool reloadAll = false;
    if (mode != _displayMode) {
        _displayMode = mode;
        reloadAll = true;
        // The bar and button have a template per mode. The old ones go first, because the create
        // methods do nothing while one exists, and _displayMode is already set, because they
        // choose the template by it.
        DestroyExpandCollapseButton();
        DestroyTabBar();
        CreateExpandCollapseButton();
        CreateTabBar();
        SetNeedsUpdate(true);
    }
    const engine::Rect safe = SafeAreaPixels();
    const float aspect =
        _handleSafeArea ? (safe.height > 0.f ? safe.width / safe.height : 0.f) : preferences.GetAspect();
    // A change within the tolerance is not stored, so slow drift adds up against the old value
    // until it counts.
    if (!Approximately(aspect, _aspect, kEpsilon)) {
        const float old = _aspect;
        if (_displayMode != DisplayMode::Small) {
            const float h = regularAspectRatioLimitHorizontal - 0.01f, v = regularAspectRatioLimitVertical + 0.01f;
            // Placing is by anchors, so a resize needs a pass just when it crosses a limit, each
            // taken 0.01 inward. Were the horizontal limit 1.7, going from 1.65 to 1.70 would
            // cross 1.69 and ask for one; going from 1.70 to 1.75 would not.
            if ((old < h) != (aspect < h) || (old <= v) != (aspect <= v)) SetNeedsUpdate(true);
        } else if (_layoutContext) {
            if (preferences.GetInterfaceOrientation() == Orientation::Horizontal) {
                const float t = ThicknessRatio(true), limit = compactAspectRatioLimitHorizontal;
                // Compares the shape left beside the tab bar, the same figure that decides whether
                // the bar takes space from the game.
                if ((old * (1.f - t) < limit) != (aspect * (1.f - t) < limit)) SetNeedsUpdate(true);
            } else {
                const float t = ThicknessRatio(false), limit = compactAspectRatioLimitVertical;
                if ((old / (1.f - t) < limit) != (aspect / (1.f - t) < limit)) SetNeedsUpdate(true);
            }
        }
        // Stored after the comparisons, which need the old value, and before the pass, where
        // IsCollapsible reads the new one.
        _aspect = aspect;
    }
    if (_handleSafeArea) {
        const float w = static_cast<float>(engine::Screen::Width()), h = static_cast<float>(engine::Screen::Height());
        if (w > 0.f && h > 0.f) {
            // Turns pixels into fractions of the screen. On a screen 2400 wide, a safe area from x
            // 90 with width 2220 gives 0.0375 and 0.9625.
            const Vector2 min{safe.x / w, safe.y / h}, max{(safe.x + safe.width) / w, (safe.y + safe.height) / h};
            if (!Approximately(min, _SafeAreaAnchorMin, 0.01f) || !Approximately(max, _SafeAreaAnchorMax, 0.01f)) {
                SetNeedsUpdate(true);
                _SafeAreaAnchorMin = min;
                _SafeAreaAnchorMax = max;
            }
        }
    }
    if (m_needsUpdate || force) {
        LogInfo(Orvo::Format("Community Hub : {0}, needsUpdate{1}, force{2}", "UpdateLayout",
                             m_needsUpdate ? "True" : "False", force ? "True" : "False"));
        ++m_Passes;
        // A folded hub must open when its screen no longer allows folding, as the fold button is
        // hidden there. This sets the update flag, so it comes before the check that may clear it.
        if (!IsCollapsible() && _collapsed) SetIsCollapsed(false);
        const Vector2 size = container ? container->GetSize() : Vector2{0.f, 0.f};
        // The flag is cleared once the container has kept its size since the previous pass. If it
        // went from 1920 to 1280 wide, this pass leaves the flag set and the next, finding 1280
        // again, clears it. Clearing happens before the steps run, so a request made during them
        // holds for the next frame.
        if (Approximately(size.x, _containerSize.x, 1.f) && Approximately(size.y, _containerSize.y, 1.f))
            SetNeedsUpdate(false);
        _containerSize = size;
        LayoutContext ctx;
        // The tab pages start out covering the safe area. An open page in the small mode keeps
        // these anchors; the other cases replace them in UpdateTabsLayout.
        ctx.tabsAnchorMin = _SafeAreaAnchorMin;
        ctx.tabsAnchorMax = _SafeAreaAnchorMax;
        _layoutContext = ctx;
        UpdateContentParenthood(reloadAll, _displayMode);
        UpdateContainerLayout();
        // Horizontally the tabs hang below the headers and need headersHeight, so the headers go
        // first. Vertically the headers need the tabs' lower edge, the bar's thickness and the
        // button's width, so they go last. The button follows the tabs both ways, since it sits on
        // a corner of their area.
        if (preferences.GetInterfaceOrientation() == Orientation::Horizontal) {
            UpdateHeadersLayout();
            UpdateTabsLayout();
            UpdateExpandCollapseButtonLayout();
        } else {
            UpdateTabsLayout();
            UpdateExpandCollapseButtonLayout();
            UpdateHeadersLayout();
        }
        LogInfo("Community Hub : _UpdateAutoLayoutTransforms");
        if (m_Hub) {
            for (RectTransform* r : m_Hub->TransformsToAutoLayout())
                r->SetAnchors(_layoutContext->gameContentSafeAreaAnchorMin,
                              _layoutContext->gameContentSafeAreaAnchorMax);
            // Raised after the game rectangles are anchored, so listeners find them in place.
            m_Hub->CallLayoutDidChangeEvent();
        }
    }
    // Cleared on each call, with or without a pass, so one request to animate covers one update.
    _animated = false;
}

void CommunityHubLayout::UpdateContentParenthood(bool reloadAll, DisplayMode mode)
{
    LogInfo("Community Hub : _UpdateContentParenthood");
    if (!container || !m_Hub) return;
    const auto contents = m_Hub->CommunityHubContents();
    // Collected first, because taking a child out of the container changes the list being walked.
    std::vector<RectTransform*> release;
    for (std::size_t i = 0; i < container->GetChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(container->GetChild(i));
        if (!child) continue;
        engine::GameObject* o = child->GetGameObject();
        if (o == _expandCollapseButtonRoot.Get() || o == _tabBarRoot.Get()) continue;
        const bool claimed = std::any_of(contents.begin(), contents.end(),
                                         [&](CommunityHubContent* c) { return c->DisplayedContent() == child; });
        // On a mode change pages still in use are released too, so that the loop below loads them
        // again for the new mode.
        if (reloadAll || !claimed) release.push_back(child);
    }
    for (RectTransform* child : release) {
        // Taken out at once, so the container no longer holds the child whenever the destruction
        // takes effect.
        child->SetParent(nullptr, false);
        auto it = _transformToContent.find(child);
        if (it != _transformToContent.end()) {
            // The map holds plain pointers, so a page removed from the hub must stay alive until
            // the next pass has disposed of its object here. The entry is erased first, as its key
            // is about to be destroyed. A child with no entry has no page to ask and is destroyed
            // directly.
            CommunityHubContent* page = it->second;
            _transformToContent.erase(it);
            page->DisposeDisplayedContent();
        } else {
            engine::Object::Destroy(child->GetGameObject());
        }
    }
    for (CommunityHubContent* c : contents) {
        c->LoadDisplayedContent(mode);
        RectTransform* r = c->DisplayedContent();
        // A page already in the container is left alone; a newly loaded one is attached and noted
        // for its later release.
        if (r && r->GetParent() != container.Get()) {
            r->SetParent(container.Get(), false);
            _transformToContent[r] = c;
        }
    }
}

void CommunityHubLayout::UpdateContainerLayout()
{
    if (!IsActiveAndEnabled()) return;
    LogInfo("Community Hub : _UpdateContainerLayout");
    LayoutContext& ctx = *_layoutContext;
    const Vector2 s0 = _SafeAreaAnchorMin, s1 = _SafeAreaAnchorMax;
    ctx.gameContentSafeAreaAnchorMin = s0;
    ctx.gameContentSafeAreaAnchorMax = s1;
    if (Contents(CommunityHubContent::Layout::Tab).empty()) return;
    const bool horizontal = Preferences::Current().GetInterfaceOrientation() == Orientation::Horizontal;
    if (_displayMode == DisplayMode::Small) {
        if (horizontal) {
            const float t = ThicknessRatio(true);
            if (_aspect * (1.f - t) > compactAspectRatioLimitHorizontal)
                ctx.gameContentSafeAreaAnchorMax = {s1.x - t, s1.y};
        } else {
            const float t = ThicknessRatio(false);
            if (_aspect / (1.f - t) < compactAspectRatioLimitVertical)
                ctx.gameContentSafeAreaAnchorMax = {s1.x, s1.y - t};
        }
    } else if (!IsCollapsible()) {
        // The docked hub takes the last quarter of the safe area, measured from its lower-left corner.
        if (horizontal) ctx.gameContentSafeAreaAnchorMax = {s0.x + (s1.x - s0.x) * 0.75f, s1.y};
        else ctx.gameContentSafeAreaAnchorMax = {s1.x, s0.y + (s1.y - s0.y) * 0.75f};
    }
}

void CommunityHubLayout::UpdateTabsLayout()
{
    if (!IsActiveAndEnabled()) return;
    LogInfo("Community Hub : _UpdateTabsLayout");
    LayoutContext& ctx = *_layoutContext;
    const auto tabs = Contents(CommunityHubContent::Layout::Tab);
    const std::size_t n = tabs.size();
    TabBar* bar = _tabBar.Get();
    if (n == 0) {
        // With no tab pages the selection is dropped as well, so no pointer to a removed page is
        // kept.
        Select(nullptr);
        if (bar) {
            bar->SetTabBarItems({});
            _tabBarRoot->SetActive(false);
        }
        return;
    }
    const bool small = _displayMode == DisplayMode::Small;
    const bool horizontal = Preferences::Current().GetInterfaceOrientation() == Orientation::Horizontal;
    const bool collapsible = IsCollapsible();
    // The collapsed state counts just where folding is possible.
    const bool folded = _collapsed && (small || collapsible);
    // The small bar also carries the fold tab, so one page is enough to show it. Elsewhere a
    // single page leaves nothing to choose between.
    bool showBar = small ? n >= 1 : n >= 2;
    if (folded && !TabBarStaysWhileFolded()) showBar = false;
    if (bar) _tabBarRoot->SetActive(showBar);
    // Leaves room for the headers above the page. An open page in the small mode covers them
    // instead.
    if (!small || folded) ctx.tabsOffsetMax = {0.f, -ctx.headersHeight};
    const Vector2 s0 = _SafeAreaAnchorMin, s1 = _SafeAreaAnchorMax;
    RectTransform* barRect = bar ? dynamic_cast<RectTransform*>(bar->GetTransform()) : nullptr;
    // The small bar runs along the screen's right edge when horizontal and along its top when
    // vertical. The docked bar runs along the top of the right-hand panel, or down the right side
    // of the upper one.
    if (bar) bar->SetIsHorizontal(small ? !horizontal : horizontal);
    const float t = bar ? bar->Thickness() : 0.f;
    if (small && horizontal) {
        if (folded) {
            // A folded page waits just past the right edge at full width: a safe area from 0.05 to
            // 0.95 gives anchors 1 to 1.9. Slide can then bring it in without resizing it.
            ctx.tabsAnchorMin = {1.f, s0.y};
            ctx.tabsAnchorMax = {1.f + s1.x - s0.x, s1.y};
        }
        if (barRect) Place(barRect, {s1.x, s0.y}, {s1.x, s1.y}, {-t, 0.f}, ctx.tabsOffsetMax);
        if (!folded) ctx.tabsOffsetMax.x -= t;
    } else if (small) {
        if (folded) {
            ctx.tabsAnchorMin = {s0.x, 1.f};
            ctx.tabsAnchorMax = {s1.x, 1.f + s1.y - s0.y};
        }
        if (barRect) Place(barRect, {s0.x, s1.y}, {s1.x, s1.y}, {0.f, -t}, ctx.tabsOffsetMax);
        // The headers, placed after the tabs in this orientation, start below the bar.
        ctx.headersStartY = -t;
        if (!folded) ctx.tabsOffsetMax.y -= t;
    } else if (horizontal) {
        if (folded) {
            // Folded, the panel lies one quarter of the screen beyond the edge; open, it takes the
            // last quarter of the safe area, 0.725 to 0.95 for one from 0.05 to 0.95.
            ctx.tabsAnchorMin = {1.f, s0.y};
            ctx.tabsAnchorMax = {1.25f, s1.y};
        } else {
            ctx.tabsAnchorMin = {s0.x + (s1.x - s0.x) * 0.75f, s0.y};
            ctx.tabsAnchorMax = {s1.x, s1.y};
        }
        if (barRect && showBar) {
            Place(barRect, {ctx.tabsAnchorMin.x, ctx.tabsAnchorMax.y}, ctx.tabsAnchorMax, {0.f, -t},
                  {0.f, -ctx.headersHeight});
            // The page starts where the bar ends; with the bar hidden it keeps the full height.
            ctx.tabsOffsetMax.y -= t;
        }
    } else {
        if (folded) {
            ctx.tabsAnchorMin = {s0.x, 1.f};
            ctx.tabsAnchorMax = {s1.x, 1.25f};
        } else {
            ctx.tabsAnchorMin = {s0.x, s0.y + (s1.y - s0.y) * 0.75f};
            ctx.tabsAnchorMax = {s1.x, s1.y};
        }
        if (barRect && showBar) {
            Place(barRect, {ctx.tabsAnchorMax.x, ctx.tabsAnchorMin.y}, ctx.tabsAnchorMax, {-t, 0.f},
                  {0.f, -ctx.headersHeight});
            ctx.tabsOffsetMax.x -= t;
        }
    }
    // Without animation the pages jump to their place. With it they stay where they are, and Slide
    // moves them over the next frames.
    if (!_animated)
        for (CommunityHubContent* c : tabs)
            if (RectTransform* r = c->DisplayedContent())
                Place(r, ctx.tabsAnchorMin, ctx.tabsAnchorMax, ctx.tabsOffsetMin, ctx.tabsOffsetMax);
    if (bar && m_Hub && m_Hub->Skin()) {
        const auto& skin = *m_Hub->Skin();
        const auto& make = skin.tabPrefabs[_displayMode];
        std::vector<TabBar::TabBarItem> items;
        auto addTab = [&](int tag, const CommunityHubSkin::TabIcons& icons) {
            if (!make) return;
            // The tabs are made anew on each pass, so their icons and direction follow the current
            // state. A bar without a tab container takes them directly.
            engine::GameObject* o = make(bar->TabContainer() ? bar->TabContainer() : barRect);
            Tab* tab = o ? o->GetComponent<Tab>() : nullptr;
            if (!tab) return;
            tab->Setup(icons, bar->toggleGroup.Get(), bar->IsHorizontal());
            items.push_back({tag, tab, dynamic_cast<RectTransform*>(o->GetTransform())});
        };
        if (small) {
            CommunityHubSkin::TabIcons fold;
            // A horizontal screen has an upright bar in the small mode, hence the icons for the
            // vertical bar, and the reverse.
            fold.spriteOff = horizontal ? (_collapsed ? skin.expandButtonInVerticalTabBarIcon
                                                      : skin.collapseButtonInVerticalTabBarIcon)
                                        : (_collapsed ? skin.expandButtonInHorizontalTabBarIcon
                                                      : skin.collapseButtonInHorizontalTabBarIcon);
            // Any tag from n up means fold or unfold to OnTabBarDidSelectItem. With three pages
            // the pages have tags 0 to 2 and this tab has 4.
            addTab(static_cast<int>(n) + 1, fold);
        }
        for (std::size_t i = 0; i < n; ++i) addTab(static_cast<int>(i), tabs[i]->TabIcons);
        bar->SetTabBarItems(items);
    }
    // The last selection is looked up by address and not followed, so a page removed meanwhile
    // does no harm; the first tab then takes its place.
    auto selected = std::find(tabs.begin(), tabs.end(), _selectedContentInTabs);
    if (selected != tabs.end()) {
        Select(*selected);
        if (bar) bar->SetSelectedItemTag(static_cast<int>(selected - tabs.begin()));
    } else {
        Select(tabs.front());
        if (bar) bar->SetSelectedItemTag(0);
    }
}

void CommunityHubLayout::UpdateExpandCollapseButtonLayout()
{
    LogInfo("Community Hub : _UpdateExpandCollapseButtonLayout");
    if (!_expandCollapseButtonRoot) return;
    LayoutContext& ctx = *_layoutContext;
    const bool small = _displayMode == DisplayMode::Small;
    // In the small mode the fold tab does this button's work whenever the bar is showing, so the
    // button is for a folded hub whose bar is hidden too.
    const bool hide = Contents(CommunityHubContent::Layout::Tab).empty() || !IsCollapsible() ||
                      (small && (!_collapsed || TabBarStaysWhileFolded()));
    _expandCollapseButtonRoot->SetActive(!hide);
    if (hide) return;
    auto* r = dynamic_cast<RectTransform*>(_expandCollapseButtonRoot->GetTransform());
    const bool horizontal = Preferences::Current().GetInterfaceOrientation() == Orientation::Horizontal;
    // The pivot is the button's upper right corner, so the button hangs outside the page: to the
    // left of a right-hand panel, or below an upper one. Folded, that corner is on the screen's
    // edge and the button stays in view.
    const Vector2 point = horizontal ? Vector2{ctx.tabsAnchorMin.x, ctx.tabsAnchorMax.y}
                                     : Vector2{ctx.tabsAnchorMax.x, ctx.tabsAnchorMin.y};
    r->SetAnchors(point, point);
    r->SetPivot({1.f, 1.f});
    r->SetAnchoredPosition({0.f, -ctx.headersHeight});
    // Read by UpdateHeadersLayout when it runs after this step, to move the headers left of the
    // button.
    ctx.expandCollapseButtonWidth = r->GetSize().x;
}

void CommunityHubLayout::UpdateHeadersLayout()
{
    if (!IsActiveAndEnabled()) return;
    LogInfo("Community Hub : _UpdateHeadersLayout");
    LayoutContext& ctx = *_layoutContext;
    const bool hasTabs = !Contents(CommunityHubContent::Layout::Tab).empty();
    const bool vertical = Preferences::Current().GetInterfaceOrientation() == Orientation::Vertical;
    // Headers stack downwards from the upper right corner of the safe area, or from the lower edge
    // of a docked upper panel.
    Vector2 point = _SafeAreaAnchorMax;
    if (hasTabs && vertical && _displayMode != DisplayMode::Small && (!_collapsed || !IsCollapsible()))
        point = {_SafeAreaAnchorMax.x, ctx.tabsAnchorMin.y};
    float y = ctx.headersStartY;
    for (CommunityHubContent* c : Contents(CommunityHubContent::Layout::Header)) {
        RectTransform* r = c->DisplayedContent();
        if (!r) continue;
        r->SetAnchors(point, point);
        r->SetAnchoredPosition({-ctx.expandCollapseButtonWidth, y});
        // Scaled heights add up: from 0, headers 60 and 40 high at scale 1 are put at 0 and -60
        // and give a headersHeight of 100. A page with no object takes no room.
        y -= r->GetSize().y * r->GetLocalScale().y;
    }
    ctx.headersHeight = -y;
}

void CommunityHubLayout::Slide(float deltaSeconds)
{
    if (!_layoutContext) return;
    // Each frame covers a share of the remaining way, so the slide slows towards its end. A frame
    // of 0.02 seconds covers a fifth; one of 0.1 seconds or more arrives at once.
    const float f = std::clamp(deltaSeconds * 10.f, 0.f, 1.f);
    const LayoutContext& ctx = *_layoutContext;
    for (CommunityHubContent* c : Contents(CommunityHubContent::Layout::Tab)) {
        RectTransform* r = c->DisplayedContent();
        if (!r) continue;
        r->SetAnchorMin(MoveTowards(r->GetAnchorMin(), ctx.tabsAnchorMin, f));
        r->SetAnchorMax(MoveTowards(r->GetAnchorMax(), ctx.tabsAnchorMax, f));
        r->SetOffsetMin(MoveTowards(r->GetOffsetMin(), ctx.tabsOffsetMin, f));
        r->SetOffsetMax(MoveTowards(r->GetOffsetMax(), ctx.tabsOffsetMax, f));
    }
}

void CommunityHubLayout::CreateExpandCollapseButton()
{
    if (_expandCollapseButtonRoot || !m_Hub || !m_Hub->Skin()) return;
    LogInfo("Community Hub : _CreateExpandCollapseButton");
    engine::GameObject* o = nullptr;
    auto* button = MakePart<ExpandCollapseButton>(m_Hub->Skin()->expandCollapseButtonPrefabs, _displayMode,
                                                  container.Get(), "Incomplete ExpandCollapseButton Prefab", o);
    if (!button) return;
    _expandCollapseButtonRoot = o;
    _expandCollapseButton = button;
    // The state may have been set before the button existed, as OnEnable does.
    button->SetIsCollapsed(_collapsed);
    engine::WeakRef<CommunityHubLayout> self(this);
    button->onExpandCollapseButtonClicked.Subscribe([self] {
        if (self) self->OnExpandCollapseButtonClicked();
    });
}

void CommunityHubLayout::CreateTabBar()
{
    if (_tabBarRoot || !m_Hub || !m_Hub->Skin()) return;
    LogInfo("Community Hub : _CreateTabBar");
    engine::GameObject* o = nullptr;
    auto* bar =
        MakePart<TabBar>(m_Hub->Skin()->tabBarPrefabs, _displayMode, container.Get(), "Incomplete TabBar Prefab", o);
    if (!bar) return;
    _tabBarRoot = o;
    _tabBar = bar;
    // A chosen alignment is applied to the new bar. Otherwise the bar's own is taken over, and is
    // then carried to the bar made after a mode change.
    if (_tabBarAlignment != TabBar::Unknown) bar->SetAlignment(_tabBarAlignment);
    else _tabBarAlignment = bar->Alignment();
    engine::WeakRef<CommunityHubLayout> self(this);
    bar->OnTabBarDidSelectItem.Subscribe([self](int tag) {
        if (self) self->OnTabBarDidSelectItem(tag);
    });
}

void CommunityHubLayout::DestroyExpandCollapseButton()
{
    if (!_expandCollapseButtonRoot) return;
    LogInfo("Community Hub : _DestroyExpandCollapseButton");
    _expandCollapseButtonRoot->GetTransform()->SetParent(nullptr, false);
    engine::Object::Destroy(_expandCollapseButtonRoot.Get());
    // CreateExpandCollapseButton tests this reference, so it has to be empty before a new button
    // can be made.
    _expandCollapseButtonRoot.Reset();
    _expandCollapseButton.Reset();
}

void CommunityHubLayout::DestroyTabBar()
{
    if (!_tabBarRoot) return;
    LogInfo("Community Hub : _DestroyTabBar");
    _tabBarRoot->GetTransform()->SetParent(nullptr, false);
    engine::Object::Destroy(_tabBarRoot.Get());
    _tabBarRoot.Reset();
    _tabBar.Reset();
}

// Takes the same path as a tap on the tab, so a folded hub also opens. Content that is not among
// the tab pages is ignored.
void CommunityHubLayout::SelectTabContent(CommunityHubContent* content)
{
    LogInfo("Community Hub : SelectTabContent");
    const auto tabs = Contents(CommunityHubContent::Layout::Tab);
    auto it = std::find(tabs.begin(), tabs.end(), content);
    if (it != tabs.end()) OnTabBarDidSelectItem(static_cast<int>(it - tabs.begin()));
}

void CommunityHubLayout::OnTabBarDidSelectItem(int tag)
{
    LogInfo("Community Hub : _OnTabBarDidSelectItem");
    const auto tabs = Contents(CommunityHubContent::Layout::Tab);
    if (tag < 0) return;
    // Tags past the pages belong to the fold tab.
    if (static_cast<std::size_t>(tag) >= tabs.size()) return OnExpandCollapseButtonClicked();
    CommunityHubContent* page = tabs[static_cast<std::size_t>(tag)];
    Select(page);
    // Choosing a page while folded opens the hub. The page is selected first, so it is the one
    // that slides in.
    if (_collapsed) OnExpandCollapseButtonClicked();
    page->OnTabSelected();
}

void CommunityHubLayout::Select(CommunityHubContent* content)
{
    _selectedContentInTabs = content;
    if (content) {
        // Later siblings are drawn on top: first the page, then the tab bar over it, then the
        // headers outside the small mode. In the small mode the open page covers the headers.
        if (RectTransform* r = content->DisplayedContent()) r->SetAsLastSibling();
        if (_tabBarRoot) _tabBarRoot->GetTransform()->SetAsLastSibling();
        if (_displayMode != DisplayMode::Small)
            for (CommunityHubContent* header : Contents(CommunityHubContent::Layout::Header))
                if (RectTransform* r = header->DisplayedContent()) r->SetAsLastSibling();
    }
    // Pages with active background activity stay switched on behind the selected one; the others
    // are switched off. With null content no page is switched on.
    for (CommunityHubContent* c : Contents(CommunityHubContent::Layout::Tab)) {
        RectTransform* r = c->DisplayedContent();
        if (!r) continue;
        if (c == content) r->GetGameObject()->SetActive(true);
        else if (c->BackgroundActivity() == CommunityHubContent::ActivityType::Inactive)
            r->GetGameObject()->SetActive(false);
    }
}

void CommunityHubLayout::OnExpandCollapseButtonClicked()
{
    LogInfo("Community Hub : _OnExpandCollapseButtonClicked");
    // Set before the change, so that the coming pass leaves the pages to Slide.
    _animated = true;
    SetIsCollapsed(!_collapsed);
}

// Null on an object without a rectangle transform, in which case Link and OnDisable leave the
// hub's list alone.
void AutoLayoutRectTransform::Awake() { _rectTransform = dynamic_cast<RectTransform*>(GetTransform()); }

void AutoLayoutRectTransform::OnEnable()
{
    if (CommunityHubLauncher* launcher = CommunityHubLauncher::Current()) {
        engine::WeakRef<AutoLayoutRectTransform> self(this);
        m_Token = launcher->communityHubDidStart.Subscribe([self] {
            if (self) self->Link();
        });
    }
    // Covers a hub already running, while the subscription covers later launches. Linking twice is
    // harmless, as the hub does not list a rectangle twice.
    Link();
}

void AutoLayoutRectTransform::Link()
{
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    if (launcher && launcher->GetCommunityHub() && _rectTransform)
        launcher->GetCommunityHub()->AddTransformToAutoLayout(_rectTransform.Get());
}

void AutoLayoutRectTransform::OnDisable()
{
    if (Preferences::IsQuitting()) return;
    CommunityHubLauncher* launcher = CommunityHubLauncher::Current();
    if (!launcher) return;
    // Ends the subscription even when no hub is running, so a later launch does not enrol a
    // disabled rectangle.
    launcher->communityHubDidStart.Unsubscribe(m_Token);
    if (launcher->GetCommunityHub() && _rectTransform)
        launcher->GetCommunityHub()->RemoveTransformToAutoLayout(_rectTransform.Get());
}

}  // namespace CorvaneNet::UserInterface
