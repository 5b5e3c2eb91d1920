// Developer command that hands an AI seat chosen cards to play first. Development builds only.
#pragma once

#include <map>
#include <string>
#include <vector>

class DebugAICheats {
public:
    // Per AI seat, the cards last added by the command, in the order given.
    static inline std::map<int, std::vector<int>> ForcedCardsToPlayInOrder;

    // The text's comma-separated whole numbers (others skipped) go to the seat's hand in one call.
    static void AddCardToHandAndForceToPlayIt(int aAIPlayerID, const std::string& aCardIDs);
    static std::vector<int> GetAIPlayerList();
};
