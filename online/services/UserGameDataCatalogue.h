// A user's per-game store of text pairs at the web API: read, write and delete.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/services/RestJson.h"

namespace CorvaneNet::Network::RestApi {

// Key to value; a stored value that is not a text reads as absent.
using GameDataPairs = std::map<std::string, OptionalText>;

class UserGameDataReplyEndpoint : public RecordEndpoint<GameDataPairs> {
protected:
    UserGameDataReplyEndpoint(const std::string& game, OAuthGate* oauthGate);
    // The pairs of the game's entry in "data" (exact name); none without one.
    std::shared_ptr<const GameDataPairs> Read(const nlohmann::json& data) const override;
    std::string m_Game;
};

class UserGameDataGetEndpoint : public UserGameDataReplyEndpoint {
public:
    // Another user's data (by id) or the signed-in user's; both with the private token.
    UserGameDataGetEndpoint(const std::string& game, std::optional<int> userId, OAuthGate* oauthGate = nullptr);
};

class UserGameDataSetEndpoint : public UserGameDataReplyEndpoint {
public:
    static constexpr std::size_t kMaxKeyLength = 32;
    static constexpr std::size_t kMaxValueLength = 2048;
    UserGameDataSetEndpoint(const std::string& game,
                            const std::optional<std::map<std::string, std::string>>& keyAndValue,
                            OAuthGate* oauthGate = nullptr);
};

class UserGameDataRemoveEndpoint : public Endpoint<> {
public:
    UserGameDataRemoveEndpoint(const std::string& game, const std::optional<std::vector<std::string>>& keys,
                               OAuthGate* oauthGate = nullptr);

protected:
    // The JSON array of the keys.
    std::optional<std::string> _SetRequestParameters() override;

private:
    std::vector<std::string> m_Keys;
};

}  // namespace CorvaneNet::Network::RestApi
