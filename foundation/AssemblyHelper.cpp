/*
 * Keeps the registered type descriptors in one process-wide registry and answers questions on
 * inheritance, interfaces, generic definitions and attributes by following the links between them.
 * Links are type indexes resolved through Find, so a walk along the bases ends at the first one
 * that is not registered. FindTypes scans the descriptors once per request and type and caches the
 * list; FindTypeItems builds sorted name lists from it and caches those too. Register leaves both
 * caches as they are, so registrations have to come before the first query that should see them.
 */
#include "foundation/AssemblyHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace Orvo {

namespace {
// owned keeps the descriptors alive, while ordered and byType point to the same objects. Each sits
// behind a unique_ptr, so its address holds when the vectors grow or are sorted.
struct Registry {
    std::vector<std::unique_ptr<TypeDescriptor>> owned;
    std::vector<const TypeDescriptor*> ordered;
    std::map<std::type_index, TypeDescriptor*> byType;
    std::array<std::unique_ptr<std::map<AssemblyHelper::TypeRequestKey, std::unique_ptr<AList<const TypeDescriptor*>>>>,
               5>
        cachedRequests;
    std::map<AssemblyHelper::TypeRequestKey, std::unique_ptr<AList<AssemblyHelper::TypeItem>>> typeItemsByType;
};
Registry& R()
{
    // Built at the first call, so static initialisers in other source files can register types in
    // whatever order they run.
    static Registry r;
    return r;
}

// Culture-aware ordering of names: letters compared without case first, then as written.
bool NameLess(const std::string& a, const std::string& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // std::tolower is undefined for a negative char, hence the casts.
        const int x = std::tolower(static_cast<unsigned char>(a[i])),
                  y = std::tolower(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // When one name is the start of the other, the shorter comes first: "Log" before "Logger".
    if (a.size() != b.size()) return a.size() < b.size();
    return a > b;  // lower case before upper case, as the culture-aware comparison orders them
}

// Matches each T and also its std::optional, so a nullable number counts like the number.
template <typename... T>
bool IsOneOf(std::type_index t)
{
    return ((t == std::type_index(typeid(T)) || t == std::type_index(typeid(std::optional<T>))) || ...);
}
}  // namespace

void AssemblyHelper::Register(TypeDescriptor descriptor)
{
    Registry& r = R();
    auto it = r.byType.find(descriptor.Type);
    // A known type is overwritten in place, so pointers to its descriptor stay valid and show the
    // new contents.
    if (it != r.byType.end()) {
        *it->second = std::move(descriptor);
        return;
    }
    auto owned = std::make_unique<TypeDescriptor>(std::move(descriptor));
    TypeDescriptor* raw = owned.get();
    r.owned.push_back(std::move(owned));
    r.byType.emplace(raw->Type, raw);
    r.ordered.push_back(raw);
    // The stable sort keeps registration order within a module.
    std::stable_sort(r.ordered.begin(), r.ordered.end(),
                     [](const TypeDescriptor* a, const TypeDescriptor* b) { return a->Module < b->Module; });
}

const TypeDescriptor* AssemblyHelper::Find(std::type_index type)
{
    auto it = R().byType.find(type);
    return it == R().byType.end() ? nullptr : it->second;
}

const std::vector<const TypeDescriptor*>& AssemblyHelper::AllTypes() { return R().ordered; }

// A type counts as assignable to itself. A base matches only when it has a descriptor of its own,
// while an interface listed in Interfaces matches by its index alone.
bool AssemblyHelper::IsAssignableTo(const TypeDescriptor& candidate, std::type_index target)
{
    for (const TypeDescriptor* t = &candidate; t; t = t->BaseType ? Find(*t->BaseType) : nullptr) {
        if (t->Type == target) return true;
        if (IsTypeAssignableFromInterfaceType(*t, target)) return true;
    }
    return false;
}

// The type itself is not compared, so an interface does not count as implementing itself.
bool AssemblyHelper::IsTypeAssignableFromInterfaceType(const TypeDescriptor& type, std::type_index interfaceType)
{
    // The interfaces a type implements include those of its bases and those its interfaces extend.
    for (const TypeDescriptor* t = &type; t; t = t->BaseType ? Find(*t->BaseType) : nullptr)
        for (std::type_index i : t->Interfaces) {
            if (i == interfaceType) return true;
            if (const TypeDescriptor* id = Find(i); id && IsTypeAssignableFromInterfaceType(*id, interfaceType))
                return true;
        }
    return false;
}

// Looks at the definition recorded on the type and on its bases; interfaces are not searched.
bool AssemblyHelper::IsTypeAssignableFromGenericType(const TypeDescriptor& type, std::type_index genericType)
{
    for (const TypeDescriptor* t = &type; t; t = t->BaseType ? Find(*t->BaseType) : nullptr)
        if (t->GenericDefinition && *t->GenericDefinition == genericType) return true;
    return false;
}

bool AssemblyHelper::IsTypeContainsAttribute(const TypeDescriptor& type, std::type_index attributeType)
{
    for (const TypeDescriptor* t = &type; t; t = t->BaseType ? Find(*t->BaseType) : nullptr)
        if (std::find(t->Attributes.begin(), t->Attributes.end(), attributeType) != t->Attributes.end()) return true;
    return false;
}

const IReadList<const TypeDescriptor*>& AssemblyHelper::FindTypes(ERequest request, std::type_index type)
{
    Registry& r = R();
    const int slot = static_cast<int>(request);
    // A number cast to ERequest from outside its range would otherwise index past cachedRequests.
    if (slot < 0 || slot >= 5) return AList<const TypeDescriptor*>::Empty();
    auto& map = r.cachedRequests[static_cast<std::size_t>(slot)];
    const TypeRequestKey key{type, request};
    if (map)
        if (auto it = map->find(key); it != map->end()) return *it->second;
    auto list = std::make_unique<AList<const TypeDescriptor*>>(DEFAULT_LIST_CAPACITY);
    for (const TypeDescriptor* t : r.ordered) {
        bool accept = false;
        switch (request) {
        case ERequest::ALL_INHERIT_TYPES: accept = IsAssignableTo(*t, type); break;
        case ERequest::CONCRETE_INHERIT_TYPES:
            accept = !t->IsAbstract && !t->IsInterface && IsAssignableTo(*t, type);
            break;
        case ERequest::CONCRETE_INHERIT_INTERFACE_TYPE:
            accept = !t->IsAbstract && !t->IsInterface && IsTypeAssignableFromInterfaceType(*t, type);
            break;
        case ERequest::CONCRETE_INHERIT_GENERIC_TYPE:
            accept = !t->IsAbstract && !t->IsInterface && IsTypeAssignableFromGenericType(*t, type);
            break;
        case ERequest::ATTRIBUTE_TYPE: accept = IsTypeContainsAttribute(*t, type); break;
        }
        if (accept) list->push_back(t);
    }
    if (!map) map = std::make_unique<std::map<TypeRequestKey, std::unique_ptr<AList<const TypeDescriptor*>>>>();
    // An empty list is stored as well, so its scan is not repeated. The reference handed out stays
    // good until Clear.
    auto& stored = (*map)[key];
    stored = std::move(list);
    return *stored;
}

const IReadList<AssemblyHelper::TypeItem>& AssemblyHelper::FindTypeItems(std::type_index baseType, bool concreteOnly)
{
    Registry& r = R();
    const TypeRequestKey key{baseType, concreteOnly ? ERequest::CONCRETE_INHERIT_TYPES : ERequest::ALL_INHERIT_TYPES};
    if (auto it = r.typeItemsByType.find(key); it != r.typeItemsByType.end()) return *it->second;
    auto& list = r.typeItemsByType[key];
    list = std::make_unique<AList<TypeItem>>();
    for (const TypeDescriptor* t : FindTypes(key.Request, baseType)) list->push_back(TypeItem(t->Name, t));
    std::stable_sort(list->begin(), list->end(),
                     [](const TypeItem& a, const TypeItem& b) { return NameLess(a.Name(), b.Name()); });
    return *list;
}

// Copies the cached items, so the caller can rename entries without changing the cache. The
// untyped item stays on top because the sorted ones are appended after it. The header's const
// char* overload is needed because a literal would otherwise convert to bool and select the cached
// variant.
AList<AssemblyHelper::TypeItem>* AssemblyHelper::FindTypeItems(std::type_index baseType, const std::string& firstItem)
{
    auto* list = PoolManager::Acquire<AList<TypeItem>>();
    list->push_back(TypeItem(firstItem, nullptr));
    for (const TypeItem& item : FindTypeItems(baseType, true)) list->push_back(item);
    return list;
}

void AssemblyHelper::TypeItem::ReplaceName(AList<TypeItem>& typeItems, int index, std::string name)
{
    if (index < 0 || index >= static_cast<int>(typeItems.size())) return;
    typeItems[static_cast<std::size_t>(index)] = typeItems[static_cast<std::size_t>(index)].Clone(std::move(name));
}

void AssemblyHelper::TypeItem::ReplaceNames(AList<TypeItem>& typeItems, const std::string& oldString,
                                            const std::string& newString)
{
    AList<TypeItem> replaced;
    for (const TypeItem& item : typeItems) {
        std::string name = item.Name();
        // An empty oldString would match at every position and the loop would not end. The search
        // resumes after the inserted text, so a replacement is not replaced again: "a" to "aa"
        // turns "ba" into "baa" and stops.
        if (!oldString.empty())
            for (std::size_t p = 0; (p = name.find(oldString, p)) != std::string::npos; p += newString.size())
                name.replace(p, oldString.size(), newString);
        replaced.push_back(item.Clone(std::move(name)));
    }
    typeItems = std::move(replaced);
}

// Pointers go before the descriptors they refer to. Lists and descriptors obtained earlier must
// not be used afterwards.
void AssemblyHelper::Clear()
{
    Registry& r = R();
    r.cachedRequests = {};
    r.typeItemsByType.clear();
    r.byType.clear();
    r.ordered.clear();
    r.owned.clear();
}

// long long is listed beside std::int64_t because on some platforms the latter is long, a distinct
// type. bool and plain char do not count as numbers.
bool TypeExtension::IsNumericType(std::type_index t)
{
    return IsOneOf<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
                   std::uint64_t, long long, unsigned long long, float, double, long double>(t);
}

bool TypeExtension::IsDecimal(std::type_index t) { return IsOneOf<float, double, long double>(t); }

std::any TypeExtension::GetDefault(std::type_index t)
{
    // std::any_cast needs the exact type, so each branch stores precisely the type asked for.
    // Types not listed here depend on a registered descriptor with a Default.
    if (t == typeid(bool)) return false;
    if (t == typeid(char)) return '\0';
    if (t == typeid(std::int32_t)) return std::int32_t(0);
    if (t == typeid(std::int64_t)) return std::int64_t(0);
    if (t == typeid(float)) return 0.f;
    if (t == typeid(double)) return 0.0;
    if (const TypeDescriptor* d = AssemblyHelper::Find(t); d && d->IsValueType && d->Default) return d->Default();
    return {};
}

// Limited to concrete classes of the type's own module, without the type itself; an unregistered
// type gives an empty list.
std::vector<const TypeDescriptor*> TypeExtension::GetAllSubTypes(std::type_index aType)
{
    std::vector<const TypeDescriptor*> out;
    const TypeDescriptor* self = AssemblyHelper::Find(aType);
    if (!self) return out;
    for (const TypeDescriptor* t : AssemblyHelper::AllTypes())
        if (t != self && t->Module == self->Module && !t->IsAbstract && !t->IsInterface && !t->IsValueType &&
            AssemblyHelper::IsAssignableTo(*t, aType))
            out.push_back(t);
    return out;
}

// The walk starts at the type itself, so a field redeclared in a derived class hides the one in
// its base.
const TypeDescriptor* TypeExtension::GetFieldBaseRecursive(std::type_index aSelf, const std::string& aName)
{
    for (const TypeDescriptor* t = AssemblyHelper::Find(aSelf); t;
         t = t->BaseType ? AssemblyHelper::Find(*t->BaseType) : nullptr)
        if (std::find(t->Fields.begin(), t->Fields.end(), aName) != t->Fields.end()) return t;
    return nullptr;
}

}  // namespace Orvo
