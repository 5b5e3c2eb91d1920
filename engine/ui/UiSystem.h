// Ties the interface into the frame loop: canvas scaling and the layout pass in the Layout phase, tweens in
// Update, and the painting order of every canvas for drawing and raycasts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListPatch.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Graphic;
class Canvas;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the sorting canvas it paints in
    Rect screenRect;
    Rect clip;  // screen clip from masks above
    bool clipped = false;
    bool visible = true;  // false for a mask graphic that is not shown
    bool blocksRaycasts = true;
    bool raycastable = false;  // its canvas has a raycaster
    float alpha = 1.f;
    float scale = 1.f;
};

class UiSystem {
public:
    // Adds the interface's frame hooks; call after Engine::Initialize (hooks end with Engine::Shutdown).
    static void Install();
    // Applies the scalers and runs the layout pass on every canvas.
    static void UpdateCanvases();
    // Every graphic of every canvas in painting order (later paints over earlier).
    static void CollectGraphics(std::vector<UiDrawItem>& out);
    static void BuildDrawList(DrawList& list);
    // How what the interface would draw now differs from the list kept for the screen (the last one
    // BuildKeptDrawList made, as PatchKeptDrawList left it). The rest of the interface is summed up (the hierarchy's
    // structure, the count of changes made through setters and tweens, the screen, the fonts and pictures, and what
    // every canvas, group and mask holds), and the summary of each graphic that drew in the kept list is compared
    // with the one it had there: one that drew nothing (hidden, faded out, off screen) draws nothing while the rest
    // stays the same. None: the kept list is what BuildDrawList would make. Graphics: only graphics drawn in place
    // in it changed. Other: anything else, or a graphic whose commands were turned or drawn into a layer after it
    // drew them; the list is built whole.
    enum class DrawnDifference { None, Graphics, Other };
    static DrawnDifference CompareWithKept();
    // BuildDrawList for the kept list, noting where each graphic drew and what it summed up to.
    static void BuildKeptDrawList(DrawList& list);
    // After a compare that found Graphics: the kept list with the changed graphics drawn anew in their places,
    // into out, and the runs replaced; false (out left as it was) when they draw what they drew. A run that alike
    // says draws the same pixels as the one shown (a colour moved by less than a byte's step) is left as shown, and
    // its graphic is read again at the next compare.
    using DrawnAlike = std::function<bool(const DrawCommand&, const DrawCommand&)>;
    static bool PatchKeptDrawList(const DrawList& kept, DrawList& out, std::vector<DrawListPatch>& patches,
                                  const DrawnAlike& alike = {});
    // How often the kept list was patched so far.
    static long PatchedLists();
    // A frame skipped because its key equals the last drawn one's: what that drawing walk found (for raycasts)
    // still holds.
    static void KeepLastDrawn();
    // Whether the snapshot of the tree kept for drawing equals one flattened whole now (the first difference in
    // why), and how often it was flattened whole and patched where the tree changed.
    static bool SnapshotMatchesWhole(std::string* why = nullptr);
    static long WholeSnapshotRebuilds();
    static long PartialSnapshotRebuilds();
    // Extra drawing after the interface (debug overlays, particles of the interface layer).
    using Overlay = void (*)(DrawList&);
};

}  // namespace engine
