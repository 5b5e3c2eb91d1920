// Gives the game's own pages to the focus navigation: every page on the page stack becomes a modal focus layer
// and every selectable control on it a focusable, so that the keys and a controller move between the controls
// of the top page (and of a pop-up over it), the way they do on the online layer's screens. The online layer's
// pop-ups are walked too: each is a modal layer above the page it shows over. Pages and their
// controls come and go, so the pages are walked again whenever the hierarchy has changed, a few frames apart.
#pragma once

#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class GameObject;
}

namespace CorvaneNet::UserInterface {

class PageFocusLayers : public engine::MonoBehaviour {
public:
    // Frames between two walks of the pages when the hierarchy keeps changing.
    static constexpr int kFramesBetweenWalks = 6;

    // The page becomes a layer and its controls focusables (those already made so are left).
    static void Adopt(engine::GameObject& page);

protected:
    void Update() override;

private:
    std::uint64_t m_Revision = 0;
    int m_FramesToWait = 0;
};

}  // namespace CorvaneNet::UserInterface
