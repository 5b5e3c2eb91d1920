// The strip at the bottom of the HUD with the displayed player's board: corporation, one row per standard
// resource with stock and production, cards in hand, the counts of the cards played, victory points, the
// plant and heat conversion buttons and the buttons of the player's card pages. It reads the player's live
// board and writes nothing; its only way into the rules is the conversion it hands to the current seat.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"
#include "ui/common/EPage.h"
#include "ui/hud/HUD_PlayerTabResource.h"

class QV_PlayerBoardData;

namespace UI {

class HUDPage;

// A tray button that opens or closes one page for the displayed player.
struct HUD_TogglePopupButton {
    EPage PageType{};
    engine::Button* OpenButton = nullptr;
    bool m_IsSelected = false;
};

class HUD_PlayerTray : public engine::MonoBehaviour {
public:
    std::vector<HUD_PlayerTabResource*> m_Resources;
    engine::CanvasGroup* m_PlantConversion = nullptr;
    engine::CanvasGroup* m_HeatConversion = nullptr;
    engine::Button* m_PlantConversionButton = nullptr;
    engine::Button* m_HeatConversionButton = nullptr;
    bool m_LockConversionButton = false;
    std::vector<EResourceType> m_ConvertibleResources{EResourceType::Plant, EResourceType::Heat};
    engine::Text* m_NumbHandCardTxt = nullptr;
    engine::Text* m_CorporationName = nullptr;
    engine::Text* m_PlayerName = nullptr;
    engine::Text* m_NumberofCardResources = nullptr;
    engine::Text* m_NumberOfCardTagsText = nullptr;
    engine::Text* m_NumberOfCardActionsText = nullptr;
    engine::Text* m_NumberOfCardEffectsText = nullptr;
    engine::Text* m_NumberOfVictoryPointsText = nullptr;
    engine::Text* m_VovavedavuroRatingText = nullptr;
    std::vector<engine::Image*> m_ColorChangingImages;
    std::vector<HUD_TogglePopupButton> m_TogglePopupButtons;
    int m_InitialCardEffects = 0;
    QV_PlayerBoardData* PlayerData = nullptr;
    // Plays a sound by id.
    static inline std::function<void(const std::string&)> PlaySound;
    // Seconds the conversion buttons stay locked after a request was handed on.
    float ConversionLockSeconds = 1.f;

    static HUD_PlayerTray* Build(engine::Transform* parent, HUDPage* page);
    void Initialize(int playerLocalId);
    void RefreshAllDisplay();
    void RefreshResourceDisplay();
    bool IsCurrentlyDisplayingPlayer(int playerLocalId) const;
    void EnableFunctionalities(bool enabled);
    void EnableAllButtons(bool enabled);
    HUD_PlayerTabResource* GetPlayerTabResource(EResourceType type) const;
    // Opens the page of the toggle button for that page as if it was clicked; false without such a button.
    bool ShowPopup(EPage page);
    void OnClick(HUD_TogglePopupButton& button);
    void OnPlantConversion();
    void OnHeatConversion();
    void ResetInstance();
    bool FunctionalitiesEnabled() const { return m_FunctionalitiesEnabled; }

protected:
    void Update() override;

private:
    void StartConversion(EResourceType resource);
    void ConversionCheck(EResourceType type);
    void RefreshCounts();

    HUDPage* m_Page = nullptr;
    float m_LockRemaining = 0.f;
    bool m_FunctionalitiesEnabled = true;
    bool m_HeatAtMaximum = false;
    long m_Signature = 0;
    float m_RefreshTimer = 0.f;
};

}  // namespace UI
