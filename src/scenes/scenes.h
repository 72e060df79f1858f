#pragma once
// Registration of the game's scenes with the engine's scene registry. Every scene builder of
// src/scenes declares its registration function here.

namespace loom {

// "LoadingMenu": the loading screen between any two screens.
void registerLoadingScene();
// "CarpetCleaningScene": level 1.
void registerLevel1Scene();

}  // namespace loom
