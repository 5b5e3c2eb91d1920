// One row's player tab: the seat's name or corporation on its colour, with the corporation's mark.
#pragma once

#include "engine/ui/Graphics.h"
#include "engine/core/MonoBehaviour.h"
#include "ui/board/results/ResultTypes.h"
#include "ui/common/kit/ColorDefinition.h"

class QV_Game;
class QV_PlayerBoardData;

namespace UI {

class PlayerResultTab : public engine::MonoBehaviour {
public:
    static PlayerResultTab* Build(engine::Transform* parent);
    // Whether the seat's tab reads "you": online the user's seat; offline the seat of the only person at the
    // table (none when several people share the device).
    static bool IsYou(const QV_Game& game, int seat);

    void Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color);
    // The results of a stored solo game (no game running): the record's own name and corporation.
    void InitializeSolo(const PlayerScoreData& data, const PlayerColorDefinition* color);
    void UpdatePlayerNameOrCorporation(const QV_PlayerBoardData* player);
    void SetColors();
    void SetCorporationImage(ECorporationType corporation);

    engine::Image* BackgroundOpponent = nullptr;
    engine::Image* BackgroundPlayer = nullptr;
    engine::Image* Detail = nullptr;
    engine::Image* Corporation = nullptr;
    engine::Image* Marker = nullptr;
    engine::Text* YouLabel = nullptr;
    engine::Text* PlayerNameOrCorpo = nullptr;
    // The seat's corporation, a smaller line under the player's name.
    engine::Text* CorporationName = nullptr;

private:
    engine::Image* m_Background = nullptr;
    const PlayerColorDefinition* m_Color = nullptr;
};

}  // namespace UI
