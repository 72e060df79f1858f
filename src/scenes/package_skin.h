#pragma once
// The game's look on the outside packages' dialogs (the daily-reward calendar, the rate prompt):
// cards and glossy buttons like the game's own. Scenes that show those dialogs call it as they
// are built; calling it again changes nothing.
namespace loom {

void dressPackageDialogs();

}  // namespace loom
