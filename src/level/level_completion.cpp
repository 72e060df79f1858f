// The end of a level: the completion step after the last tool has left (which stores the level's
// progress at once), the next button and the routine that writes the same keys again and returns
// to the level's grid.
#include "ads/AdsNetwork.h"
#include "core/SoundManager.h"
#include "core/level_progress.h"
#include "core/loading_hand_over.h"
#include "level/StageChainController.h"
#include "platform/packages/rate_prompt.h"

namespace loom {

void StageChainController::complete() {
  if (winPartice) winPartice->play();
  if (TaskComplete) TaskComplete->play();
  if (row_->levelCompleteJingle)
    if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->LevelCompleteSound);
  eng::RatePrompt prompt(engine());
  prompt.showPrompt();
  prompt.incrementCustomEvent();
  if (SkipLevel) SkipLevel->setActive(false);
  if (NextBtn) NextBtn->setActive(true);
  storeForwardKeys();
  AdsNetwork::instance(engine()).call(&AdsNetwork::ShowInterstitial);
}

void StageChainController::NextFunction() {
  if (SoundManager* sounds = SoundManager::instance(engine()).get()) sounds->PlayEffect(sounds->NormalButtonSound);
  startRoutine(Forward());
}

// The level's forward keys, and that it is finished (which the grid marks).
void StageChainController::writeForwardKeys() {
  for (const std::string& key : row_->forwardKeys) engine().prefs.setInt(key, level_);
  recordFinished(engine().prefs, level_);
}

void StageChainController::storeForwardKeys() {
  writeForwardKeys();
  engine().prefs.save();
}

eng::Routine StageChainController::Forward() {
  co_await eng::Wait{0.5f};
  writeForwardKeys();
  LoadingHandOver::goTo(engine(), row_->grid);
}

}  // namespace loom
