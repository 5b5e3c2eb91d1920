// The monkey: random input through SDL's event queue on the real interface, from the main menu on. Most turns
// click one of the widgets that can be used now (so menus, options, game creation, the in-game menu and the
// card pages are all reached); the others click anywhere (the board), drag, turn the wheel, press a key or type.
#include <SDL.h>

#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/UiDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/GameManager.h"
#include "app/LocalizationInterface.h"
#include "main/autoplay/Autoplay.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/PresenterBridge.h"
#include "ui/common/UIManager.h"

namespace Autoplay {
namespace {

class Monkey {
public:
    Monkey(const MonkeyOptions& options, std::function<void()> step)
        : m_Options(options), m_Step(std::move(step)), m_Random(static_cast<unsigned>(options.Seed))
    {}

    int Run();

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_Random); }
    void Step(int frames = 1)
    {
        for (int i = 0; i < frames && m_Frames < m_Options.Frames; ++i) {
            DisarmQuitButtons();
            m_Step();
            ++m_Frames;
        }
    }
    void Move(float x, float y)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<Sint32>(x);
        e.motion.y = static_cast<Sint32>(y);
        SDL_PushEvent(&e);
        Step();
    }
    void Press(float x, float y, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(x);
        e.button.y = static_cast<Sint32>(y);
        SDL_PushEvent(&e);
        Step();
    }
    void ClickAt(float x, float y)
    {
        Move(x, y);
        Press(x, y, true);
        Press(x, y, false);
    }
    void Key(const char* name)
    {
        const SDL_Keycode key = SDL_GetKeyFromName(name);
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = key;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
            SDL_PushEvent(&e);
            Step();
        }
    }
    // The monkey never quits the program it is testing. A quit button (the main menu's, the in-game menu's) can
    // come up between choosing a point and pressing it, or hold the keys' focus when Return goes in, so each one is
    // made unusable before every frame: no click, key or focus navigation can press it.
    static void DisarmQuitButtons()
    {
        for (engine::Selectable* selectable : engine::Selectable::AllSelectables()) {
            engine::GameObject* object = selectable ? selectable->GetGameObject() : nullptr;
            if (object && object->GetName() == "QuitButton" && selectable->IsInteractable())
                selectable->SetInteractable(false);
            // The back key on the main menu asks whether to quit: its Yes is a quit button too.
            if (object && selectable->IsInteractable() && IsQuitConfirmation(*object))
                selectable->SetInteractable(false);
        }
    }
    static bool IsQuitConfirmation(engine::GameObject& button)
    {
        const UI::GenericPopup* popup = button.GetComponentInParent<UI::GenericPopup>();
        if (!popup || popup->DefaultYesButton != &button || !popup->Message) return false;
        const std::string question = LocalizationInterface::GetLocalizedText("Popup/QuitAppConfirm");
        return popup->Message->GetText() == question;
    }
    // The usable widgets on the screen now.
    std::vector<engine::Rect> Usable() const
    {
        std::vector<engine::Rect> rects;
        const float width = static_cast<float>(engine::Screen::Width());
        const float height = static_cast<float>(engine::Screen::Height());
        for (engine::Selectable* selectable : engine::Selectable::AllSelectables()) {
            if (!selectable || !selectable->GetEnabled() || !selectable->IsInteractable()) continue;
            engine::GameObject* object = selectable->GetGameObject();
            if (!object || !object->IsActiveInHierarchy()) continue;
            auto* rect = dynamic_cast<engine::RectTransform*>(object->GetTransform());
            if (!rect) continue;
            const engine::Rect screen = rect->GetScreenRect();
            const engine::Vector2 centre = screen.center();
            if (centre.x < 0 || centre.y < 0 || centre.x >= width || centre.y >= height) continue;
            rects.push_back(screen);
        }
        return rects;
    }

    const MonkeyOptions& m_Options;
    std::function<void()> m_Step;
    std::mt19937 m_Random;
    long m_Frames = 0;
};

int Monkey::Run()
{
    std::string fatal;
    const engine::EventToken token = engine::Debug::LogMessageReceived().Subscribe(
        [&fatal](const std::string& text, const std::string&, engine::LogType) {
            if (text.find("[FATAL") != std::string::npos && fatal.empty()) fatal = text;
        });
    UI::PresenterBridge::SkipAnimationSetting = [](bool) { return true; };
    static const char* const kKeys[] = {"Escape", "Return", "Tab",       "Up", "Down", "Left",
                                        "Right",  "Space",  "Backspace", "A",  "1"};
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    long idle = 0;
    long games = 0;
    const void* lastGame = nullptr;
    std::string failure;
    bool quit = false;
    while (m_Frames < m_Options.Frames && failure.empty()) {
        // Only the program's own quit ends the run early (--quit-after-frames, a signal).
        if (engine::Application::IsQuitRequested()) {
            quit = true;
            break;
        }
        const long before = m_Frames;
        const std::vector<engine::Rect> usable = Usable();
        const int roll = Uniform(0, 99);
        if (roll < 70 && !usable.empty()) {
            const engine::Rect& rect =
                usable[static_cast<std::size_t>(Uniform(0, static_cast<int>(usable.size()) - 1))];
            ClickAt(rect.center().x, rect.center().y);
        } else if (roll < 80) {
            const float x = static_cast<float>(Uniform(0, static_cast<int>(width) - 1));
            const float y = static_cast<float>(Uniform(0, static_cast<int>(height) - 1));
            ClickAt(x, y);
        } else if (roll < 86) {
            float x = static_cast<float>(Uniform(0, static_cast<int>(width) - 1));
            float y = static_cast<float>(Uniform(0, static_cast<int>(height) - 1));
            const float dx = static_cast<float>(Uniform(-200, 200)), dy = static_cast<float>(Uniform(-200, 200));
            Move(x, y);
            Press(x, y, true);
            for (int part = 1; part <= 4; ++part) Move(x + dx * part / 4.f, y + dy * part / 4.f);
            Press(x + dx, y + dy, false);
        } else if (roll < 92) {
            Move(static_cast<float>(Uniform(0, static_cast<int>(width) - 1)),
                 static_cast<float>(Uniform(0, static_cast<int>(height) - 1)));
            SDL_Event e{};
            e.type = SDL_MOUSEWHEEL;
            e.wheel.y = Uniform(-3, 3);
            SDL_PushEvent(&e);
            Step();
        } else if (roll < 98) {
            Key(kKeys[Uniform(0, static_cast<int>(std::size(kKeys)) - 1)]);
        } else {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            std::snprintf(e.text.text, sizeof e.text.text, "%c%c", 'a' + Uniform(0, 25), '0' + Uniform(0, 9));
            SDL_PushEvent(&e);
            Step();
        }
        Step(Uniform(0, 3));
        if (!fatal.empty()) failure = "FATAL: " + fatal;
        // A screen with nothing left to use and no page that can answer is a stall.
        idle = Usable().empty() ? idle + (m_Frames - before) : 0;
        if (idle > m_Options.StallFrames) failure = "stall: nothing on the screen can be used";
        GameManager* manager = GameManager::Instance();
        const void* game = manager ? manager->Game() : nullptr;
        if (game && game != lastGame) ++games;
        lastGame = game;
    }
    engine::Debug::LogMessageReceived().Unsubscribe(token);
    if (!failure.empty()) {
        std::fprintf(stderr, "solwend: the monkey failed after %ld frames: %s\n", m_Frames, failure.c_str());
        return 1;
    }
    std::fprintf(
        stderr,
        "solwend: the monkey played %ld frames (seed %d, %ld games started%s), no crash, no FATAL line, no stall\n",
        m_Frames, m_Options.Seed, games, quit ? ", then the program was asked to quit" : "");
    return 0;
}

}  // namespace

int RunMonkey(const MonkeyOptions& options, const std::function<void()>& stepFrame)
{
    engine::UiDriver ui(stepFrame);
    if (!ui.WaitUntil(
            [] { return UI::UIManager::Instance() && UI::UIManager::Instance()->IsPageInStack(EPage::MainMenuPage); },
            1800)) {
        std::fprintf(stderr, "solwend: the main menu never showed\n");
        return 1;
    }
    Monkey monkey(options, stepFrame);
    return monkey.Run();
}

}  // namespace Autoplay
