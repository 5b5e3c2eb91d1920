/*
 * Keeps one registry of enumeration classes, their bases and their declared fields, and answers
 * from it which members belong to a class. The Declare calls fill it, GetEnums walks it from a
 * class up through its bases and caches the sorted list, and destroying a member drops the cached
 * lists. Members are held as plain pointers and are not owned.
 */
#include "foundation/AEnum.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "foundation/Format.h"
#include "foundation/TypeName.h"

namespace Orvo {

namespace {
struct Field {
    std::string name;
    std::optional<std::type_index> fieldType;  // absent for an array field
    std::vector<const AEnum*> values;
};
struct ClassDecl {
    std::optional<std::type_index> base;
    std::vector<Field> fields;
};
struct Registry {
    std::map<std::type_index, ClassDecl> classes;
    std::map<std::type_index, std::shared_ptr<const AList<AEnum::Info>>> infos;
};
Registry& GetRegistry()
{
    // Allocated once and not deleted, because members that are static objects still reach the
    // registry from their destructors at program exit.
    static Registry* r = new Registry();
    return *r;
}
std::string ShortClassName(const std::type_info& type)
{
    std::string name = DemangledTypeName(type);
    const std::size_t pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}
}  // namespace

std::string AEnum::Info::ToString() const
{
    // A null Enum prints an empty class name and the value 0, as in [:Name(0)].
    return Format("[{0}:{1}({2})]", Enum ? ShortClassName(typeid(*Enum)) : std::string(), Name, AEnum::ToInt(Enum));
}

AEnum::~AEnum() { GetRegistry().infos.clear(); }

void AEnum::DeclareClass(std::type_index cls, std::optional<std::type_index> base)
{
    // Sets just the base, so fields declared before their class are kept.
    GetRegistry().classes[cls].base = base;
}

void AEnum::DeclareField(std::type_index declaringClass, std::type_index fieldType, std::string name,
                         const AEnum* value)
{
    GetRegistry().classes[declaringClass].fields.push_back(Field{std::move(name), fieldType, {value}});
}

void AEnum::DeclareArrayField(std::type_index declaringClass, std::string name, std::vector<const AEnum*> elements)
{
    GetRegistry().classes[declaringClass].fields.push_back(Field{std::move(name), std::nullopt, std::move(elements)});
}

bool AEnum::IsSameOrDerived(std::type_index cls, std::type_index base)
{
    const Registry& r = GetRegistry();
    std::optional<std::type_index> current = cls;
    while (current) {
        if (*current == base) return true;
        auto it = r.classes.find(*current);
        if (it == r.classes.end()) return false;
        current = it->second.base;
    }
    return false;
}

bool AEnum::IsInConflictWith(const AEnum& other) const
{
    // Two CUSTOM members do not conflict even with equal values. Nor do members of sibling
    // classes, as neither class derives from the other.
    if (GetMode() != Mode::UNIQUE && other.GetMode() != Mode::UNIQUE) return false;
    if (m_value != other.m_value) return false;
    const std::type_index a = typeid(*this), b = typeid(other);
    return IsSameOrDerived(a, b) || IsSameOrDerived(b, a);
}

std::shared_ptr<const AList<AEnum::Info>> AEnum::GetEnums(std::type_index enumType)
{
    Registry& r = GetRegistry();
    auto cached = r.infos.find(enumType);
    if (cached != r.infos.end()) return cached->second;

    auto list = std::make_shared<AList<Info>>();
    std::optional<std::type_index> cls = enumType;
    while (cls) {
        auto it = r.classes.find(*cls);
        if (it == r.classes.end()) break;
        for (const Field& f : it->second.fields) {
            // An array field has no type to test, so its elements are listed for the declaring
            // class and those derived from it; another field is listed only if enumType is its
            // type or derives from it.
            if (!f.fieldType) {
                for (std::size_t i = 0; i < f.values.size(); ++i)
                    list->Add(Info(f.values[i], f.name + "_" + std::to_string(i)));
            } else if (IsSameOrDerived(enumType, *f.fieldType)) {
                list->Add(Info(f.values.empty() ? nullptr : f.values[0], f.name));
            }
        }
        cls = it->second.base;
    }
    // Equal values keep their order: the class's own fields before those of its bases, each in
    // declaration order. A null member sorts as 0.
    std::stable_sort(list->begin(), list->end(),
                     [](const Info& a, const Info& b) { return ToInt(a.Enum) < ToInt(b.Enum); });
    r.infos[enumType] = list;
    return list;
}

}  // namespace Orvo
