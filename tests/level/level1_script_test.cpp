// Level 1's stage script as the vacuum chain builder makes it, step for step against the list
// the level was first written with.
#include <gtest/gtest.h>

#include "level/chain_builders.h"
#include "level/StageChainController.h"

namespace loom {
namespace {

using namespace steps;
using LC = LevelController;
using eng::Ease;

constexpr eng::Vec3 kCarpetFull{1, 1, 1};

// Spells out the script by hand, so a change in the chain builder shows up as a difference. A list
// nested in a scale or slide holds the steps that run once that tween has finished. Positions such
// as kToolRest are used by name, so their numbers are not pinned here.
LevelScript writtenOut() {
  LevelScript s;
  s.level = 1;
  // Operations that get no list below keep what a new LevelScript holds, and the builder must
  // leave them the same.
  auto at = [&s](Operation op) -> Steps& { return s.operations[static_cast<int>(op)]; };

  // The 0.4 s wait starts beside the 0.5 s slide, not after it: the carpet is full at 1.0 s,
  // Waiting runs at 1.4 s and the vacuum arrives at 1.5 s.
  at(Operation::Start) = {
      lineDraw(0),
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

  // Waiting1 follows after 0.1 s, while the vacuum still needs 0.4 s to leave, so the brush is
  // already on its way in.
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

  // The spray sets off when the brush has left, 0.5 s after the exit, and arrives at 1.0 s. Its
  // thread is made as it sets off, but the bar waits for the arrival.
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

  // The blower's thread is made on arrival, whereas the spray's is made as its slide begins.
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

TEST(Level1Script, TheVacuumBuilderGivesExactlyTheWrittenOutSteps) {
  const LevelScript expected = writtenOut();
  const LevelScript built = vacuumChain(*levelRow(1));
  // Comparing one operation at a time lets a failure name the operation that differs.
  for (int op = 0; op < kOperationCount; ++op)
    EXPECT_TRUE(built.operations[static_cast<std::size_t>(op)] == expected.operations[static_cast<std::size_t>(op)])
        << operationName(static_cast<Operation>(op));
  EXPECT_TRUE(StageChainController(*levelRow(1)).script().operations == expected.operations) << "the controller runs the built script";
}

}  // namespace
}  // namespace loom
