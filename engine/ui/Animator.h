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

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"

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
};

// Keys (time in seconds, value) on a property: "alpha" (canvas group, else graphic colour), "scale",
// "x" and "y" (anchored position of a rectangle, else local position) or "rotation".
struct AnimationCurve {
    std::string property;
    std::vector<std::pair<float, float>> keys;
    float Evaluate(float time) const;
};

struct AnimatorStateDef {
    std::string name;
    std::string tag;  // groups states for IsAnimPlaying-style tests; empty: none
    float length = 1.f;
    bool loop = false;
    float speed = 1.f;
    std::vector<AnimationEvent> events;
    std::vector<AnimationCurve> curves;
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
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    const AnimatorStateDef* FindState(const std::string& stateName) const;
    // Reads {"parameters": [...], "states": [...], "transitions": [...], "defaultState": "..."}; nullptr
    // (with the reason in error) when the data does not fit.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data, std::string* error = nullptr);
};

// Components on the animated object that receive its events by name.
struct IAnimationEventReceiver {
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class Animator : public MonoBehaviour {
public:
    enum class UpdateMode { Normal = 0, UnscaledTime = 2 };
    struct StateInfo {
        std::string name;
        float normalizedTime = 0.f;  // 1 per pass through the state; above 1 when looping or held at the end
        float length = 0.f;
        bool loop = false;
        int nameHash = 0;  // StringToHash of the name and of the tag
        int tagHash = 0;
        bool IsName(const std::string& n) const { return n == name; }
        bool IsTag(const std::string& t) const { return StringToHash(t) == tagHash; }
    };

    // The id of a parameter, state or tag name (stable across runs: FNV-1a of the UTF-8 bytes).
    static int StringToHash(const std::string& name);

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
    void FireEvents(const AnimatorStateDef& s, float from, float to);
    void ApplyCurves(const AnimatorStateDef& s, float time);
    void Dispatch(const AnimationEvent& e);

    std::shared_ptr<AnimatorController> m_Controller;
    std::map<std::string, Param> m_Params;
    std::map<std::string, Event<const AnimationEvent&>> m_Listeners;
    std::string m_State;
    float m_Time = 0.f;  // seconds in the current state
    bool m_Entered = false;
};

}  // namespace engine
