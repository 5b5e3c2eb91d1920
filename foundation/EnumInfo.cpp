#include "foundation/EnumInfo.h"

#include <cctype>

namespace Orvo::detail {

std::vector<std::string> SplitEnumNames(std::string_view names)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start <= names.size()) {
        std::size_t comma = names.find(',', start);
        if (comma == std::string_view::npos) comma = names.size();
        std::string_view part = names.substr(start, comma - start);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        if (!part.empty()) result.emplace_back(part);
        start = comma + 1;
    }
    return result;
}

std::string ShortTypeName(std::string_view qualified)
{
    const std::size_t pos = qualified.rfind("::");
    return std::string(pos == std::string_view::npos ? qualified : qualified.substr(pos + 2));
}

}  // namespace Orvo::detail
