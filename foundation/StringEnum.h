// String enumerations: the members are a class's public text constants, listed as (name, text) pairs.
//
//   struct Platforms { static constexpr const char* Steam = "steam"; static constexpr const char* Gog = "gog"; };
//   ORVO_STRING_ENUM(Platforms, Platforms::Steam, Platforms::Gog)   // in the class's namespace
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Orvo {

template <typename T>
class StringEnum {
public:
    static const std::vector<std::pair<std::string, std::string>>& Values()
    {
        static const auto values = OrvoStringEnumMembers(static_cast<T*>(nullptr));
        return values;
    }
    static const std::vector<std::string>& ValuesNames()
    {
        static const auto names = [] {
            std::vector<std::string> n;
            for (const auto& v : Values()) n.push_back(v.first);
            return n;
        }();
        return names;
    }
    // The name of the first member whose text equals aKey; empty when none does.
    static std::string GetName(const std::string& aKey)
    {
        for (const auto& v : Values())
            if (v.second == aKey) return v.first;
        return {};
    }
    static int GetIndex(const std::string& aKey)
    {
        const auto& values = Values();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].second == aKey) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace Orvo

#define ORVO_STRING_ENUM_MEMBER(T, M) \
    {                                 \
#M, std::string(T::M)         \
    }
#define ORVO_STRING_ENUM(T, ...)                                                                          \
    [[maybe_unused]] inline std::vector<std::pair<std::string, std::string>> OrvoStringEnumMembers(T*)    \
    {                                                                                                     \
        std::vector<std::pair<std::string, std::string>> members;                                         \
        const char* names = #__VA_ARGS__;                                                                 \
        const std::string texts[] = {__VA_ARGS__};                                                        \
        ::Orvo::detail::AppendStringEnumMembers(members, names, texts, sizeof(texts) / sizeof(texts[0])); \
        return members;                                                                                   \
    }

#include "foundation/EnumInfo.h"

namespace Orvo::detail {
inline void AppendStringEnumMembers(std::vector<std::pair<std::string, std::string>>& members, const char* names,
                                    const std::string* texts, std::size_t count)
{
    std::vector<std::string> split = SplitEnumNames(names);
    for (std::size_t i = 0; i < count && i < split.size(); ++i) {
        std::string name = split[i];
        const std::size_t pos = name.rfind("::");
        if (pos != std::string::npos) name = name.substr(pos + 2);
        members.emplace_back(name, texts[i]);
    }
}
}  // namespace Orvo::detail
