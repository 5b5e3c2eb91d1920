// What other interface libraries ask of card pages they push by page value: the corporation view page shows one
// corporation once it is pushed (the player tray opens it); the player cards page says whether it shows the Ondrel
// cards a card action waits for (a click on a seat's tab then leaves it open, or the action would wait for ever),
// and opens on the cards and in the mode its parameters name.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/PoolManager.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/PageBase.h"

namespace UI {

enum class EViewCardsPageMode : int {
    ViewHandCards = 0,
    ViewPlayerUsedCards = 1,
    ViewOpponentUsedCards = 2,
    ViewHandCardsDuringAction = 3,
    ViewOndrelCards = 4,
    ViewOndrelCardsDuringAction = 5,
    ViewDiscardedCard = 6,
    ViewCardForReplicating = 7,
    ViewCardForAddResourceReplicating = 8,
};

// The player cards page on a seat's cards in one of the viewing modes (the tray's played, discarded and robot
// cards), under the title of TitleKey when given.
class PlayerCardsPageParameters : public PageBase::PageParameters {
public:
    int PlayerID = 0;
    EViewCardsPageMode Mode = EViewCardsPageMode::ViewPlayerUsedCards;
    std::vector<int> Cards;
    std::string TitleKey;
    static PlayerCardsPageParameters* Create(int playerId, EViewCardsPageMode mode, std::vector<int> cards,
                                             std::string titleKey = {})
    {
        auto* p = Orvo::PoolManager::Acquire<PlayerCardsPageParameters>();
        p->PlayerID = playerId;
        p->Mode = mode;
        p->Cards = std::move(cards);
        p->TitleKey = std::move(titleKey);
        return p;
    }
    PageParameters* CreateCopy() const override { return Create(PlayerID, Mode, Cards, TitleKey); }
    void Reset() override
    {
        PlayerID = 0;
        Mode = EViewCardsPageMode::ViewPlayerUsedCards;
        Cards.clear();
        TitleKey.clear();
    }
};

class ICorporationCardView {
public:
    virtual ~ICorporationCardView() = default;
    virtual void Initialize(ECorporationType corporation) = 0;
};

class IPlayerCardsPageView {
public:
    virtual ~IPlayerCardsPageView() = default;
    virtual bool IsViewingOndrelCardsDuringAction() const = 0;
};

}  // namespace UI
