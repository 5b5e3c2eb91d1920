// The framework's animation helpers on real animators: parameter keys and state behaviours, the animator
// handle (state events, controller swaps, clip overrides), animation events, and sequences loaded from files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/AnimEventHandler.h"
#include "app/AnimationSequence.h"
#include "app/AnimatorHandle.h"
#include "app/AnimatorParamBehaviours.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/LogLines.h"
#include "foundation/ResourceManager.h"

using namespace Orvo;
using engine::Animator;

namespace {

// Drives real animators frame by frame and checks the helpers built on them: parameter keys, state
// behaviours, the handle that forwards state events and swaps controllers, animation events, and
// clip sequences loaded from files. All tests share this door controller. "Open" leads from Idle
// to Opening, which returns by itself at its end; "Sequence" leads from any state to Scripted and,
// once false, back to Idle. Behaviours are added to the controller before it is given to the
// animator, and a handle is made after that. The sequence tests write the same door to a temporary
// folder and load it as an asset.
const char* kDoor = R"({"name": "Door",
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Hits", "type": "Int"}, {"name": "Open", "type": "Trigger"},
                 {"name": "Sequence", "type": "Bool"}, {"name": "Lit", "type": "Bool"}],
  "states": [
    {"name": "Idle", "tag": "Rest", "motion": {"name": "IdleClip", "length": 1, "loop": true}},
    {"name": "Opening", "tag": "Move", "length": 0.5},
    {"name": "Scripted", "tag": "Script", "motion": {"name": "Placeholder", "length": 1, "loop": true}}
  ],
  "transitions": [
    {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open"}]},
    {"from": "Opening", "to": "Idle", "exitTime": 1.0},
    {"to": "Scripted", "conditions": [{"parameter": "Sequence"}]},
    {"from": "Scripted", "to": "Idle", "conditions": [{"parameter": "Sequence", "mode": "IfNot"}]}
  ]})";

// The door's declared state keys.
struct DoorStates {
    // These keys stand for tags, not state names: "Rest" is the tag of Idle and "Move" that of
    // Opening. The tag "Script" is left out, so a test can use a key that was not declared.
    static inline const AnimatorData::State Rest{"Rest"};
    static inline const AnimatorData::State Move{"Move"};
};
using DoorHandle = AnimatorHandle<AnimatorData::FloatParam, AnimatorData::IntegerParam, AnimatorData::BoolParam,
                                  AnimatorData::TriggerParam, DoorStates>;

// Gives each test an animator without a controller, so that a test can first add behaviours to its
// own copy of the door.
class AnimationHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each frame lasts 0.05 seconds, so half a second is ten frames.
        driver = std::make_unique<engine::HeadlessDriver>(0.05);
        // The declarations are static and last for the whole process, while this method runs
        // before each test, so they are made just once.
        static bool declared = false;
        if (!declared) {
            AEnum::DeclareClass<DoorStates>();
            AEnum::DeclareField(typeid(DoorStates), typeid(AnimatorData::State), "Rest", &DoorStates::Rest);
            AEnum::DeclareField(typeid(DoorStates), typeid(AnimatorData::State), "Move", &DoorStates::Move);
            declared = true;
        }
        // Parsed anew each time; behaviours added by one test would otherwise still be there in
        // the next.
        controller = MakeDoor();
        object = engine::GameObject::Create("Door");
        animator = object->AddComponent<Animator>();
    }
    void TearDown() override { driver.reset(); }
    static std::shared_ptr<engine::AnimatorController> MakeDoor()
    {
        std::string error;
        auto c = engine::AnimatorController::FromJson(nlohmann::json::parse(kDoor), &error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    static void AddBehaviour(engine::AnimatorController& c, const std::string& state,
                             engine::StateMachineBehaviourFactory make)
    {
        // The factory is moved into the state that matches, so state names must be unique within
        // the controller.
        for (auto& s : c.states)
            if (s.name == state) s.behaviours.push_back(std::move(make));
    }
    std::string State() const { return animator->GetCurrentAnimatorStateInfo().name; }

    std::unique_ptr<engine::HeadlessDriver> driver;
    std::shared_ptr<engine::AnimatorController> controller;
    engine::GameObject* object = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimationHelpersTest, KeysCarryTheHashOfTheirName)
{
    AnimatorData::FloatParam a("Speed"), b("Speed");
    EXPECT_EQ(a.NameHash(), b.NameHash());
    EXPECT_EQ(a.NameHash(), Animator::StringToHash("Speed"));
    // The text of a key is its hash as a number, not the name it was made from.
    EXPECT_EQ(a.ToString(), std::to_string(a.NameHash()));
    // A key made from a number takes it as the hash, with no name to look up.
    EXPECT_EQ(AnimatorData::IntegerParam(42).NameHash(), 42);
    EXPECT_EQ(AnimatorData::TriggerParam("Open").GetType(), engine::AnimatorControllerParameter::Type::Trigger);
    EXPECT_EQ(AnimatorParam("Lit").Name(), "Lit");
}

TEST_F(AnimationHelpersTest, StateBehavioursSetParametersOnEntryOrExitAndLerpTowardsABound)
{
    AddBehaviour(*controller, "Opening", [] {
        auto b = std::make_shared<AnimatorTriggerBehaviour>();
        b->m_param = AnimatorParam("Open");
        b->m_value = false;  // resets the trigger on entry
        return b;
    });
    AddBehaviour(*controller, "Opening", [] {
        auto b = std::make_shared<AnimatorBoolBehaviour>();
        b->m_param = AnimatorParam("Lit");
        b->m_behaviour = AnimatorParamBehaviour::Behaviour::EXIT;
        return b;
    });
    // With rounding on, the value set between 0 and 1 has to land on one of the two ends, which
    // the check after the first frame relies on.
    AddBehaviour(*controller, "Opening", [] {
        auto b = std::make_shared<AnimatorFloatBehaviour>();
        b->m_param = AnimatorParam("Speed");
        b->m_min = 0.f;
        b->m_max = 1.f;
        b->m_round = true;
        return b;
    });
    // The control parameter decides which way the value moves. "Lit" is set on leaving Opening, so
    // by the time Idle is entered again the value climbs.
    AddBehaviour(*controller, "Idle", [] {
        auto b = std::make_shared<AnimatorFloatLerpBehaviour>();
        b->m_controlBoolParam = AnimatorParam("Lit");
        b->m_param = AnimatorParam("Speed");
        return b;
    });
    animator->SetController(controller);
    animator->SetTrigger("Open");
    driver->Step();
    ASSERT_EQ(State(), "Opening");
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("Lit"));  // an exit behaviour does nothing on entry
    const float rounded = animator->GetFloat("Speed");
    EXPECT_TRUE(rounded == 0.f || rounded == 1.f) << rounded;
    // Opening lasts 0.5 seconds and its exit time is 1.0, a full run through the state, so these
    // ten frames bring the machine back to Idle.
    driver->StepSeconds(0.5);
    ASSERT_EQ(State(), "Idle");
    EXPECT_TRUE(animator->GetBool("Lit"));  // set on leaving Opening
    // Opening left the value at 0 or 1, so it is set to a known start before the climb is
    // measured.
    animator->SetFloat("Speed", 0.f);
    driver->StepSeconds(0.5);
    // The climb is 100 a second, so half a second gives about 50. The tolerance covers one frame
    // more or less, which is 100 * 0.05 = 5.
    EXPECT_NEAR(animator->GetFloat("Speed"), 50.f, 5.1f);
    // 1.1 seconds in all would reach 110, so an exact 100 shows that the value stops at the bound.
    driver->StepSeconds(0.6);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 100.f);  // held at the bound
}

TEST_F(AnimationHelpersTest, TheHandleForwardsTaggedStateEventsToItsListeners)
{
    // Each behaviour reports under the tag it is given. The tag for Idle is neither declared nor
    // registered with the handle, so its events reach no listener.
    AddBehaviour(*controller, "Opening", [] { return std::make_shared<StateAnimEvent>("Move"); });
    AddBehaviour(*controller, "Scripted", [] { return std::make_shared<StateAnimEvent>("Script"); });
    AddBehaviour(*controller, "Idle", [] { return std::make_shared<StateAnimEvent>("Untracked"); });
    animator->SetController(controller);
    DoorHandle handle(animator);
    EXPECT_NE(handle.EventHandler(), nullptr);  // added to the machine's object
    std::vector<std::string> events;
    // One listener serves both tags. It writes the state's name with "+" on entry and "-" on exit,
    // so a single list shows the order across states.
    auto onMove = IAnimatorHandle::StateListener::FromCallable(
        [&](StateAnimEvent::Event e, Animator*, const engine::AnimatorStateInfo& s, int) {
            events.push_back(s.name + (e == StateAnimEvent::Event::ENTER ? "+" : "-"));
        });
    handle.RegisterStateEventListener(onMove, DoorStates::Move, true);
    const AnimatorData::State script("Script");  // not declared on DoorStates
    handle.RegisterStateEventListener(onMove, script, true);
    handle.SetTrigger(AnimatorData::TriggerParam("Open"));
    driver->Step();
    EXPECT_TRUE(handle.IsPlaying(DoorStates::Move));
    // Longer than the 0.5 seconds of Opening, so the machine is back in Idle.
    driver->StepSeconds(0.6);
    EXPECT_FALSE(handle.IsPlaying(DoorStates::Move));
    // The transition on this parameter has no starting state, so it would work from any of them.
    // Setting it to false then meets the "IfNot" condition that leads out of Scripted.
    handle.SetBool(AnimatorData::BoolParam("Sequence"), true);
    driver->Step();
    handle.SetBool(AnimatorData::BoolParam("Sequence"), false);
    driver->Step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"Opening+", "Opening-", "Scripted+", "Scripted-"}));  // Idle's tag: dropped
    EXPECT_TRUE(handle.IsPlaying(DoorStates::Rest));  // no behaviour: the machine's own answer
    handle.Release();
    // Enters Opening once more, which would have added "Opening+" had the listener still been
    // connected; the count stays at 4.
    handle.SetTrigger(AnimatorData::TriggerParam("Open"));
    driver->Step();
    EXPECT_EQ(events.size(), 4u);
}

TEST_F(AnimationHelpersTest, AControllerSwapKeepsTheParametersItCan)
{
    animator->SetController(controller);
    DoorHandle handle(animator);
    handle.SetFloat(AnimatorData::FloatParam("Speed"), 2.5f);
    handle.SetInteger(AnimatorData::IntegerParam("Hits"), 3);
    handle.SetTrigger(AnimatorData::TriggerParam("Open"));
    // A copy of the door with another parameter list: "Sequence" and "Lit" are gone and "Fresh" is
    // new, with a default of 7.
    auto other = std::make_shared<engine::AnimatorController>(*controller);
    other->parameters = {{"Speed", engine::AnimatorControllerParameter::Type::Float},
                         {"Hits", engine::AnimatorControllerParameter::Type::Int},
                         {"Open", engine::AnimatorControllerParameter::Type::Trigger},
                         {"Fresh", engine::AnimatorControllerParameter::Type::Float, 7.f}};
    // With the flag set, values are carried over for parameters that both controllers have, a
    // pending trigger included; a new one starts from its default. No frame is stepped before the
    // checks, so no transition can use up the trigger first.
    handle.SetController(other, true);
    EXPECT_EQ(handle.GetController(), other);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("Hits"), 3);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Fresh"), 7.f);
    EXPECT_FALSE(animator->HasParameter("Lit"));
}

TEST_F(AnimationHelpersTest, TheFirstOverridePutsAnOverrideControllerInAndKeepsTheValues)
{
    animator->SetController(controller);
    DoorHandle handle(animator);
    handle.SetFloat(AnimatorData::FloatParam("Speed"), 4.f);
    auto wave = std::make_shared<engine::AnimationClip>();
    wave->name = "Wave";
    wave->length = 2.f;
    wave->loop = true;
    handle.ApplyOverrides({{*controller->FindClip("IdleClip"), wave}});
    // The animator now runs an override controller, while the handle still reports the door
    // beneath it. Code that compares controllers should therefore ask the handle.
    EXPECT_NE(std::dynamic_pointer_cast<engine::AnimatorOverrideController>(animator->GetController()), nullptr);
    EXPECT_EQ(handle.GetController(), controller);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 4.f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 2.f);  // Idle plays the wave now
    std::vector<IAnimatorHandle::ClipPair> pairs;
    handle.GetOverrides(pairs);
    // Two pairs because two states have a clip: Opening has only a length. A null second entry
    // marks a clip that is not overridden.
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[0].second, wave);
    EXPECT_EQ(pairs[1].second, nullptr);
}

TEST_F(AnimationHelpersTest, AnInactiveMachineCollectsItsBehavioursOnceActive)
{
    AddBehaviour(*controller, "Idle", [] { return std::make_shared<StateAnimEvent>("Rest"); });
    animator->SetController(controller);
    // The order matters here: the object is inactive while the handle is made and active again
    // only afterwards, so the handle has to find the state's behaviours later.
    object->SetActive(false);
    DoorHandle handle(animator);
    object->SetActive(true);
    driver->Step();
    EXPECT_TRUE(handle.IsPlaying(DoorStates::Rest));
}

TEST_F(AnimationHelpersTest, AnimationEventsGoToTheirHandlersOrActions)
{
    LogLines log;
    // Turned on for this test because the expected lines are logged under this tag, and reset at
    // the end so that later tests are not affected.
    LogTags::AnimEvent.SetRuntimeValue(true);
    auto* handler = object->AddComponent<AnimEventHandler>();
    engine::AnimationEvent sound;
    sound.functionName = "Sound";
    sound.clipName = "Knock";
    sound.time = 0.25f;
    // Called directly, with no clip playing. The event carries no object, hence "param(null)" in
    // the line.
    handler->OnAnimationEvent(sound);
    EXPECT_EQ(log.Count("AnimEvent(Door): param(null), anim(Knock), time(0.25)"), 2);  // the line and the warning
    EXPECT_EQ(log.Count("No registered handler Door (Orvo.AnimEventHandler), AnimEvent(Door)"), 1);
    int heard = 0;
    const auto listener =
        AnimEventHandler::Handler::FromCallable([&](engine::GameObject*, const engine::AnimationEvent&) { ++heard; });
    // Sound listeners are registered on the class, not on one handler object. This one captures a
    // local counter, so it is removed again right after use.
    AnimEventHandler::RegisterSoundHandler(listener, true);
    handler->OnAnimationEvent(sound);
    AnimEventHandler::RegisterSoundHandler(listener, false);
    EXPECT_EQ(heard, 1);

    handler->SetEnabled(false);
    engine::AnimationEvent step;
    step.functionName = "Step";
    const int before = static_cast<int>(log.lines.size());
    handler->OnAnimationEvent(step);
    EXPECT_EQ(static_cast<int>(log.lines.size()), before);  // a disabled handler says nothing
    handler->SetEnabled(true);

    // An instancier places its template under the object, or on the named bone.
    engine::GameObject* spark = engine::GameObject::Create("Spark");
    engine::GameObject* hinge = engine::GameObject::Create("Hinge", object->GetTransform());
    // The action travels in the event's object parameter, and the function name "Execute" makes
    // the handler run it.
    auto action = std::make_shared<AnimEventInstancier>();
    action->m_prefab = spark;
    engine::AnimationEvent execute;
    execute.functionName = "Execute";
    execute.objectReferenceParameter = action;
    handler->OnAnimationEvent(execute);
    // The hinge and the new spark.
    EXPECT_EQ(object->GetTransform()->GetChildCount(), 2u);
    // With a bone set, the spark goes under the hinge, whose count rises from 0 to 1.
    action->m_bone = std::make_shared<Bone>("Hinge");
    handler->OnAnimationEvent(execute);
    EXPECT_EQ(hinge->GetTransform()->GetChildCount(), 1u);
    action->m_bone = std::make_shared<Bone>("Missing");
    handler->OnAnimationEvent(execute);
    EXPECT_EQ(log.Count("bone 'Missing' not found"), 1);
    // An object that is not an action. Nothing is checked afterwards; the call only has to return
    // normally.
    execute.objectReferenceParameter = std::make_shared<Bone>("NotAnAction");
    handler->OnAnimationEvent(execute);
    LogTags::AnimEvent.ResetRuntimeValue();
}

// Adds a temporary asset folder with the door and a sequence file, so that sequences are loaded
// the way a running program would load them.
class AnimationSequenceTest : public AnimationHelpersTest {
protected:
    void SetUp() override
    {
        AnimationHelpersTest::SetUp();
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        root = std::filesystem::temp_directory_path() / ("solwend-sequences-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "anim");
        std::ofstream(root / "anim" / "Door.json") << kDoor;
        // The second pair names a clip the door does not have, which gives the "Lost not found"
        // line on playing. The first swaps the placeholder for a clip of 3 seconds, a length that
        // tells the two apart.
        std::ofstream(root / "anim" / "Wave.json") << R"({"m_animator": "anim/Door.json", "m_controlParam": "Sequence",
            "m_clips": [{"m_original": "Placeholder", "m_override": {"name": "Wave", "length": 3, "loop": true}},
                        {"m_original": "Elsewhere", "m_override": {"name": "Lost", "length": 1}}]})";
        previousRoot = engine::Assets::GetRoot();
        engine::Assets::SetRoot(root.string());
        // The container refers to the sequence by this key, not by its path.
        engine::Assets::RegisterKey("0123456789abcdef0123456789abcdef", "anim/Wave.json");
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        doorAsset = engine::Assets::Load<engine::AnimatorControllerAsset>("anim/Door.json");
        door = doorAsset->controller;
    }
    void TearDown() override
    {
        // The base class goes first and drops the engine driver. Then the loaded assets are
        // cleared, the old root is put back, and the folder is deleted last.
        AnimationHelpersTest::TearDown();
        engine::Assets::Clear();
        engine::Assets::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
    std::string previousRoot;
    ResourceManager* resources = nullptr;
    std::shared_ptr<engine::AnimatorControllerAsset> doorAsset;  // held, as the scene that uses the file holds it
    std::shared_ptr<engine::AnimatorController> door;
};

TEST_F(AnimationSequenceTest, AContainerLoadsItsSequencesAndPlaysTheOneMadeForTheHandle)
{
    LogLines log;
    // Uses the controller from the asset, not the one the base fixture parsed: a sequence plays
    // only on a handle whose controller is the very object its own file refers to.
    animator->SetController(door);
    DoorHandle handle(animator);
    handle.SetInteger(AnimatorData::IntegerParam("Hits"), 2);
    AnimationSequenceContainer container;
    container.m_controllersRef.emplace_back("0123456789abcdef0123456789abcdef");
    EXPECT_FALSE(container.IsLoaded());
    ASSERT_TRUE(container.IsValid(handle));  // loaded at once when asked
    EXPECT_TRUE(container.IsLoaded());
    // Puts the sequence's clip in place of the placeholder and sets the control parameter
    // "Sequence" to true; the next frame then enters Scripted.
    container.Play(handle);
    EXPECT_EQ(log.Count("Lost not found"), 1);
    EXPECT_EQ(animator->GetInteger("Hits"), 2);  // kept across the override controller's arrival
    driver->Step();
    EXPECT_EQ(State(), "Scripted");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 3.f);  // the sequence's clip, not the placeholder
    EXPECT_TRUE(container.IsPlaying(handle));
    // Sets the control parameter back to false, so the next frame returns to Idle.
    container.Stop(handle);
    driver->Step();
    EXPECT_EQ(State(), "Idle");

    // A machine of another controller: nothing is played.
    engine::GameObject* other = engine::GameObject::Create("Other");
    auto* otherAnimator = other->AddComponent<Animator>();
    // Parsed from the same text and also named "Door", yet a separate object, so the sequence does
    // not accept it. The control parameter stays false, as checked below.
    otherAnimator->SetController(MakeDoor());
    DoorHandle stranger(otherAnimator);
    container.Play(stranger);
    EXPECT_EQ(log.Count("AnimatorHandle 'Door' not found"), 1);
    EXPECT_FALSE(otherAnimator->GetBool("Sequence"));
}

}  // namespace
