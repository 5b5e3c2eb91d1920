// The store-rating prompt: rate now opens the store page, later asks again at a later run, no thanks never
// asks again. Each answer, and a prompt skipped because the user already rated or the build has no store,
// raises OnRatingPopupClosed.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "foundation/ConsoleVariable.h"
#include "ui/common/PageBase.h"

namespace Fennick::SaveModule {
class ApplicationSettings;
}

namespace UI {

class RatingPopup {
public:
    static constexpr int BOOT_COUNT_REQUIRED = 5;
    static constexpr int GAME_COUNT_REMINDER = 20;

    // The app's store identifiers, and the store page the bundle id is appended to (https only on the desktop).
    static Orvo::ConsoleVariable<std::string> AndroidApplicationBundleId;
    static Orvo::ConsoleVariable<std::string> AppleApplicationId;
    static Orvo::ConsoleVariable<std::string> StorePageAddress;

    static engine::Event<>& OnRatingPopupClosed();

    // Whether the build is sold in a store (it has a store page to rate).
    static bool HasStore();
    // Pushes the prompt, or only raises OnRatingPopupClosed when the user already rated or there is no store.
    static void Show();
    static void OnRateNow();
    static void OnLater();
    static void OnNoThanks();
    // The answer of a three-button dialog: 0 rate now, 1 later, 2 no thanks; other values do nothing.
    static void OnIOSPopup(int buttonIndex);

private:
    static Fennick::SaveModule::ApplicationSettings* Settings();
    static void MarkRated();
};

class RatePopupPage : public PageBase {
public:
    static RatePopupPage* Build(engine::Transform* parent);
    engine::Button* RateNowButton = nullptr;
    engine::Button* AskMeLaterButton = nullptr;
    engine::Button* NoThanksButton = nullptr;

    void OnRateNowTriggered();
    void OnAskMeLaterTriggered();
    void OnNoThanksTriggered();

private:
    void Close();
};

}  // namespace UI
