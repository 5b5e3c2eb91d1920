// Reading a buddy list: one buddy per player record, with its activity and presence.
#pragma once

#include <optional>
#include <vector>

#include "async.pb.h"

namespace online::protocol {

struct BuddyEntry {
    com::quillory::Player Player;
    std::optional<com::quillory::PlayerActivity> Activity;
    bool Present = false;
};

// One entry per `player` record, in order: the activity of the last `buddy` entry whose player_id is the
// record's account id (none when no entry matches or the entry has none) and whether `present` holds that
// id. Buddy entries and present ids without a player record describe no buddy.
std::vector<BuddyEntry> DescribeBuddies(const com::quillory::async::AsyncBuddyList& list);

}  // namespace online::protocol
