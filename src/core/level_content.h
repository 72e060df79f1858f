#pragma once
// The scene content of a level: the objects, effects and interface that the scene builder hands
// its level controller, and that the stage steps and the tools act on. The level controller of
// each level derives from it; the tools reach the content of the level being played through
// levelContent() without knowing the controller. Unused fields stay empty.
#include <array>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace loom {

class LevelContent : public eng::Component {
 public:
  using ObjectRef = eng::Ref<eng::SceneObject>;
  using ParticleRef = eng::Ref<eng::ParticleSystem>;

  // The level this content belongs to: the number of its roster row.
  virtual int levelNumber() const = 0;
  // Registers this content as the one levelContent(levelNumber()) finds, and drops the stage
  // ends posted before it woke (they were meant for a scene that has gone). A class that
  // overrides it calls it.
  void onWake() override;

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
};

// The live content of `level` (the one that woke last), or nullptr when there is none: the level
// is outside the roster, or its scene has been unloaded.
LevelContent* levelContent(eng::Engine& engine, int level);

}  // namespace loom
