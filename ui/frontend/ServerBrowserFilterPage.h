// The server browser's filter: the configuration's stored browser filter, edited in place — yes/no/any rows for
// the draft, the Ondrel phase, Drovia, the Hestrels, ranked games and AI stand-ins; the rules, map, turn time and
// seat count stepped through; the minimum karma as a level; the corporation and project decks one by one or any,
// and the corporation draw method; the solar phases of Drovia and of the Hestrels, each or any. Done hands it to
// the browser.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "saves/OnlineGameParameters.h"
#include "ui/common/PageBase.h"

namespace UI {

class ServerBrowserFilterPage : public PageBase {
public:
    static ServerBrowserFilterPage* Build(engine::Transform* parent);

    struct TriStateRow {
        int Fennick::SaveModule::OnlineGameParameters::*Field = nullptr;
        engine::Button* Yes = nullptr;
        engine::Button* No = nullptr;
        engine::Button* Any = nullptr;
    };
    struct StepRow {
        engine::Text* Text = nullptr;
        engine::Button* Previous = nullptr;
        engine::Button* Next = nullptr;
        std::function<void(int)> Step;
        std::function<void(StepRow&)> Refresh;
    };

    struct DeckButton {
        engine::Button* Button = nullptr;
        engine::Text* Text = nullptr;
        bool Corporation = true;
        int Deck = 0;  // the deck id; unused for the any button
        bool Any = false;
    };

    std::vector<TriStateRow> m_TriStates;
    std::vector<StepRow> m_Steps;
    std::vector<DeckButton> m_Decks;
    StepRow m_DrawMethod;
    // The solar-phase group: Drovia's, the Hestrels' (the same field as the Hestrels row) and any.
    struct PhaseButton {
        engine::Button* Button = nullptr;
        engine::Text* Text = nullptr;
    };
    PhaseButton m_DroviaSolarPhase, m_HestrelsSolarPhase, m_AnySolarPhase;
    engine::Button* DoneButton = nullptr;
    int m_MaxKarma = 1;

    // The filter being edited: the configuration's, or the page's own when no configuration is loaded.
    Fennick::SaveModule::OnlineGameParameters& Filter();
    void SetTriState(std::size_t row, int value);
    void StepRowBy(std::size_t row, int step);
    void RefreshAll();
    // One deck: from no deck chosen, every deck of that kind is first excluded; then the deck is switched.
    void OnToggleUseCorporation(ECorporationDeckId deck);
    void OnToggleUseProjects(ECardDeckId deck);
    // Any: a kind with chosen decks goes back to unspecified, an unspecified one excludes every deck.
    void OnToggleUseAnyCorporations();
    void OnToggleUseAnyProjects();
    void OnDrawMethodStep(int step);
    // A phase switches between yes and no; any makes both unspecified, or, when both were, both no.
    void OnToggleUseDroviaSolarPhase();
    void OnToggleUseHestrelsSolarPhase();
    void OnToggleUseAnySolarPhase();
    // Whether the solar-phase field of the expansion (Drovia or the Hestrels) holds the value; false for others.
    bool IsSolarPhaseEqualTo(EGameExtension extension, int value);
    // Whether the phase button shows selected.
    bool IsSolarPhaseSelected(const PhaseButton& button);
    // Whether the deck button shows selected, and its text.
    static bool IsSelected(const DeckButton& button, const Fennick::SaveModule::OnlineGameParameters& filter);
    void OnDoneButtonClick();
    // The text of each stepped row, in order (rules, map, time, players, karma).
    std::vector<std::string> StepTexts() const;

protected:
    void InitializePage() override;
    void OnDestroy() override;

private:
    void RefreshDecks();
    void RefreshSolarPhases();
    Fennick::SaveModule::OnlineGameParameters m_OwnFilter;
};

}  // namespace UI
