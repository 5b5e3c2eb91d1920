/*
 * Draws and changes the map, rules, turn time and minimum karma of a game being created, and shows
 * the goal of a solo game. Arrow presses write the new choice to Record and call Changed, while
 * UpdateUI rebuilds the widget from Record. For map, rules and time the choice is saved before the
 * redraw, since UpdateUI reads it back and would otherwise show the old one. Map and rules are
 * also written to the shared game info.
 */
#include "ui/frontend/creation/GameCreationChoiceSettings.h"

#include <algorithm>

#include "app/LocalizationInterface.h"
#include "flow/OnlineRecords.h"
#include "flow/QV_GameInfo.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "ui/common/kit/Icons.h"
#include "ui/frontend/GameLauncher.h"
#include "ui/frontend/KarmaLevels.h"

namespace UI {

using Fennick::SaveModule::OnlineGameParameters;

namespace {

// The second modulo is needed because % keeps the sign of a negative index in C++: for -1 of 3, -1
// + 3 gives 2, the last position. An empty list gives 0 instead of a division by zero.
int Wrap(int index, int count) { return count <= 0 ? 0 : ((index % count) + count) % count; }

}  // namespace

// --- map ---

void GameCreationMapsSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    const auto& maps = OnlineGameParameters::AvailableMaps();
    if (Record && Record->BoardType) {
        // The stored enum value serves directly as a list position, so this relies on the
        // available maps being listed in enum order from 0.
        m_CurrentMap = static_cast<int>(*Record->BoardType);
    } else {
        m_CurrentMap = 0;
        // A record without a map gets the first one at once, so what is displayed is also what is
        // stored.
        if (Record) Save();
    }
    // The list must not be empty, as clamp needs an upper bound of at least 0.
    m_CurrentMap = std::clamp(m_CurrentMap, 0, static_cast<int>(maps.size()) - 1);
    const EBoardType map = maps[std::size_t(m_CurrentMap)];
    if (TxtElement)
        TxtElement->SetText(Orvo::Format(
            LocalizationInterface::GetLocalizedText("Menus/Map"),
            LocalizationInterface::GetLocalizedText("Menus/" + std::string(Orvo::EnumInfo<EBoardType>::GetName(map)) +
                                                    "Map")));
    SetIconShown(false);
    InfoKey = "Tooltip/Map";
}

void GameCreationMapsSettings::Save()
{
    const auto& maps = OnlineGameParameters::AvailableMaps();
    const EBoardType map = maps[std::size_t(std::clamp(m_CurrentMap, 0, static_cast<int>(maps.size()) - 1))];
    // The shared info and the record are both updated before Changed is called, so whatever it
    // triggers finds the new map in place.
    if (QV_GameInfo* info = SharedGameInfo()) info->BoardType = map;
    if (Record) Record->BoardType = map;
    Changed();
}

void GameCreationMapsSettings::Move(int step)
{
    PlaySelectSound();
    m_CurrentMap = Wrap(m_CurrentMap + step, static_cast<int>(OnlineGameParameters::AvailableMaps().size()));
    Save();
    UpdateUI();
}

// --- rules ---

void GameCreationRuleSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    const auto& variants = OnlineGameParameters::AllowedGameVariant();
    const int stored = Record ? static_cast<int>(Record->GameVariant) : 0;
    // As with the maps, the stored variant is used as a position in the allowed list, and a value
    // beyond the end falls back to the last entry.
    m_CurrentRules = std::clamp(stored, 0, static_cast<int>(variants.size()) - 1);
    const EGameVariant variant = variants[std::size_t(m_CurrentRules)];
    if (variant != EGameVariant::BaseGame && variant != EGameVariant::CorporateEra) {
        Orvo::Log::Error(
            std::string(Orvo::EnumInfo<EGameVariant>::GetName(variant)) + " Is Not Implemented in GameSettingsPannel",
            Orvo::LogTags::UI);
        // Leaves the text, tooltip key and icon as the previous drawing set them.
        return;
    }
    const bool corporate = variant == EGameVariant::CorporateEra;
    if (TxtElement)
        TxtElement->SetText(
            LocalizationInterface::GetLocalizedText(corporate ? "Menus/CorporateRules" : "Menus/NormalRules"));
    InfoKey = corporate ? "Tooltip/RuleType_corporate" : "Tooltip/RuleType_standard";
    if (IconExtension) IconExtension->sprite = Icons::Sprite(Icons::Name(ECardEra::Corporate));
    SetIconShown(corporate);
}

void GameCreationRuleSettings::Save()
{
    const EGameVariant variant = OnlineGameParameters::AllowedGameVariant()[std::size_t(m_CurrentRules)];
    if (QV_GameInfo* info = SharedGameInfo()) info->SetGameVariant(variant);
    if (Record) Record->GameVariant = variant;
    Changed();
}

void GameCreationRuleSettings::Move(int step)
{
    PlaySelectSound();
    m_CurrentRules = Wrap(m_CurrentRules + step, static_cast<int>(OnlineGameParameters::AllowedGameVariant().size()));
    Save();
    UpdateUI();
}

// --- turn time ---

void GameCreationTimeSettings::Normalise()
{
    // Without a record, -1 fails the range test below and leads to the default.
    m_CurrentTime = Record ? Record->GameTime : -1;
    if (m_CurrentTime < 0 || m_CurrentTime >= static_cast<int>(OnlineGameParameters::AllowedTimes().size()))
        m_CurrentTime = m_DefaultTime;
}

void GameCreationTimeSettings::Start()
{
    Normalise();
    // In edit mode the normalised index is written back, so an unspecified or out-of-range time in
    // the record becomes the default.
    if (Record && EditMode) Save();
}

void GameCreationTimeSettings::Save()
{
    if (Record) Record->GameTime = m_CurrentTime;
    Changed();
}

void GameCreationTimeSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    Normalise();
    const int seconds = OnlineGameParameters::GetTimeInt(m_CurrentTime);
    // The unit follows the length: 7200 seconds are shown in hours, 1800 in minutes, and from
    // 86400 on in days.
    const char* unit = seconds >= 86400 ? "Menus/DaysAbbreviation"
                       : seconds > 3599 ? "Menus/HoursAbbreviation"
                                        : "Menus/MinutesAbbreviation";
    if (TxtElement)
        TxtElement->SetText(Orvo::Format(
            LocalizationInterface::GetLocalizedText("Menus/TurnTime"),
            OnlineGameParameters::GetTimeString(m_CurrentTime) + LocalizationInterface::GetLocalizedText(unit)));
    // Unlike the map and the rules, the time does not wrap, so the arrow is disabled at either end
    // of the list.
    if (BtnPrev) BtnPrev->SetInteractable(m_CurrentTime > 0);
    if (BtnNext)
        BtnNext->SetInteractable(m_CurrentTime < static_cast<int>(OnlineGameParameters::AllowedTimes().size()) - 1);
    SetIconShown(false);
}

void GameCreationTimeSettings::OnPrevious()
{
    // Reads the record again first, so the step starts from the stored time and not from an
    // outdated index.
    Normalise();
    if (m_CurrentTime <= 0) return;
    PlaySelectSound();
    --m_CurrentTime;
    Save();
    UpdateUI();
}

void GameCreationTimeSettings::OnNext()
{
    Normalise();
    if (m_CurrentTime >= static_cast<int>(OnlineGameParameters::AllowedTimes().size()) - 1) return;
    PlaySelectSound();
    ++m_CurrentTime;
    Save();
    UpdateUI();
}

// --- karma ---

int GameCreationKarmaSettings::UserKarma()
{
    const quillory::Player* me = GameLauncher::ConnectedPlayer();
    return me ? me->karma : 0;
}

void GameCreationKarmaSettings::UpdateUI()
{
    GameCreationSetting::UpdateUI();
    // The record holds a karma threshold, while the widget works in levels. Both levels are
    // refreshed here, and the arrow handlers rely on the values of the last redraw.
    m_Karma = KarmaLevels::LevelOf(Record ? Record->MinimumKarma : 0);
    m_MaxKarma = KarmaLevels::HighestAllowedLevel(UserKarma());
    if (TxtElement) TxtElement->SetText(Orvo::Format(LocalizationInterface::GetLocalizedText("Menus/Karma"), m_Karma));
    if (BtnPrev) BtnPrev->SetInteractable(m_Karma > 1);
    if (BtnNext) BtnNext->SetInteractable(m_Karma < m_MaxKarma);
    SetIconShown(false);
}

void GameCreationKarmaSettings::OnPrevious()
{
    if (m_Karma <= 1 || !Record) return;
    PlaySelectSound();
    // The level is lowered first and then converted back to the threshold that the record stores.
    // The test above keeps it from going below 1.
    Record->MinimumKarma = KarmaLevels::MinimumKarmaOf(--m_Karma);
    UpdateUI();
    Changed();
}

void GameCreationKarmaSettings::OnNext()
{
    // The limit is tested here as well as on the button, so the level cannot be raised past the
    // user's own.
    if (m_Karma >= m_MaxKarma || !Record) return;
    PlaySelectSound();
    Record->MinimumKarma = KarmaLevels::MinimumKarmaOf(++m_Karma);
    UpdateUI();
    Changed();
}

// --- solo goal ---

std::string GameCreationSoloGoalText::GoalKey(const OnlineGameParameters& r)
{
    const bool ondrel = r.UseOndrelPhase >= 1;
    // An option counts as on from 1 upwards. This test comes first, so UseTR63 wins when UseDrovia
    // is also on. With UseOndrelPhase 1, UseTR63 0 and UseDrovia 1, the result is
    // "Menus/SoloGoalOndrelDrovia".
    if (r.UseTR63 >= 1) return ondrel ? "Menus/SoloGoalTR63Ondrel" : "Menus/SoloGoalTR63";
    if (r.UseDrovia >= 1) return ondrel ? "Menus/SoloGoalOndrelDrovia" : "Menus/SoloGoalDrovia";
    return ondrel ? "Menus/SoloGoalOndrel" : "Menus/SoloGoalClassic";
}

void GameCreationSoloGoalText::UpdateUI()
{
    // There is nothing to choose here, so both arrows are hidden.
    if (BtnPrev) BtnPrev->GetGameObject()->SetActive(false);
    if (BtnNext) BtnNext->GetGameObject()->SetActive(false);
    SetIconShown(false);
    if (TxtElement && Record) TxtElement->SetText(LocalizationInterface::GetLocalizedText(GoalKey(*Record)));
}

}  // namespace UI
