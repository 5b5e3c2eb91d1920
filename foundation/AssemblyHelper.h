// Type discovery over a registry of the application's types, filled at start-up by explicit registrations
// (there is no run-time type inspection): which types derive from a type, implement an interface,
// specialise a generic definition or carry an attribute. Every answer is cached for the process's life.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/AList.h"
#include "foundation/IReadList.h"

namespace Orvo {

// What the registry knows of one type.
struct TypeDescriptor {
    std::type_index Type = typeid(void);
    std::string FullName;  // with its namespace ("Orvo.Log")
    std::string Name;      // without it ("Log")
    bool IsAbstract = false;
    bool IsInterface = false;
    bool IsValueType = false;
    std::optional<std::type_index> BaseType;           // the base class
    std::vector<std::type_index> Interfaces;           // implemented directly
    std::optional<std::type_index> GenericDefinition;  // for a specialisation of a generic type
    std::vector<std::type_index> Attributes;           // carried by the type itself (inherited along its bases)
    std::vector<std::type_index> NestedTypes;
    std::vector<std::string> Fields;    // the fields the type itself declares
    std::function<std::any()> Default;  // a value type's all-zero value
    int Module = 0;                     // the module (library) that declares the type
};

class AssemblyHelper {
public:
    enum class ERequest : std::int32_t {
        ALL_INHERIT_TYPES = 0,
        CONCRETE_INHERIT_TYPES = 1,
        CONCRETE_INHERIT_INTERFACE_TYPE = 2,
        CONCRETE_INHERIT_GENERIC_TYPE = 3,
        ATTRIBUTE_TYPE = 4,
    };
    static constexpr int DEFAULT_LIST_CAPACITY = 8;

    struct TypeRequestKey {
        std::type_index Type;
        ERequest Request;
        bool operator==(const TypeRequestKey&) const = default;
        bool operator<(const TypeRequestKey& o) const { return Type != o.Type ? Type < o.Type : Request < o.Request; }
    };

    class TypeItem {
    public:
        TypeItem() = default;
        TypeItem(std::string name, const TypeDescriptor* type) : m_type(type), m_name(std::move(name)) {}
        const TypeDescriptor* Type() const { return m_type; }
        const std::string& Name() const { return m_name; }
        TypeItem Clone(std::string name) const { return TypeItem(std::move(name), m_type); }
        bool operator==(const TypeItem& o) const { return m_type == o.m_type && m_name == o.m_name; }
        static void ReplaceName(AList<TypeItem>& typeItems, int index, std::string name);
        static void ReplaceNames(AList<TypeItem>& typeItems, const std::string& oldString,
                                 const std::string& newString);

    private:
        const TypeDescriptor* m_type = nullptr;
        std::string m_name;
    };

    // Adds a type to the registry (a second registration of the same type replaces the first).
    static void Register(TypeDescriptor descriptor);
    static const TypeDescriptor* Find(std::type_index type);
    // Every registered type in registration order, modules in their order.
    static const std::vector<const TypeDescriptor*>& AllTypes();

    static const IReadList<const TypeDescriptor*>& FindTypes(ERequest request, std::type_index type);
    static const IReadList<const TypeDescriptor*>& FindConcreteInheritTypes(std::type_index type)
    {
        return FindTypes(ERequest::CONCRETE_INHERIT_TYPES, type);
    }
    static const IReadList<TypeItem>& FindTypeItems(std::type_index baseType, bool concreteOnly);
    // A new list (the caller releases it to its pool): a first item without type, then the concrete types.
    static AList<TypeItem>* FindTypeItems(std::type_index baseType, const std::string& firstItem);
    static AList<TypeItem>* FindTypeItems(std::type_index baseType, const char* firstItem)
    {
        return FindTypeItems(baseType, std::string(firstItem));
    }

    static bool IsAssignableTo(const TypeDescriptor& candidate, std::type_index target);
    static bool IsTypeAssignableFromInterfaceType(const TypeDescriptor& type, std::type_index interfaceType);
    static bool IsTypeAssignableFromGenericType(const TypeDescriptor& type, std::type_index genericType);
    static bool IsTypeContainsAttribute(const TypeDescriptor& type, std::type_index attributeType);

    // Forgets the registry and every cached answer (tests).
    static void Clear();
};

class TypeExtension {
public:
    static bool IsNumericType(std::type_index aType);
    static bool IsDecimal(std::type_index aType);
    // The all-zero value of a value type; empty for any other type.
    static std::any GetDefault(std::type_index aType);
    static std::vector<const TypeDescriptor*> GetAllSubTypes(std::type_index aType);
    // The type (aSelf or its nearest base) that declares the field aName; none when no class has it.
    static const TypeDescriptor* GetFieldBaseRecursive(std::type_index aSelf, const std::string& aName);
};

}  // namespace Orvo
