// The input manager on the offscreen driver, fed with real SDL events: taps, holds at the threshold, drags,
// pinches and the wheel, the back key, and the touch-up that tile placement reads.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BoardTouchRelay.h"
#include "app/ITouchedBoardTile.h"
#include "app/InputManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/Startup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTypes.h"
#include "tests/actions/TilePlacementTestUtil.h"
#include "tests/support/MouseEvents.h"

using namespace engine;
using namespace Fennick::InputModule;

namespace {

// Gives the tile panel a board ID. SetUp sets it to 3, the number the tests later look for in the
// tile touches and in the game's slots.
struct TileView : MonoBehaviour, ITouchedBoardTile {
    int id = -1;
    int BoardTileID() const override { return id; }
};

// Holds a copy of the touch data as it was when the trigger fired. The manager resets its entries
// a frame later, so a reference would show changed values.
struct Seen {
    std::string kind;
    int id;
    InputData data;
};

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Input::Reset();
        // Each step lasts 0.125 s, so four of them make exactly the 0.5 s hold time set below. The
        // value is exact in binary, so the sum meets the threshold with no rounding error.
        driver = std::make_unique<HeadlessDriver>(0.125);
        ASSERT_TRUE(StartOffscreenPresentation(1280, 720));
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops events left in SDL's queue, which the first frame would otherwise take for input
        // of this test.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        UiFactory::CreateEventSystem();
        Canvas* canvas = UiFactory::CreateCanvas("Canvas");
        Image* tile = UiFactory::CreatePanel(canvas->GetTransform(), "Tile", Color{0.2f, 0.5f, 0.3f, 1.f});
        UiFactory::Place(dynamic_cast<RectTransform*>(tile->GetTransform()), 400.f, 200.f, 300.f, 300.f);
        // The layer is what sets the tile apart from the button: a press on the tile counts as one
        // on the board, a press on the button as one on the interface.
        tile->GetGameObject()->SetLayer(Layers::Board);
        tile->GetGameObject()->AddComponent<TileView>()->id = 3;
        Image* button = UiFactory::CreatePanel(canvas->GetTransform(), "Button", Color{0.8f, 0.8f, 0.8f, 1.f});
        UiFactory::Place(dynamic_cast<RectTransform*>(button->GetTransform()), 100.f, 200.f, 200.f, 100.f);
        manager = GameObject::Create("InputManager")->AddComponent<MouseAndTouchInputManager>();
        manager->TimeToBeInHoldMode = 0.5f;
        BoardTouchRelay::Install(*manager);
        Listen(manager->OnTouchDownTrigger, "down");
        Listen(manager->OnTapTrigger, "tap");
        Listen(manager->OnTouchUpTrigger, "up");
        Listen(manager->OnTouchHoldTrigger, "hold");
        Listen(manager->OnTouchDragTrigger, "drag");
        manager->OnAndroidBackButtonClick.Subscribe([this] { seen.push_back({"back", 0, {}}); });
        // This trigger is reached through a static call and is not owned by the fixture, so the
        // token is kept and TearDown unsubscribes before the captured fixture goes away.
        touchToken = TilePlacementServices::OnTouchUpTrigger().Subscribe(
            [this](const TileTouchData& t) { tileTouches.push_back(t); });
        driver->Step(2);
        tileCentre = dynamic_cast<RectTransform*>(tile->GetTransform())->GetScreenRect().center();
        buttonCentre = dynamic_cast<RectTransform*>(button->GetTransform())->GetScreenRect().center();
    }
    void TearDown() override
    {
        TilePlacementServices::OnTouchUpTrigger().Unsubscribe(touchToken);
        Display::Close();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
        driver.reset();
        Input::Reset();
        // Two tests change the density. 96 is put back because other tests divide their expected
        // distances by it.
        Screen::SetDpi(96.f);
    }
    // The name is captured by value because the parameter is gone long before the first trigger
    // fires.
    void Listen(InputManager::Listener& listener, std::string kind)
    {
        listener.Subscribe([this, kind](InputData& d) { seen.push_back({kind, d.TouchID, d}); });
    }
    // SDL copies the event into its queue, so the address of a local is enough.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // SDL gives finger positions as fractions of the window, so pixels are divided by the size
    // opened in SetUp: x = 640 becomes 0.5. A different window size must be changed here too.
    static void Finger(Uint32 type, int finger, Vector2 p)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = p.x / 1280.f;
        e.tfinger.y = p.y / 720.f;
        Push(e);
    }
    static void MouseMove(Vector2 p) { PushMouse(SDL_MOUSEMOTION, p); }
    static void MouseButton(Vector2 p, bool down) { PushMouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, p); }
    void Frame(int n = 1) { driver->Step(n); }
    int Count(const std::string& kind) const
    {
        int n = 0;
        for (const Seen& s : seen) n += s.kind == kind;
        return n;
    }
    // Searches from the newest entry back. The pointer leads into the vector, so it holds only
    // until the next event is recorded, and it is null if that kind was never seen.
    const Seen* Last(const std::string& kind) const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }

    std::unique_ptr<HeadlessDriver> driver;
    MouseAndTouchInputManager* manager = nullptr;
    std::vector<Seen> seen;
    std::vector<TileTouchData> tileTouches;
    EventToken touchToken = 0;
    Vector2 tileCentre, buttonCentre;
};

TEST_F(InputManagerTest, AQuickFingerTouchIsATapOnTheBoardTileUnderIt)
{
    // The event only waits in the queue here; the manager sees it in the next Frame. Each step of
    // a gesture therefore needs a frame of its own.
    Finger(SDL_FINGERDOWN, 0, tileCentre);
    Frame();
    EXPECT_EQ(Count("down"), 1);
    EXPECT_TRUE(manager->OnTouchDown());
    // The list exists only in a frame in which a finger went down; the matching list for touch-up
    // is null again one frame after the release.
    ASSERT_NE(manager->OnTouchDownFingerIds(), nullptr);
    EXPECT_EQ(*manager->OnTouchDownFingerIds(), std::vector<int>{0});
    Frame();
    Finger(SDL_FINGERUP, 0, tileCentre);
    Frame();
    // A quick release raises both triggers, a tap and an up.
    EXPECT_EQ(Count("tap"), 1);
    EXPECT_EQ(Count("up"), 1);
    EXPECT_EQ(Last("up")->data.StartPosition, tileCentre);
    ASSERT_EQ(tileTouches.size(), 1u);
    EXPECT_EQ(tileTouches[0].BoardTileID, 3);
    EXPECT_FALSE(tileTouches[0].OverInterface || tileTouches[0].StartedOverInterface || tileTouches[0].IsDrag);
    Frame();
    EXPECT_FALSE(manager->OnTouchUp());
    EXPECT_EQ(manager->OnTouchUpFingerIds(), nullptr);
    EXPECT_FALSE((*manager)[0].HasTouch);  // reset at the start of the next frame
}

TEST_F(InputManagerTest, AStillFingerHoldsFromItsThresholdOnEveryFrameAndGivesNoTap)
{
    Finger(SDL_FINGERDOWN, 1, tileCentre);
    Frame();   // began
    Frame(3);  // 0.375 s still
    EXPECT_EQ(Count("hold"), 0);
    Frame();  // 0.5 s: the threshold
    EXPECT_EQ(Count("hold"), 1);
    EXPECT_FLOAT_EQ(Last("hold")->data.TouchHoldDuration, 0.5f);
    Frame(2);
    // After the threshold the hold fires on each frame: at 0.5, 0.625 and 0.75 s, three in all.
    EXPECT_EQ(Count("hold"), 3);
    Finger(SDL_FINGERUP, 1, tileCentre);
    Frame();
    // Once held, a touch no longer ends as a tap, but its up still comes and carries the held
    // flag.
    EXPECT_EQ(Count("tap"), 0);
    ASSERT_EQ(Count("up"), 1);
    EXPECT_TRUE(Last("up")->data.HasBeenHeld);
}

TEST_F(InputManagerTest, AFingerThatMovesFarInOneFrameDragsUntilItsRelease)
{
    Finger(SDL_FINGERDOWN, 0, tileCentre);
    Frame();
    Finger(SDL_FINGERMOTION, 0, tileCentre + Vector2{3.f, 0.f});  // under the per-frame threshold
    Frame();
    EXPECT_EQ(Count("drag"), 0);
    // The finger was at +3, so this frame moves it by 40 px, which starts the drag. DeltaPosition
    // is measured from the frame before, not from the start of the touch.
    Finger(SDL_FINGERMOTION, 0, tileCentre + Vector2{43.f, 0.f});
    Frame();
    ASSERT_EQ(Count("drag"), 1);
    EXPECT_NEAR(Last("drag")->data.DeltaPosition.x, 40.f, 0.5f);
    // The direction is given in inches: 40 px at 96 per inch is about 0.417.
    EXPECT_NEAR(manager->DraggingDirection().x, 40.f / 96.f, 0.01f);
    Frame();  // still: a drag with no movement
    EXPECT_EQ(Count("drag"), 2);
    EXPECT_EQ(Last("drag")->data.DeltaPosition, Vector2{});
    Finger(SDL_FINGERUP, 0, tileCentre + Vector2{43.f, 0.f});
    Frame();
    EXPECT_EQ(Count("tap"), 0);
    // A drag still reports its tile touch on release; the IsDrag flag is what lets a reader turn
    // it down.
    ASSERT_EQ(tileTouches.size(), 1u);
    EXPECT_TRUE(tileTouches[0].IsDrag);
}

TEST_F(InputManagerTest, TwoFingersSpreadingPinchCountingThePairTwiceAtNinetyDpiWhenTheScreenSaysNone)
{
    // A density of 0 means the screen reports none, and the pinch is then reckoned at 90 per inch.
    Screen::SetDpi(0.f);
    const Vector2 a = tileCentre - Vector2{50.f, 0.f}, b = tileCentre + Vector2{50.f, 0.f};
    Finger(SDL_FINGERDOWN, 0, a);
    Finger(SDL_FINGERDOWN, 1, b);
    Frame();
    // Both fingers move 10 px here, which starts their drags; the pinch counts only from the
    // following frame.
    Finger(SDL_FINGERMOTION, 0, a - Vector2{10.f, 0.f});
    Finger(SDL_FINGERMOTION, 1, b + Vector2{10.f, 0.f});
    Frame();
    EXPECT_FLOAT_EQ(manager->PinchDelta(), 0.f);  // the frame both start dragging
    // Each finger goes from 10 to 32.5 px out, so 22.5 px each and 45 px between them.
    Finger(SDL_FINGERMOTION, 0, a - Vector2{32.5f, 0.f});
    Finger(SDL_FINGERMOTION, 1, b + Vector2{32.5f, 0.f});
    Frame();
    EXPECT_NEAR(manager->PinchDelta(), 1.f, 0.01f);  // 45 px further apart: (2 x 45) / 90
    Finger(SDL_FINGERUP, 1, b + Vector2{32.5f, 0.f});
    // The other finger keeps moving in the frame of the release, so a pinch that still used the
    // lifted finger would show a jump here.
    Finger(SDL_FINGERMOTION, 0, a - Vector2{60.f, 0.f});
    Frame();
    EXPECT_FLOAT_EQ(manager->PinchDelta(), 0.f);  // a finger left: no jump
}

TEST_F(InputManagerTest, TheWheelPinchesAndTheBackKeyComesFirst)
{
    MouseMove(tileCentre);
    Frame();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.f;
    Push(wheel);
    Frame();
    // Two wheel steps are divided by the density: 2 / 96 is about 0.021. The value lasts for one
    // frame and is 0 in the next.
    EXPECT_NEAR(manager->PinchDelta(), 2.f / 96.f, 1e-4f);
    Frame();
    EXPECT_FLOAT_EQ(manager->PinchDelta(), 0.f);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    Push(key);
    Finger(SDL_FINGERDOWN, 0, tileCentre);
    Frame();
    // Nothing was cleared since SetUp, so the count of two also shows that the mouse move and the
    // wheel raised no trigger.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].kind, "back");
    EXPECT_EQ(seen[1].kind, "down");
}

// Tile placement reads the mouse entry on touch-up: it must still say where the press began and whether it
// dragged. Only the clean touch places the city.
TEST_F(InputManagerTest, APressBegunOnTheInterfaceOrADragNeverPlacesATile)
{
    // The scoped helpers are declared before the data and the game, so they are destroyed after
    // them.
    ScopedActionBanks banks;
    ScopedTileFactories factories;
    std::shared_ptr<QV_GameDataSet> data = MakeLiveDataSet();
    TileGame w(*data);
    w.context->HumanIsAI = false;
    auto* city = w.Make<PlaceCityTilePlayerAction>(1);
    GameActionEventPlayer player(w.context.get(), w.game.get());
    int completions = 0;
    // The action stays open until a touch places the tile, so completions remains 0 through the
    // two refused gestures.
    player.PlayAll(city->GetActionEvent(), [&] { ++completions; });
    ASSERT_TRUE(city->IsWaitingForTouch());

    // Pressed on the button, slid onto the tile in steps below the drag threshold, released there.
    MouseMove(buttonCentre);
    Frame();
    MouseButton(buttonCentre, true);
    Frame();
    // The press lasts 100 frames of 0.125 s, 12.5 s in all and far beyond the hold time, yet the
    // steady small moves keep it from being a hold: it is counted as a tap further down.
    for (int step = 1; step <= 100; ++step) {
        MouseMove(buttonCentre + (tileCentre - buttonCentre) * (step / 100.f));
        Frame();
    }
    MouseButton(tileCentre, false);
    Frame();
    ASSERT_EQ(tileTouches.size(), 1u);
    EXPECT_TRUE(tileTouches[0].StartedOverInterface);
    EXPECT_FALSE(tileTouches[0].IsDrag);
    EXPECT_EQ(tileTouches[0].BoardTileID, 3);

    // Pressed on the tile, dragged, released on it.
    MouseButton(tileCentre, true);
    Frame();
    // A jump of 30 px in one frame starts a drag, and coming back to the centre does not undo it,
    // so the release on the right tile is still refused.
    MouseMove(tileCentre + Vector2{30.f, 0.f});
    Frame();
    MouseMove(tileCentre);
    Frame();
    MouseButton(tileCentre, false);
    Frame();
    ASSERT_EQ(tileTouches.size(), 2u);
    EXPECT_TRUE(tileTouches[1].IsDrag);
    EXPECT_EQ(Count("tap"), 1);  // the slide from the button is a tap, but one begun on the interface
    // Neither gesture was used up by the action: it goes on waiting, and slot 3, the tile's ID, is
    // still empty.
    EXPECT_TRUE(city->IsWaitingForTouch());
    EXPECT_FALSE(w.Slot(3).HasPlacedTile());

    // A clean click.
    MouseButton(tileCentre, true);
    Frame();
    MouseButton(tileCentre, false);
    Frame();
    EXPECT_EQ(Count("tap"), 2);
    EXPECT_FALSE(city->IsWaitingForTouch());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(w.Slot(3).IsPlacementOfType(EGridTileType::City));
    Frame();
    // Index -1 is the mouse; fingers count from 0.
    EXPECT_FALSE((*manager)[-1].HasBeenDragged);  // the mouse entry is reset a frame later
}

// The event system's drag threshold scales with the screen's density: 10 px at 160 per inch is 30 px at 480 dpi.
TEST_F(InputManagerTest, TheEventSystemsDragThresholdFollowsTheDensity)
{
    Screen::SetDpi(480.f);
    EventSystem* events = EventSystem::GetCurrent();
    ASSERT_NE(events, nullptr);
    events->pixelDragThreshold = 10;
    GameObject* object = GameObject::Create("Second");
    // Inactive while it is set up, so the new manager starts only after its base threshold is in
    // place and the old manager is gone.
    object->SetActive(false);
    auto* scaled = object->AddComponent<TouchInputManager>();
    scaled->EventSystemBasePixelDragThreshold = 10;
    Object::Destroy(manager);  // one manager at a time
    // Runs a frame between the destruction of the old manager and the start of the new one, so the
    // two do not overlap.
    driver->Step();
    object->SetActive(true);
    EXPECT_EQ(InputManager::Instance(), scaled);
    EXPECT_EQ(events->pixelDragThreshold, 30);
    EXPECT_EQ(scaled->touches.size(), 12u);  // the mouse and fingers 0 to 10
    Finger(SDL_FINGERDOWN, 2, tileCentre);
    Frame(3);
    // The first of the three frames begins the touch at 0 s, and the other two add 0.125 s each.
    EXPECT_FLOAT_EQ(scaled->GetMaxTouchedDuration(), 0.25f);
}

}  // namespace
