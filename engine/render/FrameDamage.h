// What must be drawn again when a frame's command list follows another's on a surface that still holds the
// older frame: the commands of both lists are matched in painting order (each with the clip it is drawn in), and
// the pixels of every command left unmatched, or matched but drawing a sprite that changed since, make the damage,
// a few rectangles. A pixel outside them is covered by the same commands in the same order in both frames. An outline
// damages only the band along its edges, and no command damages what a later opaque fill of its frame paints over.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListPatch.h"

namespace engine {

class FrameDamage {
public:
    // Rectangles kept apart at most; more are merged.
    static constexpr std::size_t MaxRects = 8;
    // Commands looked ahead to find the next match after a difference.
    static constexpr std::size_t Window = 48;
    // Damage covering more than this share of the screen is drawn as a whole frame. From BM_BusyPageRepaintShare: a
    // repaint of one rectangle costs clearly less than a whole frame up to about 70% of the screen and as much from
    // 80%; damage in several rectangles costs more than one of the same area, so the bar stays below.
    static constexpr float WholeShare = 0.6f;

    // The pixels a command may touch.
    using BoundsOf = std::function<Rect(const DrawCommand&)>;
    // Whether a command the same in both frames draws differently now (its sprite was replaced).
    using Redrawn = std::function<bool(const DrawCommand&)>;

    // The rectangles to draw again (empty: nothing changed), or nullopt when the damage covers most of the screen
    // and the frame is better drawn whole.
    static std::optional<std::vector<Rect>> Between(const DrawList& before, const DrawList& after, const Rect& screen,
                                                    const BoundsOf& bounds, const Redrawn& redrawn);

    // The damage of a list whose runs of commands were drawn anew in place (everything else the same as the list
    // shown, clips and all): what the old and the new runs cover, but for what a later unchanged opaque fill paints
    // over; nullopt when it covers most of the screen.
    static std::optional<std::vector<Rect>> OfPatches(const DrawList& after, const std::vector<DrawListPatch>& patches,
                                                      const Rect& screen, const BoundsOf& bounds);

    // Whether two commands draw the same pixels: equal, colours compared as the bytes drawn.
    static bool DrawnAlike(const DrawCommand& a, const DrawCommand& b);

    // Adds a rectangle to a set, merging it with those it overlaps or nearly fills a common box with, and the
    // closest two when the set holds more than MaxRects.
    static void Add(std::vector<Rect>& rects, Rect r);
};

}  // namespace engine
