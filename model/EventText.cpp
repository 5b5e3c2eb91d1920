/*
 * Appends tabbed lines to a text that the caller owns. Each builder ends with a line end, so calls
 * can follow one another without separators; Value with "Quantity" and 3 gives a tab, "Quantity :
 * 3" and a line end.
 */
#include "model/EventText.h"

namespace EventText {

void Value(std::string& out, std::string_view name, std::int64_t value)
{
    out += '\t';
    out += name;
    out += " : ";
    out += std::to_string(value);
    out += '\n';
}

void Bool(std::string& out, std::string_view name, bool value)
{
    out += '\t';
    out += name;
    out += " : ";
    out += value ? "True" : "False";
    out += '\n';
}

void ListLine(std::string& out, std::int32_t value)
{
    out += "\t\t";
    out += std::to_string(value);
    out += '\n';
}

void List(std::string& out, std::string_view name, const std::vector<std::int32_t>* values)
{
    out += '\t';
    out += name;
    out += ":\n";
    if (values == nullptr) {
        return;
    }
    for (std::int32_t v : *values) {
        ListLine(out, v);
    }
}

}  // namespace EventText
