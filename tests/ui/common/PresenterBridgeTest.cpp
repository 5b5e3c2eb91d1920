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

TEST_F(PageTest, BridgeInstallsRegisteredViewsAndNamesMissingOnesOnce)
{
    UI::PresenterBridge::UnregisterAll();
    UI::PresenterBridge::ForgetLoggedMissing();
    CalloutView callouts;
    UI::PresenterBridge::RegisterView<IAIAgentPresenter>(&callouts);

    LogLines log;
    UI::PresenterBridge::Install();
    EXPECT_EQ(IAIAgentPresenter::Instance(), &callouts);
    EXPECT_EQ(IHumanAgentPresenter::Instance(), nullptr);  // the seats' own AI decides
    EXPECT_EQ(IQV_GamePresenter::Instance(), &UI::PresenterBridge::Instance());
    EXPECT_EQ(log.Count("no view registered for IHumanAgentPresenter"), 1);
    EXPECT_EQ(log.Count("no view registered for IAIAgentPresenter"), 0);
    // Views the bridge forwards to are named at their first call.
    EXPECT_EQ(UI::PresenterBridge::Instance().FlowPresenter(), nullptr);
    EXPECT_EQ(UI::PresenterBridge::Instance().FlowPresenter(), nullptr);
    EXPECT_EQ(log.Count("no view registered for IFlowPresenter"), 1);

    UI::PresenterBridge::Uninstall();
    UI::PresenterBridge::Install();
    EXPECT_EQ(log.Count("no view registered for IHumanAgentPresenter"), 1);
    UI::PresenterBridge::Uninstall();
    EXPECT_EQ(IAIAgentPresenter::Instance(), nullptr);
    EXPECT_EQ(IQV_GamePresenter::Instance(), nullptr);
    UI::PresenterBridge::UnregisterAll();
    const auto missing = UI::PresenterBridge::MissingViews();
    EXPECT_EQ(missing.size(), UI::PresenterBridge::InterfaceNames().size());
}

}  // namespace
}  // namespace pagetest
