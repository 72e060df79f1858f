#pragma once
// The controller of every level: made for the level's roster row, it runs the stage script the
// chain builders make from that row, holds the camera at the level view size, drives the
// progress bar and its stars, and ends the level (completion step, NextFunction, Forward).
// Where a controller is named (messages, tests), it goes by its row's name.
#include "level/LevelController.h"
#include "core/level_roster.h"
#include "level/stage_steps.h"
#include "platform/routine.h"

namespace loom {

class StageChainController : public LevelController {
 public:
  // Orthographic size the level camera is held at.
  static constexpr float kCameraSize = 9.7f;

  explicit StageChainController(const LevelRow& row);

  int levelNumber() const override { return level_; }
  const LevelRow& row() const { return *row_; }
  const LevelScript& script() const { return script_; }

  void onStart() override;
  void onUpdate() override;

  void Waiting() override { run(Operation::Waiting); }
  void VacumeOut() override { run(Operation::VacumeOut); }
  void Waiting1() override { run(Operation::Waiting1); }
  void BrushOut() override { run(Operation::BrushOut); }
  void SoapMachioneWorkOut() override { run(Operation::SoapMachioneWorkOut); }
  void SaprayOut() override { run(Operation::SaprayOut); }
  void WiperOut() override { run(Operation::WiperOut); }
  void BlurOut() override { run(Operation::BlurOut); }
  void VacumeCome() override { run(Operation::VacumeCome); }

  void WorkBar1() override { workBar(1); }
  void WorkBar2() override { workBar(2); }
  void WorkBar3() override { workBar(3); }
  void WorkBar4() override { workBar(4); }
  void WorkBar5() override { workBar(5); }

  void NextFunction() override;
  void WatchVideo() override;
  void WatchVideo_yes() override;
  void WatchVideo_No() override;
  void Ok_CheckInternet() override;
  void ok_RewardedPannel() override;
  void RewardSuccessfull() override;
  void RewardFailed() override;

 private:
  void run(Operation op);
  void run(const Steps& list, Operation op);
  void runStep(const Step& step, Operation op);
  void workBar(int n);
  void growStars(int n, std::size_t index);
  void complete();
  eng::Routine Forward();
  // The keys a finished or skipped level records ("Level", then its own key; normal levels),
  // and that it is finished.
  void writeForwardKeys();
  // The same, saved at once, or for an endless or daily carpet its own keys: a level finished or
  // skipped is stored the moment it is earned, so that a quit or kill while the advert or a
  // panel is up keeps it.
  void storeForwardKeys();
  void offerClick();
  void setSettingsUsable(bool usable);

  const LevelRow* row_;
  int level_;
  LevelScript script_;
};

}  // namespace loom
