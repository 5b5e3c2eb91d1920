// The local id of the player that the current request asks to act.
#pragma once

class RequestedPlayerService {
public:
    RequestedPlayerService() = default;
    explicit RequestedPlayerService(int playerId) : PlayerID(playerId) {}
    int PlayerID = 0;
};
