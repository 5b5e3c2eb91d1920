// Keyboard and handheld shortcuts: a shortcut is a named list of key codes (the engine's numbering; 323 and
// 324 are the left and right mouse buttons), on while no disabler holds it off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class EKeyState : std::int32_t { Down = 1, Hold = 2, Up = 4 };
inline EKeyState operator|(EKeyState a, EKeyState b) { return EKeyState(std::int32_t(a) | std::int32_t(b)); }
inline bool HasKeyState(EKeyState set, EKeyState state) { return (std::int32_t(set) & std::int32_t(state)) != 0; }

// The handheld console's buttons, as the key codes they arrive as.
enum class ESteamDeckButton : std::int32_t {
    None = 0,
    South_A = 32,
    East_B = 101,
    West_X = 114,
    North_Y = 102,
    Back = 27,
    Start = 9,
    DPad_Up = 273,
    DPad_Down = 274,
    DPad_Left = 276,
    DPad_Right = 275,
    LStickClick = 324,
    RStickClick = 323,
};

namespace SteamDeckButtonExtensions {
inline int ToKeyCode(ESteamDeckButton button) { return static_cast<int>(button); }
}  // namespace SteamDeckButtonExtensions

class InputShortcut {
public:
    InputShortcut(std::string name, std::vector<int> keys, std::vector<ESteamDeckButton> steamDeckKeys = {})
        : m_Name(std::move(name)), m_KeyList(std::move(keys)), m_SteamDeckKeyList(std::move(steamDeckKeys))
    {}

    const std::string& Name() const { return m_Name; }
    const std::vector<int>& GetAllKeyCodes() const { return m_KeyList; }
    const std::vector<ESteamDeckButton>& SteamDeckKeys() const { return m_SteamDeckKeyList; }
    bool IsActive = true;

    // Whether the key (a key code, a mouse button's code, or the code a controller button arrives as on the
    // handheld) is in that state this frame.
    static bool Test(EKeyState state, int keyCode);

private:
    std::string m_Name;
    std::vector<int> m_KeyList;
    std::vector<ESteamDeckButton> m_SteamDeckKeyList;
};

using InputShortcutRef = std::shared_ptr<InputShortcut>;

// The designer's list of shortcuts (the disabler manager's list of every shortcut that may be disabled).
class InputShortcutList {
public:
    std::vector<InputShortcutRef> List;

    InputShortcutRef& operator[](std::size_t i) { return List[i]; }
    std::size_t Count() const { return List.size(); }
    void Add(InputShortcutRef s) { List.push_back(std::move(s)); }
    bool Contains(const InputShortcutRef& s) const;
    int IndexOf(const InputShortcutRef& s) const;
    bool Remove(const InputShortcutRef& s);
    void Clear() { List.clear(); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
};
