// The one bridge from the game flow to the interface. Installed while the game scene shows, it is the game
// presenter, and it fills the views of the running game (GameViews) with the view an interface library
// registered for each presenter interface the flow and the actions declare, also views registered later. A view
// not yet registered falls back as a headless game does (the seat's own AI decides, animations end at once) and
// is named once in the log, so a game never stalls and every gap shows.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "flow/QV_Game.h"

namespace UI {

class PresenterBridge : public IQV_GamePresenter {
public:
    static PresenterBridge& Instance();

    // Registers the view of one presenter interface (kept, not owned; it lives as long as the application).
    template <typename I>
    static void RegisterView(I* view)
    {
        Instance().m_Views[std::type_index(typeid(I))] = view;
        Instance().FillAttachedViews();
    }
    template <typename I>
    static I* View()
    {
        auto& views = Instance().m_Views;
        auto it = views.find(std::type_index(typeid(I)));
        return it == views.end() ? nullptr : static_cast<I*>(it->second);
    }
    static void UnregisterAll();

    // Makes the bridge the game presenter, and takes it out again (emptying the attached game's views).
    static void Install();
    static void Uninstall();
    static bool IsInstalled() { return Instance().m_Installed; }
    // The names of every interface the bridge serves, and of those without a view now.
    static std::vector<std::string> InterfaceNames();
    static std::vector<std::string> MissingViews();
    // Names a missing view in the log once per run; false when it was named before.
    static bool LogMissingOnce(const std::string& name, const std::string& fallback);
    static void ForgetLoggedMissing() { Instance().m_Logged.clear(); }

    // The user's choice to skip animations (true: skip); none skips nothing.
    static inline std::function<bool(bool isOpponent)> SkipAnimationSetting;

    // IQV_GamePresenter
    void AttachViews(GameViews* views) override;
    void PushHUDPage(QV_Game& game) override;
    void InitializeBoard(QV_Game& game, std::function<void()> done) override;
    void StartGameMusic() override;
    void StopGameMusic() override;
    void ShowErrorLoadingPopup() override;
    void AskForMapTutorial(EBoardType board) override;
    std::unique_ptr<IGameLogger> CreateGameLogger(QV_Game& game) override;
    IGameModelPresenter* ModelPresenter() override;
    IFlowPresenter* FlowPresenter() override;
    IFlowStatesPresenter* StatesPresenter() override;
    void AskOceanSlot(int playerLocalId, std::function<void(int)> done) override;
    bool ShouldSkipAnimation(const QV_Game& game, int playerLocalId) const override;

private:
    struct Slot {
        std::type_index Type;
        std::string Name;
        std::string Fallback;
        // Puts the view (or none) in the game's views, or (Installer) in a process-wide slot; neither for views
        // the bridge itself forwards to.
        std::function<void(GameViews&, void*)> Field;
        std::function<void(void*)> Installer;
    };
    PresenterBridge();
    const Slot* FindSlot(std::type_index type) const;
    template <typename I>
    I* ViewOrLog() const;
    // Puts every registered view (or none) in the attached game's views.
    void FillAttachedViews();

    std::vector<Slot> m_Slots;
    std::map<std::type_index, void*> m_Views;
    std::set<std::string> m_Logged;
    bool m_Installed = false;
    QV_Game* m_Game = nullptr;
    GameViews* m_GameViews = nullptr;
};

}  // namespace UI
