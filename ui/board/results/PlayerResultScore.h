// One row's score table: the points of every category, the winner label and, for a tie, the marker with the
// player's money.
#pragma once

#include <map>

#include "engine/ui/Graphics.h"
#include "ui/board/results/BasePlayerResult.h"
#include "ui/board/results/ResultTypes.h"
#include "ui/common/kit/ColorDefinition.h"

namespace UI {

class PlayerResultScore : public BasePlayerResult {
public:
    static PlayerResultScore* Build(engine::Transform* parent);

    void Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color);
    void ShowWinner(bool winner);
    void ShowEquality(const PlayerScoreData& data);

    float ColorTransparency = 0.5f;
    engine::Image* Background = nullptr;
    engine::Text* WinnerLabel = nullptr;
    std::map<EScoreType, engine::Text*> Categories;
    engine::CanvasGroup* EqualityIcon = nullptr;
    engine::Text* Txt_McValue = nullptr;
};

}  // namespace UI
