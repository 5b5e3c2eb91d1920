// The board-inspection toggle: over a covering page (card selection, payment, the action pop-up) or during a
// tile placement it lets the player look at the board; switched on it takes the page off the stack into the
// history and gives the HUD back its functions, switched off it brings the page back.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/EPage.h"

class PlaceTilePlayerAction;

namespace UI {

class HUDPage;

class HUD_CheckGameStateToggle : public engine::MonoBehaviour {
public:
    // Its place in the player column (1280x720 units), and below the page windows while it stands over a page.
    static constexpr float kX = 1032.f, kY = 606.f, kOverPageY = 683.f, kWidth = 240.f, kHeight = 34.f;
    engine::Button* checkGameStateToggle = nullptr;
    engine::Text* checkGameStateText = nullptr;
    std::vector<EPage> toggleShownPages{
        EPage::ActionPopup,     EPage::CardSelectionPage,         EPage::ExpandPlayerCardsPage,
        EPage::ResourcePayment, EPage::CorporationSelectionPopup, EPage::SellPatentPopupPage,
        EPage::CardActionsPopup};
    std::vector<EPage> toggleInteractablePages{EPage::HUDPage, EPage::BackgroundPage, EPage::BlackOverlay,
                                               EPage::PlayerLoggerMenu};
    EPage checkGameStateTogglePage = EPage::HUDPage;
    PlaceTilePlayerAction* placeTilePlayerAction = nullptr;
    bool m_FunctionalitiesEnabledBeforeCheckGameState = false;
    bool m_IsInspectingBoard = false;
    bool m_PreventInteraction = false;
    bool m_PreventActivation = false;

    static HUD_CheckGameStateToggle* Build(engine::Transform* parent, HUDPage* page);
    void Initialize();
    void ResetInstance();
    bool IsCheckGameStateActive() const { return m_IsOn; }
    bool IsCheckGameStateToggleActive() const { return GetGameObject()->GetActiveSelf(); }
    bool IsCheckGameStateInteractable() const { return checkGameStateToggle->IsInteractable(); }
    void SetCheckGameStateToggleActive(bool active);
    void SetCheckGameStateToggleInteractable(bool interactable);
    void PreventActivation(bool prevent);
    void PreventInteraction(bool prevent);
    // Remembers whether the toggle shows and takes clicks; restoring lifts both vetoes and applies what was saved.
    void SaveState();
    void RestoreSavedState();
    void SetupForEndgameInspection();
    void ForceClickOnToggle(EPage page);
    void OnCheckGameStatePressed(bool value);

protected:
    void LateUpdate() override;
    void OnDestroy() override { ResetInstance(); }

private:
    void OnPageShown(EPage page);
    void OnPageHidden(EPage page);
    void UpdateInteractability(EPage handled);
    void RefreshLabel();
    void LeaveInspection();
    bool Contains(const std::vector<EPage>& pages, EPage page) const;
    // Shown for a page no longer stacked, with the mode off and no placement waiting (the end of the game keeps it).
    bool ServedPageHasLeft() const;

    HUDPage* m_Page = nullptr;
    bool m_IsOn = false;
    // Set while the board is inspected from the results: switching off goes back to them, whatever phase the
    // finished game's flow has reached.
    bool m_IsEndGameInspection = false;
    bool m_PreviousActiveState = false;
    bool m_PreviousInteractState = false;
    engine::EventToken m_Pushed = 0, m_Popped = 0;
    // Stop listening to the running game's placement requests.
    std::function<void()> m_StopBeginPlacement, m_StopEndPlacement;
};

}  // namespace UI
