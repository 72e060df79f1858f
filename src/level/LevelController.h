#pragma once
// Fields and operations shared by the level controllers. Each level has its own named
// class (GeneralCarpetScript for level 1, GeneralCarpet2Script ... for the others) with its
// own static `instance`; all of them run the one stage-chain implementation, configured by
// their level's table. Scene builders set the fields; unused fields stay empty.
#include <array>
#include <vector>

#include "core/operations.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom {

class LevelController : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::SceneObject>;
  using ParticleRef = eng::Ref<eng::ParticleSystem>;

  // The level this controller plays (1..24).
  virtual int levelNumber() const = 0;
  // Registers this controller as the one levelController(levelNumber()) finds, and drops the
  // stage ends posted before it woke (they were meant for a scene that has gone). A class that
  // overrides it calls it.
  void onWake() override;
  // Run the stage ends posted for this level: those the contacts posted before the frame's
  // updates, those of the updates and timed calls before the frame is drawn, so that each runs in
  // the frame it was posted. A class that overrides them calls them.
  void onUpdate() override { takeStageEnds(); }
  void onLateUpdate() override { takeStageEnds(); }
  // Runs a stage's exit operation; the controller's own steps (Start, Waiting, Waiting1) are not
  // posted or called from outside and do nothing here.
  void runStageEnd(Operation operation);

  // Scene content, level 1.
  ObjectRef AllCarpets;
  ObjectRef VacumeMachine;
  ObjectRef VacumeMoveObj;
  std::vector<ObjectRef> AllWastedObj;
  ObjectRef StartPoint;
  eng::Ref<eng::Camera> mainCamera;
  ObjectRef Brush;
  ParticleRef DustParticle;
  ObjectRef Watersapray;
  ObjectRef WaterLayer;
  ObjectRef Ketchup;
  ParticleRef WaterParticle;
  ObjectRef Wiper;
  ObjectRef MaskingWater;
  ObjectRef AirBlur;
  ObjectRef CleanCarpet;
  ParticleRef TaskComplete;
  ParticleRef winPartice;
  ObjectRef MaskingDust;
  ObjectRef _filingBar;
  std::array<ObjectRef, 6> Stars;
  ObjectRef NextBtn;
  ObjectRef CheckInternet;
  ObjectRef PermissionForAd;
  ObjectRef youAreRewarded;
  ObjectRef SkipLevel;
  eng::Ref<eng::Button> SettingBtn;
  ObjectRef VacumeSound, BrushSound, ShowerSound, WiperSound, AirBlurSound;

  // Scene content of the other chains.
  ObjectRef MaskingSoap, Soap, SoapSound;
  ParticleRef BubbleParticle;
  ObjectRef SoapMachine, SoapMoveObj, MaskSoap, SOAP, SmallPapers, FeetDirt;
  ObjectRef Scrap;
  ObjectRef dUSTBIN;
  std::vector<ObjectRef> FillDustbin;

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
LevelController* levelController(int level);

}  // namespace loom
