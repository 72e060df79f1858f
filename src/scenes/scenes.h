#pragma once
// Registration of the game's scenes with the engine's scene registry. Every scene builder of
// src/scenes declares its registration function here.
#include "platform/log.h"

namespace loom {

struct LevelRow;

// "LoadingMenu": the loading screen between any two screens.
void registerLoadingScene();
// "MainMenuScene": the first scene of the game.
void registerMainMenuScene();
// "SelectionMode1": the mode selection.
void registerModeSelectionScene();
// "SelectionMode2", "SelectionMode3", "SelectionMode4": the three level grids.
void registerLevelGridScenes();
// "CollectionScene": every cleaned carpet, its before and after, and its card to share.
void registerCollectionScene();
// "CarpetCleaningScene", "CarpetCleaningScene2" ...: every level of the roster that passes the
// start-up check of its tables (scenes/level_check.h).
void registerLevelScenes();
// The scene of one roster level, if the check finds no gap; each gap is an error line in `log`.
bool registerLevelScene(const LevelRow& row, eng::Log& log);
// The endless carpets' scenes (CarpetCleaningScene25 ... by the number) and "DailyCarpetScene";
// part of registerLevelScenes.
void registerGeneratedLevelScenes();

}  // namespace loom
