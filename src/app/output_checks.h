#pragma once
// The outputs of the command line (trace, state dump, screenshots, the sound mix, the folder of
// shared cards), checked before anything is written: each file must be writable where it points,
// and none may land on the game's own files (the preference file, whose every save would then
// fight the output, and the ads settings beside it), on the --input script or on another output,
// whatever links lie between.
#include <optional>
#include <string>

#include "app/options.h"

namespace app {

// The first output that cannot be written or names one of those files, as "--option: ...", or
// nothing.
std::optional<std::string> outputProblem(const Options& options);

}  // namespace app
