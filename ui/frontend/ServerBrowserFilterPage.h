// The server browser's filter: the configuration's stored browser filter, edited in place — yes/no/any rows for
// the draft, the Ondrel phase, Drovia, the Hestrels, ranked games and AI stand-ins; the rules, map, turn time and
// seat count stepped through; the minimum karma as a level. Done hands it to the browser.
#pragma once

#include <functional>
#include <string>
#include <vector>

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

    std::vector<TriStateRow> m_TriStates;
    std::vector<StepRow> m_Steps;
    engine::Button* DoneButton = nullptr;
    int m_MaxKarma = 1;

    // The filter being edited: the configuration's, or the page's own when no configuration is loaded.
    Fennick::SaveModule::OnlineGameParameters& Filter();
    void SetTriState(std::size_t row, int value);
    void StepRowBy(std::size_t row, int step);
    void RefreshAll();
    void OnDoneButtonClick();
    // The text of each stepped row, in order (rules, map, time, players, karma).
    std::vector<std::string> StepTexts() const;

protected:
    void InitializePage() override;
    void OnDestroy() override;

private:
    Fennick::SaveModule::OnlineGameParameters m_OwnFilter;
};

}  // namespace UI
