// The settings widgets that step through a list: the map, the rules, the turn time and the minimum karma;
// and the solo goal text, which only reads the record.
#pragma once

#include "ui/frontend/creation/GameCreationSetting.h"

namespace UI {

// The map, from the allowed list; the arrows wrap around.
class GameCreationMapsSettings : public GameCreationSetting {
public:
    int m_CurrentMap = 0;
    void UpdateUI() override;
    void Save();
    void OnPrevious() override { Move(-1); }
    void OnNext() override { Move(1); }

private:
    void Move(int step);
};

// Standard or corporate-era rules; the arrows wrap around.
class GameCreationRuleSettings : public GameCreationSetting {
public:
    int m_CurrentRules = 0;
    void UpdateUI() override;
    void Save();
    void OnPrevious() override { Move(-1); }
    void OnNext() override { Move(1); }

private:
    void Move(int step);
};

// The time a player has for a turn, an index of the allowed times (3, two hours, when unspecified or out of range).
class GameCreationTimeSettings : public GameCreationSetting {
public:
    int m_DefaultTime = 3;
    int m_CurrentTime = 3;
    void Start() override;
    void UpdateUI() override;
    void Save();
    void OnPrevious() override;
    void OnNext() override;

private:
    void Normalise();
};

// The minimum karma of the players who may join, as a level from 1 to 5; a user may ask at most their own level.
class GameCreationKarmaSettings : public GameCreationSetting {
public:
    int m_Karma = 1;
    int m_MaxKarma = 1;
    // The signed-in user's karma (0 when none is connected), read at each redraw.
    static int UserKarma();
    void UpdateUI() override;
    void OnPrevious() override;
    void OnNext() override;
};

// The goal of a solo game with these options.
class GameCreationSoloGoalText : public GameCreationSetting {
public:
    void UpdateUI() override;
    static std::string GoalKey(const Fennick::SaveModule::OnlineGameParameters& record);
};

}  // namespace UI
