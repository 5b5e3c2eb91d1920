/*
 * Joins the three lists of a buddy message by account id, indexing buddy entries and present ids
 * first so that each player record needs just two lookups.
 */
#include "online/protocol/BuddyList.h"

#include <map>
#include <set>

namespace online::protocol {

std::vector<BuddyEntry> DescribeBuddies(const com::quillory::async::AsyncBuddyList& list)
{
    // Holds pointers into list, so nothing is copied until an activity is taken. Assignment lets a
    // later duplicate win, even one without activity over one that has it.
    std::map<int, const com::quillory::async::AsyncBuddy*> lastEntry;
    for (const auto& buddy : list.buddy()) {
        lastEntry[buddy.player_id()] = &buddy;
    }
    const std::set<int> present(list.present().begin(), list.present().end());
    std::vector<BuddyEntry> entries;
    entries.reserve(list.player_size());
    for (const auto& player : list.player()) {
        BuddyEntry entry;
        entry.Player = player;
        const int accountId = player.w_w_w_id();
        if (auto it = lastEntry.find(accountId); it != lastEntry.end() && it->second->has_activity()) {
            entry.Activity = it->second->activity();
        }
        entry.Present = present.count(accountId) != 0;
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace online::protocol
