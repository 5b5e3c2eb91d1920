// The preferred-colour page: the drag-to-order colour selector and the random-colour toggle, both on the user's
// game data; the selector is dimmed and inert while a random colour is chosen. Leaving writes the "GameData" save.
// The profile page shows the signed-in player's name, avatar, karma level, ranking, games played and preferred
// colour, and signs the account out.
#pragma once

#include <functional>

#include <optional>

#include "saves/UserGameData.h"
#include "ui/common/PageBase.h"
#include "ui/common/PasswordReset.h"
#include "ui/frontend/ColorOrderSelector.h"

namespace UI {

class PreferredColorPage : public PageBase {
public:
    static PreferredColorPage* Build(engine::Transform* parent);
    ColorOrderSelector* m_ColorSelection = nullptr;
    RandomToggle* m_RandomToggle = nullptr;
    engine::Image* m_SelectedColor = nullptr;
    engine::Image* m_RandomColor = nullptr;
    engine::Text* m_ColorText = nullptr;

    // The user's game data: the "GameData" save, read when the page starts.
    Fennick::SaveModule::UserGameData GameData;
    void Refresh();
    bool OnBackButtonClick() override;

protected:
    void Start() override;
};

class PlayerProfilePage : public PageBase {
public:
    static constexpr int DefaultKarma = 3;
    static constexpr int DefaultRanking = 1500;
    static constexpr int DefaultTotalMatch = 0;
    static PlayerProfilePage* Build(engine::Transform* parent);
    // The web API's rank record of the user (name, nbgames, score), when it came.
    static inline std::optional<Fennick::SaveModule::Json> RankInfo;
    // The number of unlocked achievements that are shown; none: 0.
    static inline std::function<int()> CompletedAchievementCount;

    // The connected player's avatar: a neutral disc until its picture came.
    engine::Image* m_AvatatImg = nullptr;
    engine::Text* TxtKarma = nullptr;
    engine::Text* TxtRanking = nullptr;
    engine::Text* TxtTotalMatch = nullptr;
    engine::Text* TxtPlayerName = nullptr;
    engine::Text* TxtAchievementCount = nullptr;
    engine::Image* ImgPreferredColor = nullptr;
    engine::Image* ImgRandomColor = nullptr;
    void Fill();
    void UpdateAchievementCount(int count);
    void OnAchievementClick();
    // Signs out (the main menu's buttons work again), then leaves the page.
    void OnLogOutClick();
    // Once the account signed out (here or from the hub's account tab): the main menu's buttons work again and the
    // page is left.
    void SignedOut();
    // Asks for a password reset e-mail; ignored while one is asked. The outcome replaces the button.
    void OnGetMyPasswordButtonClicked();
    // The account's web page in the external browser.
    void OnEditMyAccountButtonClicked();
    void OnAccountDetailsButtonClicked();
    // Cancels a password reset still running and takes the hub's account tab away.
    void BeforeExitStack() override;
    engine::Button* LogOutButton = nullptr;
    engine::Button* getMyPasswordButton = nullptr;
    engine::Text* getMyPasswordResultLabel = nullptr;
    engine::Button* EditMyAccountButton = nullptr;
    // Opens the community hub's account tab; shown only where the program has one.
    engine::Button* AccountDetailsButton = nullptr;

protected:
    void InitializePage() override;

private:
    PasswordReset _resetPasswordEndpoint;
};

}  // namespace UI
