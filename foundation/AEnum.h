// Class-based enumerations: members are objects carrying a 32-bit value, declared as static members of a
// class. Discovery is by an explicit registration of each class's declared fields.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "foundation/AList.h"
#include "foundation/EnumInfo.h"

namespace Orvo {

class AEnum {
public:
    enum class Mode : std::int32_t { CUSTOM = 0, UNIQUE = 1 };
    static constexpr const char* VALUE_FIELD = "m_value";

    struct Info {
        const AEnum* Enum = nullptr;
        std::string Name;
        Info() = default;
        Info(const AEnum* aenum, std::string name) : Enum(aenum), Name(std::move(name)) {}
        // "[{0}:{1}({2})]": the member's class name (no namespace nor enclosing class), name and value.
        std::string ToString() const;
        bool operator==(const Info& o) const { return Enum == o.Enum && Name == o.Name; }
    };

    explicit AEnum(std::int32_t value) : m_value(value) {}
    AEnum(const AEnum&) = default;
    AEnum& operator=(const AEnum&) = default;
    // Destroying any member empties the cache of member lists.
    virtual ~AEnum();
    virtual Mode GetMode() const = 0;

    std::int32_t Value() const { return m_value; }
    void SetValue(std::int32_t value) { m_value = value; }
    // 0 for an absent member.
    static std::int32_t ToInt(const AEnum* aenum) { return aenum ? aenum->m_value : 0; }

    // Two related members (one's class is the other's or derives from it) with equal values, either UNIQUE.
    bool IsInConflictWith(const AEnum& other) const;

    // The members declared for a class and its bases, sorted by value; the same list until the cache empties.
    static std::shared_ptr<const AList<Info>> GetEnums(std::type_index enumType);
    template <typename T>
    static std::shared_ptr<const AList<Info>> GetEnums()
    {
        return GetEnums(typeid(T));
    }

    // An ordinary enumeration's largest member value plus one (0 without non-negative members).
    template <typename E>
    static int ComputeArrayLengthFromValues()
    {
        std::int32_t max = -1;
        for (E v : EnumInfo<E>::Values()) max = std::max(max, static_cast<std::int32_t>(v));
        return max + 1;
    }

    // Registration of what a class declares, in declaration order.
    static void DeclareClass(std::type_index cls, std::optional<std::type_index> base);
    template <typename C, typename Base = void>
    static void DeclareClass()
    {
        if constexpr (std::is_void_v<Base>) DeclareClass(typeid(C), std::nullopt);
        else DeclareClass(typeid(C), std::type_index(typeid(Base)));
    }
    // A static field of declaringClass whose declared type is fieldType.
    static void DeclareField(std::type_index declaringClass, std::type_index fieldType, std::string name,
                             const AEnum* value);
    // A static array field: its elements are listed as name_0, name_1, ...
    static void DeclareArrayField(std::type_index declaringClass, std::string name, std::vector<const AEnum*> elements);
    // Whether cls is base or derives from it, by the declared classes.
    static bool IsSameOrDerived(std::type_index cls, std::type_index base);

private:
    std::int32_t m_value;
};

// A class-based member whose mode is UNIQUE.
class AEnumKey : public AEnum {
public:
    explicit AEnumKey(std::int32_t value) : AEnum(value) {}
    Mode GetMode() const override { return Mode::UNIQUE; }
};

}  // namespace Orvo
