// The program's start: the interface libraries' registrations, the boot scene with the launcher and its module
// list, the application-manager template (page manager, scene manager, game and save singletons), the scene
// map taken from the page registry and the scene loader of the game.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "main/LocalGameLauncher.h"

namespace engine {
class GameObject;
}

namespace AppStartup {

// Registers every page of the interface libraries and the engine scenes of the game; safe to call again.
void RegisterAll();
// Fills the boot scene: the update manager, the log and the launcher.
void BuildBootScene(engine::Scene scene);
// The application-manager object with everything that lives as long as the application.
engine::GameObject* BuildApplicationManager();
// Once the main menu is shown, imports the simulator's event log as a local save and resumes it.
void ResumeSimulatorLogAtStart(const std::string& log, int keepEvents);
// Once the main menu is shown, starts a new local game of that many seats from the seed (seat 1 on this device),
// with the expansions given.
void StartNewGameAtStart(int seats, int seed, const NewGameExpansions& expansions = {});

// The analytics address and its pinned key given on the command line (each replaces the setting and the
// environment's value).
void SetAnalyticsAddress(const std::optional<std::string>& address, const std::optional<std::string>& key);
// Whether the application reports, at each click or tap, which interface elements of each canvas lie under it.
void SetReportHits(bool report);

}  // namespace AppStartup
