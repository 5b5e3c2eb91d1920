// Reacts to the online account's user details: drops and refetches the user's rank, starts the avatar download,
// and gets the user's game data from the local "GameData" save or, without one, from the web API once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "saves/UserGameData.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"

namespace Fennick::SaveModule {

// The account's user record as the user-details event gives it.
struct AccountUser {
    std::string UserId;
    std::string AvatarUrl;
};

class RestAPIHandler {
public:
    static constexpr const char* GameID = "Solwend";
    using Completion = std::function<void(const std::string& userId, std::optional<UserGameData> data)>;

    // What the web layer provides; a missing one reads as a failed request.
    std::function<void(const std::string& avatarUrl, const std::string& userId)> LoadPlayerAvatar;
    std::function<void(const std::string& userId, std::function<void(std::optional<Json> rank)>)> FetchRank;
    std::function<void(const std::string& game, const std::string& userId,
                       std::function<void(std::optional<std::map<std::string, std::string>>)>)>
        FetchUserGameData;
    // The object whose frames run the game-data task (the game manager's).
    engine::MonoBehaviour* TaskHost = nullptr;

    std::optional<Json> RankInfo;
    UserGameData GameData;

    void OnUserDetailsUpdated(const AccountUser* user);
    // Waits for the save manager, then reads the local file, else asks the web API and keeps its answer locally.
    engine::Task RequestUserGameData(std::string userId, Completion completion);
    bool PostUserGameData() const { return GameData.SaveLocal(); }

private:
    struct Reply {
        bool done = false;
        std::optional<std::map<std::string, std::string>> answer;
    };
    std::shared_ptr<Reply> BeginUserGameData(const std::string& userId, const Completion& completion);
    void EndUserGameData(const Reply& reply, const std::string& userId, const Completion& completion);
};

}  // namespace Fennick::SaveModule
