/*
 * Translates each touch-up of the input manager into the record that tile placement listens for,
 * on the same call and without keeping state.
 */
#include "app/BoardTouchRelay.h"

#include "app/ITouchedBoardTile.h"

namespace Fennick::InputModule {

namespace {

// Climbs from one touched object through all its parents before trying the next, so the nearest
// carrier wins; -1 when there is none.
int BoardTileUnder(const InputData& data)
{
    for (const auto& touched : data.TouchedObjects)
        for (engine::GameObject* o = touched.Get(); o; o = o->GetParent())
            for (std::size_t i = 0; i < o->GetComponentCount(); ++i)
                if (const auto* tile = dynamic_cast<const ITouchedBoardTile*>(o->GetComponentAt(i)))
                    return tile->BoardTileID();
    return -1;
}

}  // namespace

TileTouchData BoardTouchRelay::ToTileTouch(const InputData& data)
{
    TileTouchData touch;
    touch.OverInterface = data.IsOverUI;
    touch.StartedOverInterface = data.HasStartedOverUI;
    touch.IsDrag = data.HasBeenDragged;
    touch.BoardTileID = BoardTileUnder(data);
    return touch;
}

void BoardTouchRelay::Install(InputManager& manager)
{
    // The token is not kept, and each further Install would add another listener and so another
    // raise per touch.
    manager.OnTouchUpTrigger.Subscribe(
        [](InputData& data) { TilePlacementServices::OnTouchUpTrigger().Raise(ToTileTouch(data)); });
}

}  // namespace Fennick::InputModule
