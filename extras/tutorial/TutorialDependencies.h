// The kinds of tutorial dependency: each waits for one thing the learner does or the game reaches, or changes the
// game or the interface for its step and holds at once. Player ids are the running game's local ids; a card id of
// 0 means any card.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionEvents.h"
#include "actions/PlayerAction.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "flow/EPhase.h"
#include "flow/IFlowGame.h"
#include "flow/QV_HumanAgent.h"
#include "model/QV_RulesTypes.h"
#include "ui/common/EPage.h"
#include "ui/common/kit/KitTypes.h"

class QV_PlayerBoardData;

namespace Fennick::TutorialModule {

enum class EAchievementCategory : std::int32_t { Award = 1, Milestone = 2 };

// A dependency that listens to one event and unsubscribes that same handler when its step is left.
class EventDependency : public TutorialDependency {
public:
    void Cease() override;

protected:
    // Called by Cease once; the subscription to remove.
    std::function<void()> m_Unsubscribe;
    template <typename EVENT, typename HANDLER>
    void Listen(EVENT& event, HANDLER handler)
    {
        const engine::EventToken token = event.Subscribe(std::move(handler));
        m_Unsubscribe = [&event, token] { event.Unsubscribe(token); };
    }
    // The same for one of the running game's own events; nothing without a running game.
    template <typename... Args, typename HANDLER>
    void ListenGame(engine::Event<Args...> ActionEvents::*member, HANDLER handler)
    {
        m_Unsubscribe = SubscribeToGameEvent(RunningGameEvents(), member, std::move(handler));
    }

    // The same for one of the running game's flow events, chosen by the call given the set.
    template <typename PICK, typename HANDLER>
    void ListenFlow(PICK pick, HANDLER handler)
    {
        m_Unsubscribe = SubscribeToFlowEvent(RunningFlowEvents(), pick, std::move(handler));
    }

private:
    static std::shared_ptr<ActionEvents> RunningGameEvents();
    static std::shared_ptr<FlowEvents> RunningFlowEvents();
};

class ButtonClickDependency : public TutorialDependency {
public:
    ETutorialButtonType m_ButtonType = ETutorialButtonType::None;
    bool m_RemoveListeners = false;
    void Initialize() override;
    void Cease() override;

private:
    void SetUp();
    struct Hooked {
        engine::WeakRef<engine::Button> Button;
        engine::EventToken Token = 0;
    };
    std::vector<Hooked> buttonsListenedTo;
    engine::EventToken m_PushToken = 0;
};

class BuyAchievementDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    EAchievementCategory m_Category = EAchievementCategory::Milestone;
    EAwardType m_AwardType{};
    EMilestoneType m_MilestoneType{};
    void Initialize() override;
};

class BuyCardDependency : public TutorialDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;
    void Cease() override;

private:
    QV_PlayerBoardData* m_BoardData = nullptr;
    engine::EventToken m_Token = 0;
};

class BuyStandardProjectDependency : public EventDependency {
public:
    EStandardProject m_Type{};
    int PlayerLocalID = 0;
    void Initialize() override;
};

class ClickTextPopupDependency : public TutorialDependency {
public:
    bool AllowClickingOnBlocker = false;
    bool BlockerHandlerInitialized = false;
    void Initialize() override;
    void Cease() override;

private:
    engine::EventToken m_ButtonToken = 0, m_BlockerToken = 0;
};

// Tops up the learner's heat, or plants, to one conversion, then waits for the conversion.
class ConvertResourceActionDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;

protected:
    virtual EResourceType Resource() const = 0;
    virtual engine::Event<int> ActionEvents::*Done() const = 0;
};

class ConvertHeatActionDependency : public ConvertResourceActionDependency {
protected:
    EResourceType Resource() const override { return EResourceType::Heat; }
    engine::Event<int> ActionEvents::*Done() const override { return &ActionEvents::OnHeatConversionDone; }
};

class ConvertPlantActionDependency : public ConvertResourceActionDependency {
protected:
    EResourceType Resource() const override { return EResourceType::Plant; }
    engine::Event<int> ActionEvents::*Done() const override { return &ActionEvents::OnPlantConversionDone; }
};

class ForceCardAvailableDependency : public TutorialDependency {
public:
    EPage m_PageToUpdate{};
    std::vector<int> m_AvailableCardIds;
    std::vector<int> m_SelectedCardIds;
    void Initialize() override;
    void Cease() override {}
};

class ForceCorporationDependency : public TutorialDependency {
public:
    ECorporationType m_CorporationType{};
    void Initialize() override;
    void Cease() override {}

private:
    void Configure();
    engine::EventToken m_PushToken = 0;
};

class OpenCardPreviewDependency : public EventDependency {
public:
    void Initialize() override;
};

class PageHiddenDependency : public EventDependency {
public:
    EPage m_PageType{};
    void Initialize() override;
};

class PageShownDependency : public EventDependency {
public:
    EPage m_PageType{};
    void Initialize() override;
};

class PlaceTileDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    EGridTileType m_Type{};
    void Initialize() override;
};

class SelectActionsDependency : public EventDependency {
public:
    void Initialize() override;
};

class SelectCardDependency : public TutorialDependency {
public:
    int m_CardId = 0;
    int PlayerLocalID = 0;
    void Initialize() override;
    void Cease() override;

private:
    HumanAgentLink m_HumanAgent;
};

class SelectCorporationDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;
};

class SelectHandDeckDependency : public EventDependency {
public:
    void Initialize() override;
};

class SelectNextCardDependency : public EventDependency {
public:
    int m_CardId = 0;
    void Initialize() override;
};

class ShowHudElementDependency : public TutorialDependency {
public:
    EHudPageElements m_HudElement{};
    bool m_Show = true;
    float WaitTime = 0.5f;
    void Initialize() override;
    void Cease() override;

private:
    engine::Coroutine m_Wait;
    std::shared_ptr<bool> m_Alive;
};

class ShowPageDependency : public TutorialDependency {
public:
    EPage m_Page{};
    bool m_DoShow = true;
    bool m_DoAddToHistory = false;
    void Initialize() override;
    void Cease() override {}
};

class SkipPassTurnDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;
};

class StartPhaseDependency : public TutorialDependency {
public:
    std::string m_StateTypeName;
    bool Verify() override;
    void Cease() override {}
};

class UseActionDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    bool IsBlueCardAction = false;
    int m_CardId = 0;
    void Initialize() override;
};

class UseCardDependency : public EventDependency {
public:
    int m_CardId = 0;
    int PlayerLocalID = 0;
    void Initialize() override;
};

class WaitForPlayerTabButtonDependency : public TutorialDependency {
public:
    int PlayerLocalID = 0;
    bool Verify() override;
    void Cease() override {}
};

// The result page: its scoreboard shown (isFinalResult), or its race starting to count the category scoreType.
class HorseRaceDependency : public EventDependency {
public:
    bool isFinalResult = false;
    UI::EScoreType scoreType{};
    bool Verify() override;
    void Initialize() override;
    void Cease() override;

private:
    engine::WeakRef<engine::MonoBehaviour> resultPage;
    engine::WeakRef<engine::MonoBehaviour> m_Race;
};

// Live: the action pop-up shows the panel of m_Type; ActionChoice is the card actions pop-up on the stack.
class SelectActionPopupDependency : public TutorialDependency {
public:
    EActionType m_Type{};
    bool Verify() override;
    void Cease() override {}
};

// Lifts the HUD's player tray above the tutorial page, its buttons off, for the step; puts it back after.
class ShowPlayerTrayDependency : public TutorialDependency {
public:
    void Initialize() override;
    void Cease() override;

private:
    engine::WeakRef<engine::Transform> m_playerTrayParent;
};

// The global-parameter choice of the solar phase: a parameter picked on its page, resp. the pick confirmed.
class SelectSolarPhaseGlobalParameterDependency : public EventDependency {
public:
    void Initialize() override;
};

class ValidSolarPhaseSelectionDependency : public EventDependency {
public:
    void Initialize() override;
};

// Scrolls every marked scroll bar of its kind on the open pages to ScrollValue; holds at once.
class ScrollbarDependency : public TutorialDependency {
public:
    float ScrollValue = 0.f;
    ETutorialScrollbarType ScrollbarType = ETutorialScrollbarType::StandardProject;
    void Initialize() override;
    void Cease() override {}
};

class WaitEndSolarPhaseDependency : public EventDependency {
public:
    void Initialize() override;
};

class WaitForActionToFinishDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;
};

class WaitForPlayerTurnDependency : public EventDependency {
public:
    int PlayerLocalID = 0;
    void Initialize() override;
};

// A new dependency of the named kind, or none.
std::shared_ptr<TutorialDependency> CreateDependency(const std::string& kind);

}  // namespace Fennick::TutorialModule
