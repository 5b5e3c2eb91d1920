// The main menu: the ways into a game (local, solo, resume), options, credits and quit. A way whose page is not
// loaded is shown disabled.
#pragma once

#include <functional>
#include <vector>

#include "ui/common/PageBase.h"

namespace UI {

class MainMenuPage : public PageBase {
public:
    struct Entry {
        engine::Button* Button = nullptr;
        EPage Target{};
    };
    static MainMenuPage* Build(engine::Transform* parent);
    // Resumes the most recent saved local game; none: resuming goes through the resume page only.
    static inline std::function<bool()> ResumeLatestGame;
    static inline std::function<bool()> HasGameToResume;
    // The local saves and the online games in progress of the signed-in user.
    static int GamesToResume();

    std::vector<Entry> m_Entries;
    engine::Button* m_ResumeButton = nullptr;
    engine::Button* m_QuitButton = nullptr;

protected:
    void InitializePage() override;
};

class LoadingPage : public PageBase {
public:
    static LoadingPage* Build(engine::Transform* parent);
    engine::RectTransform* m_Spinner = nullptr;

protected:
    void Update() override;
};

}  // namespace UI
