// The players' avatar pictures on pages outside the community hub, through the program's one avatar manager,
// which the hub sets at start-up. An image shows a neutral disc until a picture came, and keeps it when none does
// (no manager, no record, a failed download).
#pragma once

#include <functional>
#include <optional>

#include "model/ServerPlayerRecords.h"

namespace CorvaneNet::Utils {
class AvatarManager;
}

namespace engine {
class Image;
}

namespace UI {

struct OnlineAvatars {
    // The program's avatar manager; unset or none: no avatar is loaded.
    static inline std::function<CorvaneNet::Utils::AvatarManager*()> Manager;

    // Loads the avatar of a game-server record (its location, else its image; no record: the neutral picture)
    // for the account into the image; done gets whether a picture was put there.
    static void Load(const std::optional<quillory::Avatar>& record, int userId, engine::Image* image,
                     std::function<void(bool)> done = {});
};

}  // namespace UI
