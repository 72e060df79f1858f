#pragma once
// Outputs of the command line (trace, state dump, screenshots, the sound mix) that would overwrite the game's
// own files: the preference file, whose every save would then fight the output, and the ads
// settings beside it.
#include <optional>
#include <string>

#include "app/options.h"

namespace app {

// The first output that names one of those files, as "--option: FILE is the ... file", or nothing.
std::optional<std::string> outputOverOwnFile(const Options& options);

}  // namespace app
