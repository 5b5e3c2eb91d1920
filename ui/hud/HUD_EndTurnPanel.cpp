/*
 * Runs the button that ends or passes the current player's turn. SetButtonText stores the actions
 * left, and a click reads that count to choose between ending at once and asking first; both ways
 * finish in EndTurn, which raises the event. Update animates the label separately from that flow.
 */
#include "ui/hud/HUD_EndTurnPanel.h"

#include <cmath>

#include "app/UISnitch.h"
#include "engine/core/Time.h"
#include "flow/QV_Player.h"
#include "foundation/Log.h"
#include "model/QV_GameDataSet.h"
#include "ui/common/GenericPopup.h"
#include "ui/common/HudGame.h"
#include "ui/common/HudLook.h"
#include "ui/common/HudWidgets.h"

namespace UI {
namespace {
// Falls back to 2 while no data set is available.
int MaxActionsPerTurn()
{
    const QV_GameDataSet* dataSet = HudGame::DataSet();
    return dataSet ? dataSet->MaxNbActionPerTurn : 2;
}
}  // namespace

HUD_EndTurnPanel* HUD_EndTurnPanel::Build(engine::Transform* parent, float x, float y, float w, float h)
{
    engine::Button* button = HudWidgets::Button(parent, "EndTurnButton", "", x, y, w, h, 13);
    auto* panel = button->GetGameObject()->AddComponent<HUD_EndTurnPanel>();
    panel->Button = button;
    panel->Text = HudWidgets::ButtonLabel(button);
    // Takes the same rectangle as the button; the show and hide methods keep exactly one of the
    // two active.
    panel->SpacerButton = HudWidgets::Rect(parent, "EndTurnSpacer", x, y, w, h)->GetGameObject();
    button->OnClick().Subscribe([panel] { panel->OnEndTurnSelected(); });
    return panel;
}

void HUD_EndTurnPanel::ShowEndTurnButton()
{
    Orvo::Log::Info("Showing End turn button for " + Fennick::Edition::AssetExtensions::GetScenePath(GetGameObject()),
                    Orvo::LogTags::UI);
    GetGameObject()->SetActive(true);
    if (SpacerButton) SpacerButton->SetActive(false);
}

void HUD_EndTurnPanel::HideEndTurnButton()
{
    Orvo::Log::Info("Hiding End turn button for " + Fennick::Edition::AssetExtensions::GetScenePath(GetGameObject()),
                    Orvo::LogTags::UI);
    // The panel sits on the button's own object, so deactivating it also stops Update and the
    // pulse.
    GetGameObject()->SetActive(false);
    if (SpacerButton) SpacerButton->SetActive(true);
}

void HUD_EndTurnPanel::SetButtonText(int actionsLeft)
{
    if (actionsLeft >= 0 && actionsLeft < static_cast<int>(m_ActionButtonTextIDs.size())) {
        // Solo play uses the text at index 2 whatever the count and never starts the pulse;
        // otherwise the count is the index.
        if (HudGame::IsSolo()) {
            SetText(HudGame::Localized(m_ActionButtonTextIDs[2]));
        } else {
            SetText(HudGame::Localized(m_ActionButtonTextIDs[static_cast<std::size_t>(actionsLeft)]));
            if (actionsLeft == 0) m_EndTurnButtonIsPulsating = true;
        }
    } else {
        Orvo::Log::Warning("Number of player actions left is not standard: " + std::to_string(actionsLeft));
    }
    // Stored even when the count has no text, since the click handler and EndTurn depend on it.
    m_RemainingActions = actionsLeft;
}

void HUD_EndTurnPanel::SetText(const std::string& text) { HudWidgets::SetText(Text, text); }

void HUD_EndTurnPanel::OnEndTurnSelected()
{
    // Ignores further clicks while a question is open. The flag is released by EndTurn or by
    // answering No or closing, so every new way out of the popup has to release it too.
    if (m_IsEndTurnSelected) return;
    m_EndTurnButtonIsPulsating = false;
    m_IsEndTurnSelected = true;
    if (HudGame::Phase() == EPhase::FinalPlantConversion || m_RemainingActions < 1) {
        EndTurn();
        return;
    }
    if (PlaySound) PlaySound("SFX_POPUP_OPEN");
    GenericPopupInfo info;
    info.YesButtonCallback = [this] { EndTurn(); };
    info.NoButtonCallback = [this] { m_IsEndTurnSelected = false; };
    info.CloseButtonCallback = info.NoButtonCallback;
    // An untouched allowance means a pass. With a maximum of 2, 2 left asks about passing, 1 left
    // asks about ending the turn, and 0 left never gets here.
    if (m_RemainingActions == MaxActionsPerTurn()) {
        GenericPopup::Show(EGenericPopupPreset::YesNo, "", "GameMessage/Pass", info);
    } else {
        QV_GenericPopup::ShowOptionnal(EGenericPopupPreset::YesNo, "", "GameMessage/EndTurn", info);
    }
}

void HUD_EndTurnPanel::EndTurn()
{
    m_IsEndTurnSelected = false;
    QV_Player* current = HudGame::Seat(HudGame::CurrentPlayerLocalId());
    // Worked out before the event is raised, because a listener may set a new action count and the
    // sound below must match the turn that just ended.
    const bool pass = m_RemainingActions == MaxActionsPerTurn();
    QV_Player::RaiseEndTurn(this, EndTurnArgs{current});
    if (PlaySound) PlaySound(pass ? "SFX_INGAME_PASS" : "SFX_INGAME_ENDTURN");
}

void HUD_EndTurnPanel::Update()
{
    // The pulse: the label breathes while no action is left.
    if (!Text) return;
    if (!m_EndTurnButtonIsPulsating) {
        if (Text->color.a != 1.f) Text->color.a = 1.f;
        return;
    }
    m_PulseTime += engine::Time::GetUnscaledDeltaTime();
    // Alpha runs between 1.0 and 0.3: full at time 0, lowest after about 0.79 s, full again at
    // about 1.57 s. Unscaled time keeps it going when game time is slowed or paused.
    Text->color.a = 0.65f + 0.35f * std::cos(m_PulseTime * 4.f);
}

}  // namespace UI
