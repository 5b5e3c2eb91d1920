// The deck widgets of the creation settings: one button per project deck, corporation deck or per-deck highlight
// draw (on or off, coupled with its expansion's switch), and the choice between the standard corporation draw and
// one corporation from each set in use.
#pragma once

#include "ui/frontend/creation/GameCreationSetting.h"

namespace UI {

class GameCreationExtensionCardsSettings : public GameCreationSetting {
public:
    enum class ToggleTarget { Action = 0, Corporation = 1, CorporationDrawHighlight = 2 };
    ToggleTarget target = ToggleTarget::Action;
    ECardDeckId m_CardDeck = ECardDeckId::Base;
    ECorporationDeckId m_CorpoDeck = ECorporationDeckId::None;
    engine::Button* BtnToggle = nullptr;
    engine::Image* ImgToggle = nullptr;
    int m_Value = 0;

    // A small button with the deck's name, at (x, y) of the parent.
    static GameCreationExtensionCardsSettings* Build(engine::Transform* parent, const std::string& name, float x,
                                                     float y, float width, ToggleTarget target, ECardDeckId cardDeck,
                                                     ECorporationDeckId corpoDeck, EGameExtension extension,
                                                     const std::string& labelKey);
    // The entry as the record holds it; -1 when absent.
    int GetValue() const;
    void UpdateUI() override;
    void Toggle();
    // A highlight-draw button shows only while its corporation deck is in use.
    void UpdateVisibility();

private:
    bool ApplyExpansionCoupling();
};

class GameCreationUseCorporationHighlightDrawSettings : public GameCreationSetting {
public:
    int m_Value = 0;
    // The per-deck highlight-draw buttons, shown only with more than one corporation deck in use.
    engine::GameObject* HighlightButtonPanel = nullptr;
    void UpdateUI() override;
    void Toggle();
    void OnPrevious() override { Toggle(); }
    void OnNext() override { Toggle(); }
};

}  // namespace UI
