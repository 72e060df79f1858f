#pragma once
// Which exit operation a completed dirt layer asks the level controller for.
#include <optional>

#include "core/operations.h"

namespace loom {

// `erasing` is the layer kind (IsRemove); `stageMarker` is GameManager's Carpet1.
// Empty when the level, kind and marker have no entry: the layer then completes silently.
std::optional<Operation> canvasStageSignal(int level, bool erasing, int stageMarker);

}  // namespace loom
