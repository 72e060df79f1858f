#include "level/level_scripts.h"

#include "core/stored_keys.h"

namespace loom {

namespace {

using namespace steps;
using LC = LevelController;
using eng::Ease;

// Where tools come to rest and where they leave to (local positions).
constexpr eng::Vec3 kVacuumRest{3.6f, 3.61f, 0};
constexpr eng::Vec3 kToolRest{2.6f, 3.61f, 0};
constexpr eng::Vec3 kOffRight{23.6f, 3.61f, 0};
constexpr eng::Vec3 kCarpetFull{1, 1, 1};

// The drag lock is set before a tool's behaviour is removed: the lock lives on that behaviour.
LevelScript level1() {
  LevelScript s;
  s.level = 1;
  s.forwardKeys = {keys::Level, keys::levelKey(1)};
  auto at = [&s](Operation op) -> Steps& { return s.operations[static_cast<int>(op)]; };

  at(Operation::Start) = {
      lineDraw(0),
      carpet1(0),
      banner(),
      scale(&LC::AllCarpets, kCarpetFull, 1.0f, Ease::OutElastic,
            {
                slide(&LC::VacumeMachine, kVacuumRest, 0.5f, eng::kDefaultEase),
                show(&LC::VacumeSound),
                after(0.4f, Operation::Waiting),
            }),
  };

  at(Operation::Waiting) = {
      createThread(),
      addDrag(&LC::VacumeMoveObj),
  };

  at(Operation::VacumeOut) = {
      retire(&LC::VacumeMoveObj),
      stopLoop(),
      slide(&LC::VacumeMachine, kOffRight, 0.5f, Ease::Linear),
      hide(&LC::VacumeSound),
      remove(&LC::VacumeMoveObj),
      remove(&LC::StartPoint),
      play(&LC::winPartice),
      workBar(1),
      lineDraw(3),
      after(0.1f, Operation::Waiting1),
  };

  at(Operation::Waiting1) = {
      removeThread(),
      slide(&LC::Brush, kToolRest, 1.5f, Ease::OutElastic,
            {
                show(&LC::BrushSound),
                makeDraggable(&LC::Brush),
                show(&LC::Watersapray),
            }),
  };

  at(Operation::BrushOut) = {
      hide(&LC::BrushSound),
      retire(&LC::Brush),
      stopLoop(),
      play(&LC::winPartice),
      slide(&LC::Brush, kOffRight, 0.5f, Ease::Linear,
            {
                slide(&LC::Watersapray, kToolRest, 0.5f, Ease::OutElastic,
                      {
                          show(&LC::ShowerSound),
                          makeDraggable(&LC::Watersapray),
                          show(&LC::WaterLayer),
                          enableCollider(&LC::Ketchup),
                          hide(&LC::MaskingDust),
                          workBar(2),
                          carpet1(1),
                      }),
                createThread(),
            }),
  };

  at(Operation::SaprayOut) = {
      hide(&LC::ShowerSound),
      retire(&LC::Watersapray),
      stopOtherLoop(),
      removeThread(),
      play(&LC::winPartice),
      workBar(3),
      slide(&LC::Watersapray, kOffRight, 0.5f, Ease::Linear,
            {
                slide(&LC::Wiper, kToolRest, 0.5f, Ease::OutElastic,
                      {
                          show(&LC::WiperSound),
                          makeDraggable(&LC::Wiper),
                          hide(&LC::WaterLayer),
                          show(&LC::AirBlur),
                      }),
            }),
  };

  at(Operation::WiperOut) = {
      hide(&LC::WiperSound),
      retire(&LC::Wiper),
      stopLoop(),
      play(&LC::winPartice),
      workBar(4),
      slide(&LC::Wiper, kOffRight, 0.5f, Ease::Linear,
            {
                slide(&LC::AirBlur, kToolRest, 0.5f, Ease::OutElastic,
                      {
                          show(&LC::AirBlurSound),
                          makeDraggable(&LC::AirBlur),
                          show(&LC::CleanCarpet),
                          createThread(),
                      }),
            }),
  };

  // The level is over: the drag lock and the blower's thread stay as they are.
  at(Operation::BlurOut) = {
      hide(&LC::AirBlurSound),
      retire(&LC::AirBlur, false),
      stopOtherLoop(),
      workBar(5),
      slide(&LC::AirBlur, kOffRight, 0.5f, Ease::Linear, {complete()}),
  };
  return s;
}

}  // namespace

const LevelScript* levelScript(int level) {
  static const LevelScript scripts[] = {level1()};
  for (const LevelScript& s : scripts)
    if (s.level == level) return &s;
  return nullptr;
}

}  // namespace loom
