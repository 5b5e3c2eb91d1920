// Line builders shared by the text forms of the event records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace EventText {

// "\t{name} : {value}\n"
void Value(std::string& out, std::string_view name, std::int64_t value);
inline void Value(std::string& out, std::string_view name, std::int32_t value)
{
    Value(out, name, static_cast<std::int64_t>(value));
}
void Bool(std::string& out, std::string_view name, bool value);
// "\t\t{value}\n"
void ListLine(std::string& out, std::int32_t value);
// "\t{name}:\n" and one list line per element; an absent list counts as empty.
void List(std::string& out, std::string_view name, const std::vector<std::int32_t>* values);

}  // namespace EventText
