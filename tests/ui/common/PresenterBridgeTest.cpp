// The bridge installs the registered views, and names each missing view once while the game falls back.
#include "tests/ui/common/PageFixture.h"

#include "flow/QV_AIAgent.h"
#include "flow/QV_HumanAgent.h"
#include "ui/common/PresenterBridge.h"

namespace pagetest {
namespace {

class CalloutView : public IAIAgentPresenter {
public:
    void ShowCallout(const std::string&, float, std::function<void()> ended) override { ended(); }
};

TEST_F(PageTest, BridgeFillsTheGamesViewsAndNamesMissingOnesOnce)
{
    UI::PresenterBridge::UnregisterAll();
    UI::PresenterBridge::ForgetLoggedMissing();
    LogLines log;
    GameViews views;
    UI::PresenterBridge::Install();
    EXPECT_EQ(IQV_GamePresenter::Instance(), &UI::PresenterBridge::Instance());
    IQV_GamePresenter::Instance()->AttachViews(&views);
    EXPECT_EQ(views.AIAgent, nullptr);
    EXPECT_EQ(views.HumanAgent, nullptr);  // the seats' own AI decides
    EXPECT_EQ(log.Count("no view registered for IHumanAgentPresenter"), 1);
    EXPECT_EQ(log.Count("no view registered for IAIAgentPresenter"), 1);
    // A view registered while the game runs reaches it.
    CalloutView callouts;
    UI::PresenterBridge::RegisterView<IAIAgentPresenter>(&callouts);
    EXPECT_EQ(views.AIAgent, &callouts);
    // Views the bridge forwards to are named at their first call.
    EXPECT_EQ(UI::PresenterBridge::Instance().FlowPresenter(), nullptr);
    EXPECT_EQ(UI::PresenterBridge::Instance().FlowPresenter(), nullptr);
    EXPECT_EQ(log.Count("no view registered for IFlowPresenter"), 1);

    // Leaving the game scene empties the game's views; a new scene fills a new game's views, naming nothing twice.
    UI::PresenterBridge::Uninstall();
    EXPECT_EQ(views.AIAgent, nullptr);
    EXPECT_EQ(IQV_GamePresenter::Instance(), nullptr);
    GameViews next;
    UI::PresenterBridge::Install();
    IQV_GamePresenter::Instance()->AttachViews(&next);
    EXPECT_EQ(next.AIAgent, &callouts);
    EXPECT_EQ(views.AIAgent, nullptr);
    EXPECT_EQ(log.Count("no view registered for IHumanAgentPresenter"), 1);
    UI::PresenterBridge::Uninstall();
    EXPECT_EQ(next.AIAgent, nullptr);
    UI::PresenterBridge::UnregisterAll();
    const auto missing = UI::PresenterBridge::MissingViews();
    EXPECT_EQ(missing.size(), UI::PresenterBridge::InterfaceNames().size());
}

}  // namespace
}  // namespace pagetest
