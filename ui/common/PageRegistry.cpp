/*
 * Keeps one entry per page in a map ordered by page value, which gives the listings their order.
 */
#include "ui/common/PageRegistry.h"

#include <map>

#include "foundation/EnumInfo.h"

namespace UI {
namespace {
// Built on first use, so a registration made during static initialization finds a ready table.
std::map<EPage, PageRegistry::Entry>& Table()
{
    static std::map<EPage, PageRegistry::Entry> table;
    return table;
}
}  // namespace

void PageRegistry::Register(Entry entry) { Table()[entry.Page] = std::move(entry); }

const PageRegistry::Entry* PageRegistry::Find(EPage page)
{
    auto it = Table().find(page);
    // Points into the table: registering the page again overwrites the entry in place, and Clear
    // leaves the pointer dangling.
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<PageRegistry::Entry> PageRegistry::Entries()
{
    std::vector<Entry> out;
    for (const auto& [page, entry] : Table()) out.push_back(entry);
    return out;
}

std::vector<std::string> PageRegistry::Names()
{
    std::vector<std::string> out;
    for (const auto& [page, entry] : Table()) out.push_back(Orvo::EnumInfo<EPage>::GetName(page));
    return out;
}

void PageRegistry::Clear() { Table().clear(); }

}  // namespace UI
