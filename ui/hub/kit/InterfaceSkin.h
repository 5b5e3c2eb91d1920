// The templates of the kit's pop-ups that the online root holds. The toast's is the kit's own; the others
// belong to the pop-ups that use them and stay empty until those are built.
#pragma once

#include <memory>

#include "engine/core/Template.h"

namespace CorvaneNet::UserInterface {

struct InterfaceSkin {
    std::shared_ptr<engine::Template> alertControllerPrefab;
    std::shared_ptr<engine::Template> toasterPrefab;
    std::shared_ptr<engine::Template> ssoPrefab;
    std::shared_ptr<engine::Template> updateEmailPopUpPrefab;
    std::shared_ptr<engine::Template> validatedAccountPopUpPrefab;
    std::shared_ptr<engine::Template> BannerPrefab;
    std::shared_ptr<engine::Template> InterstitialPopupPrefab;
    std::shared_ptr<engine::Template> MoreGamesPopupPrefab;
    std::shared_ptr<engine::Template> GameDetailsPopupPrefab;

    // The skin of the online root, with the kit's templates made on first use.
    static InterfaceSkin& Current();
};

}  // namespace CorvaneNet::UserInterface
