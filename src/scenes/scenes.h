#pragma once
// Registration of the game's scenes with the engine's scene registry. Every scene builder of
// src/scenes declares its registration function here.

namespace loom {

// "LoadingMenu": the loading screen between any two screens.
void registerLoadingScene();
// "MainMenuScene": the first scene of the game.
void registerMainMenuScene();
// "SelectionMode1": the mode selection.
void registerModeSelectionScene();
// "SelectionMode2", "SelectionMode3", "SelectionMode4": the three level grids.
void registerLevelGridScenes();
// "CarpetCleaningScene", "CarpetCleaningScene2" ...: every level of the roster.
void registerLevelScenes();

}  // namespace loom
