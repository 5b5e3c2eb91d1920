// The game's rich presence: "in the main menu", or the number of seats and the map of the game that runs.
// The tracker sets it for the local player every frame from what runs; the manager publishes a change.
#pragma once

#include <memory>

#include "app/RichPresenceParameters.h"
#include "engine/core/MonoBehaviour.h"
#include "model/QV_RulesTypes.h"

namespace Orvo {

class GamePresenceSettings final : public RichPresenceSettings {
public:
    enum Key : int { MainMenu = 0, Playing = 1 };

    RichPresenceInteger Seats{"Seats", 1};
    RichPresenceEnum<EBoardType> Board{"Board", EBoardType::Oskarel};
    RichPresenceLocalizedEnum<EBoardType> BoardName{Board, "BoardName", std::string("Presence/Board_")};

    int GetCount() const override { return 2; }
    std::string GetName(int index) const override { return index == MainMenu ? "MainMenu" : "Playing"; }
    const RichPresenceKey* GetAt(int index) const override;

protected:
    std::vector<IRichPresenceParameter*> DeclareParameters() override { return {&Seats, &Board, &BoardName}; }

private:
    RichPresenceKey m_mainMenu{"Presence/MainMenu", {}};
    RichPresenceKey m_playing{"Presence/Playing", {"Seats", "BoardName"}};
};

class GamePresenceTracker : public engine::MonoBehaviour {
public:
    std::shared_ptr<GamePresenceSettings> Settings;
    int Player = 0;
    // One look at what runs (Update does it every frame).
    void Track();

protected:
    void Update() override { Track(); }
};

}  // namespace Orvo
