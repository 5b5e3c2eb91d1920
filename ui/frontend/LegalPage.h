// The legal texts: the privacy policy and the terms of use, each a run of localized paragraphs. A tab keeps a
// window of four paragraphs in its text and slides it one paragraph on as the reader scrolls into the last
// paragraph's share of the text, and back as they scroll into the first one's.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "ui/common/PageBase.h"

namespace UI {

class LegalPage : public PageBase {
public:
    static constexpr int PP_SCREEN = 0;
    static constexpr int TOS_SCREEN = 1;
    static constexpr int MAX_PP = 12;
    static constexpr int MAX_TOS = 15;
    static constexpr int PAGE_LOADED_COUNT = 4;

    struct TabPage {
        std::vector<int> linesCount;
        int currentKeyId = 1;
        float totalLines = 0.f;
        float lastvalue = 0.f;
        float tochangeBefore = 0.f;
        float tochangeAfter = 0.f;
        int max = MAX_PP;
        std::string keyPrefixe;
        std::string Text;
        engine::Text* textMesh = nullptr;
        engine::ScrollRect* scroll = nullptr;

        // Fills the window from currentKeyId.
        void UpdateText();
        // One scroll step for the scrollbar value (1 at the start of the text, 0 at its end); true when the
        // window moved.
        bool OnScrollbarValueChanged(float value);
    };

    static LegalPage* Build(engine::Transform* parent);
    TabPage tabPages[2];
    void ShowTab(int tab);

protected:
    void Start() override;

private:
    engine::GameObject* m_Views[2] = {nullptr, nullptr};
};

}  // namespace UI
