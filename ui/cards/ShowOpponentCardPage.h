// The short, self-closing page that shows the cards another player has just played, drawn or revealed (or the
// card whose action they used), one after another: each appears, stays for the exposure time that follows the
// animation speed setting and leaves; a click sends it off early. When the last card is gone the page closes
// and calls back its opener once, however it left the stack.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/PageBase.h"
#include "ui/common/ShowCardPageParameters.h"
#include "ui/common/cardview/BaseCardPreview.h"

namespace UI {
namespace Cards {
class BigCardPreview;
class BlueCardActionPreview;
}  // namespace Cards

class ShowOpponentCardPage : public PageBase {
public:
    using PageParameters = ShowCardPageParameters;

    // The phases of one card's showing.
    enum class EShowPhase { None, Waiting, Exposed, Leaving };

    static ShowOpponentCardPage* Build(engine::Transform* parent);

    // Seconds a card stays at animation speed 1.
    float m_ExposureTime = 3.f;
    float m_CardOutOffset = -120.f;
    std::string m_SoundIn = "SFX_INGAME_CARDOPEN";
    std::string m_SoundOut;
    std::string m_SoundClose = "SFX_INGAME_CARDCLOSE";
    Cards::ECardState DisplayState = Cards::ECardState::ViewOpponent;

    // A click anywhere: closes the card in view once it has appeared.
    virtual void OnPointerClick();
    // Sends the card in view off.
    virtual void Close();

    bool CanClose() const { return m_CanClose; }
    bool IsClosing() const { return m_IsClosing; }
    EShowPhase Phase() const { return m_Phase; }
    int ShownCardId() const { return m_ShownCardId; }
    bool IsShowingBlueAction() const { return m_IsBlueCard; }
    std::size_t CardsLeft() const { return m_CopyOpponentCards.size(); }
    Cards::BigCardPreview* CardView() const { return m_CardPreview; }
    // The view of a used action: the card's name and action text.
    Cards::BlueCardActionPreview* BlueActionView() const { return m_BluePreview; }
    engine::Text* TitleText() const { return m_TitleText; }
    engine::GameObject* TitleContainer() const { return m_TitleContainer; }
    // The seconds the card in view stays once it appeared (0 when animations are skipped).
    float ExposureSeconds() const;

protected:
    // Lays out the page's widgets.
    static void Lay(ShowOpponentCardPage* page);
    void InitializePage() override;
    void ResetPage() override;
    void BeforeExitStack() override;
    void Update() override;

    // Shows the card just taken: the default waits, then exposes it for its time.
    virtual void Animate();
    void RecursiveAnimation();
    void ReleaseCard();
    bool ShouldSkip() const;

    engine::GameObject* m_ClickArea = nullptr;
    engine::RectTransform* m_CardContainer = nullptr;
    engine::GameObject* m_TitleContainer = nullptr;
    engine::Text* m_TitleText = nullptr;
    engine::Text* m_BlueActionText = nullptr;
    Cards::BlueCardActionPreview* m_BluePreview = nullptr;
    engine::Vector2 m_ContainerHome{};
    int m_PlayerID = 0;
    std::vector<OpponentCardData> m_CopyOpponentCards;
    bool m_IsBlueCard = false;
    bool m_IsClosing = false;
    bool m_CanClose = false;
    std::function<void()> m_OnComplete;
    Cards::BigCardPreview* m_CardPreview = nullptr;
    int m_ShownCardId = 0;
    EShowPhase m_Phase = EShowPhase::None;
    float m_PhaseTime = 0.f;
    float m_PhaseLength = 0.f;
};

}  // namespace UI
