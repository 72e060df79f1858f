#pragma once
// The operations of a level controller, over the level's scene content: what the buttons, the
// stage ends and the adverts call. StageChainController, made for a roster row, carries them out.
#include "core/level_content.h"
#include "core/operations.h"

namespace loom {

class LevelController : public LevelContent {
 public:
  // Run the stage ends posted for this level: those the contacts posted before the frame's
  // updates, those of the updates and timed calls before the frame is drawn, so that each runs in
  // the frame it was posted. A class that overrides them calls them.
  void onUpdate() override { takeStageEnds(); }
  void onLateUpdate() override { takeStageEnds(); }
  // Runs a stage's exit operation; the controller's own steps (Start, Waiting, Waiting1) are not
  // posted or called from outside and do nothing here.
  void runStageEnd(Operation operation);

  // Stage operations (what each does depends on the level's chain).
  virtual void Waiting() = 0;
  virtual void VacumeOut() = 0;
  virtual void Waiting1() = 0;
  virtual void BrushOut() = 0;
  virtual void SoapMachioneWorkOut() = 0;
  virtual void SaprayOut() = 0;
  virtual void WiperOut() = 0;
  virtual void BlurOut() = 0;
  virtual void VacumeCome() = 0;
  // Progress bar.
  virtual void WorkBar1() = 0;
  virtual void WorkBar2() = 0;
  virtual void WorkBar3() = 0;
  virtual void WorkBar4() = 0;
  virtual void WorkBar5() = 0;
  // Completion and the skip offer.
  virtual void NextFunction() = 0;
  virtual void WatchVideo() = 0;
  virtual void WatchVideo_yes() = 0;
  virtual void WatchVideo_No() = 0;
  virtual void Ok_CheckInternet() = 0;
  virtual void ok_RewardedPannel() = 0;
  virtual void RewardSuccessfull() = 0;
  virtual void RewardFailed() = 0;

 private:
  void takeStageEnds();
};

// The live controller of `level` (the one that woke last), or nullptr when there is none:
// the level is outside the roster, or its scene has been unloaded.
LevelController* levelController(eng::Engine& engine, int level);

}  // namespace loom
