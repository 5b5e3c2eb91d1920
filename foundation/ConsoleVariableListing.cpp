// The listing of every declared console variable, for tools that show or edit settings.
#include <algorithm>
#include <cctype>

#include "foundation/AList.h"
#include "foundation/ConsoleVariable.h"

namespace Orvo {

namespace {
// Names compared as the culture-aware comparison orders them: letters without case first.
bool NameLess(const IConsoleVariable* a, const IConsoleVariable* b)
{
    const std::string& x = a->Name();
    const std::string& y = b->Name();
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int cx = std::tolower(static_cast<unsigned char>(x[i])),
                  cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy) return cx < cy;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    return x > y;
}

struct Cache {
    AList<IConsoleVariable*> list;
    std::vector<IConsoleVariable*> registrySnapshot;
    bool built = false;
};
}  // namespace

const IReadList<IConsoleVariable*>& PreferencesContainer::GetVariables(bool includeHidden)
{
    static Cache cache;
    const auto& registry = detail::ConsoleVariableRegistry();
    // A variable declared or destroyed since the list was built makes it stale: it is built again rather
    // than handing out a destroyed variable.
    if (cache.built && cache.registrySnapshot == registry) return cache.list;
    cache.list.clear();
    // The flag asks to skip the hidden variables; without it every variable is listed.
    for (IConsoleVariable* v : registry)
        if (!(includeHidden && v->IsHidden())) cache.list.push_back(v);
    std::stable_sort(cache.list.begin(), cache.list.end(), NameLess);
    cache.registrySnapshot = registry;
    cache.built = true;
    return cache.list;
}

}  // namespace Orvo
