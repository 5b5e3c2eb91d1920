// The game's achievements; the names are also their analytics ids.
#pragma once

#include <cstdint>

#include "foundation/EnumInfo.h"

// The numbers are written out because progress records carry them as AchievementID and the store
// keeps those records: renumbering would hand kept progress to another achievement. Valid ids run
// without a gap from 0 to 45, so a new one takes 46. Names matter as well, spelling included,
// since the pop-up can build its text keys from them.
enum class EAchievement : std::int32_t {
    Invalid = -1,
    FirstJourney = 0, TeamEffort = 1, Terraformer = 2, NewHome = 3, NoLongerRed = 4, Landlord = 5, BiggestReward = 6,
    MostAchievements = 7, VarietyExpert = 8, ProjectManager = 9, ItsASteal = 10, ChangingThePlanet = 11,
    TessikRover = 12, Varnel = 13, Quillan = 14, Morrow = 15, Hallin2 = 16, Pelgrim = 17, Collector = 18,
    WinnerWinnerTerraformer = 19, AquiredKnowledge = 20, MoneyMoney = 21, FinalTouch = 22, SelfSufficient = 23,
    InveterateTester = 24, TolvaneVantis = 25, UltimateSuccess = 26, GreatChampion = 27, Master = 28, Determined = 29,
    HeadInTheClouds = 30, SheperdTiles = 31, Droviaian = 32, Consultant = 33, BirthOfDrovia = 34,
    TutorialGameStructure = 35, TutorialStandradProjects = 36, TutorialCards = 37, TutorialAdditionalActions = 38,
    TutorialScoring = 39, TutorialDroviaNext = 40, SolarSystem = 41, BigFish = 42, MadBuilder = 43,
    Hestrelisation = 44, TradingLegend = 45,
};
// Each enumerator must be repeated here, Invalid too. The achievement page takes its list length
// from this count less one, so a name left out would cut the list short by one entry.
ORVO_ENUM(EAchievement, Invalid, FirstJourney, TeamEffort, Terraformer, NewHome, NoLongerRed, Landlord, BiggestReward,
          MostAchievements, VarietyExpert, ProjectManager, ItsASteal, ChangingThePlanet, TessikRover, Varnel, Quillan,
          Morrow, Hallin2, Pelgrim, Collector, WinnerWinnerTerraformer, AquiredKnowledge, MoneyMoney, FinalTouch,
          SelfSufficient, InveterateTester, TolvaneVantis, UltimateSuccess, GreatChampion, Master, Determined,
          HeadInTheClouds, SheperdTiles, Droviaian, Consultant, BirthOfDrovia, TutorialGameStructure,
          TutorialStandradProjects, TutorialCards, TutorialAdditionalActions, TutorialScoring, TutorialDroviaNext,
          SolarSystem, BigFish, MadBuilder, Hestrelisation, TradingLegend)
