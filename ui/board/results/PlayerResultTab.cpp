/*
 * Builds and fills the tab that tells whose result row it is: name, corporation, marker and, where
 * it applies, a "you" label on the seat's colour. Build has to run first, since the other methods
 * use its objects unchecked. Initialize reads the seat's board from the running game and passes to
 * InitializeSolo when there is no game data, where the record alone supplies the text. Both paths
 * choose one of two backgrounds and keep it with the colour definition in m_Background and
 * m_Color, which SetColors then paints from.
 */
#include "ui/board/results/PlayerResultTab.h"

#include "app/LocalizationInterface.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/QV_Game.h"
#include "flow/QV_GameInfo.h"
#include "flow/QV_Player.h"
#include "foundation/EnumInfo.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "ui/common/HudGame.h"
#include "ui/common/kit/Icons.h"
#include "ui/common/kit/PlayerNames.h"
#include "ui/common/kit/RichText.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {
// Takes the corners as fractions of the parent and zeroes the offsets, so each part scales with
// the tab.
engine::RectTransform* Area(engine::Transform* parent, const std::string& name, float x0, float y0, float x1, float y1)
{
    engine::RectTransform* rect = engine::UiFactory::CreateRect(name, parent);
    rect->SetAnchors({x0, y0}, {x1, y1});
    rect->SetOffsetMin({0.f, 0.f});
    rect->SetOffsetMax({0.f, 0.f});
    return rect;
}
// Null when there is no game manager or it holds no game, so callers have to test the result.
QV_Game* RunningGame() { return GameManager::Instance() ? GameManager::Instance()->Game() : nullptr; }
}  // namespace

// Online the player object itself knows whether it is the user's. Offline the people at the table
// are counted: one person against three AI seats gives 1, so that person's seat is "you"; two
// people and an AI give 2, so no seat is. A missing game info, an unknown seat or an AI seat gives
// false before any of this.
bool PlayerResultTab::IsYou(const QV_Game& game, int seat)
{
    if (!game.GameInfo) return false;
    const QV_Player* player = game.GameInfo->GetPlayerWithLocalId(seat);
    if (!player || !player->IsHuman()) return false;
    if (game.GameInfo->IsOnline) return player->IsMe();
    // Offline the only person's seat; several people sharing the device have no one seat of their own.
    int humans = 0;
    for (const QV_Player* other : game.GameInfo->QVPlayers())
        if (other && other->IsHuman()) ++humans;
    return humans == 1;
}

PlayerResultTab* PlayerResultTab::Build(engine::Transform* parent)
{
    engine::RectTransform* root = Area(parent, "PlayerTab", 0.f, 0.f, kResultTabShare, 1.f);
    auto* tab = root->GetGameObject()->AddComponent<PlayerResultTab>();
    auto background = [&](const std::string& name) {
        auto* image = Area(root, name, 0.f, 0.f, 1.f, 1.f)->GetGameObject()->AddComponent<engine::Image>();
        image->shape = engine::Image::Shape::RoundedRectangle;
        return image;
    };
    // Both backgrounds cover the whole tab. Initialize and InitializeSolo each activate one and
    // deactivate the other, so a tab that changes between the two kinds of record does not keep
    // both.
    tab->BackgroundOpponent = background("BackgroundOpponent");
    tab->BackgroundPlayer = background("BackgroundPlayer");
    tab->Detail = Area(root, "Detail", 0.f, 0.f, 0.03f, 1.f)->GetGameObject()->AddComponent<engine::Image>();
    tab->Corporation =
        Area(root, "Corporation", 0.04f, 0.15f, 0.26f, 0.85f)->GetGameObject()->AddComponent<engine::Image>();
    tab->Corporation->preserveAspect = true;
    // The seat's shape in dark ink, as its name: a white outline would vanish on the light seat colours.
    tab->Marker = Area(root, "Marker", 0.86f, 0.55f, 0.98f, 0.9f)->GetGameObject()->AddComponent<engine::Image>();
    tab->Marker->preserveAspect = true;
    tab->Marker->color = UIDataSets::Color("Text/Dark");
    // Dark text reads on every seat colour; the name keeps a gap before the marker, the corporation under it
    // stops before the "you" label under the marker where the row has one, and takes a second line rather than
    // being cut.
    tab->CorporationName =
        engine::UiFactory::CreateText(Area(root, "CorporationName", 0.28f, 0.02f, 0.98f, 0.5f), "", 13,
                                      UIDataSets::Color("Text/Dark"), engine::TextAnchor::MiddleLeft);
    tab->CorporationName->GetRectTransform()->Stretch();
    // The corporation's line wraps inside its area, and what still does not fit in the height is
    // cut with an ellipsis.
    tab->CorporationName->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
    tab->CorporationName->verticalOverflow = engine::Text::VerticalWrapMode::Truncate;
    tab->CorporationName->ellipsis = true;
    tab->PlayerNameOrCorpo =
        engine::UiFactory::CreateText(Area(root, "PlayerNameOrCorpo", 0.28f, 0.46f, 0.84f, 0.98f), "", 15,
                                      UIDataSets::Color("Text/Dark"), engine::TextAnchor::MiddleLeft);
    tab->PlayerNameOrCorpo->GetRectTransform()->Stretch();
    tab->PlayerNameOrCorpo->fontStyle = engine::Text::FontStyle::Bold;
    // A long name may shrink to size 13 to fit its area before the ellipsis has to shorten it.
    tab->PlayerNameOrCorpo->bestFit = true;
    tab->PlayerNameOrCorpo->bestFitMinSize = 13;
    tab->PlayerNameOrCorpo->ellipsis = true;
    tab->YouLabel = engine::UiFactory::CreateText(Area(root, "YouLabel", 0.84f, 0.1f, 0.99f, 0.5f), "", 13,
                                                  UIDataSets::Color("Text/Primary"), engine::TextAnchor::MiddleCenter);
    tab->YouLabel->fontStyle = engine::Text::FontStyle::Bold;
    tab->YouLabel->GetRectTransform()->Stretch();
    return tab;
}

void PlayerResultTab::Initialize(const PlayerScoreData& data, const PlayerColorDefinition* color)
{
    QV_Game* game = RunningGame();
    // Without game data there is no board to ask for the name, colour or corporation, so the
    // record's own values are shown.
    if (!game || !game->GetGameData()) {
        InitializeSolo(data, color);
        return;
    }
    // The board may be null here. The name then becomes the neutral player's, and the corporation,
    // the marker and the "you" label fall back to their empty or None cases.
    const QV_PlayerBoardData* player = game->GetGameData()->GetPlayerBoardData(data.PlayerLocalId());
    UpdatePlayerNameOrCorporation(player);
    m_Color = color;
    BackgroundOpponent->GetGameObject()->SetActive(true);
    BackgroundPlayer->GetGameObject()->SetActive(false);
    // SetColors paints whatever m_Background points to, so the choice has to be made before the
    // call.
    m_Background = BackgroundOpponent;
    SetColors();
    SetCorporationImage(player ? player->Corporation : ECorporationType::None);
    Marker->sprite = Icons::Sprite(Icons::Name(player ? player->PlayerColor : EPlayerColor::None));
    const bool you = player && IsYou(*game, player->PlayerLocalID);
    YouLabel->SetText(you ? LocalizationInterface::GetLocalizedText("Board/tab_You") : "");
    // The corporation's lines (0.28 to 0.98 of the tab) end at 0.83 before the label.
    CorporationName->GetRectTransform()->SetAnchors({0.f, 0.f}, {you ? 0.79f : 1.f, 1.f});
}

// Works from the record alone. The stored corporation is a plain value cast to the enum, and the
// marker is the green seat's, matching the green colour definition that PlayerResultUI picks when
// no game runs. The "you" label's text is not touched and stays empty on a newly built tab.
void PlayerResultTab::InitializeSolo(const PlayerScoreData& data, const PlayerColorDefinition* color)
{
    PlayerNameOrCorpo->SetText(RichText::Escape(data.PlayerName));
    CorporationName->SetText("");
    m_Color = color;
    BackgroundOpponent->GetGameObject()->SetActive(false);
    BackgroundPlayer->GetGameObject()->SetActive(true);
    m_Background = BackgroundPlayer;
    SetColors();
    SetCorporationImage(static_cast<ECorporationType>(data.Corporation));
    Marker->sprite = Icons::Sprite(Icons::Name(EPlayerColor::Green));
}

// Writes both text lines in each branch, so no corporation name is left over from an earlier call.
// A null board reads as the neutral player.
void PlayerResultTab::UpdatePlayerNameOrCorporation(const QV_PlayerBoardData* player)
{
    if (!player) {
        PlayerNameOrCorpo->SetText(LocalizationInterface::GetLocalizedText("Board/tab_NeutralPlayer"));
        CorporationName->SetText("");
        return;
    }
    // Online, a seat the AI took over from a player who left reads as the AI of its level, with its corporation.
    const QV_Game* game = HudGame::Current();
    const QV_Player* seat = HudGame::Seat(player->PlayerLocalID);
    if (seat && HudGame::IsOnline() && game && game->GameInfo &&
        game->GameInfo->IsPlayerReplaced(player->PlayerLocalID)) {
        // The key is "Menus/AI" followed by the enumerator's name, so renaming a level also needs
        // a new localization key. The corporation goes in brackets on a second line of the same
        // text, which is why the separate corporation line is emptied.
        PlayerNameOrCorpo->SetText(
            LocalizationInterface::GetLocalizedText("Menus/AI" + Orvo::EnumInfo<EAILevel>::GetName(seat->AILevel())) +
            "\n[" + PlayerNames::CorporationName(player) + "]");
        CorporationName->SetText("");
        return;
    }
    // A name can hold characters that the text would read as markup; escaping makes them show as
    // typed.
    PlayerNameOrCorpo->SetText(RichText::Escape(PlayerNames::SeatName(player->PlayerLocalID)));
    CorporationName->SetText(PlayerNames::CorporationName(player));
}

// Does nothing until both the colour definition and the background are set; with a null definition
// the parts keep the colours they had.
void PlayerResultTab::SetColors()
{
    if (!m_Color || !m_Background) return;
    m_Background->color = m_Color->MainColor;
    Detail->color = m_Color->HighlightColor;
    YouLabel->color = UIDataSets::Color("Text/Dark");
}

// None clears the sprite instead of looking up an icon, so an earlier corporation's mark does not
// stay.
void PlayerResultTab::SetCorporationImage(ECorporationType corporation)
{
    Corporation->sprite = corporation == ECorporationType::None ? nullptr : Icons::Sprite(Icons::Name(corporation));
}

}  // namespace UI
