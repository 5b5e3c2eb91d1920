/*
 * On a user-details event, forgets the old rank, then starts the avatar download, the rank request
 * and a game-data coroutine, skipping whichever has no hook or host. The coroutine waits for the
 * save manager; BeginUserGameData then either completes at once from the local save or hands back
 * a shared Reply for the web callback to fill. When that reply is done, EndUserGameData parses it,
 * saves readable data and calls the completion. Both paths end in the completion, with data or
 * none.
 */
#include "app/RestAPIHandler.h"

#include <memory>

#include "engine/core/YieldInstruction.h"
#include "foundation/Format.h"

namespace Fennick::SaveModule {

void RestAPIHandler::OnUserDetailsUpdated(const AccountUser* user)
{
    // The reset precedes the null check, so a null user also clears the rank, while GameData stays
    // as it was.
    RankInfo.reset();
    if (!user) return;
    if (LoadPlayerAvatar) LoadPlayerAvatar(user->AvatarUrl, user->UserId);
    if (FetchRank)
        FetchRank(user->UserId, [this](std::optional<Json> rank) {
            if (rank) RankInfo = std::move(rank);
        });
    auto completion = [this](const std::string&, std::optional<UserGameData> data) {
        if (data) {
            GameData = std::move(*data);
            // Logged as "null" without a preference, as nothing for an empty list, and otherwise
            // as numbers such as "2,0,1".
            std::string order = "null";
            if (GameData.ColorOrderPreference) {
                order.clear();
                for (std::size_t i = 0; i < GameData.ColorOrderPreference->size(); ++i)
                    order += (i ? "," : "") + std::to_string(static_cast<int>((*GameData.ColorOrderPreference)[i]));
            }
            Orvo::Log::Info(Orvo::Format("Received UserData: Random: {0} Order: {1}", GameData.RandomColor, order),
                            Orvo::GameLogTags::RestAPI);
        } else {
            Orvo::Log::Info("No UserData received: creating new one", Orvo::GameLogTags::RestAPI);
            GameData = UserGameData{};
        }
    };
    if (TaskHost) TaskHost->StartCoroutine(RequestUserGameData(user->UserId, completion));
}

std::shared_ptr<RestAPIHandler::Reply> RestAPIHandler::BeginUserGameData(const std::string& userId,
                                                                         const Completion& completion)
{
    std::optional<UserGameData> local = UserGameData::LoadLocal();
    if (local) {
        if (completion) completion(userId, std::move(local));
        return nullptr;
    }
    auto reply = std::make_shared<Reply>();
    if (!FetchUserGameData) {
        // Already done with no answer: the coroutine's wait ends and the completion gets none.
        reply->done = true;
        return reply;
    }
    // The callback shares ownership of the reply, so it can answer at once or late. It stores the
    // answer before setting done, because done releases the reader.
    FetchUserGameData(GameID, userId, [reply](std::optional<std::map<std::string, std::string>> answer) {
        reply->answer = std::move(answer);
        reply->done = true;
    });
    return reply;
}

void RestAPIHandler::EndUserGameData(const Reply& reply, const std::string& userId, const Completion& completion)
{
    std::optional<UserGameData> data;
    if (reply.answer) {
        if (auto content = reply.answer->find("Content"); content != reply.answer->end()) {
            std::string error;
            data = UserGameData::FromJsonText(content->second, &error);
            // Only text that parsed is saved; the next request then finds it locally and needs no
            // web call.
            if (data) data->SaveLocal();
            else
                Orvo::Log::Warning("RestAPIHandler: the web API's game data is unreadable: " + error,
                                   Orvo::GameLogTags::RestAPI);
        }
    }
    if (completion) completion(userId, std::move(data));
}

// The parameters are taken by value so the coroutine's frame owns them after the caller returns.
engine::Task RestAPIHandler::RequestUserGameData(std::string userId, Completion completion)
{
    // Named waits: the frame keeps them apart from the reply across each suspension.
    auto managerReady = std::make_shared<engine::WaitUntil>([] { return SaveManager::IsInstanced(); });
    co_await managerReady;
    std::shared_ptr<Reply> reply = BeginUserGameData(userId, completion);
    if (!reply) co_return;
    auto answered = std::make_shared<engine::WaitUntil>([reply] { return reply->done; });
    co_await answered;
    EndUserGameData(*reply, userId, completion);
}

}  // namespace Fennick::SaveModule
