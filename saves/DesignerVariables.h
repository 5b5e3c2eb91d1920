// Designer assets that hold one value (an animation speed, a float, a flag) and lists of them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fennick::Variables {

inline constexpr const char* ASSET_MENU_ROOT = "ScriptableVariable/";

template <typename T>
class ScriptableVariable {
public:
    ScriptableVariable() = default;
    ScriptableVariable(std::string name, T value) : Name(std::move(name)), Value(std::move(value)) {}
    virtual ~ScriptableVariable() = default;

    std::string Name;  // the asset's name
    T Value{};
};

// What an animation-speed entry skips: nothing, the moves of the device's own seats, every move, or the moves of
// the other seats (the entry "SkipOpponents").
enum class EAnimationSkipType : int { None = 0, Mine = 1, All = 2, Opponents = 3 };

struct AnimationSpeedConfig {
    float speed = 1.f;
    EAnimationSkipType skip = EAnimationSkipType::None;

    // Orders by speed alone.
    int CompareTo(const AnimationSpeedConfig& other) const
    {
        return speed < other.speed ? -1 : (speed > other.speed ? 1 : 0);
    }
};

using BoolVariable = ScriptableVariable<bool>;
using FloatVariable = ScriptableVariable<float>;
using AnimationSpeedVariable = ScriptableVariable<AnimationSpeedConfig>;

template <typename V>
class VariableList {
public:
    std::vector<std::shared_ptr<V>> List;

    std::shared_ptr<V>& operator[](std::size_t i) { return List.at(i); }
    const std::shared_ptr<V>& operator[](std::size_t i) const { return List.at(i); }
    int Count() const { return static_cast<int>(List.size()); }
    bool IsReadOnly() const { return false; }
    void Add(std::shared_ptr<V> v) { List.push_back(std::move(v)); }
    void Clear() { List.clear(); }
    bool Contains(const std::shared_ptr<V>& v) const { return IndexOf(v) >= 0; }
    int IndexOf(const std::shared_ptr<V>& v) const
    {
        for (std::size_t i = 0; i < List.size(); ++i)
            if (List[i] == v) return static_cast<int>(i);
        return -1;
    }
    void Insert(int index, std::shared_ptr<V> v) { List.insert(List.begin() + index, std::move(v)); }
    bool Remove(const std::shared_ptr<V>& v)
    {
        int i = IndexOf(v);
        if (i < 0) return false;
        List.erase(List.begin() + i);
        return true;
    }
    void RemoveAt(int index) { List.erase(List.begin() + index); }
    auto begin() const { return List.begin(); }
    auto end() const { return List.end(); }
    std::shared_ptr<V> Find(const std::function<bool(const V&)>& predicate) const
    {
        for (const auto& v : List)
            if (v && predicate(*v)) return v;
        return nullptr;
    }
};

using AnimationSpeedVariableList = VariableList<AnimationSpeedVariable>;
using FloatVariableList = VariableList<FloatVariable>;

}  // namespace Fennick::Variables
