#pragma once
// Registration of the game's scenes with the engine's scene registry. Every scene builder of
// src/scenes declares its registration function here.

namespace loom {

// "LoadingMenu": the loading screen between any two screens.
void registerLoadingScene();
// "CarpetCleaningScene", "CarpetCleaningScene2" ... "CarpetCleaningScene24": every level of the roster.
void registerLevelScenes();

}  // namespace loom
