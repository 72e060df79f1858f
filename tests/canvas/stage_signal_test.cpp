// Which exit operation a completed layer asks for, by level, layer kind and stage marker.
#include <gtest/gtest.h>

#include "canvas/stage_signal.h"

namespace loom {
namespace {

using Op = Operation;
using Signal = std::optional<Operation>;

// One group of levels that answer alike. The number in a field name is the stage marker passed in,
// and erasing or painting is the layer kind (true or false in the call); nullopt means no
// operation is asked for.
struct Row {
  std::vector<int> levels;
  Signal erasing0, erasing1, erasing2, painting1;
};

TEST(CanvasStageSignal, TableByLevelKindAndMarker) {
  // The first three rows hold each level from 1 to 24 once; the last takes values just outside
  // that range, which must ask for nothing.
  const Row rows[] = {
      {{1, 12, 13, 15, 16, 18, 19, 20, 21, 22, 23, 24}, Op::BrushOut, Op::WiperOut, std::nullopt, std::nullopt},
      {{2, 3, 7, 8, 9, 11, 14, 17}, Op::BrushOut, std::nullopt, Op::WiperOut, Op::VacumeOut},
      {{4, 5, 6, 10}, Op::BrushOut, std::nullopt, Op::WiperOut, Op::SoapMachioneWorkOut},
      {{0, 25, -1}, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  for (const Row& row : rows) {
    for (const int level : row.levels) {
      SCOPED_TRACE(testing::Message() << "level " << level);
      EXPECT_EQ(canvasStageSignal(level, true, 0), row.erasing0);
      EXPECT_EQ(canvasStageSignal(level, true, 1), row.erasing1);
      EXPECT_EQ(canvasStageSignal(level, true, 2), row.erasing2);
      EXPECT_EQ(canvasStageSignal(level, false, 1), row.painting1);
      // Markers outside 0 to 2 give no signal for either kind, whatever the level.
      for (const int marker : {-1, 3, 7}) {
        EXPECT_EQ(canvasStageSignal(level, true, marker), std::nullopt);
        EXPECT_EQ(canvasStageSignal(level, false, marker), std::nullopt);
      }
      // A painting layer answers to marker 1 alone, so 0 and 2 stay silent even where erasing
      // signals.
      EXPECT_EQ(canvasStageSignal(level, false, 0), std::nullopt);
      EXPECT_EQ(canvasStageSignal(level, false, 2), std::nullopt);
    }
  }
}

}  // namespace
}  // namespace loom
