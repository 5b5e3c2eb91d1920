/*
 * Plays one state of a controller at a time on a game object and moves between states as
 * parameters and time allow. Controllers are read from JSON or wrapped by an override that swaps
 * clips; an animator shares the controller but keeps its own parameter values, behaviours,
 * listeners, state and time. SetController must come first, since it fills the parameters and
 * enters the first state. After that each Step advances the time, fires the events passed, applies
 * the curves, updates behaviours and then tries transitions. Play and transitions both change
 * state through Enter, and the length, loop, events and curves come from PlaybackOf, so an
 * override takes effect in all of them.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Concat.h"

namespace engine {

// Keys must be in rising time order, because the first key at or after t ends the search. Outside
// the keys the value holds at the nearest end.
float AnimationCurve::Evaluate(float t) const
{
    // Without keys the value is 0, and ApplyCurves still writes it to the property.
    if (keys.empty()) return 0.f;
    if (t <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            auto [t0, v0] = keys[i - 1];
            auto [t1, v1] = keys[i];
            // Straight line between the two keys: with (0, 0) and (2, 10), t = 0.5 gives 0 + 10 *
            // 0.5 / 2 = 2.5. Two keys at one time make a jump: exactly at that time the earlier
            // key counts, just after it the later one.
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

// With duplicate names the first state wins. The pointer leads into the states vector, so adding
// or removing states makes it invalid.
const AnimatorStateDef* AnimatorController::FindState(const std::string& n) const
{
    for (const AnimatorStateDef& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

namespace {
// The events and curves of a state or a clip.
void ReadTimeline(const nlohmann::json& j, std::vector<AnimationEvent>& events, std::vector<AnimationCurve>& curves)
{
    // A missing "function", "property" or "keys" throws here, and FromJson turns the exception
    // into its error. The object reference and the clip name stay empty: the file has no field for
    // the first, and Dispatch fills the second.
    for (const auto& e : j.value("events", nlohmann::json::array()))
        events.push_back({e.value("time", 0.f),
                          e.at("function").get<std::string>(),
                          e.value("string", ""),
                          e.value("float", 0.f),
                          e.value("int", 0),
                          nullptr,
                          {}});
    for (const auto& cv : j.value("curves", nlohmann::json::array())) {
        AnimationCurve curve;
        curve.property = cv.at("property").get<std::string>();
        for (const auto& k : cv.at("keys")) curve.keys.emplace_back(k.at(0).get<float>(), k.at(1).get<float>());
        curves.push_back(std::move(curve));
    }
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& d, std::string* error)
{
    // On failure the half-built controller is dropped and the caller gets only the reason. On
    // success the error text is left untouched.
    auto fail = [&](const std::string& why) -> std::shared_ptr<AnimatorController> {
        if (error) *error = why;
        return nullptr;
    };
    if (!d.is_object()) return fail("not an object");
    auto c = std::make_shared<AnimatorController>();
    // Both at() on a missing key and a value of the wrong type throw, so one handler covers every
    // malformed field below.
    try {
        c->name = d.value("name", "");
        c->defaultState = d.value("defaultState", "");
        for (const auto& p : d.value("parameters", nlohmann::json::array())) {
            AnimatorControllerParameter ap;
            ap.name = p.at("name").get<std::string>();
            std::string type = p.value("type", "Float");
            if (type == "Float") ap.type = AnimatorControllerParameter::Type::Float;
            else if (type == "Int") ap.type = AnimatorControllerParameter::Type::Int;
            else if (type == "Bool") ap.type = AnimatorControllerParameter::Type::Bool;
            else if (type == "Trigger") ap.type = AnimatorControllerParameter::Type::Trigger;
            else return fail("unknown parameter type " + type);
            // One number supplies all three defaults: 2.7 gives float 2.7, int 2 and bool true,
            // and 0 gives false. The type decides later which one conditions read.
            ap.defaultFloat = p.value("default", 0.f);
            ap.defaultInt = static_cast<int>(ap.defaultFloat);
            ap.defaultBool = ap.defaultFloat != 0.f;
            c->parameters.push_back(ap);
        }
        // States are read before transitions because each transition's target is looked up among
        // them.
        for (const auto& s : d.at("states")) {
            AnimatorStateDef st;
            st.name = s.at("name").get<std::string>();
            st.tag = s.value("tag", "");
            st.length = s.value("length", 1.f);
            st.loop = s.value("loop", false);
            st.speed = s.value("speed", 1.f);
            ReadTimeline(s, st.events, st.curves);
            if (s.contains("motion")) {
                // States naming one clip share it, so that one override replaces it everywhere.
                const auto& m = s.at("motion");
                const std::string clipName = m.at("name").get<std::string>();
                // The first definition of a clip name counts; a later state may give just the
                // name, and any length, events or curves it repeats are ignored. The lookup sees
                // the states already added, so this state must be pushed only after its motion is
                // set.
                if (const AnimationClipRef* known = c->FindClip(clipName)) {
                    st.motion = *known;
                } else {
                    auto clip = std::make_shared<AnimationClip>();
                    clip->name = clipName;
                    clip->length = m.value("length", 1.f);
                    clip->loop = m.value("loop", false);
                    ReadTimeline(m, clip->events, clip->curves);
                    st.motion = std::move(clip);
                }
            }
            c->states.push_back(std::move(st));
        }
        for (const auto& t : d.value("transitions", nlohmann::json::array())) {
            AnimatorTransition tr;
            tr.from = t.value("from", "");
            tr.to = t.at("to").get<std::string>();
            // The presence of the key turns the exit time on, so an explicit 0 still counts as
            // one.
            tr.hasExitTime = t.contains("exitTime");
            tr.exitTime = t.value("exitTime", 1.f);
            tr.canTransitionToSelf = t.value("canTransitionToSelf", false);
            for (const auto& k : t.value("conditions", nlohmann::json::array())) {
                AnimatorCondition cond;
                cond.parameter = k.at("parameter").get<std::string>();
                std::string mode = k.value("mode", "If");
                if (mode == "If") cond.mode = AnimatorCondition::Mode::If;
                else if (mode == "IfNot") cond.mode = AnimatorCondition::Mode::IfNot;
                else if (mode == "Greater") cond.mode = AnimatorCondition::Mode::Greater;
                else if (mode == "Less") cond.mode = AnimatorCondition::Mode::Less;
                else if (mode == "Equals") cond.mode = AnimatorCondition::Mode::Equals;
                else if (mode == "NotEqual") cond.mode = AnimatorCondition::Mode::NotEqual;
                else return fail("unknown condition mode " + mode);
                cond.threshold = k.value("threshold", 0.f);
                tr.conditions.push_back(cond);
            }
            // An unknown target is refused at load, so that Enter finds the state when the
            // transition is taken.
            if (!c->FindState(tr.to)) return fail("transition to unknown state " + tr.to);
            c->transitions.push_back(std::move(tr));
        }
    } catch (const nlohmann::json::exception& e) {
        return fail(e.what());
    }
    // SetController takes the first state when no default is named, so an empty list must not get
    // through.
    if (c->states.empty()) return fail("no states");
    return c;
}

// Looks at the states' own motions, not at overrides. The result points at the shared pointer
// inside a state; copy it before the states change.
const AnimationClipRef* AnimatorController::FindClip(const std::string& clipName) const
{
    for (const AnimatorStateDef& s : states)
        if (s.motion && s.motion->name == clipName) return &s.motion;
    return nullptr;
}

bool AnimatorControllerAsset::FromJson(const nlohmann::json& data)
{
    std::string error;
    // A failed load leaves the controller null, even if one was held before.
    controller = AnimatorController::FromJson(data, &error);
    if (!controller) Debug::LogError(Concat("Animator: ", GetName(), ": ", error));
    return controller != nullptr;
}

// ---- Animator

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    // Everything tied to the old controller goes, but event listeners stay. Clearing m_Entered
    // means the old behaviours get no exit call. A null controller leaves the animator idle, and
    // Step then does nothing.
    m_Controller = std::move(controller);
    m_Params.clear();
    m_Behaviours.clear();
    m_State.clear();
    m_Entered = false;
    if (!m_Controller) return;
    // Behaviours are made before Enter so that those of the first state hear of its entry. Empty
    // factories and null results are skipped.
    for (const AnimatorStateDef& state : m_Controller->states)
        for (const StateMachineBehaviourFactory& make : state.behaviours)
            if (auto b = make ? make() : nullptr) m_Behaviours[state.name].push_back(std::move(b));
    // Values are copied from the defaults, so animators sharing a controller do not change each
    // other's parameters.
    for (const auto& p : m_Controller->parameters)
        m_Params[p.name] = Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    const std::string& first =
        m_Controller->defaultState.empty() ? m_Controller->states.front().name : m_Controller->defaultState;
    Enter(first, 0.f);
}

// Used by the setters: an unknown name is logged and ignored, never added.
Animator::Param* Animator::FindParam(const std::string& name)
{
    auto it = m_Params.find(name);
    if (it == m_Params.end()) {
        Debug::LogWarning(Concat("Animator: parameter '", name, "' does not exist"));
        return nullptr;
    }
    return &it->second;
}
// Used by the getters and by conditions: an unknown name is silent, giving false or 0 to a getter
// and failing a condition.
const Animator::Param* Animator::FindParam(const std::string& name) const
{
    auto it = m_Params.find(name);
    return it == m_Params.end() ? nullptr : &it->second;
}

void Animator::SetTrigger(const std::string& n)
{
    // A trigger is a bool that stays set until a transition that tests it is taken or ResetTrigger
    // clears it. Setting it twice before then counts once.
    if (Param* p = FindParam(n)) p->b = true;
}
void Animator::ResetTrigger(const std::string& n)
{
    if (Param* p = FindParam(n)) p->b = false;
}
void Animator::SetBool(const std::string& n, bool v)
{
    if (Param* p = FindParam(n)) p->b = v;
}
bool Animator::GetBool(const std::string& n) const
{
    const Param* p = FindParam(n);
    return p && p->b;
}
void Animator::SetFloat(const std::string& n, float v)
{
    // Setters write only their own field, without converting. ConditionsHold reads an Int
    // parameter's integer, so SetFloat on it does not affect number conditions.
    if (Param* p = FindParam(n)) p->f = v;
}
float Animator::GetFloat(const std::string& n) const
{
    const Param* p = FindParam(n);
    return p ? p->f : 0.f;
}
void Animator::SetInteger(const std::string& n, int v)
{
    if (Param* p = FindParam(n)) p->i = v;
}
int Animator::GetInteger(const std::string& n) const
{
    const Param* p = FindParam(n);
    return p ? p->i : 0;
}
bool Animator::HasParameter(const std::string& n) const { return m_Params.count(n) != 0; }

bool Animator::HasState(const std::string& n) const { return m_Controller && m_Controller->FindState(n); }

void Animator::Play(const std::string& stateName, float normalizedTime)
{
    const AnimatorStateDef* s = m_Controller ? m_Controller->FindState(stateName) : nullptr;
    if (!s) {
        Debug::LogWarning(Concat("Animator: state '", stateName, "' could not be found"));
        return;
    }
    // Turns the normalised time into seconds of what really plays: 0.5 of a 4 second clip starts
    // at 2. Naming the current state restarts it, with its exit and entry calls.
    Enter(stateName, normalizedTime * PlaybackOf(*s).length);
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo() const
{
    StateInfo info;
    const AnimatorStateDef* s = m_Controller ? m_Controller->FindState(m_State) : nullptr;
    if (!s) return info;
    const Playback play = PlaybackOf(*s);
    info.name = s->name;
    info.length = play.length;
    info.loop = play.loop;
    // The time is not wrapped: 5 seconds into a 2 second loop gives 2.5, two full passes and a
    // half. A state without length counts as finished, at 1.
    info.normalizedTime = play.length > 0.f ? m_Time / play.length : 1.f;
    info.nameHash = StringToHash(s->name);
    info.tagHash = StringToHash(s->tag);
    return info;
}

int AnimatorStringToHash(const std::string& name)
{
    std::uint32_t h = 2166136261u;
    // Bytes are taken as unsigned so that those above 127 hash alike on every platform. The
    // multiplication wraps at 32 bits by design, and the result may be negative.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// A hash cannot be turned back, so each parameter name is hashed and compared; on a collision the
// first one in the controller's order is returned.
std::string Animator::ParameterName(int id) const
{
    if (!m_Controller) return {};
    for (const AnimatorControllerParameter& p : m_Controller->parameters)
        if (StringToHash(p.name) == id) return p.name;
    return {};
}

EventToken Animator::AddEventListener(const std::string& fn, std::function<void(const AnimationEvent&)> f)
{
    // The entry for the name is made on first use. Keep the token together with the name, as
    // removal needs both.
    return m_Listeners[fn].Subscribe(std::move(f));
}
void Animator::RemoveEventListener(const std::string& fn, EventToken token)
{
    if (auto it = m_Listeners.find(fn); it != m_Listeners.end()) it->second.Unsubscribe(token);
}

void Animator::Dispatch(const AnimationEvent& raised)
{
    // Works on a copy, because the event belongs to a controller that other animators may share.
    AnimationEvent e = raised;
    if (const AnimatorStateDef* s = m_Controller ? m_Controller->FindState(m_State) : nullptr) {
        const AnimationClip* clip = m_Controller->Motion(*s);
        // Names the replacement clip when an override is active, not the clip it stands in for.
        e.clipName = clip ? clip->name : s->name;
    }
    bool handled = false;
    // A name whose listeners have all unsubscribed keeps its entry, so Empty is checked for the
    // warning below to stay right.
    if (auto it = m_Listeners.find(e.functionName); it != m_Listeners.end() && !it->second.Empty()) {
        it->second.Raise(e);
        handled = true;
    }
    if (GameObject* o = GetGameObject()) {
        // Receivers are not filtered by name and must check functionName themselves. The count is
        // read again on each pass because a receiver may add or remove components.
        for (std::size_t i = 0; i < o->GetComponentCount(); ++i)
            if (auto* r = dynamic_cast<IAnimationEventReceiver*>(o->GetComponentAt(i))) {
                r->OnAnimationEvent(e);
                handled = true;
            }
    }
    if (!handled)
        Debug::LogWarning(
            Concat("Animator: event '", e.functionName, "' on ", GetGameObject()->GetName(), " has no receiver"));
}

void Animator::Enter(const std::string& stateName, float time)
{
    // The old state is told before m_State and m_Time change, so that its exit info still
    // describes it. The first entry after SetController has nothing to leave.
    if (m_Entered) NotifyBehaviours(m_State, 2);
    m_State = stateName;
    m_Time = time;
    m_Entered = true;
    const AnimatorStateDef* s = m_Controller->FindState(stateName);
    if (s) {
        const Playback play = PlaybackOf(*s);
        // Curves go first, so event handlers already see the object in its new pose. Events
        // exactly at the entry time must fire here, since FireEvents leaves out its start:
        // entering at 1.5 fires those at 0 and 1.5, but not one at 1.
        ApplyCurves(play, time);
        // Events at the very start fire on entry.
        if (play.events)
            for (const AnimationEvent& e : *play.events)
                if (e.time <= time && (e.time == 0.f || e.time == time)) Dispatch(e);
    }
    // Behaviours hear of the entry before outside listeners do, and both after the entry events.
    NotifyBehaviours(stateName, 0);
    onStateEntered.Raise(stateName);
}

// A clip replaces length, loop, events and curves together, while speed and tag still come from
// the state. The pointers are borrowed from the controller or its clip, so do not keep a Playback.
Animator::Playback Animator::PlaybackOf(const AnimatorStateDef& s) const
{
    if (const AnimationClip* clip = m_Controller ? m_Controller->Motion(s) : nullptr)
        return {clip->length, clip->loop, &clip->events, &clip->curves};
    return {s.length, s.loop, &s.events, &s.curves};
}

// phase 0: entered, 1: playing, 2: left.
void Animator::NotifyBehaviours(const std::string& stateName, int phase)
{
    auto it = m_Behaviours.find(stateName);
    if (it == m_Behaviours.end() || it->second.empty()) return;
    const StateInfo info = GetCurrentAnimatorStateInfo();
    // The list is copied because a behaviour may call SetController, which clears m_Behaviours;
    // the copy keeps the instances alive through the loop. All of them get the same info, even if
    // one changes the state.
    const std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours = it->second;
    for (const auto& b : behaviours) {
        if (phase == 0) b->OnStateEnter(*this, info, 0);
        else if (phase == 1) b->OnStateUpdate(*this, info, 0);
        else b->OnStateExit(*this, info, 0);
    }
}

std::vector<StateMachineBehaviour*> Animator::GetBehaviours() const
{
    std::vector<StateMachineBehaviour*> out;
    // The plain pointers last as long as the animator keeps its controller; hold BehaviourRefs to
    // outlive a change.
    for (const auto& b : BehaviourRefs()) out.push_back(b.get());
    return out;
}

std::vector<std::shared_ptr<StateMachineBehaviour>> Animator::BehaviourRefs() const
{
    std::vector<std::shared_ptr<StateMachineBehaviour>> out;
    if (!m_Controller) return out;
    // Walks the controller's states so that the result follows their order, not the map's
    // alphabetical one.
    for (const AnimatorStateDef& s : m_Controller->states)
        if (auto it = m_Behaviours.find(s.name); it != m_Behaviours.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    return out;
}

// ---- Override controller

void AnimatorOverrideController::SetRuntimeController(std::shared_ptr<AnimatorController> base)
{
    // Takes copies of the base's lists, so later edits to the base show only after another call.
    // The clips themselves stay shared, and the overrides, keyed by clip address, still match.
    m_Base = std::move(base);
    parameters.clear();
    states.clear();
    transitions.clear();
    defaultState.clear();
    if (!m_Base) return;
    name = m_Base->name;
    parameters = m_Base->parameters;
    states = m_Base->states;
    transitions = m_Base->transitions;
    defaultState = m_Base->defaultState;
}

void AnimatorOverrideController::GetOverrides(std::vector<ClipPair>& out) const
{
    out.clear();
    for (const AnimatorStateDef& s : states) {
        if (!s.motion) continue;
        // Clips are compared by identity, not by name, so a clip shared by several states is
        // listed once.
        const bool listed = std::any_of(out.begin(), out.end(), [&](const ClipPair& p) { return p.first == s.motion; });
        if (listed) continue;
        auto it = m_Overrides.find(s.motion.get());
        out.emplace_back(s.motion, it == m_Overrides.end() ? nullptr : it->second.second);
    }
}

void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides)
{
    for (const ClipPair& p : overrides) {
        if (!p.first) continue;
        // Merges into the present overrides: pairs not mentioned stay, and a null replacement
        // restores the original. Storing the whole pair keeps the original clip alive, so its
        // address cannot be reused by another clip while it is a key.
        if (p.second) m_Overrides[p.first.get()] = p;
        else m_Overrides.erase(p.first.get());
    }
}

const AnimationClip* AnimatorOverrideController::Motion(const AnimatorStateDef& state) const
{
    if (!state.motion) return nullptr;
    auto it = m_Overrides.find(state.motion.get());
    // Looks up once only: with A replaced by B and B by C, a state with A plays B.
    return it == m_Overrides.end() ? state.motion.get() : it->second.second.get();
}

void Animator::FireEvents(const Playback& s, float from, float to)
{
    // The range leaves out from and includes to, so consecutive steps fire an event on their
    // border once. No time passed, or time running backwards, fires nothing.
    if (!s.events || s.events->empty() || to <= from) return;
    if (!s.loop || s.length <= 0.f) {
        for (const AnimationEvent& e : *s.events)
            if (e.time > from && e.time <= to) Dispatch(e);
        return;
    }
    // Each pass through a looping state fires its events again.
    float cycleStart = std::floor(from / s.length) * s.length;
    // Starts at the pass that holds from, and may cover several. With length 2, from 1.5 to 4.5,
    // the passes start at 0, 2 and 4: an event at 0.25 fires at 2.25 and 4.25, one at 1 only at 3.
    for (float base = cycleStart; base <= to; base += s.length)
        for (const AnimationEvent& e : *s.events) {
            float at = base + e.time;
            // The event at 0 of the first pass is left to Enter; later passes fire it here.
            if (at > from && at <= to && !(e.time == 0.f && base == 0.f)) Dispatch(e);
        }
}

void Animator::ApplyCurves(const Playback& s, float time)
{
    if (!s.curves || s.curves->empty()) return;
    // A loop wraps, so 5 seconds of a 2 second loop reads the curve at 1, and exactly 2 reads it
    // at 0. Otherwise the time stops at the length.
    float t = s.loop && s.length > 0.f ? std::fmod(time, s.length) : std::min(time, s.length);
    GameObject* o = GetGameObject();
    for (const AnimationCurve& c : *s.curves) {
        float v = c.Evaluate(t);
        if (c.property == "alpha") {
            // A canvas group takes precedence over the graphic's own colour. With neither, the
            // curve has no effect.
            if (CanvasGroup* g = o->GetComponent<CanvasGroup>()) g->alpha = v;
            else if (Graphic* gr = o->GetComponent<Graphic>()) gr->color.a = v;
        } else if (c.property == "scale") {
            o->GetTransform()->SetLocalScale({v, v, 1.f});
        } else if (c.property == "x" || c.property == "y") {
            if (auto* r = dynamic_cast<RectTransform*>(o->GetTransform())) {
                // Reads the position first so that a curve on one axis keeps the other as it is.
                Vector2 p = r->GetAnchoredPosition();
                (c.property == "x" ? p.x : p.y) = v;
                r->SetAnchoredPosition(p);
            } else {
                Vector3 p = o->GetTransform()->GetLocalPosition();
                (c.property == "x" ? p.x : p.y) = v;
                o->GetTransform()->SetLocalPosition(p);
            }
        } else if (c.property == "rotation") {
            o->GetTransform()->SetLocalRotation(v);
        }
    }
}

// All conditions must hold; an empty list holds, which lets a transition run on its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorTransition& t) const
{
    for (const AnimatorCondition& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        // If and IfNot read the bool; the other modes compare this number. Greater and Less are
        // strict, and Equals is exact, so it suits integers better than computed floats.
        float value = p->type == AnimatorControllerParameter::Type::Int ? static_cast<float>(p->i) : p->f;
        switch (c.mode) {
        case AnimatorCondition::Mode::If:
            if (!p->b) return false;
            break;
        case AnimatorCondition::Mode::IfNot:
            if (p->b) return false;
            break;
        case AnimatorCondition::Mode::Greater:
            if (!(value > c.threshold)) return false;
            break;
        case AnimatorCondition::Mode::Less:
            if (!(value < c.threshold)) return false;
            break;
        case AnimatorCondition::Mode::Equals:
            if (value != c.threshold) return false;
            break;
        case AnimatorCondition::Mode::NotEqual:
            if (value == c.threshold) return false;
            break;
        }
    }
    return true;
}

// Takes at most one transition and tells whether it did. prevNormalized is where this step began
// in the current state, needed to see a loop pass its exit time.
bool Animator::TryTransitions(float prevNormalized)
{
    const AnimatorStateDef* s = m_Controller->FindState(m_State);
    const Playback play = s ? PlaybackOf(*s) : Playback{};
    float normalized = s && play.length > 0.f ? m_Time / play.length : 1.f;
    // Transitions from any state are looked at first, then those of the current state, in their order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : m_Controller->transitions) {
            bool any = t.from.empty();
            // The first pass keeps only transitions without a source state, the second only those
            // with one.
            if ((pass == 0) != any) continue;
            if (!any && t.from != m_State) continue;
            if (any && t.to == m_State && !t.canTransitionToSelf) continue;
            if (t.hasExitTime) {
                // With exit time 0.75, going from 0.7 to 0.8 lifts the floor from -1 to 0, and 1.7
                // to 1.8 lifts it from 0 to 1. If the conditions fail at that moment, a loop must
                // come round again, while a state that does not loop stays past its exit time and
                // can leave later.
                bool reached = s && play.loop
                                   // A looping state passes its exit time once per pass.
                                   ? std::floor(normalized - t.exitTime) > std::floor(prevNormalized - t.exitTime)
                                   : normalized >= t.exitTime;
                if (!reached) continue;
            } else if (t.conditions.empty()) {
                continue;  // a transition needs an exit time or a condition
            }
            if (!ConditionsHold(t)) continue;
            // Triggers are cleared only once every condition holds, and before Enter, so one set
            // by an entry handler is kept for the next transition.
            for (const AnimatorCondition& c : t.conditions)
                if (auto it = m_Params.find(c.parameter);
                    it != m_Params.end() && it->second.type == AnimatorControllerParameter::Type::Trigger)
                    it->second.b = false;  // triggers are used up by the transition that takes them
            Enter(t.to, 0.f);
            return true;
        }
    }
    return false;
}

void Animator::Step(float seconds)
{
    if (!m_Controller || !m_Entered) return;
    const AnimatorStateDef* s = m_Controller->FindState(m_State);
    if (!s) return;
    const Playback play = PlaybackOf(*s);
    float prev = m_Time;
    // Taken before the time moves; a state without length counts as complete.
    float prevNormalized = play.length > 0.f ? prev / play.length : 1.f;
    m_Time += seconds * speed * s->speed;
    // Holds at the end, but never pulls the time back: a 1 second state entered at 1.5 stays at
    // 1.5.
    if (!play.loop) m_Time = std::min(m_Time, std::max(prev, play.length));
    FireEvents(play, prev, m_Time);
    ApplyCurves(play, m_Time);
    // A copy, since a behaviour's update may call Play and change m_State.
    const std::string playing = m_State;
    NotifyBehaviours(playing, 1);
    // If a behaviour moved the machine itself, transitions wait for the next step, because
    // prevNormalized belongs to the state that was left. The limit on chained transitions below
    // also ends cycles whose conditions stay true.
    if (m_State != playing) return;
    // A few transitions may chain in one step (each needs its own conditions to hold).
    for (int i = 0; i < 4 && TryTransitions(prevNormalized); ++i) prevNormalized = 0.f;
}

void Animator::Update()
{
    // AnimatePhysics advances by the same delta as Normal; only UnscaledTime differs.
    Step(updateMode == UpdateMode::UnscaledTime ? Time::GetUnscaledDeltaTime() : Time::GetDeltaTime());
}

}  // namespace engine
