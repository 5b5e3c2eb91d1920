/*
 * Lays out and fills the score table of a result row: one figure per category on a background in
 * the seat's colour, then a winner label above a tie marker. Build creates the objects and stores
 * them in the component's fields, which the other methods use unchecked, so it has to come first.
 * Initialize writes the figures and clears the winner label and the tie marker. ShowWinner and
 * ShowEquality only add to that state, so a table given another record needs Initialize again
 * before them.
 */
#include "ui/board/results/PlayerResultScore.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/HudLook.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// The order gives the columns from left to right and has to match the list of column heads in
// ResultPage.cpp, or the icons would stand over the wrong figures. Build divides by 7, the number
// of entries here, so a change of the list changes that divisor too.
constexpr EScoreType kColumns[] = {EScoreType::AwardsScore, EScoreType::MilestonesScore, EScoreType::VovavEdavuroScore,
                                   EScoreType::CitiesScore, EScoreType::GreeneriesScore, EScoreType::VictoryPoints,
                                   EScoreType::FinalScore};

// The corners are fractions of the parent. With both offsets at zero the rectangle sits exactly on
// its anchors and follows the parent's size.
engine::RectTransform* Area(engine::Transform* parent, const std::string& name, float x0, float y0, float x1, float y1)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetAnchors({x0, y0}, {x1, y1});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    return rect;
}
}  // namespace

PlayerResultScore* PlayerResultScore::Build(engine::Transform* parent)
{
    engine::RectTransform* root = Area(parent, "PlayerScore", kResultTableStart, 0.f, 1.f, 1.f);
    auto* table = root->GetGameObject()->AddComponent<PlayerResultScore>();
    table->Background = root->GetGameObject()->AddComponent<engine::Image>();
    table->Background->shape = engine::Image::Shape::RoundedRectangle;
    // The columns share the left 78% of the table, about 0.111 each: the one at index 2 runs from
    // 0.223 to 0.334. The rest, from 0.78 to 1, is left for the winner label and the tie marker.
    const float width = 0.78f / 7.f;
    for (std::size_t i = 0; i < std::size(kColumns); ++i) {
        const float x = static_cast<float>(i) * width;
        const EScoreType type = kColumns[i];
        engine::Text* text =
            engine::UiFactory::CreateText(Area(root, Orvo::EnumInfo<EScoreType>::GetName(type), x, 0.f, x + width, 1.f),
                                          "0", type == EScoreType::FinalScore ? 22 : 17,
                                          UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
        text->GetRectTransform()->Stretch();
        if (type == EScoreType::FinalScore) text->fontStyle = engine::Text::FontStyle::Bold;
        table->Categories[type] = text;
    }
    table->WinnerLabel =
        engine::UiFactory::CreateText(Area(root, "WinnerLabel", 0.78f, 0.5f, 1.f, 1.f), "", 15,
                                      UIDataSets::Color("Highlight"), engine::TextAnchor::MiddleCenter);
    table->WinnerLabel->GetRectTransform()->Stretch();
    table->WinnerLabel->fontStyle = engine::Text::FontStyle::Bold;
    engine::RectTransform* tie = Area(root, "Equality", 0.78f, 0.f, 1.f, 0.5f);
    table->EqualityIcon = tie->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The group's alpha hides the coin and the amount together until ShowEquality sets it to 1.
    table->EqualityIcon->alpha = 0.f;
    auto* coin = Area(tie, "Coin", 0.1f, 0.1f, 0.35f, 0.9f)->GetGameObject()->AddComponent<engine::Image>();
    coin->sprite = Icons::Sprite(Icons::Name(EResourceType::MegaCredit));
    coin->preserveAspect = true;
    table->Txt_McValue =
        engine::UiFactory::CreateText(Area(tie, "Txt_McValue", 0.38f, 0.f, 1.f, 1.f), "", 15,
                                      UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleLeft);
    table->Txt_McValue->GetRectTransform()->Stretch();
    return table;
}

void PlayerResultScore::Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color)
{
    GetGameObject()->SetActive(true);
    // The seat's colour over the window, strong enough that the row's figures read on it (4.5:1), and the figures
    // light or dark, whichever reads better.
    const engine::Color seat = color ? color->MainColor : engine::Color::White();
    const engine::Color window = UIDataSets::Color("Surface/Panel");
    float alpha = ColorTransparency;
    // Gives the contrast of the better ink on the blended colour at opacity a. The loop below
    // raises the opacity by 0.05 until that is enough: if 0.5 and 0.55 fall short and 0.6 passes,
    // 0.6 is kept. At 1 it ends even if the contrast is still lower.
    auto best = [&](float a) {
        const engine::Color drawn = HudLook::Over(seat, a, window);
        return HudLook::Contrast(HudLook::TextOn(drawn), drawn);
    };
    while (alpha < 1.f && best(alpha) < 4.5f) alpha = std::min(1.f, alpha + 0.05f);
    Background->color = seat.WithAlpha(alpha);
    // The ink is chosen for the blend with the window, not for the plain seat colour, because the
    // background is drawn translucent. It has to use the same alpha as the background, and it
    // replaces the text colours set in Build.
    const engine::Color ink = HudLook::TextOn(HudLook::Over(seat, alpha, window));
    for (auto& [type, text] : Categories) text->color = ink;
    WinnerLabel->color = ink;
    Txt_McValue->color = ink;
    WinnerLabel->SetText("");
    EqualityIcon->alpha = 0.f;
    for (auto& [type, text] : Categories) text->SetText(std::to_string(GetScorePerType(data, type)));
}

// False changes nothing: the label stays empty as Initialize left it.
void PlayerResultScore::ShowWinner(bool winner)
{
    if (winner) WinnerLabel->SetText(LocalizationInterface::GetLocalizedText("EndGame/winner"));
}

// The log line is written for untied rows too, before the early return. The money comes from the
// live board when a running game has one for this seat, else from the credits kept in the record.
void PlayerResultScore::ShowEquality(const PlayerScoreData& data)
{
    QV_Game* game = GameManager::Instance() ? GameManager::Instance()->Game() : nullptr;
    const QV_PlayerBoardData* board =
        game && game->GetGameData() ? game->GetGameData()->GetPlayerBoardData(data.PlayerLocalId()) : nullptr;
    Orvo::Log::Info(std::string(board ? Orvo::EnumInfo<EPlayerColor>::GetName(board->PlayerColor) : "None") + " : " +
                        (data.HasEquality ? "True" : "False"),
                    Orvo::LogTags::UI);
    if (!data.HasEquality) return;
    EqualityIcon->alpha = 1.f;
    Txt_McValue->SetText(std::to_string(board ? board->ResourceBank->MegaCredits()->Quantity() : data.Credits));
}

}  // namespace UI
