// How page loads share frames. A page's load takes a frame of its own (its base load task waits one) unless a bulk
// load asks for more: while SeveralAFrame is set, a load settles within the frame as long as the frame has time left,
// so that cheap pages load several a frame (the main menu's pages at start-up, loading behind the splash).
#pragma once

#include "engine/core/Task.h"

namespace Orvo {

struct PageLoadPacing {
    static bool SeveralAFrame;

    // A load's step to the next frame: one frame, or during a bulk load only once the frame's time is spent.
    static engine::Task NextStep();

    // Sets SeveralAFrame for its own lifetime.
    class Scope {
    public:
        Scope() : m_Was(SeveralAFrame) { SeveralAFrame = true; }
        ~Scope() { SeveralAFrame = m_Was; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool m_Was;
    };
};

}  // namespace Orvo
