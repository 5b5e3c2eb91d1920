/*
 * Turns a target string into a game object, the object into a screen point, and the point into SDL
 * events for the next frame to handle. Actions on a target go through PointOf and then MoveTo, and
 * pointer and key events are each followed by a frame, so the interface can react before the next
 * one. Lookups walk the active objects afresh at each call, and no object pointer is kept in the
 * driver. Failures go through Fail, which stores the message that LastError returns.
 */
#include "engine/render/UiDriver.h"

#include <SDL.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Empty names are dropped, so "/Canvas//Panel/" gives Canvas and Panel. The parts are views into
// the path and must not outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return parts;
}

// Matches parts[at] among the direct children and goes one level deeper for each name. When a
// child of the right name leads nowhere, the loop goes on to its siblings, so two children may
// share a name and the path still resolves through the second.
GameObject* Descend(GameObject* o, const std::vector<std::string_view>& parts, std::size_t at)
{
    if (at == parts.size()) return o;
    for (std::size_t i = 0; i < o->GetChildCount(); ++i) {
        GameObject* c = o->GetChild(i);
        if (c->IsActiveInHierarchy() && c->GetName() == parts[at])
            if (GameObject* found = Descend(c, parts, at + 1)) return found;
    }
    return nullptr;
}

// Depth first, a parent before its children and children in order, so the first match in tree
// order wins. An inactive object ends the search of its whole branch.
template <typename F>
GameObject* FirstActive(GameObject& o, F&& match)
{
    if (!o.IsActiveInHierarchy()) return nullptr;
    if (match(o)) return &o;
    for (std::size_t i = 0; i < o.GetChildCount(); ++i)
        if (GameObject* found = FirstActive(*o.GetChild(i), match)) return found;
    return nullptr;
}

// The size test keeps a lone quote character from counting as both the opening and the closing
// quote.
bool IsLabel(std::string_view target) { return target.size() >= 2 && target.front() == '"' && target.back() == '"'; }

// True when one object is the other or an ancestor of it, in either direction. Click needs both: a
// label names the text's object while the hit may be the button around it, and a path may name the
// button while the hit is the text inside.
bool Related(GameObject* a, GameObject* b)
{
    for (GameObject* o = a; o; o = o->GetParent())
        if (o == b) return true;
    for (GameObject* o = b; o; o = o->GetParent())
        if (o == a) return true;
    return false;
}

std::string Quote(std::string_view target)
{
    if (IsLabel(target)) return std::string(target);
    std::string quoted;
    quoted.reserve(target.size() + 2);
    quoted.push_back('\'');
    quoted.append(target);
    quoted.push_back('\'');
    return quoted;
}

// Inactive objects are listed and marked here, though the lookups skip them, so a dump can show
// why a target was not found.
void DumpObject(std::ostringstream& out, GameObject& o, int depth)
{
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.GetName();
    if (!o.IsActiveInHierarchy()) out << " (inactive)";
    if (auto* r = dynamic_cast<RectTransform*>(o.GetTransform())) {
        Rect s = r->GetScreenRect();
        out << " [" << s.x << ", " << s.y << ", " << s.width << " x " << s.height << "]";
    }
    if (Text* t = o.GetComponent<Text>()) out << " text=\"" << StripRichText(t->GetText()) << "\"";
    out << "\n";
    for (std::size_t i = 0; i < o.GetChildCount(); ++i) DumpObject(out, *o.GetChild(i), depth + 1);
}

}  // namespace

UiDriver::UiDriver(std::function<void()> stepFrame) : m_Step(std::move(stepFrame))
{
    // Events are started only when nobody has started them yet, and m_OwnsEvents records that, so
    // the destructor does not shut down a subsystem that the program still uses.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) m_OwnsEvents = true;
        else Debug::LogError(std::string("UiDriver: no SDL events: ") + SDL_GetError());
    }
}

UiDriver::~UiDriver()
{
    if (m_OwnsEvents) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

GameObject* UiDriver::FindByPath(std::string_view path)
{
    std::vector<std::string_view> parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (GameObject* root : detail::AllRoots()) {
        GameObject* found = nullptr;
        // The first name may be anywhere; the rest must follow as children.
        FirstActive(*root, [&](GameObject& o) {
            // The match succeeds only when the rest of the path follows too. For "Panel/OK" with
            // two Panels, a first one without an OK child returns false and the search moves on to
            // the second. FirstActive's own result would be the Panel, so the end of the path is
            // carried out in found.
            if (o.GetName() != parts[0]) return false;
            found = Descend(&o, parts, 1);
            return found != nullptr;
        });
        if (found) return found;
    }
    return nullptr;
}

GameObject* UiDriver::FindByLabel(std::string_view label)
{
    for (GameObject* root : detail::AllRoots())
        if (GameObject* found = FirstActive(*root, [&](GameObject& o) {
                // The comparison is on the whole text without its tags: "Save" does not match
                // "Save as". A disabled text is passed over even when its object is active.
                Text* t = o.GetComponent<Text>();
                return t && t->GetEnabled() && StripRichText(t->GetText()) == label;
            }))
            return found;
    return nullptr;
}

GameObject* UiDriver::Find(std::string_view target) const
{
    if (IsLabel(target)) return FindByLabel(target.substr(1, target.size() - 2));
    return FindByPath(target);
}

// Returns false so that a caller can store the message and leave in one statement. The message is
// built before the call, so it may contain the previous m_Error, as the actions do to put their
// name before PointOf's reason.
bool UiDriver::Fail(std::string message)
{
    m_Error = std::move(message);
    return false;
}

bool UiDriver::PointOf(std::string_view target, Vector2& point)
{
    GameObject* o = Find(target);
    if (!o) return Fail("no widget " + Quote(target) + " on the screen");
    auto* r = dynamic_cast<RectTransform*>(o->GetTransform());
    if (!r) return Fail(Quote(target) + " is not an interface object");
    point = r->GetScreenRect().center();
    // Only the centre has to be on the screen, so a widget partly cut off still passes. The far
    // edges are excluded: at a width of 1280, x = 1279.5 passes and 1280 fails.
    if (point.x < 0.f || point.y < 0.f || point.x >= Screen::Width() || point.y >= Screen::Height())
        return Fail(Quote(target) + " lies outside the screen");
    return true;
}

// SDL copies the event into its queue, so the caller's local event may go out of scope at once.
// The untyped pointer keeps SDL out of the header.
void UiDriver::Push(const void* sdlEvent)
{
    SDL_Event copy = *static_cast<const SDL_Event*>(sdlEvent);
    SDL_PushEvent(&copy);
}

void UiDriver::MoveTo(Vector2 p)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(p.x);
    e.motion.y = static_cast<Sint32>(p.y);
    Push(&e);
    m_Step();
}

// Steps a frame for each half of a click, so the press and the release reach the interface in
// separate frames.
void UiDriver::Button(Vector2 p, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(p.x);
    e.button.y = static_cast<Sint32>(p.y);
    Push(&e);
    m_Step();
}

bool UiDriver::Click(std::string_view target)
{
    Vector2 p;
    if (!PointOf(target, p)) return Fail("click: " + m_Error);
    MoveTo(p);
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(p, hits);
    // Looked up again because MoveTo ran a frame, in which the object may have gone or been
    // replaced.
    GameObject* o = Find(target);
    // Only a first hit on an unrelated object stops the click; when nothing is hit, the press
    // still goes ahead.
    if (!hits.empty() && o && !Related(hits.front().gameObject, o))
        return Fail("click: " + Quote(target) + " is covered by '" + hits.front().gameObject->GetName() + "'");
    Button(p, true);
    Button(p, false);
    return true;
}

bool UiDriver::ClickAt(Vector2 point)
{
    MoveTo(point);
    Button(point, true);
    Button(point, false);
    return true;
}

bool UiDriver::Hover(std::string_view target)
{
    Vector2 p;
    if (!PointOf(target, p)) return Fail("hover: " + m_Error);
    MoveTo(p);
    return true;
}

bool UiDriver::Drag(std::string_view target, float dx, float dy)
{
    Vector2 p;
    if (!PointOf(target, p)) return Fail("drag: " + m_Error);
    MoveTo(p);
    Button(p, true);
    constexpr int steps = 8;
    // Moving in eight parts, a frame each, gives the interface a real run of motion: dy = -200
    // moves by -25 a frame. The last part lands on the full offset, where the button is then
    // released.
    for (int i = 1; i <= steps; ++i) MoveTo({p.x + dx * i / steps, p.y + dy * i / steps});
    Button({p.x + dx, p.y + dy}, false);
    return true;
}

bool UiDriver::Scroll(std::string_view target, float notches)
{
    Vector2 p;
    if (!PointOf(target, p)) return Fail("scroll: " + m_Error);
    MoveTo(p);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field loses fractions, so half a notch gives 0 here and 0.5 in preciseY.
    // The event is given no position, which is why the pointer is moved first.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(&e);
    m_Step();
    return true;
}

bool UiDriver::Type(std::string_view text)
{
    // SDL carries at most 31 bytes a text event: split on code point boundaries.
    while (!text.empty()) {
        // The limit leaves room for the closing zero. The loop below looks at the first byte left
        // out: when a two-byte character fills bytes 30 and 31, n drops from 31 to 30 and the
        // character goes whole into the next event.
        std::size_t n = std::min<std::size_t>(text.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
        while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        text.copy(e.text.text, n);
        e.text.text[n] = '\0';
        Push(&e);
        text.remove_prefix(n);
    }
    // All the pieces are queued before this one frame, so a long text takes no more frames than a
    // short one.
    m_Step();
    return true;
}

bool UiDriver::Key(std::string_view name)
{
    SDL_Keycode key = SDL_GetKeyFromName(std::string(name).c_str());
    if (key == SDLK_UNKNOWN) return Fail("key: no key named '" + std::string(name) + "'");
    // A frame runs after the press and another after the release, so the key is seen held for a
    // frame.
    for (bool down : {true, false}) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        Push(&e);
        m_Step();
    }
    return true;
}

void UiDriver::Wait(int frames)
{
    for (int i = 0; i < frames; ++i) m_Step();
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition, int maxFrames)
{
    // The condition is tested once more than frames are stepped: a limit of 2 gives three tests
    // and two frames, and a limit of 0 tests once without stepping.
    for (int i = 0; i <= maxFrames; ++i) {
        if (condition()) return true;
        // Nothing more comes once the program is quitting: the wait ends at once rather than after its frames.
        if (engine::Application::IsQuitRequested()) return Fail("the program is quitting");
        if (i < maxFrames) m_Step();
    }
    return Fail("the condition did not hold within " + std::to_string(maxFrames) + " frames");
}

bool UiDriver::WaitUntilWithin(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
        if (condition()) return true;
        if (engine::Application::IsQuitRequested()) return Fail("the program is quitting");
        // The deadline is checked after the condition, so even a limit of zero tests once, and
        // what the last frame brought still counts. A frame under way is not cut short, so the
        // wait can overrun by one.
        if (std::chrono::steady_clock::now() >= deadline) break;
        m_Step();
    }
    return Fail("the condition did not hold within " + std::to_string(limit.count()) + " ms");
}

bool UiDriver::WaitForWithin(std::string_view target, std::chrono::milliseconds limit)
{
    if (WaitUntilWithin([&] { return Find(target) != nullptr; }, limit)) return true;
    return Fail("wait-for: no widget " + Quote(target) + " appeared within " + std::to_string(limit.count()) + " ms");
}

bool UiDriver::WaitFor(std::string_view target, int maxFrames)
{
    if (WaitUntil([&] { return Find(target) != nullptr; }, maxFrames)) return true;
    return Fail("wait-for: no widget " + Quote(target) + " appeared within " + std::to_string(maxFrames) + " frames");
}

bool UiDriver::Expect(std::string_view target)
{
    if (Find(target)) return true;
    return Fail("expect: no widget " + Quote(target) + " on the screen");
}

std::string UiDriver::DumpTree()
{
    std::ostringstream out;
    for (GameObject* root : detail::AllRoots()) DumpObject(out, *root, 0);
    return out.str();
}

bool UiDriver::WriteTree(const std::string& path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The flush pushes buffered text out while its failure can still be reported; otherwise a
    // write error could surface only when the stream closes.
    if (!out || !(out << DumpTree()) || !out.flush()) return Fail("dump-tree: cannot write " + path);
    return true;
}

bool UiDriver::Screenshot(const std::string& path)
{
    if (!Display::IsOpen()) return Fail("screenshot: no display is open");
    if (!Display::SavePng(path)) return Fail("screenshot: cannot write " + path);
    return true;
}

}  // namespace engine
