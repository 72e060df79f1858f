// The skip-level offer of every level; its panels and the rewarded video come with the ads work.
#include "level/StageChainController.h"

namespace loom {

void StageChainController::WatchVideo() {}         // opens the skip offer; arrives with the ads work
void StageChainController::WatchVideo_yes() {}     // accepts the offer; arrives with the ads work
void StageChainController::WatchVideo_No() {}      // declines the offer; arrives with the ads work
void StageChainController::Ok_CheckInternet() {}   // closes the check-internet panel; arrives with the ads work
void StageChainController::ok_RewardedPannel() {}  // ends the skipped level; arrives with the ads work
void StageChainController::RewardSuccessfull() {}  // rewarded video watched; arrives with the ads work
void StageChainController::RewardFailed() {}       // rewarded video failed; arrives with the ads work

}  // namespace loom
