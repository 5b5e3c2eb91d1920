// The pages through which the card actions ask a local human: selling or discarding cards, playing a card from
// the hand or the Ondrel cards during an action, the play confirmation, messages, cards shown under a title, the
// card actions pop-up in re-use mode, and the self-replicating robots' card pick.
#pragma once

#include "actions/ICardActionViews.h"
#include "actions/SelfReplicatingRobotPlayerActions.h"

namespace UI {

class CardActionViews : public ICardActionViews, public ISelfReplicatingRobotPage {
public:
    static CardActionViews& Instance();
    static void Register();

    void RequestCardsToSell(int playerId, bool fromSellPatentsProject,
                            std::function<void(const std::vector<int>&)> onSold) override;
    bool RequestCardsToDiscard(int playerId, int cardId, const std::vector<int>& cards, int count, bool forced,
                               std::function<void(const std::vector<int>&)> onPicked) override;
    void ShowCardsToPlay(int playerId, ECardsToPlayMode mode, const std::vector<int>& cards,
                         std::function<void(const CardPlayedParameters&)> onPlayed) override;
    void ConfirmCardPlay(int playerId, int cardId, std::function<void(bool)> answer) override;
    void CloseCardPagesForPlay() override;
    void ShowMessage(const std::string& textKey, std::function<void()> closed) override;
    void ShowCards(int playerId, const std::vector<int>& cards, const std::string& titleKey,
                   std::function<void()> closed) override;
    void OpenCardActionsForReuse(int playerId) override;

    bool ShowCardPick(int player, bool fromHand, Picked onPicked) override;
};

}  // namespace UI
