// Animator state machines: states with a length, looping, speed, curves on the object's placement and
// alpha, and named events at points of their timeline; parameters (float, int, bool, trigger); and
// transitions (from a state or from any state) on conditions and exit times.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace engine {

struct AnimatorControllerParameter {
    enum class Type { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
    std::string name;
    Type type = Type::Float;
    float defaultFloat = 0.f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    enum class Mode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.f;
};

struct AnimationEvent {
    float time = 0.f;  // seconds into the state
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.f;
    int intParameter = 0;
    std::shared_ptr<Object> objectReferenceParameter;
    // Filled when the event fires: the clip (or the state without a clip) that raised it.
    std::string clipName;
};

// Keys (time in seconds, value) on a property: "alpha" (canvas group, else graphic colour), "scale",
// "x" and "y" (anchored position of a rectangle, else local position) or "rotation".
struct AnimationCurve {
    std::string property;
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float time) const;
};

// A named piece of animation: a length, looping, events and curves. A state that has one plays it (or the
// clip an override controller puts in its place) instead of its own fields.
struct AnimationClip {
    std::string name;
    float length = 1.f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
};
using AnimationClipRef = std::shared_ptr<const AnimationClip>;

// The id of a parameter, state or tag name (stable across runs: FNV-1a of the UTF-8 bytes).
int AnimatorStringToHash(const std::string& name);

// What the machine plays on a layer.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.f;  // 1 per pass through the state; above 1 when looping or held at the end
    float length = 0.f;
    bool loop = false;
    int nameHash = 0;  // AnimatorStringToHash of the name and of the tag
    int tagHash = 0;
    bool IsName(const std::string& n) const { return n == name; }
    bool IsTag(const std::string& t) const { return AnimatorStringToHash(t) == tagHash; }
};

class Animator;

// A script on a state: told when the state is entered, every step it plays, and when it is left. Each
// animator makes its own instances from the state's factories.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
    {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
    {
        (void)animator, (void)state, (void)layerIndex;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex)
    {
        (void)animator, (void)state, (void)layerIndex;
    }
};
using StateMachineBehaviourFactory = std::function<std::shared_ptr<StateMachineBehaviour>()>;

struct AnimatorStateDef {
    std::string name;
    std::string tag;  // groups states for IsAnimPlaying-style tests; empty: none
    float length = 1.f;
    bool loop = false;
    float speed = 1.f;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
    AnimationClipRef motion;  // when set, played in place of the fields above
    std::vector<StateMachineBehaviourFactory> behaviours;
};

struct AnimatorTransition {
    std::string from;  // empty: any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.f;  // normalised time of the source state
    bool canTransitionToSelf = false;
};

class AnimatorController {
public:
    virtual ~AnimatorController() = default;
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorStateDef* FindState(const std::string& stateName) const;
    // The clip of that name that a state plays, or none.
    const AnimationClipRef* FindClip(const std::string& clipName) const;
    // The clip a state plays: its motion, or what an override puts in its place (none: its own fields).
    virtual const AnimationClip* Motion(const AnimatorStateDef& state) const { return state.motion.get(); }
    // Reads {"parameters": [...], "states": [...], "transitions": [...], "defaultState": "..."}; a state may
    // play a clip ("motion": {"name", "length", "loop", "events", "curves"}; states naming one clip share it).
    // nullptr (with the reason in error) when the data does not fit.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data, std::string* error = nullptr);
};

// A controller as an asset file, so that every user of the file shares one controller.
class AnimatorControllerAsset : public Asset {
public:
    std::shared_ptr<AnimatorController> controller;
    bool FromJson(const nlohmann::json& data) override;
};

// A controller that plays another with some of its clips replaced.
class AnimatorOverrideController : public AnimatorController {
public:
    using ClipPair = std::pair<AnimationClipRef, AnimationClipRef>;  // the clip to replace, its replacement

    explicit AnimatorOverrideController(std::shared_ptr<AnimatorController> base = nullptr)
    {
        SetRuntimeController(std::move(base));
    }
    const std::shared_ptr<AnimatorController>& RuntimeController() const { return m_Base; }
    // Plays another base; overrides of clips the new base lacks stay unused.
    void SetRuntimeController(std::shared_ptr<AnimatorController> base);
    // One pair per clip of the base's states, in state order: the clip and its override (none when kept).
    void GetOverrides(std::vector<ClipPair>& out) const;
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    const AnimationClip* Motion(const AnimatorStateDef& state) const override;

private:
    std::shared_ptr<AnimatorController> m_Base;
    std::map<const AnimationClip*, ClipPair> m_Overrides;
};

// Components on the animated object that receive its events by name.
struct IAnimationEventReceiver {
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public MonoBehaviour {
public:
    enum class UpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
    using StateInfo = AnimatorStateInfo;

    static int StringToHash(const std::string& name) { return AnimatorStringToHash(name); }

    float speed = 1.f;
    UpdateMode updateMode = UpdateMode::Normal;

    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& GetController() const { return m_Controller; }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalised time.
    void Play(const std::string& stateName, float normalizedTime = 0.f);
    bool HasState(const std::string& stateName) const;
    StateInfo GetCurrentAnimatorStateInfo() const;
    // Transitions here are immediate, so a machine is never between two states.
    bool IsInTransition() const { return false; }
    // The parameter whose StringToHash is id, or an empty text.
    std::string ParameterName(int id) const;
    // The behaviours of the current controller's states, made for this animator (kept alive while held).
    std::vector<StateMachineBehaviour*> GetBehaviours() const;
    std::vector<std::shared_ptr<StateMachineBehaviour>> BehaviourRefs() const;
    template <typename T>
    std::vector<T*> GetBehaviours() const
    {
        std::vector<T*> out;
        for (StateMachineBehaviour* b : GetBehaviours())
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        return out;
    }

    // Listeners for events by function name; receivers on the object get every event.
    EventToken AddEventListener(const std::string& functionName, std::function<void(const AnimationEvent&)> f);
    void RemoveEventListener(const std::string& functionName, EventToken token);
    // Raised with the state name when a state is entered.
    Event<const std::string&> onStateEntered;

    // Advances by seconds of animation time (before speed); Update does it every frame.
    void Step(float seconds);

protected:
    void Update() override;

private:
    struct Param {
        AnimatorControllerParameter::Type type;
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    Param* FindParam(const std::string& name);
    const Param* FindParam(const std::string& name) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool TryTransitions(float prevNormalized);
    void Enter(const std::string& stateName, float time);
    // What a state plays: its own fields or its (possibly overridden) clip.
    struct Playback {
        float length = 1.f;
        bool loop = false;
        const std::vector<AnimationEvent>* events = nullptr;
        const std::vector<AnimationCurve>* curves = nullptr;
    };
    Playback PlaybackOf(const AnimatorStateDef& s) const;
    void FireEvents(const Playback& s, float from, float to);
    void ApplyCurves(const Playback& s, float time);
    void NotifyBehaviours(const std::string& stateName, int phase);
    void Dispatch(const AnimationEvent& e);

    std::shared_ptr<AnimatorController> m_Controller;
    std::map<std::string, Param> m_Params;
    std::map<std::string, Event<const AnimationEvent&>> m_Listeners;
    std::map<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>> m_Behaviours;
    std::string m_State;
    float m_Time = 0.f;  // seconds in the current state
    bool m_Entered = false;
};

}  // namespace engine
