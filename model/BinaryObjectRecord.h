// One class record in the binary object stream format that peers exchange for the game settings: the
// serialization header, the library record, the root class record with its typed members, the records its
// members reference, and the end record. Members are 32-bit integers, booleans, strings, lists of 32-bit
// integers and dictionaries of 32-bit integers; strings, lists and dictionaries may be null.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BinaryObjectRecord {

enum class EMemberKind { Int32, Bool, String, Int32List, Int32Map };

struct MemberValue {
    EMemberKind Kind = EMemberKind::Int32;
    std::int32_t Int = 0;
    bool Bool = false;
    std::optional<std::string> Text;
    std::optional<std::vector<std::int32_t>> List;
    std::optional<std::map<std::int32_t, std::int32_t>> Map;

    static MemberValue OfInt(std::int32_t value);
    static MemberValue OfBool(bool value);
    static MemberValue OfString(std::optional<std::string> value);
    static MemberValue OfList(std::optional<std::vector<std::int32_t>> value);
    static MemberValue OfMap(std::optional<std::map<std::int32_t, std::int32_t>> value);
};

struct Member {
    std::string Name;
    MemberValue Value;
};

struct ClassRecord {
    std::string ClassName;
    std::vector<Member> Members;
};

// The expected members of a class: names and kinds, in declaration order.
using Layout = std::vector<std::pair<std::string, EMemberKind>>;

// Limits on what a stream may hold: its size, the records in it and the nesting of its values.
constexpr std::size_t MaxStreamBytes = 1u << 20;
constexpr int MaxRecords = 1 << 16;
constexpr int MaxDepth = 16;

std::string Write(std::string_view libraryName, const ClassRecord& record);

// The root record, its members in the layout's order. Nothing (error set) when the bytes are not a whole stream,
// the root is not of that class name, or a member of the layout is missing, repeated, unknown or of another kind.
// Classes are resolved by their name alone: the library's name and version are not checked.
std::optional<ClassRecord> Read(std::string_view bytes, std::string_view className, const Layout& layout,
                                std::string* error = nullptr);

}  // namespace BinaryObjectRecord
