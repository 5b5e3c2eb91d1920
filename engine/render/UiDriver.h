// Drives the real interface the way a player does: finds widgets by name path or label, clicks, drags,
// scrolls, presses keys and types through SDL's event queue and the event system, steps frames, waits
// for widgets, dumps the widget tree and saves screenshots. Used by tests and by `solwend --script`.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/UiTypes.h"

namespace engine {

class GameObject;

class UiDriver {
public:
    // stepFrame runs one frame on a fixed step (a HeadlessDriver's Step, or the program's own).
    explicit UiDriver(std::function<void()> stepFrame);
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    // A target is a name path ("Canvas/Panel/Button": the first name anywhere, then children by name) or
    // a label in double quotes ("\"Press me\"": the object of an active text showing exactly that,
    // rich-text tags aside). nullptr when nothing active matches.
    GameObject* Find(std::string_view target) const;
    static GameObject* FindByPath(std::string_view path);
    static GameObject* FindByLabel(std::string_view label);

    // Each action returns false and leaves a message in LastError() when it cannot be done.
    bool Click(std::string_view target);
    // Moves the pointer onto the target and leaves it there (hover; tooltips open after their delay).
    bool Hover(std::string_view target);
    // Presses and releases the left button at a window point (pixels, origin at the top left), whatever is there.
    bool ClickAt(Vector2 point);
    // Presses on the target, moves by (dx, dy) screen pixels over a few frames and releases.
    bool Drag(std::string_view target, float dx, float dy);
    // Wheel notches over the target; positive scrolls up (away from the player), as SDL reports it.
    bool Scroll(std::string_view target, float notches);
    // Text typed into whatever has the keyboard focus.
    bool Type(std::string_view text);
    // A key by SDL's name ("Return", "Escape", "Tab", "Down", "A"), pressed and released.
    bool Key(std::string_view name);
    void Wait(int frames);
    // Steps frames until the target exists (at most maxFrames).
    bool WaitFor(std::string_view target, int maxFrames = 600);
    bool WaitUntil(const std::function<bool()>& condition, int maxFrames = 600);
    // The same bounded by time, not frames: a wait on another process (a server's answer) lasts as long whatever
    // the frame rate (a Release build steps frames many times faster than a Debug one).
    bool WaitUntilWithin(const std::function<bool()>& condition, std::chrono::milliseconds limit);
    bool WaitForWithin(std::string_view target, std::chrono::milliseconds limit);
    bool Expect(std::string_view target);

    // Every object of the loaded scenes, one a line, indented by depth: name, state, rectangle and text.
    static std::string DumpTree();
    bool WriteTree(const std::string& path);
    bool Screenshot(const std::string& path);

    const std::string& LastError() const { return m_Error; }
    // The screen point an action aims at for a target: the centre of its rectangle.
    bool PointOf(std::string_view target, Vector2& point);

private:
    bool Fail(std::string message);
    void Push(const void* sdlEvent);
    void MoveTo(Vector2 p);
    void Button(Vector2 p, bool down);

    std::function<void()> m_Step;
    std::string m_Error;
    bool m_OwnsEvents = false;
};

}  // namespace engine
