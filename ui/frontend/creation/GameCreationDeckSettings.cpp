/*
 * Draws and switches the deck choices of the game settings, working straight on the shared Record
 * and keeping only m_Value as a local copy of what is shown. UpdateUI reads the record into
 * m_Value and paints the widget; Toggle writes the record and calls Changed. Toggle relies on
 * m_Value from the last UpdateUI, so a refresh has to come before a press is handled. Presses are
 * ignored outside EditMode or without a record.
 */
#include "ui/frontend/creation/GameCreationDeckSettings.h"

#include "app/LocalizationInterface.h"
#include "engine/ui/UiFactory.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/PageView.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

// Both deck ids are stored whatever the target is; target alone decides which one is read, so the
// caller can pass a neutral value for the other.
GameCreationExtensionCardsSettings* GameCreationExtensionCardsSettings::Build(
    engine::Transform* parent, const std::string& name, float x, float y, float width, ToggleTarget target,
    ECardDeckId cardDeck, ECorporationDeckId corpoDeck, EGameExtension extension, const std::string& labelKey)
{
    using namespace engine;
    Button* button = PageView::LocButton(parent, name, labelKey);
    UiFactory::Place(PageView::RectOf(button), x, y, width, 32.f);
    auto* setting = button->GetGameObject()->AddComponent<GameCreationExtensionCardsSettings>();
    setting->target = target;
    setting->m_CardDeck = cardDeck;
    setting->m_CorpoDeck = corpoDeck;
    setting->Extension = extension;
    setting->BtnToggle = button;
    setting->ImgToggle = button->GetGameObject()->GetComponent<Image>();
    setting->TxtElement = button->GetGameObject()->GetComponentInChildren<Text>(true);
    if (setting->TxtElement) {
        setting->TxtElement->fontSize = PageView::SmallSize;
        setting->TxtElement->fontStyle = Text::FontStyle::Normal;
        setting->TxtElement->SetAllDirty();
    }
    button->OnClick().Subscribe([setting] { setting->Toggle(); });
    return setting;
}

// Keeps "not specified" (-1) apart from "off" (0) for the caller. UpdateUI folds the two together
// and draws both as off.
int GameCreationExtensionCardsSettings::GetValue() const
{
    if (!Record) return -1;
    switch (target) {
    case ToggleTarget::Action:
        return Record->IsActionCardsSpecified(m_CardDeck) ? Record->UseActionCards(m_CardDeck) : -1;
    case ToggleTarget::Corporation:
        return Record->IsCorporationCardsSpecified(m_CorpoDeck) ? Record->UseCorporationCards(m_CorpoDeck) : -1;
    case ToggleTarget::CorporationDrawHighlight: {
        const auto& map = Record->SelectedCorporationHighlightDraw;
        const auto found = map.find(m_CorpoDeck);
        return found == map.end() ? -1 : found->second;
    }
    }
    return -1;
}

void GameCreationExtensionCardsSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    if (BtnToggle) BtnToggle->SetInteractable(EditMode);
    m_Value = GetValue();
    if (m_Value == -1) m_Value = 0;
    if (ImgToggle) ImgToggle->color = UIDataSets::Color(m_Value == 1 ? "Highlight" : "Surface/Row");
    if (TxtElement) TxtElement->color = UIDataSets::Color(m_Value == 1 ? "Surface/Panel" : "Text/Muted");
    SetIconShown(m_Value == 1);
    if (target == ToggleTarget::CorporationDrawHighlight) UpdateVisibility();
}

void GameCreationExtensionCardsSettings::UpdateVisibility()
{
    if (target != ToggleTarget::CorporationDrawHighlight) return;
    GetGameObject()->SetActive(Record && Record->UseCorporationCards(m_CorpoDeck) > 0);
}

// Runs before the deck itself is switched, so m_Value still holds the old state. Example: the
// Drovia deck is on and UseDrovia is 1; a press sets UseDrovia and UseDroviaSolarPhase to 0, then
// Toggle switches the deck off. If the switch already agrees with the coming state, it is left
// alone. Returns false for an extension without a case here, and the press then changes nothing.
bool GameCreationExtensionCardsSettings::ApplyExpansionCoupling()
{
    const bool on = m_Value == 1;
    switch (Extension) {
    case EGameExtension::Ondrel:
    case EGameExtension::Tolvane:
    case EGameExtension::Brennic:
    case EGameExtension::TrevanPromoPack: return true;
    case EGameExtension::Drovia:
        if (Record->UseDrovia == 1 && on) Record->UseDroviaSolarPhase = Record->UseDrovia = 0;
        else if (Record->UseDrovia != 1 && !on) Record->UseDroviaSolarPhase = Record->UseDrovia = 1;
        return true;
    case EGameExtension::Hestrels:
        if (Record->UseHestrels == 1 && on) Record->UseHestrels = 0;
        else if (Record->UseHestrels != 1 && !on) Record->UseHestrels = 1;
        return true;
    default:
        Orvo::Log::Error(Orvo::Format("EGameExtension value '{0}' is not implemented.", static_cast<int>(Extension)),
                         Orvo::LogTags::UI);
        return false;
    }
}

// The Record check here also covers ApplyExpansionCoupling, which uses the pointer without testing
// it.
void GameCreationExtensionCardsSettings::Toggle()
{
    if (!EditMode || !Record) return;
    PlaySelectSound();
    switch (target) {
    case ToggleTarget::CorporationDrawHighlight: Record->ToggleCoorporationDrawHighlightInUse(m_CorpoDeck); break;
    case ToggleTarget::Corporation:
        // The coupling comes first because it can refuse; returning here leaves the deck and the
        // record untouched.
        if (!ApplyExpansionCoupling()) return;
        Record->ToggleCorporationCardsInUse(m_CorpoDeck);
        break;
    case ToggleTarget::Action:
        if (!ApplyExpansionCoupling()) return;
        Record->ToggleActionCardsInUse(m_CardDeck);
        break;
    }
    Changed();
}

// A refresh that can also write: with a single deck in use it rewrites the record's highlight
// selection.
void GameCreationUseCorporationHighlightDrawSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    if (!Record) return;
    m_Value = Record->UseCorporationHighlightDraw;
    const auto decks = Record->CorporationCardsInUse();
    const bool anyDeck = !decks.empty();
    const bool usable = anyDeck || !EditMode;
    if (TxtElement) {
        engine::Color c = TxtElement->color;
        c.a = usable ? 1.f : 0.5f;
        TxtElement->color = c;
    }
    if (BtnPrev) BtnPrev->SetInteractable(usable);
    if (BtnNext) BtnNext->SetInteractable(usable);
    // Only the shown value drops to the standard draw. The record keeps its 1, so the highlight
    // draw shows again once a deck is back in use.
    if (!(usable && m_Value == 1 && anyDeck)) m_Value = 0;
    InfoKey = m_Value == 1 ? "Menus/CorporationHighlightDrawInfo" : "Menus/StandardDrawInfo";
    if (TxtElement)
        TxtElement->SetText(LocalizationInterface::GetLocalizedText(m_Value == 1 ? "Menus/CorporationHighlightDraw"
                                                                                 : "Menus/StandardDraw"));
    // With one deck there is nothing to pick between, so the per-deck buttons stay hidden.
    if (HighlightButtonPanel) HighlightButtonPanel->SetActive(m_Value == 1 && decks.size() > 1);
    if (m_Value == 1 && decks.size() <= 1) {
        // One set in use: that set alone is drawn from for the highlight.
        Record->SelectedCorporationHighlightDraw.clear();
        Record->SelectedCorporationHighlightDraw[decks.empty() ? ECorporationDeckId::None : decks.front()] = 1;
    }
}

void GameCreationUseCorporationHighlightDrawSettings::Toggle()
{
    if (!EditMode || !Record) return;
    PlaySelectSound();
    // Two choices, so both arrows do the same: 0 becomes 1 and 1 becomes 0.
    m_Value = (m_Value + 1) % 2;
    if (m_Value < 0) m_Value = 0;
    Record->UseCorporationHighlightDraw = m_Value;
    Changed();
}

}  // namespace UI
