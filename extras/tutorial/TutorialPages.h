// The tutorial's pages: the overlay that stays above every page while a tutorial game runs (the step's message,
// its button, the input blocker), the menu page that lists the tutorials, and the prompts that offer the
// tutorial at the first start and the map and expansion introductions the first time they come up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "extras/tutorial/QV_Tutorial.h"
#include "ui/common/PageBase.h"

namespace UI {

// One message pop-up of the tutorial page.
class TutorialPopup : public engine::MonoBehaviour {
public:
    engine::Text* m_TxtTitle = nullptr;
    engine::Text* m_TxtMessage = nullptr;
    engine::Button* m_BtnOk = nullptr;
    engine::GameObject* m_BtnOkSpacer = nullptr;
    engine::Text* m_BtnLabel = nullptr;

    void Show();
    void Hide();
    void Initialize(const Fennick::TutorialModule::QV_TutorialStep& step);
};

struct PopupByType {
    Fennick::TutorialModule::ETutorialPopupType PopupType = Fennick::TutorialModule::ETutorialPopupType::None;
    TutorialPopup* Popup = nullptr;
};

class TutorialPage : public PageBase {
public:
    static constexpr int ActiveSortingOrder = 1497;

    static TutorialPage* Build(engine::Transform* parent);

    engine::Event<> OnBlockerTriggered;
    engine::Event<> OnButtonTriggered;
    engine::RectTransform* ArrowContainer = nullptr;
    engine::RectTransform* ContentPanel = nullptr;
    engine::GameObject* m_Blocker = nullptr;
    engine::Image* BlockerImage = nullptr;
    engine::Color BlockerBlackOpacity{0.f, 0.f, 0.f, 0.6f};
    engine::Color BlockerTransparentOpacity{0.f, 0.f, 0.f, 0.f};
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    std::vector<PopupByType> m_Popups;
    TutorialPopup* m_CurrentPopup = nullptr;
    // Turns the keyboard shortcuts off while a step waits for its button; Return then presses it.
    bool m_ShortcutsDisabled = false;

    bool IsShowingPopup() const { return m_IsShowingPopup; }
    void ShowPopup(const Fennick::TutorialModule::QV_TutorialStep& step);
    void HidePopup();
    void ShowTutorial(const Fennick::TutorialModule::QV_TutorialStep& step) { SelectPopup(step); }
    void SelectPopup(const Fennick::TutorialModule::QV_TutorialStep& step);
    void ShowBlocker(bool useBlackOpacity);
    void HideBlocker();
    void RaiseOnBlockerTriggered() { OnBlockerTriggered.Raise(); }
    void RaiseOnButtonTriggered() { OnButtonTriggered.Raise(); }
    void OnTutorialStepChange(engine::Object* sender, const Fennick::TutorialModule::TutorialObject* args);

    void OnPageStateChanged(PageState state) override;
    void BeforeExitStack() override;
    bool OnBackButtonClick() override;

protected:
    void Update() override;

private:
    void SetPopupsVisible(bool visible);
    bool m_IsShowingPopup = false;
    bool m_WaitsForButton = false;
};

class TutorialSelectionPage : public PageBase {
public:
    static TutorialSelectionPage* Build(engine::Transform* parent);

    // One picture per tutorial: its colour band.
    std::vector<engine::Color> illustrations;
    engine::Image* imgIllustration = nullptr;
    engine::Text* txtDescription = nullptr;
    engine::Text* txtTitle = nullptr;
    engine::RectTransform* m_List = nullptr;
    int currentTutorialIndexSelected = 0;

    // "01" to "09", then plainly.
    static std::string SectionNumber(int index);
    void InitializePage() override;
    void DisplayTutorialPanel(int index);
    void OnStartTutoClick();
    void OnStartTutoClick(const std::string& tutorialId);

private:
    void BuildList();
};

// The first-run offer of the tutorial and the first-time introductions of the maps and the Ondrel phase.
class FirstTimeUserExperience {
public:
    static constexpr const char* STRING_ASK_TUTORIAL_TERM = "Menus/TutorialFirst";
    static inline bool IsAskingTuto = false;

    static void AskForTutorial();
    static void StartTutorialGame();
    static void AskForTutorialOndrel();
    static void AskForTutorialTolvane();
    static void AskForTutorialVantis();
    static void OnPageHidden(EPage page);

private:
    static void AskForIntroduction(EPage page);
    static inline engine::EventToken s_PopToken = 0;
};

// Registers the tutorial's pages, the map-introduction view and the tutorial's answers to the pages and the flow.
void RegisterTutorialPages();

}  // namespace UI
