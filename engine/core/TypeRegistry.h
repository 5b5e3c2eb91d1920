// Type names to factories, so templates, scene files and assets can name their types. Each layer registers
// its types explicitly at start-up (from its Register...() function), never from static initialisers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Asset;

// A registered type as the registry lists it: its registered name, its type, and a thrower of a null pointer of
// that type, which lets a caller test, by catching, whether the type derives from a base it names.
struct RegisteredType {
    std::string Name;
    std::type_index Type = typeid(void);
    void (*ThrowPointer)() = nullptr;

    template <typename BASE>
    bool IsAssignableTo() const
    {
        if (!ThrowPointer) return false;
        try {
            ThrowPointer();
        } catch (BASE*) {
            return true;
        } catch (...) {}
        return false;
    }
};

class TypeRegistry {
public:
    template <typename T>
    static void RegisterComponent(std::string name)
    {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        AddComponent(std::move(name), detail::OpsOf<T>(), typeid(T));
        SetThrower(typeid(T), [] { throw static_cast<T*>(nullptr); });
    }
    template <typename T>
    static void RegisterAsset(std::string name)
    {
        static_assert(std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>);
        AddAsset(
            std::move(name), [] { return std::shared_ptr<Asset>(std::make_shared<T>()); }, typeid(T));
        SetThrower(typeid(T), [] { throw static_cast<T*>(nullptr); });
    }

    static const detail::ComponentTypeOps* FindComponent(std::string_view name);
    // A new asset of the named type; nullptr when the name is not a registered asset type.
    static std::shared_ptr<Asset> CreateAsset(std::string_view name);
    // The name a type was registered under; empty when it was not.
    static std::string NameOf(std::type_index type);
    static bool IsRegistered(std::string_view name);
    // The registered type of this name; none when the name is not registered.
    static const RegisteredType* Find(std::string_view name);
    // Every registered type, in the order of registration.
    static std::vector<const RegisteredType*> Types();
    static void Clear();

private:
    static void AddComponent(std::string name, const detail::ComponentTypeOps* ops, std::type_index type);
    static void AddAsset(std::string name, std::function<std::shared_ptr<Asset>()> factory, std::type_index type);
    static void SetThrower(std::type_index type, void (*thrower)());
};

}  // namespace engine
